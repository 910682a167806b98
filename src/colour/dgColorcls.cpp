/*
 * Implements DynValue's conversions and the colour conversion object. Each public conversion reads
 * m_convert2Hex at call time to choose its direction. The hex-ward halves, convertColorToHex and
 * convertSingleToHex, may throw RuntimeError, which ConvertColor and ConvertSingle catch and
 * answer with 0. ColorFade needs the channel split made by InitializeColorFade: it runs that split
 * itself while ColorInit is false, then steps on from the stored current channels.
 */
#include "colour/dgColorcls.h"

#include "shell/Random.h"
#include "shell/RuntimeError.h"
#include "shell/mdlSupportMivo.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace mivo {

QString DynValue::toText() const
{
    if (const auto *s = std::get_if<QString>(&m_v))
        return *s;
    if (const auto *i = std::get_if<qint64>(&m_v))
        return QString::number(*i);
    return QString::number(std::get<double>(m_v), 'g', 15);
}

double DynValue::toNumber() const
{
    if (const auto *s = std::get_if<QString>(&m_v))
        return Val(*s);
    if (const auto *i = std::get_if<qint64>(&m_v))
        return double(*i);
    return std::get<double>(m_v);
}

qint64 DynValue::toInteger() const
{
    return qint64(RoundHalfEven(toNumber()));
}

namespace {

// A hex digit's value: "0"-"9" and "A"-"F"; anything else (lower case too) is 0.
int digitValue(QChar c)
{
    // Lower-case digits fall through to 0, so "ff" converts to 0, not 255.
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return 0;
}

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
}

// Upper-case hex of a 32-bit value, at least two digits.
QString hexText(qint64 v)
{
    // The value is cut to 32 bits and read as unsigned, so -1 gives "FFFFFFFF". Only short results
    // are padded: 5 gives "05", and 256 gives three digits, "100".
    QString h = QString::number(quint32(qint32(v)), 16).toUpper();
    return h.size() < 2 ? u"0"_s + h : h;
}

// A whole number that must fit 32 bits, rounded half to even.
qint32 toLong(double v)
{
    const double r = RoundHalfEven(v);
    if (!(r >= std::numeric_limits<qint32>::min() && r <= std::numeric_limits<qint32>::max()))
        throw RuntimeError::overflow();
    return qint32(r);
}

quint8 clampByte(double v)
{
    return v < 0 ? 0 : v > 255 ? 255 : quint8(v);
}

} // namespace

QString hexChannel(int value)
{
    return hexText(value);
}

dgColorcls::dgColorcls() : m_random(&programRandom()) {}

void dgColorcls::setRandomSource(RandomSource *source)
{
    // A null source puts back the program's generator, so m_random is never null.
    m_random = source ? source : &programRandom();
}

DynValue dgColorcls::RandomColor()
{
    // One generator, seeded once: letters coloured in the same clock tick
    // still get colours of their own.
    const int red = int(std::floor(m_random->next() * 255));
    const int green = int(std::floor(m_random->next() * 255));
    const int blue = int(std::floor(m_random->next() * 255));
    if (m_convert2Hex)
        return hexText(red) + hexText(green) + hexText(blue);
    return DynValue(colorNumber(red, green, blue));
}

DynValue dgColorcls::convertColorToHex(const DynValue &input)
{
    const double v = input.toNumber();
    if (v == 0)
        return DynValue(0);
    const qint32 n = toLong(v);
    // Worked through for 16711935: blue = 255, green = toLong(255) / 256 = 0, red = 255, giving
    // "FF00FF". A value outside 32 bits throws from toLong, and ConvertColor turns that into 0.
    const qint32 blue = n / 65536;
    const qint32 green = toLong(v - double(blue) * 65536) / 256;
    const qint32 red = toLong(v - double(blue) * 65536 - double(green) * 256);
    return hexText(red) + hexText(green) + hexText(blue);
}

DynValue dgColorcls::ConvertColor(const DynValue &InputVal)
{
    try {
        if (m_convert2Hex)
            return convertColorToHex(InputVal);
        const QString text = InputVal.toText();
        if (text.size() != 6)
            return DynValue(0);
        // With m_convert2Hex false, ConvertSingle reads each pair as hex digits: "FF8000" gives
        // 255 + 128 * 256 + 0 = 33023.
        const qint64 red = ConvertSingle(text.mid(0, 2)).toInteger();
        const qint64 green = ConvertSingle(text.mid(2, 2)).toInteger();
        const qint64 blue = ConvertSingle(text.mid(4, 2)).toInteger();
        return DynValue(qint64(qint32(red + green * 256 + blue * 65536)));
    } catch (const RuntimeError &) {
        return DynValue(0);
    }
}

