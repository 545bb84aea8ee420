/*
 * Checks what the desktop device reports about the machine and how it hands addresses to an
 * outside program. The parsers take text or a lookup function, so language, system name and memory
 * are tested on made-up input, and a real device is then asked for plausible answers. For opening
 * addresses, a small script takes the opener's place and records what it receives.
 */
#include "platform/desktop_device.h"
#include <algorithm>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <map>
#include <thread>

#include "unit/temp_folder.h"

namespace {

using platform::LanguageFromEnvironment;

TEST(DesktopDeviceTest, LanguageComesFromTheFirstVariableThatNamesOne) {
    struct Case {
        std::map<std::string, std::string> environment;
        const char* language;
    };
    // LANGUAGE beats LC_ALL, which beats LC_MESSAGES, which beats LANG. LANGUAGE is a list, so the
    // unknown xx is passed over for tr_TR, and an empty value counts as unset.
    const Case cases[] = {
        {{{"LANG", "fr_FR.UTF-8"}}, "French"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "it_IT.UTF-8"}}, "Italian"},
        {{{"LC_MESSAGES", "it_IT"}, {"LC_ALL", "pt_BR.UTF-8"}}, "Portuguese"},
        {{{"LC_ALL", "es_ES"}, {"LANGUAGE", "xx:tr_TR:en"}}, "Turkish"},
        {{{"LANGUAGE", ""}, {"LANG", "ru_RU.KOI8-R"}}, "Russian"},
        {{{"LANG", "C.UTF-8"}}, "Unknown"},
        {{{"LANG", "POSIX"}, {"LC_ALL", "C"}}, "Unknown"},
        {{}, "Unknown"},
        {{{"LANG", "zh_TW.UTF-8"}}, "ChineseTraditional"},
        {{{"LANG", "zh_HK"}}, "ChineseTraditional"},
        {{{"LANG", "zh_CN.UTF-8"}}, "ChineseSimplified"},
        {{{"LANG", "zh"}}, "Chinese"},
        {{{"LANG", "sr_RS@latin"}}, "Unknown"},
        {{{"LANG", "en_GB.UTF-8@euro"}}, "English"},
    };
    for (const Case& c : cases) {
        // Answers like getenv, with null for a variable that is not set, which differs from one
        // set to nothing.
        const auto lookup = [&](const char* name) -> const char* {
            auto it = c.environment.find(name);
            return it == c.environment.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(LanguageFromEnvironment(lookup), c.language) << testing::PrintToString(c.environment);
    }
}

TEST(DesktopDeviceTest, ReadsTheSystemFiles) {
    EXPECT_EQ(
        platform::PrettyName("NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"),
        "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(platform::PrettyName("PRETTY_NAME=Plain\n"), "Plain");
    EXPECT_EQ(platform::PrettyName("NAME=x\n"), "");
    // 16303520 kB divided by 1024 is 15921.4, and the fraction is dropped.
    EXPECT_EQ(platform::MemoryMegabytes("MemFree:  100 kB\nMemTotal:       16303520 kB\n"), 15921);
    EXPECT_EQ(platform::MemoryMegabytes(""), 0);

    const platform::DesktopDevice device;
    EXPECT_GT(device.SystemMemoryMegabytes(), 0);
    EXPECT_FALSE(device.OperatingSystem().empty());
    EXPECT_FALSE(device.Model().empty());
    EXPECT_EQ(device.ScreenDpi(), 0) << "no display asked for, none reported";
}

TEST(DesktopDeviceTest, OpensOnlyWebAndMailAddressesAndNeverThroughAShell) {
    test::TempFolder folder;
    const auto opener = folder / "opener";
    const auto record = folder / "opened";
    // The script appends its argument count and first argument, so an address split or altered on
    // the way shows in the record. The unnamed stream closes at the end of the statement, before
    // the script is run.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '" << record.string() << "'\n";
    chmod(opener.c_str(), 0755);

    platform::DesktopDevice device(opener.string());
    // A shell would run the touch command and leave the file `pwned` behind, which is checked for
    // at the end.
    const std::string tricky =
        "https://www.vellmoor.example/a?b=1&c=$(touch " + (folder / "pwned").string() + ");d";
    EXPECT_TRUE(device.OpenUrl(tricky));
    EXPECT_TRUE(device.OpenUrl("mailto:feedback@vellmoor.example?subject=Vellmoor v1.0 - Android"));
    for (const char* refused :
         {"file:///etc/passwd", "javascript:alert(1)", "-e https://x.example", "https://x.example/\nsecond",
          "market://details?id=example.vellmoor", "https://"})
        EXPECT_FALSE(device.OpenUrl(refused)) << refused;

    std::vector<std::string> lines;
    // OpenUrl does not wait for the opener, so the record is read again every 10 ms, for about two
    // seconds at most.
    for (int i = 0; i < 200 && lines.size() < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(record);
        lines.clear();
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 2u);
    // The two openers run side by side, so either may write first.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines[0], "1|" + tricky) << "the address arrives whole, as one argument";
    EXPECT_EQ(lines[1], "1|mailto:feedback@vellmoor.example?subject=Vellmoor v1.0 - Android");
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));

    // A program that cannot be started has to be reported to the caller as false.
    platform::DesktopDevice missing((folder / "no-such-program").string());
    EXPECT_FALSE(missing.OpenUrl("https://www.vellmoor.example/"));
}

}  // namespace
