// Colour text reading: colour numbers and hex colour text through the
// colour conversion object, both ways, and its channel texts.

#include "FuzzSupport.h"

#include "colour/dgColorcls.h"
#include "shell/RuntimeError.h"

#include <cstring>

// Each input runs twice, once with hex conversion on and once off. Every RuntimeError is caught,
// so only crashes and sanitizer findings count.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace mivo;
    const QString text = fuzz::text(data, size);
    for (const bool toHex : {true, false}) {
        dgColorcls colour;
        colour.setConvert2Hex(toHex);
        try {
            (void)colour.ConvertColor(DynValue(text));
        } catch (const RuntimeError &) {
        }
        try {
            (void)colour.ConvertSingle(DynValue(text));
        } catch (const RuntimeError &) {
        }
        try {
            colour.setHexColor(text);
            // The channel setters get characters 0–1, 2–3 and 4–5, which are short or empty when
            // the input is short.
            colour.setHexRed(text.left(2));
            colour.setHexGreen(text.mid(2, 2));
            colour.setHexBlue(text.mid(4, 2));
        } catch (const RuntimeError &) {
        }
        // The first four bytes form a qint32 in native byte order. A fade then runs from it to its
        // bitwise complement, with a step of 1 to 64 taken from the first byte, and advances eight
        // times.
        if (size >= 4) {
            qint32 number = 0;
            std::memcpy(&number, data, sizeof number);
            try {
                (void)colour.ConvertColor(DynValue(qint64(number)));
                colour.setColorStart(number);
                colour.setColorEnd(~number);
                colour.setStepValue(qint16(1 + (data[0] % 64)));
                colour.InitializeColorFade();
                for (int i = 0; i < 8; ++i)
                    (void)colour.ColorFade();
            } catch (const RuntimeError &) {
            }
        }
    }
    return 0;
}
