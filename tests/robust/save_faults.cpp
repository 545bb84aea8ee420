// Machines fail while the game saves. This program puts the real save file through it:
//
//   save_faults kills N     a child loads, changes and saves progress in a loop and is killed with
//                           SIGKILL at random moments, N times; after every kill the next start
//                           must find exactly the last progress saved or the one being saved.
//   save_faults full-disk   the disk fills up between two saves (a small tmpfs when this machine
//                           lets us mount one, otherwise a file-size limit on the process).
//   save_faults read-only   the data folder is made read-only between two saves.
//
// In each case nothing saved before may be lost, and the game must say so rather than claim
// "Game Saved". Exit status 0 when every check held.

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/player_data.h"
#include "core/player_save.h"
#include "core/utils_saving.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "engine/log.h"
#include "platform/sqlite_preferences.h"

namespace {

namespace fs = std::filesystem;
namespace Utils = Mox::Common::Utils;

// ---- Progress number k, spread over both records and both integer keys ----------------------

// Each save stage k touches the start, the middle and the end of the campaign record, the
// profile and the two keys of their own, so a save that was only partly written shows.
void ApplyStage(int k) {
    Utils::playerSave->SurvivalAttempts = k;
    Utils::playerSave->LevelData[250].Attempts = k;
    Utils::playerSave->LevelData.back().Attempts_Fail = k;
    Utils::playerSave->EnemyGoldBonus = k % 2 == 1;
    Utils::playerData->GamesWon = k;
    Utils::playerData->_totalEnemiesKilled = k;
    Utils::playerData->Diamonds = k % Utils::MaximumAllowedDiamonds;
    Utils::playerData->SurvivalHighestScore = k;
}

// The stage the loaded progress is at, or nothing when its parts disagree.
std::optional<int> LoadedStage() {
    const Mox::Common::PlayerSave& save = *Utils::playerSave;
    const Mox::Common::PlayerData& data = *Utils::playerData;
    const int k = save.SurvivalAttempts;
    const bool whole = save.LevelData.size() == Mox::Common::PlayerSave::LevelRecordCount &&
                       save.LevelData[250].Attempts == k && save.LevelData.back().Attempts_Fail == k &&
                       save.EnemyGoldBonus == (k % 2 == 1) && data.GamesWon == k &&
                       data._totalEnemiesKilled == k && data.Diamonds == k % Utils::MaximumAllowedDiamonds &&
                       data.SurvivalHighestScore == k;
    return whole ? std::optional<int>(k) : std::nullopt;
}

// ---- Starting the game's saved state on a real file ------------------------------------------

struct Game {
    std::unique_ptr<platform::SqlitePreferences> store;
    bool loadFailed = false;
};

// Opens the save file and runs the game's own start-up loading on it, noting a record that
// would not read.
Game StartGame(const fs::path& file) {
    Game game;
    engine::SetLogSink([&game](engine::LogLevel, std::string_view line) {
        if (line.find("FAILED TO LOAD") != std::string_view::npos) game.loadFailed = true;
    });
    game.store = platform::SqlitePreferences::Open(file);
    Utils::Services services;
    services.preferences = game.store.get();
    Utils::Setup(services);
    return game;
}

void Quiet() {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
}

// ---- Killed while saving -------------------------------------------------------------------------

void Tell(int fd, char what, int k) {
    char line[32];
    const int n = std::snprintf(line, sizeof line, "%c %d\n", what, k);
    if (write(fd, line, static_cast<std::size_t>(n)) != n) _exit(4);
}

// The child: loads (and with it saves once, as every start does), reports what it found, then
// saves stage after stage until it is killed.
[[noreturn]] void SaveForever(const fs::path& file, int fd) {
    Game game = StartGame(file);
    if (!game.store) _exit(3);
    const std::optional<int> stage = LoadedStage();
    Tell(fd, game.loadFailed ? 'X' : (stage ? 'L' : 'B'), stage.value_or(-1));
    for (int k = stage.value_or(0) + 1;; ++k) {
        ApplyStage(k);
        Tell(fd, 'S', k);  // saving k
        if (!Utils::Save()) _exit(5);
        Tell(fd, 'D', k);  // k is on disk
    }
}

struct Reports {
    std::optional<int> loaded;
    bool broken = false;
    std::optional<int> saving;  // the stage last announced
    std::optional<int> saved;   // the stage last confirmed
};

// Reads the child's lines as they come; with `untilLoaded`, returns once the start has reported
// (or after a second), otherwise when the pipe closes.
void ReadReports(int fd, std::string& all, bool untilLoaded) {
    char buffer[4096];
    while (true) {
        if (untilLoaded) {
            if (all.find('\n') != std::string::npos) return;
            pollfd wait{fd, POLLIN, 0};
            if (poll(&wait, 1, 1000) <= 0) return;
        }
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return;
        all.append(buffer, static_cast<std::size_t>(n));
    }
}

Reports Parse(const std::string& all) {
    Reports r;
    std::size_t at = 0;
    while (at < all.size()) {
        const std::size_t end = all.find('\n', at);
        if (end == std::string::npos) break;  // a line cut off by the kill
        const char what = all[at];
        const int k = std::atoi(all.c_str() + at + 2);
        if (what == 'L') r.loaded = k;
        if (what == 'X' || what == 'B') r.broken = true;
        if (what == 'S') r.saving = k;
        if (what == 'D') r.saved = k;
        at = end + 1;
    }
    return r;
}

int RunKills(int kills, unsigned seed) {
    const fs::path folder = fs::temp_directory_path() / ("vellmoor-kills-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "preferences.db";
    std::mt19937 random(seed);
    // A quarter of the kills land anywhere in the start (whose load ends in a save of its own),
    // the rest within the next few saves after it.
    std::uniform_int_distribution<int> duringStart(0, 40000);
    std::uniform_int_distribution<int> afterStart(0, 25000);
    std::bernoulli_distribution killDuringStart(0.25);

    int confirmed = 0;  // stage known to be on disk
    int inFlight = -1;  // stage that may or may not have reached the disk (-1: none)
    int faults = 0, midSave = 0, loads = 0;
    for (int round = 0; round <= kills; ++round) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return 2;
        const pid_t child = fork();
        if (child == 0) {
            close(pipeFds[0]);
            SaveForever(file, pipeFds[1]);
        }
        close(pipeFds[1]);
        std::string lines;
        if (round < kills && killDuringStart(random)) {
            std::this_thread::sleep_for(std::chrono::microseconds(duringStart(random)));
        } else {
            ReadReports(pipeFds[0], lines, true);
            // The last start only has to load.
            if (round < kills) std::this_thread::sleep_for(std::chrono::microseconds(afterStart(random)));
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ReadReports(pipeFds[0], lines, false);
        close(pipeFds[0]);
        const Reports r = Parse(lines);

        if (WIFEXITED(status)) {
            std::printf("round %d: the child stopped by itself with status %d\n", round, WEXITSTATUS(status));
            ++faults;
        }
        if (r.broken) {
            std::printf("round %d: the start found a damaged save\n", round);
            ++faults;
        }
        if (r.loaded) {
            ++loads;
            const bool old = *r.loaded == confirmed;
            const bool fresh = inFlight >= 0 && *r.loaded == inFlight;
            if (!old && !fresh) {
                std::printf("round %d: loaded stage %d, expected %d%s\n", round, *r.loaded, confirmed,
                            inFlight >= 0 ? (" or " + std::to_string(inFlight)).c_str() : "");
                ++faults;
            }
            confirmed = *r.loaded;
            inFlight = -1;
        }
        // What this round left behind for the next start to find.
        if (r.saved) confirmed = *r.saved;
        if (r.saving && r.saving != r.saved) {
            inFlight = *r.saving;
            ++midSave;
        }
    }
    fs::remove_all(folder);
    std::printf(
        "%d kills, %d of them while a save was being written, %d starts checked, %d faults; "
        "last stage on disk %d\n",
        kills, midSave, loads, faults, confirmed);
    return faults == 0 ? 0 : 1;
}

// ---- Full disk and read-only folder --------------------------------------------------------------

// Saves stage 1 on a working store, then runs `spoil` (which makes writing fail), changes the
// progress to stage 2 and saves again: that save must report failure, and both what is in memory
// and what a later start loads must still be right.
template <typename Spoil>
int SaveThenFail(const fs::path& file, const char* what, Spoil spoil) {
    {
        Game game = StartGame(file);
        ApplyStage(1);
        if (!game.store || !Utils::Save()) {
            std::printf("%s: the first save did not happen\n", what);
            return 1;
        }
    }
    int faults = 0;
    const pid_t child = fork();
    if (child == 0) {
        Quiet();
        if (!spoil()) _exit(2);
        Game game = StartGame(file);  // a start on the spoiled folder loads stage 1 and saves
        if (!game.store || game.loadFailed || LoadedStage() != 1) _exit(3);
        ApplyStage(2);
        // Extra unlocks make the record longer than the one on disk.
        for (int i = 0; i < 400; ++i)
            Utils::playerData->AchievementUnlocks.Add("Unlock_" + std::to_string(i), true);
        if (Utils::Save()) _exit(4);       // a save that did not happen must not say it did
        if (LoadedStage() != 2) _exit(5);  // and the progress in memory is kept for the next try
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
    if (code != 0) {
        std::printf("%s: step %d failed\n", what, code);
        ++faults;
    }
    Quiet();
    Game after = StartGame(file);
    if (!after.store || after.loadFailed || LoadedStage() != 1) {
        std::printf("%s: the progress saved before is gone\n", what);
        ++faults;
    }
    std::printf("%s: %s\n", what, faults == 0 ? "nothing lost" : "FAILED");
    return faults;
}

fs::path MakeFolder(const char* name) {
    const fs::path folder = fs::temp_directory_path() / (std::string(name) + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    return folder;
}

void FillUp(const fs::path& filler) {
    std::ofstream out(filler, std::ios::binary);
    const std::vector<char> block(4096, 'x');
    while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
    }
}

int RunFullDisk() {
    const fs::path folder = MakeFolder("vellmoor-full-");
    const fs::path data = folder / "data";
    const bool mounted = mount("tmpfs", data.c_str(), "tmpfs", 0, "size=2m") == 0;
    const fs::path file = data / "preferences.db";
    int faults = 0;
    if (mounted) {
        std::printf("full disk: a 2 MB tmpfs filled to the last block\n");
        faults = SaveThenFail(file, "full disk", [&] {
            FillUp(data / "filler");
            return true;
        });
        umount(data.c_str());
    } else {
        // Without the right to mount, the kernel's file-size limit fails the writes with EFBIG,
        // which SQLite treats as it treats a full disk.
        std::printf("full disk: no tmpfs here; a file-size limit just above the save file\n");
        faults = SaveThenFail(file, "full disk", [&] {
            signal(SIGXFSZ, SIG_IGN);
            const auto size = static_cast<rlim_t>(fs::file_size(file));
            const rlimit limit{size + 4096, size + 4096};
            return setrlimit(RLIMIT_FSIZE, &limit) == 0;
        });
    }
    fs::remove_all(folder);
    return faults;
}

int RunReadOnly() {
    const fs::path folder = MakeFolder("vellmoor-readonly-");
    const fs::path data = folder / "data";
    const fs::path file = data / "preferences.db";
    const int faults = SaveThenFail(file, "read-only folder", [&] {
        // Root writes anywhere whatever the modes say, so as root the rest runs as nobody, the
        // owner of the folder, who is then denied by the modes as a player would be.
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            if (!nobody) return false;
            for (const fs::path& p : {folder, data, file})
                if (chown(p.c_str(), nobody->pw_uid, nobody->pw_gid) != 0) return false;
            chmod(folder.c_str(), 0755);
            chmod(data.c_str(), 0555);
            if (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) return false;
        } else {
            chmod(data.c_str(), 0555);
            chmod(file.c_str(), 0444);
        }
        return true;
    });
    chmod(data.c_str(), 0755);
    fs::remove_all(folder);
    return faults;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "kills" && argc > 2) {
        const unsigned seed = argc > 3 ? static_cast<unsigned>(std::stoul(argv[3])) : std::random_device{}();
        std::printf("seed %u\n", seed);
        std::fflush(stdout);
        Quiet();
        return RunKills(std::atoi(argv[2]), seed);
    }
    if (mode == "full-disk") return RunFullDisk() == 0 ? 0 : 1;
    if (mode == "read-only") return RunReadOnly() == 0 ? 0 : 1;
    std::fprintf(stderr, "usage: save_faults kills COUNT [SEED] | full-disk | read-only\n");
    return 2;
}
