/*
 * Puts an in-memory web service into the application's services for the life of one object. The
 * constructor fills a table of files, draws one picture and then redirects the settings and the
 * web service. Requests made after that are answered from memory, after a short delay counted in
 * frames, until the destructor puts the old services back.
 */
#include "playtest/monkey_news.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "engine/render.h"
#include "engine/settings.h"
#include "engine/time.h"
#include "engine/web.h"
#include "shell/services/app_services.h"

namespace playtest {

namespace {

constexpr const char* Address = "https://news.vellmoor.test";
constexpr long AnswerFrames = 4;  // a host's answer takes a few frames to come

std::string Item(int id, bool large, bool popup, const std::string& file) {
    std::ostringstream xml;
    xml << "<NewsItem><ID>" << id << "</ID><LargeAd>" << (large ? "true" : "false") << "</LargeAd><Popup>"
        << (popup ? "true" : "false") << "</Popup><BaseURL>" << Address << "/pictures/</BaseURL><Filename>"
        << file << "</Filename><Description>News from the castle</Description></NewsItem>";
    return xml.str();
}

// Big enough to fill a large tile in either sprite set; the tiles cut it from its lower left.
std::string DrawPicture() {
    engine::Image image;
    image.width = 860;
    image.height = 1240;
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
            // The largest values are 60 + 859 / 8 = 167 and 40 + 1239 / 8 = 194, so neither cast
            // wraps.
            p[0] = static_cast<std::uint8_t>(60 + x / 8);
            p[1] = static_cast<std::uint8_t>(40 + y / 8);
            p[2] = 120;
            p[3] = 255;
        }
    // The process number keeps runs going on side by side from writing over one another's file.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("vellmoor-news-" + std::to_string(getpid()) + ".png");
    // An empty result makes Get answer requests for the picture with 404.
    if (!engine::WritePng(image, path.string())) return {};
    std::string file;
    {
        std::ifstream in(path, std::ios::binary);
        file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return file;
}

class Answer : public engine::WebRequest {
  public:
    // Keeps a pointer to text the host owns, so the text must not be read once the host is gone;
    // null stands for a file that does not exist. Made on frame 100, the answer is done from frame
    // 104 on.
    Answer(const std::string* body) : body(body), readyAt(engine::Time::FrameCount() + AnswerFrames) {
        if (!body) error = "404 from the stand-in news host";
    }
    bool IsDone() const override { return engine::Time::FrameCount() >= readyAt; }
    bool Succeeded() const override { return IsDone() && body; }
    int Status() const override { return !IsDone() ? 0 : body ? 200 : 404; }
    const std::string& Error() const override { return error; }
    // The result is a reference, so the unfinished and failed cases need a member string to refer
    // to.
    const std::string& Text() const override { return body && IsDone() ? *body : empty; }

  private:
    const std::string* body;
    long long readyAt;
    std::string error;
    std::string empty;
};

}  // namespace

struct StandInNews::Host : engine::Web {
    std::map<std::string, std::string> files;
    std::string picture;  // every language's and set's picture of the item named "castle"
    engine::Settings settings;
    AppServices saved;
    int requests = 0;

    std::unique_ptr<engine::WebRequest> Get(std::string_view url, engine::WebLimits) override {
        ++requests;
        const std::string pictures = std::string(Address) + "/pictures/";
        // Matched by part of the address, because one picture serves many names; the item named
        // "missing" falls through to the table and gets 404.
        if (url.starts_with(pictures) && url.find("/castle_") != std::string_view::npos && !picture.empty())
            return std::make_unique<Answer>(&picture);
        auto found = files.find(std::string(url));
        return std::make_unique<Answer>(found == files.end() ? nullptr : &found->second);
    }
    void Poll() override {}
};

StandInNews::StandInNews(bool large) : host(std::make_unique<Host>()) {
    const std::string base = std::string(Address) + "/downloads/news/";
    const std::string head = "<?xml version=\"1.0\" encoding=\"utf-8\"?><NewsItemCollection><NewsItems>";
    const std::string tail = "</NewsItems></NewsItemCollection>";
    if (large) {
        host->files[base + "2a.pt"] = "5:41";
        host->files[base + "1.pt"] = head + Item(41, true, true, "castle") + tail;
    } else {
        host->files[base + "2a.pt"] = "5:42,43";
        host->files[base + "1.pt"] =
            head + Item(42, false, true, "castle") + Item(43, false, false, "missing") + tail;
    }
    host->picture = DrawPicture();

    AppServices& services = Services();
    // Copied before anything is changed, since the destructor writes this copy back. The settings
    // are copied too, so the news host is replaced without altering the original object.
    host->saved = services;
    if (services.settings) host->settings = *services.settings;
    host->settings.newsHost = Address;
    services.settings = &host->settings;
    services.web = host.get();
}

StandInNews::~StandInNews() {
    // Runs before the host member is freed, so the services no longer point into it by then. The
    // whole set is put back, which also undoes other changes made to it meanwhile.
    Services() = host->saved;
}

int StandInNews::Requests() const {
    return host->requests;
}

}  // namespace playtest
