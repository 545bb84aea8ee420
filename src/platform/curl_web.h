#pragma once
/// Web requests through libcurl's multi interface, moved along by one non-blocking poll a frame.
/// Redirects are followed here, not by libcurl, so that every address they lead to passes the same
/// rule as the first.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/web.h"

namespace platform {

/// The rule for every address, first or redirected: https to any host, plain http only to this
/// machine (localhost, 127.0.0.0/8, ::1). Returns why an address is refused, or empty.
std::string WhyRefused(std::string_view url);

class CurlWeb : public engine::Web {
  public:
    CurlWeb();
    ~CurlWeb() override;
    CurlWeb(const CurlWeb&) = delete;
    CurlWeb& operator=(const CurlWeb&) = delete;

    std::unique_ptr<engine::WebRequest> Get(std::string_view url, engine::WebLimits limits = {}) override;
    void Poll() override;

    /// Requests still on the wire.
    int ActiveCount() const { return static_cast<int>(transfers.size()); }

    struct Transfer;

  private:
    friend class CurlRequest;
    bool Ready();
    bool Start(Transfer& transfer);
    void Finish(Transfer& transfer, int curlCode);
    void Drop(Transfer& transfer);

    void* multi = nullptr;
    std::vector<std::shared_ptr<Transfer>> transfers;
};

}  // namespace platform
