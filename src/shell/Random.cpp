/*
 * Holds the program's one generator, a function-local static seeded from the clock's tick count at
 * first call.
 */
#include "shell/Random.h"

#include <chrono>

namespace mivo {

RandomSource &programRandom()
{
    static SeededRandom generator(
        static_cast<unsigned long long>(std::chrono::system_clock::now().time_since_epoch().count()));
    return generator;
}

} // namespace mivo
