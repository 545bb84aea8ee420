#pragma once
/// Keeps a second copy of the game off the same save. The first copy holds an advisory lock on a
/// file in the data folder for as long as it runs; the lock goes with the process, even when it
/// crashes, so a stale file never blocks a later start.

#include <filesystem>
#include <optional>

namespace platform {

class InstanceLock {
  public:
    /// Takes the lock on `<folder>/vellmoor.lock`; nullopt when another copy holds it or the file
    /// cannot be made. The caller says so in one line and leaves without touching the save.
    static std::optional<InstanceLock> Acquire(const std::filesystem::path& folder);

    InstanceLock(InstanceLock&& other) noexcept : fd(other.fd) { other.fd = -1; }
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

  private:
    explicit InstanceLock(int fd) : fd(fd) {}
    int fd = -1;
};

}  // namespace platform
