/*
 * Fetches web addresses through libcurl's multi interface, so that the caller need not wait for an
 * answer. Get makes a Transfer shared by the service's list and the CurlRequest handed out, and
 * Start checks the address and adds it to libcurl. Data moves when Poll runs: arriving bytes go to
 * Receive, and Finish judges each ended transfer. A redirect goes back through Start, so every hop
 * meets the same address rule and the one deadline set in Get.
 */
#include "platform/curl_web.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

#include "engine/log.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

bool IsLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "[::1]" || host == "::1") return true;
    // 127.0.0.0/8, written as four decimal parts.
    if (!host.starts_with("127.")) return false;
    int parts = 2, digits = 0;  // "127" and the part being read
    for (char c : host.substr(4)) {
        if (c == '.') {
            if (digits == 0) return false;
            ++parts;
            digits = 0;
        } else if (c >= '0' && c <= '9' && ++digits <= 3) {
        } else {
            // Reached by any other character and by a fourth digit in a part, as the test above
            // also counts the digits.
            return false;
        }
    }
    return parts == 4 && digits > 0;
}

/// One part of a parsed address, or empty.
std::string Part(CURLU* url, CURLUPart part) {
    char* value = nullptr;
    if (curl_url_get(url, part, &value, 0) != CURLUE_OK || !value) return {};
    std::string copy = value;
    curl_free(value);
    return copy;
}

}  // namespace

// An empty answer means the address may be fetched; otherwise it is the reason that Start puts
// into the error.
std::string WhyRefused(std::string_view address) {
    if (address.find_first_of(" \t\r\n") != std::string_view::npos) return "address holds white space";
    // libcurl reads "https:///path" as a host named after the path's first part; an address built
    // from an empty host must fail here instead.
    if (const auto slashes = address.find("://"); slashes == std::string_view::npos ||
                                                  address.substr(slashes + 3).starts_with('/') ||
                                                  slashes + 3 == address.size())
        return "no host";
    CURLU* url = curl_url();
    // Parsed by libcurl itself, so that the host judged here is the host it would connect to.
    const CURLUcode parsed = curl_url_set(url, CURLUPART_URL, std::string(address).c_str(), 0);
    const std::string scheme = parsed == CURLUE_OK ? Part(url, CURLUPART_SCHEME) : "";
    const std::string host = parsed == CURLUE_OK ? Part(url, CURLUPART_HOST) : "";
    const bool userInfo = parsed == CURLUE_OK && !Part(url, CURLUPART_USER).empty();
    curl_url_cleanup(url);

    if (parsed != CURLUE_OK)
        return host.empty() && parsed == CURLUE_NO_HOST ? "no host" : "not a web address";
    if (host.empty()) return "no host";
    if (userInfo) return "address carries a user name";
    if (scheme == "https") return {};
    if (scheme == "http" && IsLoopbackHost(host)) return {};
    if (scheme == "http") return "plain http is only for this machine";
    return "only https addresses are fetched";
}

// Lives as long as the service's list or the game's handle holds it. libcurl keeps raw pointers to
// it, so it must stay alive while its easy handle is in the multi.
struct CurlWeb::Transfer {
    CURL* easy = nullptr;
    CurlWeb* owner = nullptr;  // null once finished or after the service is gone
    std::string url;
    engine::WebLimits limits;
    Clock::time_point deadline;
    int redirects = 0;
    bool tooLarge = false;

    bool done = false;
    bool succeeded = false;
    int status = 0;
    std::string error;
    std::string body;

    void Fail(std::string why) {
        done = true;
        succeeded = false;
        error = std::move(why);
        body.clear();
    }
};

/// What the game holds. Letting go of it cancels the transfer at once.
class CurlRequest : public engine::WebRequest {
  public:
    explicit CurlRequest(std::shared_ptr<CurlWeb::Transfer> transfer) : transfer(std::move(transfer)) {}
    ~CurlRequest() override {
        // A finished, refused or orphaned transfer has no owner, so there is nothing left to
        // cancel.
        if (transfer->owner) transfer->owner->Drop(*transfer);
    }
    CurlRequest(const CurlRequest&) = delete;
    CurlRequest& operator=(const CurlRequest&) = delete;

    bool IsDone() const override { return transfer->done; }
    bool Succeeded() const override { return transfer->succeeded; }
    int Status() const override { return transfer->status; }
    const std::string& Error() const override { return transfer->error; }
    const std::string& Text() const override { return transfer->body; }

  private:
    std::shared_ptr<CurlWeb::Transfer> transfer;
};

namespace {

std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<CurlWeb::Transfer*>(user);
    const std::size_t bytes = size * count;
    // With maxBytes 1000 and 900 held, 100 more are taken but 101 stop the transfer. libcurl then
    // reports only a write error, so tooLarge tells Finish the real reason.
    if (transfer.body.size() + bytes > transfer.limits.maxBytes) {
        transfer.tooLarge = true;
        return 0;  // tells libcurl to stop
    }
    transfer.body.append(data, bytes);
    return bytes;
}

}  // namespace

CurlWeb::CurlWeb() = default;

