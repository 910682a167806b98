#pragma once

// Where a window opens: over the window it takes the place of, centred on
// it, and always wholly on that screen's free area.

class QWidget;

namespace mivo {

// Moves (and if need be shrinks) the top-level `window` so that it stands
// centred over `over`, inside the available area of the screen `over` is
// on. Without `over` it is centred on the screen under the mouse pointer.
// Call it before hiding `over`, which keeps its place meanwhile anyway.
void placeOver(QWidget *window, const QWidget *over);

} // namespace mivo
