#include "builders/effects/FontEffects.h"

#include "builders/effects/Letters.h"
#include "shell/Random.h"
#include "shell/mdlSupportMivo.h"

#include <algorithm>
#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

constexpr QStringView kLetterClose = u"</FONT>";

const QString &noTextMessage()
{
    static const QString text = u"Input text is blank!"_s;
    return text;
}

// Writes the letter elements straight into the markup's buffer: a long
// text costs a few allocations, not a check and a copy for every piece.
class LetterWriter
{
public:
    // `expected`: the characters the run will most likely take.
    LetterWriter(QString &out, qsizetype expected) : m_out(out) { grow(out.size(), expected + kSlack); }

    // Makes room for `n` more characters.
    void room(qsizetype n)
    {
        if (m_end - m_p < n)
            grow(m_p - begin(), n);
    }

    template <size_t N>
    void put(const char16_t (&text)[N])
    {
        std::memcpy(m_p, text, (N - 1) * sizeof(char16_t));
        m_p += N - 1;
    }
    void put(QStringView text)
    {
        std::memcpy(m_p, text.utf16(), size_t(text.size()) * sizeof(char16_t));
        m_p += text.size();
    }

    // Six upper-case hex digits, red, green, blue, of a colour number whose
    // channels are 0 to 255.
    void hex(quint32 colour)
    {
        static constexpr char16_t digits[] = u"0123456789ABCDEF";
        for (int shift = 0; shift < 24; shift += 8) {
            const quint32 channel = (colour >> shift) & 0xff;
            *m_p++ = digits[channel >> 4];
            *m_p++ = digits[channel & 0xf];
        }
    }

    // A size in decimal, a minus sign in front of a negative one (at most 11 characters).
    void number(int n)
    {
        char16_t text[11];
        int at = 11;
        unsigned v = n < 0 ? 0u - unsigned(n) : unsigned(n);
        do {
            text[--at] = char16_t(u'0' + v % 10);
            v /= 10;
        } while (v != 0);
        if (n < 0)
            text[--at] = u'-';
        put(QStringView(text + at, 11 - at));
    }

    // Ends the run: the markup is as long as what was written.
    void finish() { m_out.truncate(m_p - begin()); }

private:
    // Room beyond the expected length, so that a run that ends as expected
    // is never copied to a larger buffer for its last letter.
    static constexpr qsizetype kSlack = 64;

    char16_t *begin() { return reinterpret_cast<char16_t *>(m_out.data()); }
    void grow(qsizetype used, qsizetype more)
    {
        const qsizetype size = std::max(used + more, m_out.size() + m_out.size() / 2);
        m_out.resize(size);
        m_p = begin() + used;
        m_end = begin() + size;
    }

    QString &m_out;
    char16_t *m_p = nullptr;
    char16_t *m_end = nullptr;
};

// The longest tags around one letter: a colour and a size, or a colour and
// a raised or lowered letter.
constexpr qsizetype kLetterTagsRoom = 48;

// A random colour as the colour object draws it (each channel 0 to 254).
quint32 randomColour(dgColorcls &colour)
{
    colour.setConvert2Hex(false);
    return quint32(colour.RandomColor().toInteger());
}

// The end of every page's markup: the letters' line, then the enclosing
// FONT tag's closing line when there is one.
QString closeLetters(QString tags, bool enclosing)
{
    tags += CRLF;
    if (enclosing) {
        tags += kLetterClose;
        tags += CRLF;
    }
    return tags;
}

