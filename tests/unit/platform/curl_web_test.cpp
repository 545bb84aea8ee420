// Web requests against a small server on this machine that the test runs itself.
#include "platform/curl_web.h"

#include "unit/temp_folder.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Runs an HTTP server on its own thread while the test thread drives the requests by polling. Each
// path below plays one kind of answer: prompt, late, too large, endless or redirected. `stopping`
// is written by the test thread and read by a handler, hence atomic.
class WebTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server.Get("/news.txt", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("7:3,5", "text/plain");
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Forty naps of 50 ms make two seconds, well past the 0.3 second limit that the
            // failure test sets. The flag lets TearDown end the wait early.
            for (int i = 0; i < 40 && !stopping; ++i)
                std::this_thread::sleep_for(50ms);
            res.set_content("late", "text/plain");
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            // The whole body is handed over at once, so its length is announced in the header,
            // unlike the endless one below.
            res.set_content(std::string(100000, 'x'), "application/octet-stream");
        });
        // No length announced: the limit has to hold while the bytes arrive.
        server.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream",
                                             [](std::size_t, httplib::DataSink& sink) {
                                                 const std::string chunk(4096, 'y');
                                                 // The sink is never told that the body is complete,
                                                 // so chunks keep coming until the client hangs up.
                                                 // With a limit of 50000 bytes, twelve chunks make
                                                 // 49152 and the thirteenth goes over.
                                                 return sink.write(chunk.data(), chunk.size());
                                             });
        });
        server.Get("/moved",
                   [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/news.txt"); });
        server.Get("/away", [](const httplib::Request&, httplib::Response& res) {
            // Plain http to another machine is an address the client refuses when asked directly,
            // and a redirect must not get round that.
            res.set_redirect("http://news.vellmoor.example/downloads/news/1.pt");
        });
        server.Get("/loop",
                   [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        server.set_keep_alive_max_count(1);  // no idle connection left to hold up the server's stop
        // The system picks a free port, so runs side by side do not collide. Binding before the
        // thread starts means the port is known by the time Url needs it.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() only reaches a server that is already listening.
        for (int i = 0; i < 200 && !server.is_running(); ++i)
            std::this_thread::sleep_for(5ms);
    }
    void TearDown() override {
        // The order matters: the flag frees a handler that is still napping, stop() makes the
        // listening call return, and only then can the join finish.
        stopping = true;
        server.stop();
        thread.join();
    }

    std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
    }

    /// Polls as the frame loop would, for at most five seconds.
    void WaitFor(const engine::WebRequest& request) {
        // Requests advance only while Poll is called. The deadline turns one that hangs into a
        // failure, but the ASSERT below leaves only this helper, and the calling test goes on.
        const auto until = std::chrono::steady_clock::now() + 5s;
        while (!request.IsDone() && std::chrono::steady_clock::now() < until) {
            web.Poll();
            std::this_thread::sleep_for(5ms);
        }
        ASSERT_TRUE(request.IsDone());
    }

    httplib::Server server;
    std::thread thread;
    std::atomic<bool> stopping = false;
    int port = 0;
    platform::CurlWeb web;
};

TEST_F(WebTest, AnswersArriveWithoutBlockingAndFollowLocalRedirects) {
    auto request = web.Get(Url("/news.txt"));
    EXPECT_FALSE(request->IsDone()) << "a request never finishes inside the call";
    WaitFor(*request);
    EXPECT_TRUE(request->Succeeded());
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Text(), "7:3,5");
    EXPECT_EQ(request->Bytes().size(), 5u);

    auto moved = web.Get(Url("/moved"));
    WaitFor(*moved);
    EXPECT_TRUE(moved->Succeeded()) << moved->Error();
    EXPECT_EQ(moved->Text(), "7:3,5");
    // Both handles are still held here, so a finished request stops counting as active without
    // being dropped.
    EXPECT_EQ(web.ActiveCount(), 0);
}

