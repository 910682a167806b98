#pragma once

// Uniform random numbers in [0, 1). The program draws from one generator
// seeded once from the clock; tests install a generator with a fixed seed.

#include <cstdint>

namespace mivo {

class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// xoshiro256** with a given seed: fast, and plenty for colours and sizes.
class SeededRandom : public RandomSource
{
public:
    explicit SeededRandom(unsigned long long seed)
    {
        // splitmix64 spreads the seed over the four words of state.
        std::uint64_t x = seed;
        for (std::uint64_t &word : m_state) {
            x += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = x;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = z ^ (z >> 31);
        }
    }

    // The top 53 bits of one draw, scaled into [0, 1).
    double next() override { return double(draw() >> 11) * (1.0 / 9007199254740992.0); }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::uint64_t draw()
    {
        std::uint64_t *s = m_state;
        const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = rotl(s[3], 45);
        return result;
    }

    std::uint64_t m_state[4];
};

// The program's generator: seeded from the clock at its first use, then
// drawn from on, so draws made in the same clock tick still differ.
RandomSource &programRandom();

} // namespace mivo
