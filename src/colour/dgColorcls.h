#pragma once

// The colour conversion object: colour numbers (red + green*256 +
// blue*65536), six-digit hex colour text (red, green, blue), one channel as
// two hex digits or as a number, random colours and stepwise colour fades.
// One flag, Convert2Hex, decides for each conversion which way it goes.

#include "colour/DynValue.h"

#include <QString>

namespace mivo {

class RandomSource;

class dgColorcls
{
public:
    dgColorcls();

    bool ColorInit() const { return m_colorInit; }
    void setColorInit(bool v) { m_colorInit = v; }

    // This method will return a random color in hex or decimal depending on
    // the 'Convert2Hex' flag.
    DynValue RandomColor();

    // This will take a value (hex or decimal) and convert the value to hex or
    // decimal depending on the 'Convert2Hex' flag.
    DynValue ConvertColor(const DynValue &InputVal);

    // This will take a value (hex or decimal) and convert the value to hex or
    // decimal depending on the 'Convert2Hex' flag.
    DynValue ConvertSingle(const DynValue &InputVal);

    // This method takes ColorStart, ColorEnd and StepValue to color fade, it
    // returns a decimal or hexadecimal value.  Must be run in a loop because
    // it returns one value at a time.
    DynValue ColorFade();

    void InitializeColorFade();

    // This is a flag to tell methods to convert the value to Hex and not decimal.
    bool Convert2Hex() const { return m_convert2Hex; }
    void setConvert2Hex(bool v) { m_convert2Hex = v; }

    // This is the step value for color fading.
    qint16 StepValue() const { return m_stepValue; }
    void setStepValue(qint16 New_StepValue);

    // This is the decimal value for the ending color for color fading.
    qint32 ColorEnd() const { return m_colorEnd; }
    void setColorEnd(qint32 v) { m_colorEnd = v; }

    // This is the decimal value of the starting color for color fading.
    qint32 ColorStart() const { return m_colorStart; }
    void setColorStart(qint32 v) { m_colorStart = v; }

    // This is the hexadecimal value for Blue (00-FF).
    QString HexBlue() const { return m_hexBlue; }
    void setHexBlue(const QString &New_HexBlue);

    // This is the hexadecimal value for Green (00-FF).
    QString HexGreen() const { return m_hexGreen; }
    void setHexGreen(const QString &New_HexGreen);

    // This is the hexadecimal value for Red (00-FF).
    QString HexRed() const { return m_hexRed; }
    void setHexRed(const QString &New_HexRed);

    // This is the decimal value for Blue (0-255).
    quint8 DecimalBlue() const { return m_decimalBlue; }
    void setDecimalBlue(quint8 New_DecimalBlue) { m_decimalBlue = New_DecimalBlue; }

    // This is the decimal value for Green (0-255).
    quint8 DecimalGreen() const { return m_decimalGreen; }
    void setDecimalGreen(quint8 New_DecimalGreen) { m_decimalGreen = New_DecimalGreen; }

    // This is the decimal value for Red (0-255).
    quint8 DecimalRed() const { return m_decimalRed; }
    void setDecimalRed(quint8 New_DecimalRed) { m_decimalRed = New_DecimalRed; }

    // This is the full 6 digit value for a color.
    QString HexColor() const { return m_hexColor; }
    void setHexColor(const QString &New_HexColor);

    // This is the decimal value for a full color.
    qint32 DecimalColor() const { return m_decimalColor; }
    void setDecimalColor(qint32 v) { m_decimalColor = v; }

    // The generator RandomColor draws from; the program's own by default.
    void setRandomSource(RandomSource *source);

    // The fade's current channels (the colour of the last step).
    quint8 CurrentRed() const { return m_currentRed; }
    quint8 CurrentGreen() const { return m_currentGreen; }
    quint8 CurrentBlue() const { return m_currentBlue; }

private:
    DynValue convertColorToHex(const DynValue &input);
    DynValue convertSingleToHex(const DynValue &input);

    bool m_colorInit = false;
    bool m_convert2Hex = false;
    qint16 m_stepValue = 0;
    qint32 m_colorStart = 0;
    qint32 m_colorEnd = 0;
    QString m_hexColor;
    qint32 m_decimalColor = 0;
    QString m_hexRed, m_hexGreen, m_hexBlue;
    quint8 m_decimalRed = 0, m_decimalGreen = 0, m_decimalBlue = 0;

    qint32 m_startRed = 0, m_startGreen = 0, m_startBlue = 0;
    qint32 m_endRed = 0, m_endGreen = 0, m_endBlue = 0;
    quint8 m_currentRed = 0, m_currentGreen = 0, m_currentBlue = 0;

    RandomSource *m_random;
};

// Two upper-case hex digits of a channel value 0..255 ("0F", "FF").
QString hexChannel(int value);

// The colour number of three channels.
inline qint32 colorNumber(int red, int green, int blue)
{
    return red + green * 256 + blue * 65536;
}

} // namespace mivo
