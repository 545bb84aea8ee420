#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

#include "platform/folders.h"

namespace platform {

std::optional<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& folder) {
    if (!EnsureFolder(folder)) return std::nullopt;
    const std::filesystem::path path = folder / "vellmoor.lock";
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return std::nullopt;
    // flock belongs to the open file, not the process, so even a second open in this same process
    // is refused: that is what lets a test see the refusal.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return std::nullopt;
    }
    // Who holds it, for a person who finds the file.
    const std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) == 0 && write(fd, pid.data(), pid.size()) < 0) {
        // Only a note; the lock itself is what counts.
    }
    return InstanceLock(fd);
}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        if (fd >= 0) close(fd);
        fd = other.fd;
        other.fd = -1;
    }
    return *this;
}

InstanceLock::~InstanceLock() {
    if (fd >= 0) close(fd);
}

}  // namespace platform
