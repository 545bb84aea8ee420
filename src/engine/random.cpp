/*
 * Wraps a 64-bit Mersenne Twister and hands out seeds, drawn from a shared generator once SeedAll
 * has set one and from the system's random device otherwise.
 */
#include "engine/random.h"

#include <optional>
#include <random>

namespace engine {
namespace {

std::optional<std::mt19937_64>& SeedSource() {
    static std::optional<std::mt19937_64> source;
    return source;
}

}  // namespace

struct Random::Engine {
    std::mt19937_64 generator;
};

Random::Random() : Random(NextSeed()) {}
Random::Random(std::uint64_t seed) : engine(std::make_unique<Engine>(Engine{std::mt19937_64(seed)})) {}
Random::Random(const Random& other) : engine(std::make_unique<Engine>(*other.engine)) {}
Random& Random::operator=(const Random& other) {
    if (this != &other) *engine = *other.engine;
    return *this;
}
Random::~Random() = default;

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes its upper end, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    // An empty range returns above without using up a number.
    std::uniform_int_distribution<long long> dist(min, static_cast<long long>(max) - 1);
    return static_cast<int>(dist(engine->generator));
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    std::uniform_real_distribution<double> dist(min, max);
    return static_cast<float>(std::min<double>(dist(engine->generator), max));
}

float Random::Value() {
    std::uniform_real_distribution<float> dist(0.0f, 1.0f);
    float v = dist(engine->generator);
    // Rounding in the distribution can yield 1, which the half-open range excludes.
    return v >= 1.0f ? 0.0f : v;
}

void Random::SeedAll(std::uint64_t seed) {
    // Generators that already exist keep their state; later ones take seeds in the order they are
    // made.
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
