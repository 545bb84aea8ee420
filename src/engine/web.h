#pragma once
/// Web requests that never hold up a frame: a request is started, the frame loop polls the
/// service once a frame, and whoever waits (a routine of the news screen) checks IsDone. The host
/// of an address comes from outside the game (settings, downloaded news), so the service refuses
/// anything but https, except plain http to this machine itself, and keeps to the same rule for
/// redirects.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct WebLimits {
    double seconds = 20;                     // the whole request, redirects included
    std::size_t maxBytes = 8 * 1024 * 1024;  // of the answer's body
    int maxRedirects = 5;
};

/// One request. Destroying it cancels it, harmlessly at any moment: a screen that goes away with
/// a download under way just drops its request.
class WebRequest {
  public:
    virtual ~WebRequest() = default;

    virtual bool IsDone() const = 0;
    /// Done with a 2xx answer, within the limits.
    virtual bool Succeeded() const = 0;
    /// The last HTTP status received; 0 when no answer came.
    virtual int Status() const = 0;
    /// Why it failed, for the debug log; empty on success.
    virtual const std::string& Error() const = 0;

    /// The body as received: text for a text file, bytes for a picture.
    virtual const std::string& Text() const = 0;
    std::span<const unsigned char> Bytes() const {
        return {reinterpret_cast<const unsigned char*>(Text().data()), Text().size()};
    }
};

class Web {
  public:
    virtual ~Web() = default;

    /// Starts a GET. An address the rules refuse, or one with no host, fails at once without
    /// touching the network (the request is already done).
    virtual std::unique_ptr<WebRequest> Get(std::string_view url, WebLimits limits = {}) = 0;
    /// Once a frame: moves every request along.
    virtual void Poll() = 0;
};

}  // namespace engine
