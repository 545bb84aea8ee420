#pragma once
/// The machine the game runs on, as a desktop answers: the language from the environment, the
/// model and system from the files Linux keeps about itself, the display from SDL. There is
/// nothing to vibrate; links open in the user's own programs, started directly and never through
/// a shell, since an address may come from downloaded news.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "engine/device.h"

namespace platform {

/// Reads an environment variable; tests give their own.
using Environment = std::function<const char*(const char*)>;

/// The first usable of LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as the English name of the
/// language ("French", "ChineseTraditional"); "Unknown" when none names a language.
std::string LanguageFromEnvironment(const Environment& environment);
/// One locale name ("pt_BR.UTF-8", "zh_TW", "de") as a language name; "Unknown" when not known.
std::string LanguageOfLocale(std::string_view locale);

/// PRETTY_NAME of an os-release file, quotes removed; empty when it has none.
std::string PrettyName(std::string_view osRelease);
/// MemTotal of /proc/meminfo in megabytes; 0 when it is not there.
int MemoryMegabytes(std::string_view meminfo);
/// Why an address is not opened, or empty: http, https and mailto only, nothing that a program
/// could take for an option or that holds control characters.
std::string WhyNotOpened(std::string_view url);

class DesktopDevice : public engine::Device {
  public:
    /// `opener` is the program that opens links, given the address as its only argument.
    explicit DesktopDevice(std::string opener = "xdg-open");
    ~DesktopDevice() override;
    DesktopDevice(const DesktopDevice&) = delete;
    DesktopDevice& operator=(const DesktopDevice&) = delete;

    std::string SystemLanguage() const override;
    std::string Model() const override;
    std::string OperatingSystem() const override;
    int SystemMemoryMegabytes() const override;
    int GraphicsMemoryMegabytes() const override;
    float ScreenDpi() const override;
    int DisplayHeightPixels() const override;

    void Vibrate() override {}
    void SetScreenSleep(bool allowed) override;
    bool OpenUrl(std::string_view url) override;

  private:
    /// Collects the openers that have finished, so they leave no zombies behind.
    void Reap();

    std::string opener;
    std::vector<pid_t> children;
};

}  // namespace platform