DynValue dgColorcls::convertSingleToHex(const DynValue &input)
{
    const double v = input.toNumber();
    // The range is checked on the numeric value before any parsing: 300 or "300" gives "FF", and
    // -4 gives "00".
    if (v < 0)
        return u"00"_s;
    if (v > 255)
        return u"FF"_s;
    double number = v;
    // Text inside the range must also be accepted by ParseNumber; otherwise the thrown mismatch
    // becomes 0 in ConvertSingle.
    if (input.isText() && !ParseNumber(input.toText(), &number))
        throw RuntimeError::typeMismatch();
    return hexText(toLong(number));
}

DynValue dgColorcls::ConvertSingle(const DynValue &InputVal)
{
    try {
        if (m_convert2Hex)
            return convertSingleToHex(InputVal);
        const QString text = InputVal.toText();
        // Text longer than two characters answers the text "00", not a number.
        if (text.size() > 2)
            return u"00"_s;
        if (text.isEmpty())
            return DynValue(0);
        // A single character serves as both digits: "A" gives 10 * 16 + 10 = 170.
        const int high = digitValue(text.front());
        const int low = digitValue(text.back());
        return DynValue(high * 16 + low);
    } catch (const RuntimeError &) {
        return DynValue(0);
    }
}

void dgColorcls::InitializeColorFade()
{
    // Integer division splits a colour number: 33023 gives blue 0, a rest of 33023, green 128 and
    // red 255.
    auto split = [](qint32 colour, qint32 &red, qint32 &green, qint32 &blue) {
        blue = colour / 65536;
        const qint32 rest = colour - blue * 65536;
        green = rest / 256;
        red = rest - green * 256;
    };
    split(m_colorStart, m_startRed, m_startGreen, m_startBlue);
    split(m_colorEnd, m_endRed, m_endGreen, m_endBlue);
    // Only the current channels are clamped to 0-255. Start and end keep their raw split values,
    // which set the step size.
    m_currentRed = clampByte(m_startRed);
    m_currentGreen = clampByte(m_startGreen);
    m_currentBlue = clampByte(m_startBlue);
    m_colorInit = true;
}

DynValue dgColorcls::ColorFade()
{
    if (!m_colorInit)
        InitializeColorFade();
    if (!m_colorInit)
        return DynValue();
    // A zero step returns 0 and leaves the current channels unchanged. setStepValue also turns any
    // negative step into zero.
    if (m_stepValue == 0)
        return DynValue(0); // division by zero: no step is taken
    const double s = m_stepValue;
    // Each call adds (end - start) / step to the current channel, then floors and clamps it. From
    // 0 toward 255 with step 10, the channel goes 25, 50, 75, since 25 + 25.5 floors to 50.
    // Nothing stops a channel at its end value; only the 0-255 clamp bounds it.
    auto step = [s](quint8 current, qint32 start, qint32 end) {
        return clampByte(std::floor(double(current) + double(end - start) / s));
    };
    const quint8 red = step(m_currentRed, m_startRed, m_endRed);
    const quint8 green = step(m_currentGreen, m_startGreen, m_endGreen);
    const quint8 blue = step(m_currentBlue, m_startBlue, m_endBlue);
    DynValue result = m_convert2Hex ? DynValue(hexText(red) + hexText(green) + hexText(blue))
                                    : DynValue(colorNumber(red, green, blue));
    m_currentRed = red;
    m_currentGreen = green;
    m_currentBlue = blue;
    return result;
}

void dgColorcls::setStepValue(qint16 New_StepValue)
{
    m_stepValue = New_StepValue < 0 ? 0 : New_StepValue;
}

namespace {

// Only the first two characters count, and each that is not an upper-case hex digit becomes "0".
// So "a7x" gives "07", and "" gives "00", because missing positions read as a null QChar.
QString validHexPair(const QString &text)
{
    QString out;
    for (int i = 0; i < 2; ++i) {
        const QChar c = i < text.size() ? text[i] : QChar();
        out += isHexDigit(c) ? c : QChar(u'0');
    }
    return out;
}

} // namespace

void dgColorcls::setHexRed(const QString &New_HexRed)
{
    m_hexRed = validHexPair(New_HexRed);
}

void dgColorcls::setHexGreen(const QString &New_HexGreen)
{
    m_hexGreen = validHexPair(New_HexGreen);
}

void dgColorcls::setHexBlue(const QString &New_HexBlue)
{
    m_hexBlue = validHexPair(New_HexBlue);
}

void dgColorcls::setHexColor(const QString &New_HexColor)
{
    // Only the length is checked: any six characters are kept, and anything else becomes "000000".
    m_hexColor = New_HexColor.size() == 6 ? New_HexColor : u"000000"_s;
}

} // namespace mivo
