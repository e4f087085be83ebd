// The one seedable source of randomness of a run (a PCG32 generator), so that the same
// seed and inputs give the same run on every platform.
#pragma once

#include <cstdint>

namespace engine {

class Random final {
public:
    explicit Random(std::uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
    void Seed(std::uint64_t seed);

    // A float between min and max, both included (either order).
    float Range(float min, float max);
    // An integer from min included to max excluded; min when the range is empty.
    int Range(int min, int max);
    // A float in [0, 1].
    float Value();
    std::uint32_t NextUInt();

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

}  // namespace engine