TEST_F(WebTest, FailuresAreReportedNotHidden) {
    struct Case {
        const char* path;
        engine::WebLimits limits;
        const char* error;
    };
    // Empty braces keep the default limits. The endless case gets three seconds so that its size
    // limit is reached before its time runs out.
    const Case cases[] = {
        {"/missing", {}, "HTTP 404"},
        {"/slow", {.seconds = 0.3}, "timed out"},
        {"/big", {.maxBytes = 1000}, "larger than 1000 bytes"},
        {"/endless", {.seconds = 3, .maxBytes = 50000}, "larger than 50000 bytes"},
        {"/away", {}, "refused"},
        {"/loop", {.maxRedirects = 3}, "too many redirects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = web.Get(Url(c.path), c.limits);
        WaitFor(*request);
        EXPECT_FALSE(request->Succeeded());
        EXPECT_NE(request->Error().find(c.error), std::string::npos) << request->Error();
        EXPECT_TRUE(request->Text().empty()) << "a failed request offers no partial body";
    }
}

TEST_F(WebTest, RefusedAddressesFailAtOnceWithoutTheNetwork) {
    for (const char* url :
         {"", "https:///downloads/news/2a.pt", "/downloads/news/2a.pt", "http://news.vellmoor.example/",
          "http://127.0.0.1.example/", "ftp://127.0.0.1/", "file:///etc/passwd",
          "https://user@news.vellmoor.example/", "https://a b.example/"}) {
        SCOPED_TRACE(url);
        auto request = web.Get(url);
        EXPECT_TRUE(request->IsDone()) << "refused before anything is sent";
        EXPECT_FALSE(request->Succeeded());
        EXPECT_FALSE(request->Error().empty());
    }
    EXPECT_EQ(web.ActiveCount(), 0);
    // An empty reason means the address is accepted: https to another host, or plain http when the
    // host is this machine, by name or by IPv4 or IPv6 loopback. Asking WhyRefused directly sends
    // nothing.
    for (const char* url : {"https://news.vellmoor.example/downloads/news/1.pt", "http://localhost:8080/x",
                            "http://127.0.0.1/", "http://[::1]:81/"})
        EXPECT_EQ(platform::WhyRefused(url), "") << url;
}

TEST_F(WebTest, DroppingARequestCancelsIt) {
    auto request = web.Get(Url("/slow"));
    web.Poll();
    EXPECT_EQ(web.ActiveCount(), 1);
    request.reset();  // the screen that asked went away
    // The handle owns the request, so dropping it ends the transfer at once, without waiting for a
    // poll. The poll that follows must cope with its absence.
    EXPECT_EQ(web.ActiveCount(), 0);
    web.Poll();

    // A request may also outlive the service.
    auto survivor = std::make_unique<platform::CurlWeb>();
    auto orphan = survivor->Get(Url("/slow"));
    survivor.reset();
    // Destroying the service finishes its open requests as failed, and the handle can still be
    // read, so its holder does not wait forever.
    EXPECT_TRUE(orphan->IsDone());
    EXPECT_FALSE(orphan->Succeeded());
}

/// Writes a certificate for localhost that nobody vouches for, and its key.
void WriteSelfSignedCertificate(const std::filesystem::path& certificate, const std::filesystem::path& key) {
    EVP_PKEY* pkey = EVP_EC_gen("P-256");
    X509* x509 = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    X509_gmtime_adj(X509_getm_notBefore(x509), 0);
    // Valid from now for an hour, so the dates give no reason for refusal and only the missing
    // trust does.
    X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
    X509_set_pubkey(x509, pkey);
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"),
                               -1, -1, 0);
    // Issuer and subject are the same, and the key signs its own certificate. Signing comes last
    // because the signature covers the fields set before it.
    X509_set_issuer_name(x509, name);
    X509_sign(x509, pkey, EVP_sha256());
    std::FILE* out = std::fopen(certificate.c_str(), "wb");
    PEM_write_X509(out, x509);
    std::fclose(out);
    out = std::fopen(key.c_str(), "wb");
    PEM_write_PrivateKey(out, pkey, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(out);
    X509_free(x509);
    EVP_PKEY_free(pkey);
}

TEST(WebTlsTest, CertificateNobodyVouchesForIsRefused) {
    test::TempFolder folder;
    WriteSelfSignedCertificate(folder / "cert.pem", folder / "key.pem");
    httplib::SSLServer server((folder / "cert.pem").c_str(), (folder / "key.pem").c_str());
    // The server reads both files when it is built. Leaving here is harmless, as no thread has
    // been started yet.
    ASSERT_TRUE(server.is_valid());
    server.set_keep_alive_max_count(1);
    server.Get("/news.txt", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("7:3,5", "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    for (int i = 0; i < 200 && !server.is_running(); ++i)
        std::this_thread::sleep_for(5ms);

    platform::CurlWeb web;
    auto request = web.Get("https://localhost:" + std::to_string(port) + "/news.txt");
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (!request->IsDone() && std::chrono::steady_clock::now() < until) {
        web.Poll();
        std::this_thread::sleep_for(5ms);
    }
    // Stopped and joined before any ASSERT below: returning with the thread still joinable would
    // terminate the whole test program.
    server.stop();
    thread.join();

    ASSERT_TRUE(request->IsDone());
    EXPECT_FALSE(request->Succeeded());
    EXPECT_TRUE(request->Text().empty());
    // The word is looked for so that some other failure, such as a refused connection, does not
    // pass as the right one.
    EXPECT_NE(request->Error().find("certificate"), std::string::npos) << request->Error();
}

}  // namespace