// Pages 1 to 3 with nothing to decorate: their message, no markup.
EffectOutcome blankInput(EffectOutcome outcome)
{
    outcome.message = noTextMessage();
    outcome.title = u"No Text!"_s;
    return outcome;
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

std::vector<quint32> gradationColours(quint32 start, quint32 end, qsizetype letters)
{
    std::vector<quint32> colours;
    colours.reserve(size_t(letters));
    LetterFade fade(start, end, letters);
    for (qsizetype k = 0; k < letters; ++k)
        colours.push_back(fade.next());
    return colours;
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

qsizetype roundedDivision(qsizetype n, int by)
{
    return qsizetype(RoundHalfEven(double(n) / by));
}

} // namespace

std::optional<CoasterSizes> CoasterSizes::forType(const QString &coasterType, qsizetype letters)
{
    const qsizetype type = coasterTypeList().indexOf(coasterType);
    if (type < 0)
        return std::nullopt;
    return CoasterSizes(int(type), letters);
}

CoasterSizes::CoasterSizes(int type, qsizetype letters) : m_type(type)
{
    switch (m_type) {
    case 0: // Down - Up (Rolling): from one below 1, rising
        m_size = 0;
        m_direction = 1;
        break;
    case 1: // Up - Down (Rolling): from one above 7, falling
        m_size = 8;
        m_direction = -1;
        break;
    case 2: // Down - Up - Down: up over the first half, then down
    case 3: // Up - Down - Up
        m_half = roundedDivision(letters, 2);
        m_width = roundedDivision(m_half, 7);
        m_size = m_type == 2 ? 1 : 7;
        m_direction = m_type == 2 ? 1 : -1;
        break;
    default: // the linear types: one way over the whole text
        m_width = roundedDivision(letters, 7);
        m_size = m_type == 4 ? 1 : 7;
        m_direction = m_type == 4 ? 1 : -1;
        break;
    }
}

int CoasterSizes::next()
{
    const qsizetype k = m_done++;
    if (m_type < 2) {
        // Rolling: one step per letter, turning at 1 and at 7.
        m_size += m_direction;
        if (m_size == 1)
            m_direction = 1;
        else if (m_size == 7)
            m_direction = -1;
        return m_size;
    }
    if (m_type < 4 && k == m_half) {
        // The second stretch starts over from the other end.
        m_size = m_type == 2 ? 7 : 1;
        m_direction = -m_direction;
        m_counter = 0;
    }
    // The size moves each time the counter reaches the width; a width of 0
    // is never reached, so the size stays.
    if (++m_counter == m_width) {
        m_size += m_direction;
        m_counter = 0;
    }
    return m_size;
}

std::optional<std::vector<int>> coasterSizes(const QString &coasterType, qsizetype letters)
{
    std::optional<CoasterSizes> sizes = CoasterSizes::forType(coasterType, letters);
    if (!sizes)
        return std::nullopt;
    std::vector<int> out;
    out.reserve(size_t(letters));
    for (qsizetype k = 0; k < letters; ++k)
        out.push_back(sizes->next());
    return out;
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
    LetterCursor cursor(input);
    const qsizetype letters = cursor.count();
    LetterWriter out(tags, input.size() + letters * 29);
    LetterFade fade(form.startColor, form.endColor, letters);
    for (QStringView letter; cursor.next(letter);) {
        out.room(kLetterTagsRoom + letter.size());
        out.put(u"<FONT COLOR=\"#");
        out.hex(fade.next());
        out.put(u"\">");
        out.put(letter);
        out.put(u"</FONT>");
    }
    out.finish();
    outcome.tags = closeLetters(std::move(tags), true);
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
        return blankInput(std::move(outcome));
    }

    const QStringView input = form.input;
    if (const auto cycle = waveCycle(form.waveType)) {
        // Most letters are one character; the writer grows for the rest.
        LetterWriter out(tags, input.size() * (randomColours ? 36 : 7));
        dgColorcls colour;
        colour.setRandomSource(&random);
        LetterCursor cursor(input);
        qsizetype k = 0;
        for (QStringView letter; cursor.next(letter); ++k) {
            out.room(kLetterTagsRoom + letter.size());
            if (randomColours) {
                out.put(u"<FONT COLOR=\"#");
                out.hex(randomColour(colour));
                out.put(u"\">");
            }
            switch ((*cycle)[size_t(k % 4)]) {
            case WavePosition::Raised:
                out.put(u"<SUP>");
                out.put(letter);
                out.put(u"</SUP>");
                break;
            case WavePosition::Lowered:
                out.put(u"<SUB>");
                out.put(letter);
                out.put(u"</SUB>");
                break;
            case WavePosition::Level:
                out.put(letter);
                break;
            }
            if (randomColours)
                out.put(u"</FONT>");
        }
        out.finish();
    }
    outcome.tags = closeLetters(std::move(tags), include);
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
        return blankInput(std::move(outcome));
    }

    const QStringView input = form.input;
    // Most letters are one character; the writer grows for the rest.
    LetterWriter out(tags, input.size() * 30);
    dgColorcls colour;
    colour.setRandomSource(&random);
    LetterCursor cursor(input);
    for (QStringView letter; cursor.next(letter);) {
        out.room(kLetterTagsRoom + letter.size());
        out.put(u"<FONT COLOR=\"#");
        out.hex(randomColour(colour));
        out.put(u"\">");
        out.put(letter);
        out.put(u"</FONT>");
    }
    out.finish();
    outcome.tags = closeLetters(std::move(tags), enclosing);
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
        return blankInput(std::move(outcome));
    }

    const QStringView input = form.input;
    LetterCursor cursor(input);
    // Only the stepped types need the number of letters before the first.
    const bool rolling = coasterTypeList().indexOf(form.coasterType) < 2;
    const qsizetype letters = rolling ? input.size() : cursor.count();
    if (std::optional<CoasterSizes> sizes = CoasterSizes::forType(form.coasterType, letters)) {
        LetterWriter out(tags, input.size() + letters * (randomColours ? 36 : 20));
        dgColorcls colour;
        colour.setRandomSource(&random);
        for (QStringView letter; cursor.next(letter);) {
            out.room(kLetterTagsRoom + letter.size());
            if (randomColours) {
                out.put(u"<FONT COLOR=\"#");
                out.hex(randomColour(colour));
                out.put(u"\" SIZE=");
            } else {
                out.put(u"<FONT SIZE=");
            }
            out.number(sizes->next());
            out.put(u">");
            out.put(letter);
            out.put(u"</FONT>");
        }
        out.finish();
    }
    outcome.tags = closeLetters(std::move(tags), enclosing);
    return outcome;
}

} // namespace mivo
