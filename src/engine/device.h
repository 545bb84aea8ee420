#pragma once
/// What the game may ask of the machine it runs on. The platform layer supplies the real one;
/// tests use the plain record below with whatever values they need.

#include <string>
#include <string_view>

namespace engine {

class Device {
  public:
    virtual ~Device() = default;

    /// The language the system is set to, as an English name such as "French" or "ChineseTraditional";
    /// "Unknown" when it cannot be told.
    virtual std::string SystemLanguage() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual int SystemMemoryMegabytes() const = 0;
    virtual int GraphicsMemoryMegabytes() const = 0;
    /// Dots per inch of the display the game is on.
    virtual float ScreenDpi() const = 0;
    /// The full height of the display in pixels, including what the game's window does not cover.
    virtual int DisplayHeightPixels() const = 0;

    /// Shakes the device where it can; does nothing elsewhere.
    virtual void Vibrate() = 0;
    /// Keeps the screen awake (true) or lets it sleep.
    virtual void SetScreenSleep(bool allowed) = 0;
    /// Opens a web address in the user's browser, or a mailto: address in their mail program.
    /// Nothing else is opened.
    virtual bool OpenUrl(std::string_view url) = 0;
    /// Tilt of the device in [-1, 1] per axis, zero where there is no sensor.
    virtual float TiltX() const { return 0; }
    virtual float TiltY() const { return 0; }
};

}  // namespace engine
