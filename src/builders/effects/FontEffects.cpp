#include "builders/effects/FontEffects.h"

#include "builders/effects/Letters.h"
#include "shell/Random.h"
#include "shell/mdlSupportMivo.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

constexpr QStringView kLetterColour = u"<FONT COLOR=\"#";
constexpr QStringView kLetterClose = u"</FONT>";

const QString &noTextMessage()
{
    static const QString text = u"Input text is blank!"_s;
    return text;
}

// Six upper-case hex digits, red, green, blue, of a colour number whose
// channels are 0 to 255.
void appendHexColour(QString &out, quint32 colour)
{
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    const quint32 channels[3] = {colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff};
    char16_t text[6];
    for (int i = 0; i < 3; ++i) {
        text[2 * i] = digits[channels[i] >> 4];
        text[2 * i + 1] = digits[channels[i] & 0xf];
    }
    out.append(QStringView(text, 6));
}

// A size in decimal, a minus sign in front of a negative one.
void appendNumber(QString &out, int n)
{
    char16_t text[12];
    int at = 12;
    unsigned v = n < 0 ? 0u - unsigned(n) : unsigned(n);
    do {
        text[--at] = char16_t(u'0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (n < 0)
        text[--at] = u'-';
    out.append(QStringView(text + at, 12 - at));
}

// Room for the markup: about `perLetter` characters of tags around each letter.
void reserveFor(QString &out, QStringView input, qsizetype letters, qsizetype perLetter)
{
    out.reserve(out.size() + input.size() + letters * perLetter + 32);
}

// A random colour as the colour object draws it (each channel 0 to 254).
quint32 randomColour(dgColorcls &colour)
{
    colour.setConvert2Hex(false);
    return quint32(colour.RandomColor().toInteger());
}

} // namespace

LetterFade::LetterFade(quint32 start, quint32 end, qsizetype letters)
{
    m_colour.setColorStart(qint32(start));
    m_colour.setColorEnd(qint32(end));
    // The colour object counts at most 32767 steps. Longer texts take that
    // many: from 256 steps on, each step moves a channel by less than one,
    // so a rising channel stays where it started and a falling one drops by
    // one per letter, however many steps there are. The colours are the same.
    m_colour.setStepValue(qint16(std::min<qsizetype>(letters, std::numeric_limits<qint16>::max())));
    m_colour.setConvert2Hex(false);
    m_colour.setColorInit(false);
}

quint32 LetterFade::next()
{
    return quint32(m_colour.ColorFade().toInteger());
}

const QStringList &waveTypeList()
{
    static const QStringList types = {u"Start Wave at Crest"_s, u"Start Wave at Trough"_s,
                                      u"Start Wave Level - Up"_s, u"Start Wave Level - Down"_s};
    return types;
}

const QStringList &coasterTypeList()
{
    static const QStringList types = {u"Down - Up (Rolling)"_s, u"Up - Down (Rolling)"_s,
                                      u"Down - Up - Down"_s,    u"Up - Down - Up"_s,
                                      u"Down - Up (Linear)"_s,  u"Up - Down (Linear)"_s};
    return types;
}

std::optional<std::array<WavePosition, 4>> waveCycle(const QString &waveType)
{
    using W = WavePosition;
    switch (waveTypeList().indexOf(waveType)) {
    case 0:
        return std::array{W::Raised, W::Level, W::Lowered, W::Level};
    case 1:
        return std::array{W::Lowered, W::Level, W::Raised, W::Level};
    case 2:
        return std::array{W::Level, W::Raised, W::Level, W::Lowered};
    case 3:
        return std::array{W::Level, W::Lowered, W::Level, W::Raised};
    default:
        return std::nullopt;
    }
}

namespace {

// Sizes that go one step each time a counter reaches the step width; with
// a width of 0 the counter never reaches it and the size stays.
class SteppedSizes
{
public:
    SteppedSizes(int start, int direction, qsizetype width) : m_size(start), m_direction(direction), m_width(width) {}
    void restart(int size, int direction)
    {
        m_size = size;
        m_direction = direction;
        m_counter = 0;
    }
    int next()
    {
        if (++m_counter == m_width) {
            m_size += m_direction;
            m_counter = 0;
        }
        return m_size;
    }

private:
    int m_size;
    int m_direction;
    qsizetype m_width;
    qsizetype m_counter = 0;
};

qsizetype roundedHalf(qsizetype n, int by)
{
    return qsizetype(RoundHalfEven(double(n) / by));
}

} // namespace

std::optional<std::vector<int>> coasterSizes(const QString &coasterType, qsizetype letters)
{
    const qsizetype type = coasterTypeList().indexOf(coasterType);
    if (type < 0)
        return std::nullopt;
    std::vector<int> sizes;
    sizes.reserve(size_t(letters));
    switch (type) {
    case 0:
    case 1: {
        // Rolling: one step per letter, turning at 1 and at 7.
        int size = type == 0 ? 0 : 8;
        int direction = type == 0 ? 1 : -1;
        for (qsizetype k = 0; k < letters; ++k) {
            size += direction;
            sizes.push_back(size);
            if (size == 1)
                direction = 1;
            else if (size == 7)
                direction = -1;
        }
        break;
    }
    case 2:
    case 3: {
        // Two stretches: up then down, or down then up, over half the text each.
        const qsizetype half = roundedHalf(letters, 2);
        const qsizetype width = roundedHalf(half, 7);
        const bool upFirst = type == 2;
        SteppedSizes s(upFirst ? 1 : 7, upFirst ? 1 : -1, width);
        for (qsizetype k = 0; k < letters; ++k) {
            if (k == half)
                s.restart(upFirst ? 7 : 1, upFirst ? -1 : 1);
            sizes.push_back(s.next());
        }
        break;
    }
    default: {
        const qsizetype width = roundedHalf(letters, 7);
        const bool up = type == 4;
        SteppedSizes s(up ? 1 : 7, up ? 1 : -1, width);
        for (qsizetype k = 0; k < letters; ++k)
            sizes.push_back(s.next());
        break;
    }
    }
    return sizes;
}

EffectOutcome buildGradationTags(const GradationForm &form)
{
    EffectOutcome outcome;
    const EffectFaces &faces = form.faces;
    const QString alt = gatherAltFaces(faces.font, faces.altSelected);
    outcome.altFontList = alt;

    QString tags = fontFacePart(ticked(faces.fontTag), faces.font, alt);
    // The size is quoted on this page.
    if (form.fontSize != u"0"_s)
        tags += u" SIZE=\""_s + form.fontSize + u'"';
    tags += u'>';
    tags += CRLF;

    if (form.input.isEmpty()) {
        outcome.message = u"No text was entered!"_s;
        outcome.title = u"No Text"_s;
        return outcome;
    }

    const QStringView input = form.input;
    const std::vector<qsizetype> bounds = letterBounds(input);
    const qsizetype letters = qsizetype(bounds.size()) - 1;
    reserveFor(tags, input, letters, 30);
    LetterFade fade(form.startColor, form.endColor, letters);
    for (qsizetype k = 0; k < letters; ++k) {
        tags += kLetterColour;
        appendHexColour(tags, fade.next());
        tags += u"\">";
        tags += input.sliced(bounds[k], bounds[k + 1] - bounds[k]);
        tags += kLetterClose;
    }
    tags += CRLF;
    tags += kLetterClose;
    tags += CRLF;
    outcome.tags = std::move(tags);
    return outcome;
}

EffectOutcome buildWaveformTags(const WaveformForm &form, RandomSource &random)
{
    EffectOutcome outcome;
    const bool include = ticked(form.include);
    const bool randomColours = ticked(form.random);
    QString tags;
    if (include) {
        const EffectFaces &faces = form.faces;
        const QString alt = gatherAltFaces(faces.font, faces.altSelected);
        outcome.altFontList = alt;
        tags = fontFacePart(ticked(faces.fontTag), faces.font, alt);
        if (form.fontSize != u"0"_s)
            tags += u" SIZE="_s + form.fontSize;
        if (!randomColours)
            tags += u" COLOR=\"#"_s + form.colorHex + u'"';
        tags += u'>';
        tags += CRLF;
    }

    if (form.input.isEmpty()) {
        outcome.message = noTextMessage();
        outcome.title = u"No Text!"_s;
        return outcome;
    }

    const QStringView input = form.input;
    if (const auto cycle = waveCycle(form.waveType)) {
        const std::vector<qsizetype> bounds = letterBounds(input);
        const qsizetype letters = qsizetype(bounds.size()) - 1;
        reserveFor(tags, input, letters, randomColours ? 40 : 6);
        dgColorcls colour;
        colour.setRandomSource(&random);
        for (qsizetype k = 0; k < letters; ++k) {
            if (randomColours) {
                tags += kLetterColour;
                appendHexColour(tags, randomColour(colour));
                tags += u"\">";
            }
            const QStringView letter = input.sliced(bounds[k], bounds[k + 1] - bounds[k]);
            switch ((*cycle)[size_t(k % 4)]) {
            case WavePosition::Raised:
                tags += u"<SUP>";
                tags += letter;
                tags += u"</SUP>";
                break;
            case WavePosition::Lowered:
                tags += u"<SUB>";
                tags += letter;
                tags += u"</SUB>";
                break;
            case WavePosition::Level:
                tags += letter;
                break;
            }
            if (randomColours)
                tags += kLetterClose;
        }
    }
    tags += CRLF;
    if (include) {
        tags += kLetterClose;
        tags += CRLF;
    }
    outcome.tags = std::move(tags);
    return outcome;
}

EffectOutcome buildRandomColorTags(const RandomColorsForm &form, RandomSource &random)
{
    EffectOutcome outcome;
    const EffectFaces &faces = form.faces;
    const QString alt = gatherAltFaces(faces.font, faces.altSelected);
    outcome.altFontList = alt;

    const bool enclosing = ticked(faces.fontTag) || form.fontSize != u"0"_s;
    QString tags;
    if (enclosing) {
        tags = fontFacePart(ticked(faces.fontTag), faces.font, alt);
        if (form.fontSize != u"0"_s)
            tags += u" SIZE="_s + form.fontSize;
        tags += u'>';
        tags += CRLF;
    }

    if (form.input.isEmpty()) {
        outcome.message = noTextMessage();
        outcome.title = u"No Text!"_s;
        return outcome;
    }

    const QStringView input = form.input;
    const std::vector<qsizetype> bounds = letterBounds(input);
    const qsizetype letters = qsizetype(bounds.size()) - 1;
    reserveFor(tags, input, letters, 30);
    dgColorcls colour;
    colour.setRandomSource(&random);
    for (qsizetype k = 0; k < letters; ++k) {
        tags += kLetterColour;
        appendHexColour(tags, randomColour(colour));
        tags += u"\">";
        tags += input.sliced(bounds[k], bounds[k + 1] - bounds[k]);
        tags += kLetterClose;
    }
    tags += CRLF;
    if (enclosing) {
        tags += kLetterClose;
        tags += CRLF;
    }
    outcome.tags = std::move(tags);
    return outcome;
}

EffectOutcome buildRollercoasterTags(const RollercoasterForm &form, RandomSource &random)
{
    EffectOutcome outcome;
    const EffectFaces &faces = form.faces;
    const QString alt = gatherAltFaces(faces.font, faces.altSelected);
    outcome.altFontList = alt;

    const bool randomColours = ticked(form.random);
    const bool enclosing = ticked(faces.fontTag) || !randomColours;
    QString tags;
    if (enclosing) {
        tags = fontFacePart(ticked(faces.fontTag), faces.font, alt);
        if (!randomColours)
            tags += u" COLOR=\"#"_s + form.colorHex + u'"';
        tags += u'>';
        tags += CRLF;
    }

    if (form.input.isEmpty()) {
        outcome.message = noTextMessage();
        outcome.title = u"No Text!"_s;
        return outcome;
    }

    const QStringView input = form.input;
    const std::vector<qsizetype> bounds = letterBounds(input);
    const qsizetype letters = qsizetype(bounds.size()) - 1;
    if (const auto sizes = coasterSizes(form.coasterType, letters)) {
        reserveFor(tags, input, letters, randomColours ? 40 : 20);
        dgColorcls colour;
        colour.setRandomSource(&random);
        for (qsizetype k = 0; k < letters; ++k) {
            if (randomColours) {
                tags += kLetterColour;
                appendHexColour(tags, randomColour(colour));
                tags += u"\" SIZE=";
            } else {
                tags += u"<FONT SIZE=";
            }
            appendNumber(tags, (*sizes)[size_t(k)]);
            tags += u'>';
            tags += input.sliced(bounds[k], bounds[k + 1] - bounds[k]);
            tags += kLetterClose;
        }
    }
    tags += CRLF;
    if (enclosing) {
        tags += kLetterClose;
        tags += CRLF;
    }
    outcome.tags = std::move(tags);
    return outcome;
}

} // namespace mivo
