#include "platform/random.h"
#include <bit>
#include <cstdint>
#include <random>

namespace platform {
namespace {

class MixingRandom final : public Random {
public:
    double next() override { return std::generate_canonical<double, 53>(engine_); }
    void reseed(double reading) override
    {
        const auto bits = std::bit_cast<std::uint64_t>(reading);
        const auto running = engine_();
        std::seed_seq seq{std::uint32_t(running), std::uint32_t(running >> 32),
                          std::uint32_t(bits), std::uint32_t(bits >> 32)};
        engine_.seed(seq);
    }

private:
    std::mt19937_64 engine_{std::random_device{}()};
};

} // namespace

template <>
std::unique_ptr<Random> Service<Random>::makeDefault()
{
    return std::make_unique<MixingRandom>();
}

} // namespace platform
