#pragma once

#include <QWidget>

#include <cmath>

namespace mivo {

// A length given in twips (1440 to the inch) in the widget's pixels.
inline int twipsToPixels(int twips, const QWidget *widget)
{
    return int(std::lround(twips * widget->logicalDpiX() / 1440.0));
}

} // namespace mivo
