#pragma once

namespace mivo {

class Clock;
class Navigator;
class Platform;
class RandomSource;
class SettingsStore;

// What every screen is given: the platform, the settings store, the random
// generator, the clock and the navigator that moves between screens.
struct AppContext
{
    Platform &platform;
    SettingsStore &store;
    RandomSource &random;
    Clock &clock;
    Navigator *navigator = nullptr;
};

} // namespace mivo
