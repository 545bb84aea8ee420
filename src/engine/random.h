#pragma once
/// Pseudo-random numbers. Every generator takes its seed from one source, which is unpredictable in
/// the game and fixed in tests, so that a seeded run repeats exactly.

#include <cstdint>
#include <memory>

namespace engine {

class Random {
  public:
    /// A generator seeded from the shared seed source.
    Random();
    explicit Random(std::uint64_t seed);
    // A copy carries on from the same point as its original and draws the same numbers; so does
    // a move, which leaves its source a working generator too.
    Random(const Random& other);
    Random& operator=(const Random& other);
    ~Random();

    /// Uniform integer in [min, max); min when the range is empty.
    int Range(int min, int max);
    /// Uniform float in [min, max].
    float Range(float min, float max);
    /// Uniform float in [0, 1).
    float Value();

    /// Makes every later generator's seed follow from this one.
    static void SeedAll(std::uint64_t seed);
    /// Back to unpredictable seeds.
    static void UnseedAll();
    /// The next seed from the shared source.
    static std::uint64_t NextSeed();

  private:
    // The generator lives in the source file, so that the many headers holding a Random by value
    // do not pull the standard library's whole random header into every file that includes them.
    struct Engine;
    std::unique_ptr<Engine> engine;
};

}  // namespace engine
