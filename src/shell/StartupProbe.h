#pragma once

namespace mivo {

class Navigator;

// For the start-up benchmark: when MIVO_STARTUP_PROBE holds the launch time
// (nanoseconds since the epoch), prints to stderr how long it took until the
// main menu's window was mapped ("startup_ms=..."), then 3 s later the
// resident memory ("rss_kib=...") and ends the program. Does nothing otherwise.
void installStartupProbe(Navigator &navigator);

} // namespace mivo
