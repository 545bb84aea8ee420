#include "engine/random.h"

#include <optional>

namespace engine {
namespace {

std::optional<std::mt19937_64>& SeedSource() {
    static std::optional<std::mt19937_64> source;
    return source;
}

}  // namespace

Random::Random() : engine(NextSeed()) {}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<long long> dist(min, static_cast<long long>(max) - 1);
    return static_cast<int>(dist(engine));
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    std::uniform_real_distribution<double> dist(min, max);
    return static_cast<float>(std::min<double>(dist(engine), max));
}

float Random::Value() {
    std::uniform_real_distribution<float> dist(0.0f, 1.0f);
    float v = dist(engine);
    return v >= 1.0f ? 0.0f : v;
}

void Random::SeedAll(std::uint64_t seed) {
    SeedSource().emplace(seed);
}
void Random::UnseedAll() {
    SeedSource().reset();
}

std::uint64_t Random::NextSeed() {
    if (auto& source = SeedSource()) return (*source)();
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace engine
