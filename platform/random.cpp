#include "platform/random.h"
#include <bit>
#include <cstdint>
#include <random>

namespace platform {
namespace {

// A 64-bit Mersenne Twister. A re-seed folds the reading into a draw from the running
// state, so equal readings still lead on to different numbers. Puzzle making re-seeds
// at every attempt, so a re-seed must be cheap: the twister is seeded from one mixed
// 64-bit value rather than through a seed sequence.
class MixingRandom final : public Random {
public:
    double next() override { return double(engine_() >> 11) * 0x1.0p-53; }
    void reseed(double reading) override { engine_.seed(mix(engine_() ^ mix(std::bit_cast<std::uint64_t>(reading)))); }

private:
    // SplitMix64's finaliser: every bit of the input moves about half the output bits.
    static std::uint64_t mix(std::uint64_t x)
    {
        x += 0x9E3779B97F4A7C15u;
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
        return x ^ (x >> 31);
    }

    std::mt19937_64 engine_{std::random_device{}()};
};

} // namespace

template <>
std::unique_ptr<Random> Service<Random>::makeDefault()
{
    return std::make_unique<MixingRandom>();
}

} // namespace platform
