/*
 * Builds the settings tables for the four pages of the special font effects screen, plus one table
 * for the whole screen. Each entry pairs a key with a writer that turns a form field into text and
 * a reader that parses text back into that field. Entries for the shared face fields are written
 * once against EffectFaces. They are then lifted into each page's form through a member pointer.
 * The whole-screen table lifts every page's entries again, this time into FontSpecForm, in page
 * order.
 */
#include "builders/effects/FontEffectsSettings.h"

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

// A value of a part of the form, as a value of the whole form.
template <class Form, class Part>
SettingValue<Form> lifted(const SettingValue<Part> &value, Part Form::*part)
{
    // The new writer and reader copy the part's callables and reach the part through the member
    // pointer, so one EffectFaces entry serves any page form that holds faces. The name and
    // textForm pass through unchanged.
    return {value.name, [write = value.write, part](const Form &f) { return write(f.*part); },
            [read = value.read, part](Form &f, const QString &t) { read(f.*part, t); }, value.textForm};
}

template <class Form, class Part>
void appendLifted(SettingsTable<Form> &table, const SettingsTable<Part> &values, Part Form::*part)
{
    // Keeps the part table's order, so the combined table lists each page's keys in the same order
    // as that page's own table.
    for (const SettingValue<Part> &v : values)
        table.append(lifted(v, part));
}

// The alternate faces as last gathered; reading them selects the entries
// they name.
SettingValue<EffectFaces> altFontValue(const QString &name)
{
    // Writing trims the stored list text. Reading stores the raw text and also rebuilds the
    // selection from it, so the list text and the selection always change together.
    return {name, [](const EffectFaces &f) { return Trim(f.altFontList); },
            [](EffectFaces &f, const QString &t) {
                f.altFontList = t;
                f.altSelected = splitAltFaces(t);
            },
            u"faces joined by \",\""_s};
}

// A hex box and its colour button: the button takes the colour the text's
// pairs give.
template <class Form>
SettingValue<Form> colourValue(const QString &name, QString Form::*hex, quint32 Form::*colour)
{
    // Only the hex text is written out. Reading sets the text and then derives the colour number
    // from it, so the number is never read from the settings directly.
    return {name, [hex](const Form &f) { return Trim(f.*hex); },
            [hex, colour](Form &f, const QString &t) {
                f.*hex = t;
                f.*colour = colourFromHexPairs(t);
            },
            u"hex colour RRGGBB"_s};
}

// The page number becomes the key's suffix: page 2 gives FONT2, and the other face keys follow the
// same pattern.
SettingValue<EffectFaces> fontValue(int page)
{
    return textform::text(u"FONT%1"_s.arg(page), &EffectFaces::font);
}

SettingValue<EffectFaces> fontTagValue(int page)
{
    return textform::check(u"FONTTAG%1"_s.arg(page), &EffectFaces::fontTag, textform::CheckStyle::Blank);
}

SettingValue<EffectFaces> altFontValue(int page)
{
    return altFontValue(u"ALTFONT%1"_s.arg(page));
}

} // namespace

const SettingsTable<GradationForm> &gradationSettings()
{
    using F = GradationForm;
    // A function-local static, built on the first call. Callers keep a reference that stays valid,
    // and the order of entries here is the order of the page's keys.
    static const SettingsTable<F> table = {
        lifted(fontValue(0), &F::faces),
        textform::text(u"FONTSIZE0"_s, &F::fontSize),
        lifted(fontTagValue(0), &F::faces),
        lifted(altFontValue(0), &F::faces),
        colourValue(u"STARTCOLOR0"_s, &F::startHex, &F::startColor),
        colourValue(u"ENDCOLOR0"_s, &F::endHex, &F::endColor),
        colourValue(u"BACKCOLOR0"_s, &F::backHex, &F::backColor),
        textform::text(u"INPUTTEXT0"_s, &F::input),
    };
    return table;
}

const SettingsTable<WaveformForm> &waveformSettings()
{
    using F = WaveformForm;
    using textform::CheckStyle;
    static const SettingsTable<F> table = {
        lifted(fontValue(1), &F::faces),
        textform::text(u"FONTSIZE1"_s, &F::fontSize),
        lifted(fontTagValue(1), &F::faces),
        colourValue(u"FONTCOLOR1"_s, &F::colorHex, &F::color),
        lifted(altFontValue(1), &F::faces),
        textform::check(u"RANDOM1"_s, &F::random, CheckStyle::Blank),
        textform::text(u"WAVETYPE1"_s, &F::waveType),
        textform::text(u"INPUTTEXT1"_s, &F::input),
        textform::check(u"FONTINCLUDE1"_s, &F::include, CheckStyle::Blank),
    };
    return table;
}

const SettingsTable<RandomColorsForm> &randomColorsSettings()
{
    using F = RandomColorsForm;
    static const SettingsTable<F> table = {
        lifted(fontValue(2), &F::faces),
        textform::text(u"FONTSIZE2"_s, &F::fontSize),
        lifted(fontTagValue(2), &F::faces),
        lifted(altFontValue(2), &F::faces),
        textform::text(u"INPUTTEXT2"_s, &F::input),
    };
    return table;
}

const SettingsTable<RollercoasterForm> &rollercoasterSettings()
{
    using F = RollercoasterForm;
    using textform::CheckStyle;
    // The rollercoaster page has no FONTSIZE key, unlike the other three pages.
    static const SettingsTable<F> table = {
        lifted(fontValue(3), &F::faces),
        lifted(fontTagValue(3), &F::faces),
        colourValue(u"FONTCOLOR3"_s, &F::colorHex, &F::color),
        lifted(altFontValue(3), &F::faces),
        textform::check(u"RANDOM3"_s, &F::random, CheckStyle::Blank),
        textform::text(u"COASTERTYPE3"_s, &F::coasterType),
        textform::text(u"INPUTTEXT3"_s, &F::input),
    };
    return table;
}

const SettingsTable<FontSpecForm> &fontSpecSettings()
{
    // Built once, from the page tables' own statics. The page order 0 to 3 matches the key
    // suffixes, so the keys run FONT0 through INPUTTEXT3.
    static const SettingsTable<FontSpecForm> table = [] {
        SettingsTable<FontSpecForm> t;
        appendLifted(t, gradationSettings(), &FontSpecForm::gradation);
        appendLifted(t, waveformSettings(), &FontSpecForm::waveform);
        appendLifted(t, randomColorsSettings(), &FontSpecForm::randomColors);
        appendLifted(t, rollercoasterSettings(), &FontSpecForm::rollercoaster);
        return t;
    }();
    return table;
}

} // namespace mivo
