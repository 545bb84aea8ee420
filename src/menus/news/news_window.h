#pragma once
/// What the news screen asks of the window it opens in: the game's animated popup window answers
/// these three calls, and the menu's builder hands it over.

namespace Mox {

class NewsWindow {
  public:
    virtual ~NewsWindow() = default;
    /// With animate the window grows after showDelay real seconds; without it stands at once.
    virtual void Show(bool animate, float showDelay) = 0;
    virtual void Hide(bool animate) = 0;
    /// The window's panel is up, from Show until a closing has ended.
    virtual bool IsActive() const = 0;
};

}  // namespace Mox
