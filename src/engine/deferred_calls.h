#pragma once
/// Answers that a service has ready but hands out only on its next poll, so that a caller never
/// gets its answer in the middle of asking, just as with a service across the network.

#include <functional>
#include <utility>
#include <vector>

namespace engine {

class DeferredCalls {
  public:
    void Add(std::function<void()> call) { calls.push_back(std::move(call)); }

    /// Runs what was added before this poll; what those calls add waits for the next one.
    void RunAll() {
        auto ready = std::exchange(calls, {});
        for (auto& call : ready)
            call();
    }

    bool Empty() const { return calls.empty(); }

  private:
    std::vector<std::function<void()>> calls;
};

}  // namespace engine
