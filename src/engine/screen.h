#pragma once
/// The game's screen: fixed at start, as on a phone. Sizes are pixels of the letterboxed area.

namespace engine {

class Screen {
  public:
    static int Width() { return width; }
    static int Height() { return height; }
    static void Set(int w, int h) {
        width = w;
        height = h;
    }

  private:
    static inline int width = 600;
    static inline int height = 960;
};

}  // namespace engine