bool CurlWeb::Ready() {
    // Started with the first request: the secure transport's set-up alone holds a few megabytes,
    // and a game that reads no news from the web never needs it.
    if (!multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    return multi != nullptr;
}

CurlWeb::~CurlWeb() {
    if (!multi) return;
    // Requests may outlive the service: clearing owner keeps their destructors from calling back
    // into it, and unfinished ones become failures, so that a waiting caller sees IsDone.
    for (auto& transfer : transfers) {
        curl_multi_remove_handle(multi, transfer->easy);
        curl_easy_cleanup(transfer->easy);
        transfer->easy = nullptr;
        transfer->owner = nullptr;
        if (!transfer->done) transfer->Fail("the game stopped its downloads");
    }
    curl_multi_cleanup(multi);
    curl_global_cleanup();  // counted, like the init: the last service out cleans up
}

std::unique_ptr<engine::WebRequest> CurlWeb::Get(std::string_view url, engine::WebLimits limits) {
    auto transfer = std::make_shared<Transfer>();
    transfer->url = url;
    transfer->limits = limits;
    transfer->deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                            std::chrono::duration<double>(std::max(limits.seconds, 0.0)));
    if (!Ready()) {
        transfer->Fail("could not start");
    } else if (Start(*transfer)) {
        transfer->owner = this;
        transfers.push_back(transfer);
    }
    return std::make_unique<CurlRequest>(std::move(transfer));
}

// Begins the first request and each redirect after it, on the same easy handle. False means that
// Fail has already filled in the reason.
bool CurlWeb::Start(Transfer& transfer) {
    if (std::string why = WhyRefused(transfer.url); !why.empty()) {
        transfer.Fail("refused " + transfer.url + ": " + why);
        return false;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(transfer.deadline - Clock::now()).count();
    // The time covers the whole chain: with 20 seconds allowed and 15 gone before a redirect,
    // about 5000 ms are left, and the connect limit below falls from 10000 to 5000 too. A limit of
    // zero seconds times out before any traffic.
    if (left <= 0) {
        transfer.Fail("timed out");
        return false;
    }
    transfer.body.clear();
    transfer.tooLarge = false;
    if (!transfer.easy) transfer.easy = curl_easy_init();
    CURL* easy = transfer.easy;
    curl_easy_reset(easy);
    curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);  // followed by hand, under the same rule
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075700
    // Lets the game close without waiting for a slow name lookup to give up.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
#endif
    // Keeps requests to these local names from going through a configured proxy.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(left));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::min<long long>(left, 10000)));
    // Ends the transfer early when the server announces too great a length; Receive catches
    // answers whose length was not announced.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.limits.maxBytes));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Vellmoor");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    // Gives Poll the way back from an easy handle to its transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
        transfer.Fail("could not start");
        return false;
    }
    return true;
}

void CurlWeb::Poll() {
    if (!multi) return;
    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Read before the handle is removed, as the message does not outlive that.
        const int code = message->data.result;
        // Removed before Finish, because a redirect adds the same handle to the multi again.
        curl_multi_remove_handle(multi, message->easy_handle);
        Finish(*transfer, code);
    }
    // Finished transfers leave the list; a redirect started a new one on the same handle.
    std::erase_if(transfers, [](const auto& transfer) {
        if (!transfer->done) return false;
        curl_easy_cleanup(transfer->easy);
        transfer->easy = nullptr;
        transfer->owner = nullptr;
        return true;
    });
}

void CurlWeb::Finish(Transfer& transfer, int curlCode) {
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    // Stored before the tests, so a failure such as HTTP 404 still reports its status; it is 0
    // when no answer came.
    transfer.status = static_cast<int>(status);
    if (transfer.tooLarge || curlCode == CURLE_FILESIZE_EXCEEDED)
        return transfer.Fail("answer larger than " + std::to_string(transfer.limits.maxBytes) + " bytes");
    if (curlCode == CURLE_OPERATION_TIMEDOUT) return transfer.Fail("timed out");
    if (curlCode != CURLE_OK) return transfer.Fail(curl_easy_strerror(static_cast<CURLcode>(curlCode)));

    if (status >= 300 && status < 400) {
        char* location = nullptr;
        curl_easy_getinfo(transfer.easy, CURLINFO_REDIRECT_URL, &location);
        if (!location) return transfer.Fail("redirect without an address");
        // With maxRedirects 3, the third redirect is followed and the fourth fails.
        if (++transfer.redirects > transfer.limits.maxRedirects) return transfer.Fail("too many redirects");
        // libcurl owns location, so it is copied before Start reuses the handle.
        transfer.url = location;
        // Fail has already set done, so Poll lets the transfer go; the prefix shows that a later
        // hop failed, as in "redirect timed out".
        if (!Start(transfer)) transfer.error = "redirect " + transfer.error;
        return;
    }
    if (status < 200 || status >= 300) return transfer.Fail("HTTP " + std::to_string(status));
    transfer.done = true;
    transfer.succeeded = true;
}

// Cancels a running transfer. The handle leaves the multi before it is freed, and erasing the
// list's share does not destroy the transfer, since the calling CurlRequest still holds its own.
void CurlWeb::Drop(Transfer& transfer) {
    curl_multi_remove_handle(multi, transfer.easy);
    curl_easy_cleanup(transfer.easy);
    transfer.easy = nullptr;
    transfer.owner = nullptr;
    std::erase_if(transfers, [&](const auto& t) { return t.get() == &transfer; });
}

}  // namespace platform
