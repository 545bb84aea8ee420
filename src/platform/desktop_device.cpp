/*
 * Answers questions about the host by reading the text Linux keeps in /sys, /proc and os-release,
 * the environment, and SDL for the display. The free functions only parse text handed to them, and
 * the methods feed them the real sources. A file that cannot be read arrives as empty text, and
 * the parsers turn that into their own "nothing found" value, from which the methods fall back.
 * The process list is the one thing that changes over time: OpenUrl adds to it, and Reap takes out
 * what has ended.
 */
#include "platform/desktop_device.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/log.h"

extern char** environ;

namespace platform {
namespace {

struct LanguageCode {
    std::string_view code;
    std::string_view name;
};

// clang-format off
constexpr std::array Languages = {
    LanguageCode{"en", "English"},    LanguageCode{"fr", "French"},     LanguageCode{"de", "German"},
    LanguageCode{"it", "Italian"},    LanguageCode{"pt", "Portuguese"}, LanguageCode{"ru", "Russian"},
    LanguageCode{"es", "Spanish"},    LanguageCode{"tr", "Turkish"},    LanguageCode{"zh", "Chinese"},
    LanguageCode{"ja", "Japanese"},   LanguageCode{"ko", "Korean"},     LanguageCode{"nl", "Dutch"},
    LanguageCode{"pl", "Polish"},     LanguageCode{"sv", "Swedish"},    LanguageCode{"da", "Danish"},
    LanguageCode{"fi", "Finnish"},    LanguageCode{"nb", "Norwegian"},  LanguageCode{"no", "Norwegian"},
    LanguageCode{"cs", "Czech"},      LanguageCode{"el", "Greek"},      LanguageCode{"hu", "Hungarian"},
    LanguageCode{"uk", "Ukrainian"},  LanguageCode{"ro", "Romanian"},   LanguageCode{"bg", "Bulgarian"},
    LanguageCode{"ar", "Arabic"},     LanguageCode{"he", "Hebrew"},     LanguageCode{"id", "Indonesian"},
    LanguageCode{"th", "Thai"},       LanguageCode{"vi", "Vietnamese"}, LanguageCode{"ca", "Catalan"},
};

// Chinese by region or script: traditional characters in Taiwan, Hong Kong and Macau.
constexpr std::array<std::string_view, 4> TraditionalChinese = {"TW", "HK", "MO", "Hant"};
constexpr std::array<std::string_view, 3> SimplifiedChinese = {"CN", "SG", "Hans"};
// clang-format on

std::string ReadFile(const char* path) {
    // A file that does not open leaves the stream failed, so nothing is copied and the result is
    // an empty string, not an error.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Trimmed(std::string text) {
    const auto last = text.find_last_not_of(" \t\r\n");
    // Text of nothing but blanks gives npos and is erased from 0, leaving it empty. "Acme\n" has
    // its last kept character at 3, so the erase begins at 4. Leading blanks stay.
    text.erase(last == std::string::npos ? 0 : last + 1);
    return text;
}

// The `auto` parameter lets one function take both region lists, whose array sizes differ (4 and
// 3).
bool Contains(auto list, std::string_view item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

std::string LanguageOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    locale = locale.substr(0, locale.find_first_of(".@"));
    // "pt_BR" splits into "pt" and "BR". With no separator, as in "de", the position is npos, so
    // the language is the whole text and the region is empty.
    const auto separator = locale.find_first_of("_-");
    const std::string_view language = locale.substr(0, separator);
    const std::string_view region = separator == std::string_view::npos ? "" : locale.substr(separator + 1);
    for (const LanguageCode& entry : Languages) {
        // The match is exact and case-sensitive, so "C" or "POSIX" runs through the whole table
        // and comes out as "Unknown".
        if (entry.code != language) continue;
        // Only Chinese looks at the region. A bare "zh", or one with a region in neither list,
        // falls through to the plain "Chinese" of the table.
        if (language == "zh" && Contains(TraditionalChinese, region)) return "ChineseTraditional";
        if (language == "zh" && Contains(SimplifiedChinese, region)) return "ChineseSimplified";
        return std::string(entry.name);
    }
    return "Unknown";
}

std::string LanguageFromEnvironment(const Environment& environment) {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(variable);
        // An unset variable is skipped here. One that is set but empty skips the inner loop
        // instead, with the same effect: the next variable is tried.
        if (!value) continue;
        // LANGUAGE may list several, best first.
        std::string_view list = value;
        // "C:fr_FR:en" first tries "C", which is unknown, then goes on with "fr_FR:en" and returns
        // "French" without reaching "en".
        while (!list.empty()) {
            const auto colon = list.find(':');
            const std::string_view locale = list.substr(0, colon);
            if (std::string name = LanguageOfLocale(locale); name != "Unknown") return name;
            list = colon == std::string_view::npos ? "" : list.substr(colon + 1);
        }
    }
    return "Unknown";
}

std::string PrettyName(std::string_view osRelease) {
    std::istringstream lines{std::string(osRelease)};
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("PRETTY_NAME=")) continue;
        // 12 is the length of "PRETTY_NAME=". Trimming comes before the quote check, since a
        // trailing blank or carriage return would hide the closing quote.
        std::string value = Trimmed(line.substr(12));
        // The size check keeps a lone quote from counting as both the opening and the closing one.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

int MemoryMegabytes(std::string_view meminfo) {
    std::istringstream lines{std::string(meminfo)};
    for (std::string line; std::getline(lines, line);) {
        long long kilobytes = 0;
        // The blank in the format matches the run of spaces that pads the number. Lines with
        // another label convert nothing and are passed over. 16384000 kB gives 16000.
        if (std::sscanf(line.c_str(), "MemTotal: %lld kB", &kilobytes) == 1)
            return static_cast<int>(kilobytes / 1024);
    }
    return 0;
}

std::string WhyNotOpened(std::string_view url) {
    // The cast matters where char is signed: the bytes of a UTF-8 letter would be negative there
    // and count as below 0x20.
    if (std::any_of(url.begin(), url.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        return "holds control characters";
    for (std::string_view scheme : {"https://", "http://", "mailto:"}) {
        if (url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme) return {};
    }
    return "only web and mail addresses are opened";
}

DesktopDevice::DesktopDevice(std::string opener) : opener(std::move(opener)) {}

DesktopDevice::~DesktopDevice() {
    // One last pass that does not block: an opener still running is left to itself, so shutdown
    // never waits for it.
    Reap();
}

std::string DesktopDevice::SystemLanguage() const {
    return LanguageFromEnvironment([](const char* name) { return std::getenv(name); });
}

std::string DesktopDevice::Model() const {
    const std::string vendor = Trimmed(ReadFile("/sys/class/dmi/id/sys_vendor"));
    const std::string product = Trimmed(ReadFile("/sys/class/dmi/id/product_name"));
    // A product that already begins with the vendor is used alone: "Acme" and "Acme Book" give
    // "Acme Book", while "Acme" and "Book" are joined to the same. Without a product the vendor is
    // ignored and the machine's architecture is the answer.
    if (!product.empty())
        return vendor.empty() || product.starts_with(vendor) ? product : vendor + " " + product;
    utsname names{};
    if (uname(&names) == 0) return names.machine;
    return "Unknown";
}

std::string DesktopDevice::OperatingSystem() const {
    std::string name = PrettyName(ReadFile("/etc/os-release"));
    if (name.empty()) name = PrettyName(ReadFile("/usr/lib/os-release"));
    utsname names{};
    if (uname(&names) != 0) return name.empty() ? "Linux" : name;
    const std::string kernel = std::string(names.sysname) + " " + names.release;
    return name.empty() ? kernel : name + " (" + kernel + ")";
}

int DesktopDevice::SystemMemoryMegabytes() const {
    return MemoryMegabytes(ReadFile("/proc/meminfo"));
}

int DesktopDevice::GraphicsMemoryMegabytes() const {
    // Only some drivers tell; the others share system memory, which is what a desktop's
    // integrated graphics does anyway.
    const std::string vram = Trimmed(ReadFile("/sys/class/drm/card0/device/mem_info_vram_total"));
    // The file counts bytes, which need 64 bits until divided: 8589934592 becomes 8192.
    if (!vram.empty()) return static_cast<int>(std::strtoll(vram.c_str(), nullptr, 10) / (1024 * 1024));
    return SystemMemoryMegabytes();
}

float DesktopDevice::ScreenDpi() const {
    float dpi = 0;
    // The display can only be asked once SDL's video part is up; until then, or on failure, 0
    // stands for unknown. The value taken is the vertical density.
    if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_GetDisplayDPI(0, nullptr, nullptr, &dpi) != 0) return 0;
    return dpi;
}

int DesktopDevice::DisplayHeightPixels() const {
    SDL_DisplayMode mode{};
    if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_GetDesktopDisplayMode(0, &mode) != 0) return 0;
    return mode.h;
}

void DesktopDevice::SetScreenSleep(bool allowed) {
    if (allowed)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

bool DesktopDevice::OpenUrl(std::string_view url) {
    // Collecting here, before each new link, keeps the list from growing over a long session.
    Reap();
    if (std::string why = WhyNotOpened(url); !why.empty()) {
        engine::LogWarning("Not opening " + std::string(url) + ": " + why);
        return false;
    }
    // The argument list needs writable, null-terminated text, and a string_view promises neither.
    std::string address(url);
    char* argv[] = {opener.data(), address.data(), nullptr};
    pid_t child = 0;
    // The error comes back as the return value, not through errno. Success means only that the
    // opener started, not that it showed the page.
    if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, argv, environ); error != 0) {
        engine::LogWarning("Cannot open " + address + ": " + opener + " did not start");
        return false;
    }
    children.push_back(child);
    return true;
}

void DesktopDevice::Reap() {
    // waitpid gives 0 while the child still runs, and that entry stays. A finished child gives its
    // pid and a failed call -1, and both are removed.
    std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace platform
