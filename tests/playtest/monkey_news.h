#pragma once
// A news host for the monkey that lives in memory. The game reaches it through its own web service
// slot, as it would reach a real host named in the settings, so the news window opens by itself the
// way it does for a player whose news host answers. Nothing goes near the network.

#include <memory>

namespace playtest {

class StandInNews {
  public:
    /// large: one large item; otherwise two small ones, of which the second's picture is missing.
    explicit StandInNews(bool large);
    ~StandInNews();
    StandInNews(const StandInNews&) = delete;
    StandInNews& operator=(const StandInNews&) = delete;

    /// The files and pictures asked for so far.
    int Requests() const;

  private:
    struct Host;
    std::unique_ptr<Host> host;
};

}  // namespace playtest
