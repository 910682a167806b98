#include "colour/ColorBuilder.h"

#include "shell/RuntimeError.h"
#include "shell/mdlSupportMivo.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

// A whole number read from stored text, as a 32-bit value takes it.
qint64 storedWholeNumber(const QString &text)
{
    const double v = RoundHalfEven(Val(text));
    if (!(v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max()))
        throw RuntimeError::overflow();
    return qint64(v);
}

// A knob's value: the knob keeps to 0..255 whatever it is given.
SettingValue<ColorForm> knobValue(const QString &name, int ColorForm::*field)
{
    return {name, [field](const ColorForm &f) { return NumberText(qint64(f.*field)); },
            [field](ColorForm &f, const QString &t) {
                f.*field = int(std::clamp<qint64>(storedWholeNumber(t), 0, 255));
            },
            u"whole number (kept to 0 to 255)"_s};
}

// The increment is a byte: a number outside 0..255 does not fit it.
SettingValue<ColorForm> incrementValue()
{
    return {u"INCREMENT"_s, [](const ColorForm &f) { return NumberText(qint64(f.increment)); },
            [](ColorForm &f, const QString &t) {
                const qint64 v = storedWholeNumber(t);
                if (v < 0 || v > 255)
                    throw RuntimeError::overflow();
                f.increment = int(v);
            },
            u"whole number 0 to 255"_s};
}

// The name box takes only its own entries (or a colour's name alone).
SettingValue<ColorForm> colorNameValue()
{
    return {u"COLORNAME"_s, [](const ColorForm &f) { return Trim(f.colorName); },
            [](ColorForm &f, const QString &t) {
                const int i = findColorNameEntry(t);
                if (i < 0)
                    throw RuntimeError::invalidPropertyValue();
                f.colorName = colorNameEntries().at(i);
            },
            u"a colour name of the list"_s};
}

// A one-digit channel text gets its leading "0".
QString twoDigits(const QString &hex)
{
    return hex.size() == 1 ? u"0"_s + hex : hex;
}

// A knob value from a number: rounded, and kept where an int holds it (the
// knob then keeps it to 0..255).
int knobNumber(double v)
{
    return int(std::clamp(RoundHalfEven(v), -1.0, 256.0));
}

} // namespace

const SettingsTable<ColorForm> &colorSettings()
{
    static const SettingsTable<ColorForm> table = {
        textform::check(u"GRAY"_s, &ColorForm::gray, textform::CheckStyle::Blank),
        knobValue(u"RED"_s, &ColorForm::red),
        knobValue(u"GREEN"_s, &ColorForm::green),
        knobValue(u"BLUE"_s, &ColorForm::blue),
        colorNameValue(),
        incrementValue(),
    };
    return table;
}

ColorMixer::ColorMixer()
{
    reset();
}

void ColorMixer::edit()
{
    if (onEdit)
        onEdit();
}

void ColorMixer::reset()
{
    m_hex = {u"0"_s, u"0"_s, u"0"_s};
    for (Channel c : kChannels)
        setKnob(c, 0);
    for (Channel c : kChannels) {
        m_decimalBox[idx(c)] = u"00"_s;
        m_hexBox[idx(c)] = u"00"_s;
    }
    m_swatch = 0;
    m_colorHex = u"000000"_s;
    setGrayMark(false);
    m_colorName = noColorName();
    m_increment = 5;
    m_tickedIncrement = 5;
}

void ColorMixer::setKnob(Channel c, int value)
{
    const int kept = std::clamp(value, 0, 255);
    if (kept == m_knob[idx(c)])
        return;
    m_knob[idx(c)] = kept;
    knobChanged(c);
}

void ColorMixer::knobChanged(Channel c)
{
    edit();
    const int i = idx(c);
    m_value[i] = m_knob[i];
    m_colour.setConvert2Hex(true);
    m_hex[i] = m_colour.ConvertSingle(m_knob[i]).toText();
    if (m_gray) {
        // The other two channels follow this one. Setting their knobs runs
        // their own handling, which finds this channel already in step.
        const std::array<Channel, 2> others = {kChannels[(i + 2) % 3], kChannels[(i + 1) % 3]};
        for (Channel o : others)
            m_hex[idx(o)] = m_hex[i];
        for (Channel o : others) {
            m_value[idx(o)] = m_value[i];
            setKnob(o, m_value[i]);
        }
        for (Channel o : others) {
            m_hexBox[idx(o)] = m_hex[idx(o)];
            m_decimalBox[idx(o)] = NumberText(qint64(m_knob[idx(o)]));
        }
    }
    updateColour();
    m_hexBox[i] = m_hex[i];
    m_decimalBox[i] = NumberText(qint64(m_knob[i]));
}

