#include "platform/random.h"
#include <bit>
#include <cstdint>
#include <random>

namespace platform {
namespace {

// xoshiro256** (Blackman and Vigna): four words of state, a few shifts and
// multiplies per draw. A re-seed folds the reading into a draw from the running
// state, so equal readings still lead on to different numbers, and spreads the
// result over the state with SplitMix64. Puzzle making re-seeds at every attempt and
// draws a few hundred numbers per attempt, so both must be cheap.
class MixingRandom final : public Random {
public:
    MixingRandom() { seed(std::random_device{}()); }
    double next() override { return double(draw() >> 11) * 0x1.0p-53; }
    void reseed(double reading) override { seed(draw() ^ splitMix(std::bit_cast<std::uint64_t>(reading))); }

private:
    static std::uint64_t splitMix(std::uint64_t &x)
    {
        std::uint64_t z = (x += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    static std::uint64_t splitMix(std::uint64_t &&x) { return splitMix(x); }

    void seed(std::uint64_t value)
    {
        for (std::uint64_t &word : state_)
            word = splitMix(value);
    }

    std::uint64_t draw()
    {
        const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = std::rotl(state_[3], 45);
        return result;
    }

    std::uint64_t state_[4] = {};
};

} // namespace

template <>
std::unique_ptr<Random> Service<Random>::makeDefault()
{
    return std::make_unique<MixingRandom>();
}

} // namespace platform
