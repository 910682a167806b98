#pragma once

// The colour builder without its widgets: what its knobs, boxes, swatch,
// name box, grey lock and increment hold, and what each of the author's
// commands does to them. The screen only mirrors this state into its
// widgets; the command line runs the same steps to print the colour.

#include "colour/NamedColors.h"
#include "colour/dgColorcls.h"
#include "settings/SettingsTable.h"

#include <QString>

#include <array>
#include <functional>

namespace mivo {

// The COLOR section's values: what "Use Saved Settings" brings back.
struct ColorForm
{
    CheckValue gray = 0; // "Shades Of Gray:"
    int red = 0;         // the knobs, 0 to 255
    int green = 0;
    int blue = 0;
    QString colorName = noColorName(); // a whole name-box entry
    int increment = 5;                 // step of the "Turn All" buttons
};

// The COLOR section: GRAY, RED, GREEN, BLUE, COLORNAME, INCREMENT.
const SettingsTable<ColorForm> &colorSettings();

enum class Channel { Red = 0, Green = 1, Blue = 2 };

inline constexpr std::array<Channel, 3> kChannels = {Channel::Red, Channel::Green, Channel::Blue};

// The increments the "&Increment" menu offers.
inline constexpr std::array<int, 4> kIncrements = {1, 5, 10, 25};

class ColorMixer
{
public:
    ColorMixer();

    // Called wherever a command of the author clears "Use Saved Settings".
    std::function<void()> onEdit;

    // The screen's colour object (random colours draw from its source).
    dgColorcls &colour() { return m_colour; }

    // What the screen shows.
    int knob(Channel c) const { return m_knob[idx(c)]; }
    const QString &decimalBox(Channel c) const { return m_decimalBox[idx(c)]; }
    const QString &hexBox(Channel c) const { return m_hexBox[idx(c)]; }
    const QString &colorHex() const { return m_colorHex; }
    quint32 swatch() const { return m_swatch; }
    const QString &colorName() const { return m_colorName; }
    bool gray() const { return m_gray; }
    int increment() const { return m_increment; }
    // The "&Increment" item that is ticked (1, 5, 10 or 25).
    int tickedIncrement() const { return m_tickedIncrement; }

    // The channel as the knob last reported it, and as two hex digits.
    qint32 channelValue(Channel c) const { return m_value[idx(c)]; }
    const QString &channelHex(Channel c) const { return m_hex[idx(c)]; }

    // "&Reset Values": black, grey lock off, "(None)", increment 5.
    void reset();

    // Sets a knob. The knob keeps to 0..255; a change of its value runs the
    // knob handling, whoever made it.
    void setKnob(Channel c, int value);

    // The author typing in a decimal box or the hex box.
    void setDecimalBox(Channel c, const QString &text);
    void setColorHexText(const QString &text);
    // A decimal box losing focus: kept to 0..255, then its knob follows.
    void decimalBoxLeft(Channel c);
    // The hex box losing focus: six characters set the three knobs.
    void colorHexLeft();

    // An entry picked in the name box.
    void pickName(const QString &entry);
    // "Ra&ndom Color".
    void randomColor();
    // "Use &Dialog Box": before the dialog opens, and with the colour chosen.
    void prepareDialog();
    void dialogColorChosen(quint32 colour);
    // ">" (direction 1) and "<" (direction -1).
    void turnAll(int direction);
    // An "&Increment" item.
    void chooseIncrement(int step);
    // "Shades Of Gray:" ticked or unticked by the author.
    void setGray(bool ticked);

    // What "Copy" puts on the clipboard: "#" and the hex box's text.
    QString copyText() const;

    // The screen's values for the COLOR section. The name is kept only while
    // the knobs still show its colour.
    ColorForm form() const;
    // Shows saved values the way loading them does, in the section's order.
    void applyForm(const ColorForm &form);

private:
    static constexpr int idx(Channel c) { return int(c); }
    void edit();
    void knobChanged(Channel c);
    void updateColour();
    void showHexColour(const QString &hex);
    void setGrayMark(bool ticked);

    dgColorcls m_colour;
    std::array<int, 3> m_knob{};
    std::array<qint32, 3> m_value{};
    std::array<QString, 3> m_hex;
    std::array<QString, 3> m_decimalBox;
    std::array<QString, 3> m_hexBox;
    QString m_colorHex;
    quint32 m_swatch = 0;
    QString m_colorName = noColorName();
    bool m_gray = false;
    int m_increment = 5;
    int m_tickedIncrement = 5;
};

// What "Copy" would put on the clipboard after loading these values into a
// freshly reset screen: "#" and six hex digits.
QString colorCopyText(const ColorForm &form);

} // namespace mivo
