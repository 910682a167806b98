#pragma once

namespace mivo {

class Navigator;
class Platform;
class RandomSource;
class SettingsStore;

// What every screen is given: the platform, the settings store, the random
// generator and the navigator that moves between screens.
struct AppContext
{
    Platform &platform;
    SettingsStore &store;
    RandomSource &random;
    Navigator *navigator = nullptr;
};

} // namespace mivo
