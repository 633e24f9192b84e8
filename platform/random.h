#pragma once
#include "platform/service.h"

namespace platform {

// The game's one uniform random source in [0, 1). A re-seed mixes its reading into
// the running state, so two re-seeds with the same reading still draw differently.
class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;
    virtual void reseed(double reading) = 0;
};

inline double rnd() { return Service<Random>::get().next(); }
inline void randomize(double reading) { Service<Random>::get().reseed(reading); }

} // namespace platform
