#pragma once

// Uniform random numbers in [0, 1). The program draws from one generator
// seeded once from the clock; tests install a generator with a fixed seed.

#include <random>

namespace mivo {

class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// A Mersenne twister with a given seed.
class SeededRandom : public RandomSource
{
public:
    explicit SeededRandom(unsigned long long seed) : m_engine(seed) {}
    double next() override { return std::generate_canonical<double, 53>(m_engine); }

private:
    std::mt19937_64 m_engine;
};

// The program's generator: seeded from the clock at its first use, then
// drawn from on, so draws made in the same clock tick still differ.
RandomSource &programRandom();

} // namespace mivo
