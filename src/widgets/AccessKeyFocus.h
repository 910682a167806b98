#pragma once

// A button pressed by its access key takes the focus first, as a click
// does. Qt alone presses the button and leaves the focus where it was, so
// the box being typed in was never left: whatever settles a box on leaving
// (a colour checked, a size made whole) did not run before the button acted.

namespace mivo {

// Installs the rule for the whole program; later calls do nothing.
void buttonsTakeFocusOnAccessKeys();

} // namespace mivo