void ColorMixer::updateColour()
{
    m_swatch = quint32(colorNumber(m_value[0], m_value[1], m_value[2]));
    m_colorHex = twoDigits(m_hex[0]) + twoDigits(m_hex[1]) + twoDigits(m_hex[2]);
}

void ColorMixer::setDecimalBox(Channel c, const QString &text)
{
    m_decimalBox[idx(c)] = text;
    edit();
}

void ColorMixer::setColorHexText(const QString &text)
{
    m_colorHex = text;
    edit();
}

void ColorMixer::decimalBoxLeft(Channel c)
{
    QString &box = m_decimalBox[idx(c)];
    const double v = Val(box);
    if (v > 255)
        box = u"255"_s;
    else if (v < 0)
        box = u"00"_s;
    setKnob(c, knobNumber(Val(box)));
}

void ColorMixer::colorHexLeft()
{
    if (m_colorHex.size() != 6)
        return;
    // The three channels are read while the colour object still reads hex:
    // the knob handling switches it the other way as each knob moves.
    // Lower-case digits read as 0.
    std::array<int, 3> values{};
    m_colour.setConvert2Hex(false);
    for (Channel c : kChannels) {
        m_hexBox[idx(c)] = m_colorHex.mid(idx(c) * 2, 2);
        values[idx(c)] = knobNumber(double(m_colour.ConvertSingle(m_hexBox[idx(c)]).toInteger()));
    }
    for (Channel c : kChannels)
        setKnob(c, values[idx(c)]);
}

void ColorMixer::showHexColour(const QString &hex)
{
    m_colorHex = hex;
    colorHexLeft();
    m_swatch = quint32(colorNumber(m_knob[0], m_knob[1], m_knob[2]));
}

void ColorMixer::pickName(const QString &entry)
{
    edit();
    m_colorName = entry;
    if (entry == noColorName())
        return;
    showHexColour(entry.right(6));
}

void ColorMixer::randomColor()
{
    edit();
    m_colorName = noColorName();
    m_colour.setConvert2Hex(true);
    showHexColour(m_colour.RandomColor().toText());
}

void ColorMixer::prepareDialog()
{
    edit();
    m_colorName = noColorName();
}

void ColorMixer::dialogColorChosen(quint32 colour)
{
    m_swatch = colour;
    m_colour.setConvert2Hex(true);
    QString hex = m_colour.ConvertColor(DynValue(colour)).toText();
    // Black converts to the number 0, which would show as "0".
    if (hex == u"0"_s)
        hex = u"000000"_s;
    showHexColour(hex);
}

void ColorMixer::turnAll(int direction)
{
    // Every knob moves one step from where it stood: with the grey lock on,
    // the first knob already carries the other two along.
    std::array<int, 3> targets{};
    for (Channel c : kChannels)
        targets[idx(c)] = m_knob[idx(c)] + direction * m_increment;
    for (Channel c : kChannels)
        setKnob(c, targets[idx(c)]);
}

void ColorMixer::chooseIncrement(int step)
{
    edit();
    m_increment = step;
    m_tickedIncrement = step;
}

void ColorMixer::setGray(bool ticked)
{
    edit();
    if (ticked)
        m_colorName = noColorName();
    m_gray = ticked;
}

void ColorMixer::setGrayMark(bool ticked)
{
    // Like a check box: only a change of its state counts as a click.
    if (m_gray != ticked)
        setGray(ticked);
}

QString ColorMixer::copyText() const
{
    return u"#"_s + m_colorHex;
}

ColorForm ColorMixer::form() const
{
    ColorForm f;
    f.gray = m_gray ? 1 : 0;
    f.red = m_knob[0];
    f.green = m_knob[1];
    f.blue = m_knob[2];
    // A name whose colour the author has since changed would, when loaded,
    // put its own colour back over the saved knobs.
    const QString knobsHex = hexChannel(m_knob[0]) + hexChannel(m_knob[1]) + hexChannel(m_knob[2]);
    f.colorName = m_colorName.right(6) == knobsHex ? m_colorName : noColorName();
    f.increment = m_increment;
    return f;
}

void ColorMixer::applyForm(const ColorForm &form)
{
    setGrayMark(form.gray == 1);
    setKnob(Channel::Red, form.red);
    setKnob(Channel::Green, form.green);
    setKnob(Channel::Blue, form.blue);
    pickName(form.colorName);
    m_increment = form.increment;
    if (std::find(kIncrements.begin(), kIncrements.end(), form.increment) != kIncrements.end())
        m_tickedIncrement = form.increment;
}

QString colorCopyText(const ColorForm &form)
{
    ColorMixer mixer;
    mixer.applyForm(form);
    return mixer.copyText();
}

} // namespace mivo
