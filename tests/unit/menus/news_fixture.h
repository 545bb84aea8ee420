/*
 * Runs the news screen against a small HTTP server in a second thread, whose answers each test
 * sets by path. SetUp starts the server, points the shared services at the fixture's own web,
 * decoder and settings, and then builds the window. Tests register answers with the Serve methods,
 * start a download or showing, and advance frames with RunUntil or RunFrames, which poll the web
 * before each frame. What the screen does is collected in finished, drawn and hits. TearDown must
 * release waiting answers before it joins the server's thread.
 */
#pragma once
// The news window laid out as the menu lays it out, with the real web service, the real picture
// decoder, and a news host on 127.0.0.1 that the test runs itself.

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/player_data.h"
#include "core/utils_analytics.h"
#include "core/utils_state.h"
#include "engine/scene.h"
#include "engine/settings.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "menus/news/news_screen.h"
#include "platform/curl_web.h"
#include "platform/png_decoder.h"
#include "shell/services/app_services.h"
#include "unit/core/core_fixture.h"
#include "unit/png_file.h"

namespace news_test {

using namespace std::chrono_literals;
using Mox::Common::NewsItem;

/// A picture whose pixels tell where they came from: red is the column, green the row from the top.
inline std::string EncodePng(int width, int height) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned char* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            // The casts keep the low 8 bits, so column 256 reads 0 again; a position is unique
            // only within the first 256 columns and rows.
            p[0] = static_cast<unsigned char>(x);
            p[1] = static_cast<unsigned char>(y);
            p[2] = 0;
            p[3] = 255;
        }
    }
    const std::vector<unsigned char> file = test::PngFile(width, height, rgba);
    return {file.begin(), file.end()};
}

/// One item of the host's XML file; empty fields are left out, as the defaults read back.
struct XmlItem {
    int id;
    bool large = false;
    bool popup = false;
    std::string filename = "news";
    std::string baseUrl;
    std::string extra;  // further elements, written as they are
};

// Values go into the text without escaping, which is what lets extra carry whole elements; a
// filename or address with & or < would make the XML malformed.
inline std::string NewsXml(const std::vector<XmlItem>& items) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<NewsItemCollection xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <NewsItems>\n";
    for (const XmlItem& item : items) {
        xml += "    <NewsItem>\n      <ID>" + std::to_string(item.id) + "</ID>\n";
        xml += "      <LargeAd>" + std::string(item.large ? "true" : "false") + "</LargeAd>\n";
        xml += "      <Popup>" + std::string(item.popup ? "true" : "false") + "</Popup>\n";
        xml += "      <BaseURL>" + item.baseUrl + "</BaseURL>\n";
        xml += "      <Filename>" + item.filename + "</Filename>\n" + item.extra;
        xml += "    </NewsItem>\n";
    }
    return xml + "  </NewsItems>\n</NewsItemCollection>\n";
}

/// Stands in for the popup window.
struct RecordingWindow : Mox::NewsWindow {
    void Show(bool, float) override {
        active = true;
        ++shows;
    }
    void Hide(bool) override { active = false; }
    bool IsActive() const override { return active; }
    bool active = false;
    int shows = 0;
};

