// Number reading: the leading-number read, the strict parser, rounding and
// the number texts, and the boolean text read.

#include "FuzzSupport.h"

#include "shell/RuntimeError.h"
#include "shell/mdlSupportMivo.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace mivo;
    const QString text = fuzz::text(data, size);
    const double value = Val(text);
    double parsed = 0;
    (void)ParseNumber(text, &parsed);
    const double rounded = RoundHalfEven(value);
    if (std::isfinite(value) && std::fabs(rounded - value) > 0.5)
        std::abort();
    (void)NumberText(value);
    if (std::isfinite(rounded) && std::fabs(rounded) < 9.2e18)
        (void)NumberText(qint64(rounded));
    try {
        (void)CBool(text);
    } catch (const RuntimeError &) {
        // Not a boolean: reported as an error, as the screens do.
    }
    (void)Trim(text);
    (void)ToCrLf(text);
    return 0;
}
