/*
 * Rounds a stored check-box number half to even and refuses anything outside 0 to 2.
 */
#include "settings/SettingsTable.h"

namespace mivo {

CheckValue readCheckValue(const QString &text)
{
    const double v = RoundHalfEven(Val(text));
    if (v < 0 || v > 2)
        throw RuntimeError::invalidPropertyValue();
    return CheckValue(v);
}

} // namespace mivo