class NewsTest : public core_test::CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The clock is static, so it is reset here or time from an earlier test would carry over.
        engine::Time::Reset();
        Start();
        // At 1 the screen takes this for the first start and asks the host nothing, so tests of
        // the download need 2.
        Mox::Common::Utils::playerData->TimesLoaded = 2;
        // The host comes before the settings because Host() reads the port, which is known only
        // once the server is bound.
        StartHost();
        settings.newsHost = Host();
        settings.facebookUrl = "https://facebook.vellmoor.example/";
        auto& services = Services();
        // The copy is taken before the three services are replaced, and TearDown puts it back so
        // that no pointer to this fixture's members stays behind.
        saved = services;
        services.web = &web;
        services.pictures = &decoder;
        services.settings = &settings;
        Build();
    }
    void TearDown() override {
        Services() = saved;
        Mox::Common::Utils::SetLanguageService({});
        // This must be set before the stop and the join: a ServeNever handler loops until it is
        // true, and the server's thread cannot finish while a handler runs.
        stopping = true;
        server.stop();
        thread.join();
        CoreTest::TearDown();
    }

    // The host.

    void StartHost() {
        // One handler takes every GET path and runs on the server's threads, so hits is atomic and
        // answers is read under the mutex. Paths nobody registered are counted too and get 404.
        server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            ++hits;
            std::function<void(httplib::Response&)> answer;
            {
                // The answer is copied out and called after the lock is released. A ServeNever
                // answer called under the lock would block every later Serve and every other
                // request.
                std::lock_guard lock(mutex);
                auto found = answers.find(req.path);
                if (found != answers.end()) answer = found->second;
            }
            if (answer)
                answer(res);
            else
                res.status = 404;
        });
        server.set_keep_alive_max_count(1);
        // The system picks a free port. Binding happens before the thread starts, so the port is
        // known here and not shared while it is written.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server.listen_after_bind(); });
        // Waits at most 200 times 5 ms, one second, for the server to listen.
        for (int i = 0; i < 200 && !server.is_running(); ++i)
            std::this_thread::sleep_for(5ms);
    }
    std::string Host(std::string_view prefix = "") const {
        return "http://127.0.0.1:" + std::to_string(port) + std::string(prefix);
    }
    void Serve(const std::string& path, std::string body) {
        std::lock_guard lock(mutex);
        // The body is moved into the closure and copied into each response, so a path can be asked
        // for again and again. Serving a path a second time replaces its answer.
        answers[path] = [body = std::move(body)](httplib::Response& res) {
            res.set_content(body, "application/octet-stream");
        };
    }
    void ServeNews(std::string order, std::string xml, std::string_view prefix = "") {
        // The order text is 2a.pt and the items are 1.pt; a prefix lets several hosts' worth of
        // answers live on one server.
        Serve(std::string(prefix) + "/downloads/news/2a.pt", std::move(order));
        Serve(std::string(prefix) + "/downloads/news/1.pt", std::move(xml));
    }
    /// An answer that only comes when the test ends.
    void ServeNever(const std::string& path) {
        std::lock_guard lock(mutex);
        answers[path] = [this](httplib::Response& res) {
            while (!stopping)
                std::this_thread::sleep_for(10ms);
            res.set_content("late", "text/plain");
        };
    }
    void ServeRedirect(const std::string& path, std::string to) {
        std::lock_guard lock(mutex);
        answers[path] = [to = std::move(to)](httplib::Response& res) { res.set_redirect(to); };
    }

    // The window, as the menu's builder lays it out.

    void Build() {
        scene = &world.CreateScene("MenuScene");
        auto& object = scene->Create("NewsScreen");
        object.SetLocalPosition({40, 25, -5});
        screen = &object.AddComponent<Mox::NewsScreen>();
        auto& background = scene->Create("Background", &object);
        auto& close = scene->Create("NS_CloseButton", &background);
        screen->PopupScript = &window;
        screen->Background = &background;
        screen->CloseButton = &close;
        screen->NewsButton1 = &MakeTile(background, "NS_NewsButton1");
        screen->NewsButton2 = &MakeTile(background, "NS_NewsButton2");
        screen->NewsButtonLarge = &MakeTile(background, "NS_NewsButtonLarge");
        screen->TS_News = &scene->Create("TS_News").AddComponent<engine::SpriteRenderer>("Menu_News_Banner");
        // Each finished selection adds one entry, true when the popup may open; tests wait for the
        // list to grow.
        screen->NewsFinishedLoading.connect([this](bool popup) { finished.push_back(popup); });
        // Flushing comes last, when the pointers the screen and its tiles need are set.
        world.FlushCreated();
    }
    Mox::NewsButton& MakeTile(engine::SceneObject& parent, const char* name) {
        auto& object = scene->Create(name, &parent);
        auto& tile = object.AddComponent<Mox::NewsButton>();
        tile.LoadingImage = &scene->Create("LoadingImage", &object);
        auto& fallback = scene->Create("DefaultNews", &object);
        // Half of 430x300, negated: the lower left corner of a tile picture centred on its parent.
        fallback.SetLocalPosition({-215, -150, 0});
        tile.DefaultNews = &fallback;
        tile.SpriteSet = "1x";
        // Records the region instead of drawing it, so tests can look at the pixels. It captures
        // this, so the fixture must outlive the tile's use of it.
        tile.DrawPicture = [this](engine::SceneObject&, const engine::Picture& region, float pixelsPerUnit) {
            drawn.push_back({region, pixelsPerUnit});
        };
        return tile;
    }

    Mox::NewsButton& Tile1() { return *screen->NewsButton1; }
    Mox::NewsButton& Tile2() { return *screen->NewsButton2; }
    Mox::NewsButton& Large() { return *screen->NewsButtonLarge; }
    bool CloseShown() const { return screen->CloseButton->ActiveSelf(); }
    Mox::Common::PlayerData& Data() { return *Mox::Common::Utils::playerData; }

    /// Runs frames as the game loop does, the web polled before each, until the condition holds or
    /// five seconds of real time have gone. Returns the longest frame in real seconds.
    double RunUntil(const std::function<bool()>& done, double limitSeconds = 5) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
        double longest = 0;
        // The condition is tested before the first frame, so if it already holds no frame runs and
        // the result is 0.
        while (!done() && std::chrono::steady_clock::now() < until) {
            const auto start = std::chrono::steady_clock::now();
            web.Poll();
            world.Frame(1.0 / 30);
            longest = std::max(
                longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            // The pause gives the server real time to answer and is not counted in the longest
            // frame. Game time moves 1/30 second per pass, usually much faster than the real
            // clock.
            std::this_thread::sleep_for(2ms);
        }
        return longest;
    }
    // Does not pause, so it suits game time such as the countdown; to wait for an answer from the
    // host, use RunUntil.
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            web.Poll();
            world.Frame(1.0 / 30);
        }
    }
    void Download() {
        // Waiting for one more entry than before, rather than for a non-empty list, lets a test
        // download several times.
        const std::size_t before = finished.size();
        screen->DownloadAndLoadNews();
        RunUntil([&] { return finished.size() > before; });
        ASSERT_GT(finished.size(), before) << "the selection ran after the download";
    }
    bool LoggedStart(std::string_view prefix) const {
        for (const auto& line : log)
            if (line.starts_with(prefix)) return true;
        return false;
    }

    struct Drawn {
        engine::Picture region;
        float pixelsPerUnit;
    };

    httplib::Server server;
    std::thread thread;
    // Guards answers, which the test changes while server threads read it.
    std::mutex mutex;
    std::map<std::string, std::function<void(httplib::Response&)>> answers;
    std::atomic<bool> stopping = false;
    std::atomic<int> hits = 0;
    int port = 0;

    platform::CurlWeb web;
    platform::PngDecoder decoder;
    engine::Settings settings;
    AppServices saved;

    // Declared after web, decoder and settings, so it is destroyed before them, and a screen that
    // goes with it can still cancel its requests.
    engine::World world;
    engine::Scene* scene = nullptr;
    Mox::NewsScreen* screen = nullptr;
    RecordingWindow window;
    std::vector<bool> finished;
    std::vector<Drawn> drawn;
};

}  // namespace news_test
