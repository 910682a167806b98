/*
 * Defines the TABLE settings section and builds the TABLE markup from a TableForm. Each setting
 * pairs a value name with a getter that turns a form field into text and a setter that reads text
 * back into it. The fixed settings are built once and shared. The image list is handled on the
 * side: tableSettingsWithList adds NUMLIST and LISTFILEn per form for writing, readStoredList
 * reads them back at load, and applyTableValue sets them one at a time from the command line.
 * buildTableTags checks Columns first, then writes the table attributes, an optional caption and
 * header row, and rows whose cells take the list's entries in order, one per cell.
 */
#include "builders/tables/TableBuilder.h"

#include "builders/body/BodyBuilder.h"
#include "builders/text/FontBuilder.h"
#include "shell/mdlSupportMivo.h"

#include <QLocale>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

// A text field of the form, reached through `field` (a lambda taking the
// form by any reference and returning the field).
template <class Field>
SettingValue<TableForm> textAt(const QString &name, Field field)
{
    // The getter trims for writing, but the setter stores the loaded text untrimmed.
    return {name, [field](const TableForm &f) { return Trim(field(f)); },
            [field](TableForm &f, const QString &t) { field(f) = t; }};
}

// A check box stored as "0" or "1".
template <class Field>
SettingValue<TableForm> checkAt(const QString &name, Field field)
{
    // The getter writes the check value as its number; the setter parses it back through
    // readCheckValue.
    return {name, [field](const TableForm &f) { return QString::number(field(f)); },
            [field](TableForm &f, const QString &t) { field(f) = readCheckValue(t); }};
}

// A colour's hex text; its swatch takes red from the text's first two
// characters, green from the third and fourth, blue from the last two.
SettingValue<TableForm> colourAt(const QString &name, int tab, bool border)
{
    // Loading sets both the hex text and the swatch number derived from it, so the unstored
    // backColour and borderColour always follow the loaded hex.
    return {name,
            [tab, border](const TableForm &f) {
                const TableTabColours &c = f.colours[tab];
                return Trim(border ? c.borderHex : c.backHex);
            },
            [tab, border](TableForm &f, const QString &t) {
                TableTabColours &c = f.colours[tab];
                (border ? c.borderHex : c.backHex) = t;
                (border ? c.borderColour : c.backColour) = typedColourNumber(t);
            }};
}

// IMAGEi, BACKCHKi, BACKCOLORi, BORDERCHKi, BORDERCOLORi of one tab.
void appendColourValues(SettingsTable<TableForm> &table, int tab)
{
    // The tab number is the suffix, so tab 2 gives IMAGE2, BACKCHK2, BACKCOLOR2, BORDERCHK2 and
    // BORDERCOLOR2, in that order.
    const QString n = QString::number(tab);
    table.append(textAt(u"IMAGE"_s + n, [tab](auto &f) -> auto & { return f.colours[tab].backImage; }));
    table.append(checkAt(u"BACKCHK"_s + n, [tab](auto &f) -> auto & { return f.colours[tab].backChk; }));
    table.append(colourAt(u"BACKCOLOR"_s + n, tab, false));
    table.append(checkAt(u"BORDERCHK"_s + n, [tab](auto &f) -> auto & { return f.colours[tab].borderChk; }));
    table.append(colourAt(u"BORDERCOLOR"_s + n, tab, true));
}

// The order of appends is the order the values are written in the section, so moving a line
// reorders the file.
SettingsTable<TableForm> makeTableSettings()
{
    SettingsTable<TableForm> t;
    // Exactly "True" keeps the colour controls shown; anything else hides them.
    t.append({u"USECOLORS"_s, [](const TableForm &f) { return BoolText(f.useColors); },
              [](TableForm &f, const QString &v) { f.useColors = v == u"True"_s; }});
    // Table tab values, all with index 0.
    t.append(checkAt(u"CENTER0"_s, [](auto &f) -> auto & { return f.center0; }));
    t.append(textAt(u"CAPTION0"_s, [](auto &f) -> auto & { return f.caption0; }));
    t.append(textAt(u"BORDERSIZE0"_s, [](auto &f) -> auto & { return f.borderSize0; }));
    t.append(textAt(u"COLUMNS0"_s, [](auto &f) -> auto & { return f.columns0; }));
    t.append(textAt(u"CELLSPACE0"_s, [](auto &f) -> auto & { return f.cellSpace0; }));
    t.append(textAt(u"CELLPAD0"_s, [](auto &f) -> auto & { return f.cellPad0; }));
    t.append(textAt(u"WIDTH0"_s, [](auto &f) -> auto & { return f.width[0]; }));
    t.append(textAt(u"HEIGHT0"_s, [](auto &f) -> auto & { return f.height[0]; }));
    t.append(textAt(u"ALIGN0"_s, [](auto &f) -> auto & { return f.align[0]; }));

    // The Rows tab has no width, height or no-wrap of its own, only alignment and colours.
    t.append(textAt(u"ALIGN1"_s, [](auto &f) -> auto & { return f.align[1]; }));
    t.append(textAt(u"VALIGN1"_s, [](auto &f) -> auto & { return f.valign[1]; }));
    appendColourValues(t, 1);

    t.append(textAt(u"ALIGN2"_s, [](auto &f) -> auto & { return f.align[2]; }));
    t.append(textAt(u"VALIGN2"_s, [](auto &f) -> auto & { return f.valign[2]; }));
    t.append(textAt(u"WIDTH2"_s, [](auto &f) -> auto & { return f.width[2]; }));
    t.append(textAt(u"HEIGHT2"_s, [](auto &f) -> auto & { return f.height[2]; }));
    t.append(checkAt(u"NOWRAP2"_s, [](auto &f) -> auto & { return f.noWrap[2]; }));
    appendColourValues(t, 2);

    t.append(checkAt(u"HEADERINC3"_s, [](auto &f) -> auto & { return f.headerInclude3; }));
    // Header texts and centre boxes alternate per column: HEADER3A, CENTER3A, HEADER3B and so on
    // up to E.
    for (int k = 0; k < 5; ++k) {
        // k counts from 0, so k = 2 gives the letter 'C'.
        const QChar letter(u'A' + k);
        t.append(textAt(u"HEADER3"_s + letter, [k](auto &f) -> auto & { return f.header3[k]; }));
        t.append(checkAt(u"CENTER3"_s + letter, [k](auto &f) -> auto & { return f.center3[k]; }));
    }
    t.append(textAt(u"WIDTH3"_s, [](auto &f) -> auto & { return f.width[3]; }));
    t.append(textAt(u"HEIGHT3"_s, [](auto &f) -> auto & { return f.height[3]; }));
    t.append(checkAt(u"NOWRAP3"_s, [](auto &f) -> auto & { return f.noWrap[3]; }));
    appendColourValues(t, 3);

    // FOLDER and DIRPATH close the fixed part; the list values follow them in
    // tableSettingsWithList.
    t.append(checkAt(u"FOLDER"_s, [](auto &f) -> auto & { return f.folder; }));
    t.append(textAt(u"DIRPATH"_s, [](auto &f) -> auto & { return f.dirPath; }));
    return t;
}

} // namespace

const SettingsTable<TableForm> &tableSettings()
{
    // A function-local static, so the table is built on the first call and shared by every later
    // caller.
    static const SettingsTable<TableForm> table = makeTableSettings();
    return table;
}

QString listEntryName(qsizetype index)
{
    // Index 3 gives "LISTFILE3".
    return u"LISTFILE"_s + QString::number(index);
}

qsizetype listEntryIndex(const QString &name)
{
    static const QString prefix = u"LISTFILE"_s;
    // The name must be longer than the prefix, so at least one character follows it. The prefix is
    // matched ignoring case, so "listfile2" gives 2.
    if (name.size() <= prefix.size() || !name.startsWith(prefix, Qt::CaseInsensitive))
        return -1;
    const QStringView digits = QStringView(name).mid(prefix.size());
    // Decimal without leading zeros, as the values are written.
    if (digits.size() > 1 && digits.front() == u'0')
        return -1;
    // Only ASCII digits pass, so signs and spaces that toLongLong would accept are turned away
    // here.
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return -1;
    }
    bool ok = false;
    const qsizetype index = digits.toLongLong(&ok);
    // A digit string too long for a long long fails the conversion. Any index above the int range
    // also gives -1.
    return ok && index <= std::numeric_limits<int>::max() ? index : -1;
}

SettingsTable<TableForm> tableSettingsWithList(const TableForm &form)
{
    // This is a copy of the shared fixed table, extended for this form alone. Each lambda captures
    // count or i by value.
    SettingsTable<TableForm> t = tableSettings();
    const qsizetype count = form.files.size();
    t.reserve(t.size() + 1 + count);
    // Both setters do nothing. On load, the list is read by readStoredList instead of through the
    // table.
    t.append({listCountName(), [count](const TableForm &) { return QString::number(count); },
              [](TableForm &, const QString &) {}});
    for (qsizetype i = 0; i < count; ++i) {
        // QStringList::value gives an empty string if the form passed at writing time has fewer
        // entries than this one had.
        t.append({listEntryName(i), [i](const TableForm &f) { return f.files.value(i); },
                  [](TableForm &, const QString &) {}});
    }
    return t;
}

void readStoredList(QStringList &files, const std::function<QString(const QString &)> &value,
                    qsizetype storedValues)
{
    // NUMLIST is rounded half to even, so "2.5" reads 2 entries and "3.5" reads 4. A count of zero
    // or less reads none. The count is capped at the number of stored values, so NUMLIST=1000000
    // in a section of 40 values reads at most 40.
    const double n = RoundHalfEven(Val(value(listCountName())));
    const qsizetype count = n > 0 ? qsizetype(std::min(n, double(storedValues))) : 0;
    for (qsizetype i = 0; i < count; ++i) {
        const QString entry = value(listEntryName(i));
        // i rises by one from 0, so an entry is appended exactly when i equals the list's size.
        if (i < files.size())
            files[i] = entry;
        else
            files.append(entry);
    }
}

bool applyTableValue(TableForm &form, const QString &name, const QString &value)
{
    // NUMLIST is matched ignoring case and must be a whole number from 0 to the int maximum; "2.5"
    // and "-1" raise. resize cuts the list or pads it with empty entries.
    if (name.compare(listCountName(), Qt::CaseInsensitive) == 0) {
        double n = 0;
        if (!ParseNumber(value, &n) || n < 0 || n > std::numeric_limits<int>::max() || n != std::floor(n))
            throw RuntimeError::invalidPropertyValue();
        form.files.resize(qsizetype(n));
        return true;
    }
    // LISTFILE9 on a three-entry list grows it to ten, with entries 3 to 8 empty.
    if (const qsizetype index = listEntryIndex(name); index >= 0) {
        if (index >= form.files.size())
            form.files.resize(index + 1);
        form.files[index] = value;
        return true;
    }
    // Every other name goes through the fixed table; a name it lacks returns false without
    // raising.
    const SettingValue<TableForm> *setting = findSetting(tableSettings(), name);
    if (!setting)
        return false;
    setting->read(form, value);
    return true;
}

QString addedImageEntry(const QString &path, CheckValue folder)
{
    return WebPathForTag(path, folder);
}

std::optional<int> tableColumns(const QString &columnsText)
{
    // "3.4" gives 3. "0.4" rounds to 0 and gives no count. "40000" is outside the 16-bit range and
    // gives none. The negated range test also turns away a NaN, which would fail both comparisons.
    const double c = RoundHalfEven(Val(columnsText));
    if (!(c >= std::numeric_limits<qint16>::min() && c <= std::numeric_limits<qint16>::max()) || c == 0)
        return std::nullopt;
    return int(c);
}

QString badColumnsMessage()
{
    return u"Please enter a number of columns from 1 to 32767."_s;
}

QString badColumnsTitle()
{
    return u"Bad Input!"_s;
}

namespace {

bool isTicked(CheckValue v)
{
    // Only 1 counts as ticked; any other check value, such as 2, is treated as unticked.
    return v == 1;
}

QString quoted(const QString &value)
{
    return u'"' + value + u'"';
}

// The number at the start of a field, made non-negative, in its shortest
// decimal form: "50%" gives 50, "-3" gives 3, "12.5" gives 12.5, "abc" 0.
// Very large and very small numbers are written out in digits, never with
// an exponent (1e+20, 1e-07), to fifteen significant digits.
QString numberOf(const QString &text)
{
    // Whole values below 1e15 fit a qint64 and are printed as integers. A larger whole value such
    // as 2e15 takes the 'g' path, which gives "2e+15", and is then rewritten as
    // "2000000000000000".
    const double v = std::fabs(Val(text));
    if (v == std::floor(v) && v < 1e15)
        return QString::number(qint64(v));
    const QString digits = QString::number(v, 'g', 15);
    if (!digits.contains(u'e'))
        return digits;
    return QString::number(digits.toDouble(), 'f', QLocale::FloatingPointShortest);
}

// BACKGROUND (an image wins) or BGCOLOR, then BORDERCOLOR, of one tab.
QString colourAttributes(const TableTabColours &c)
{
    QString a;
    // A background image suppresses BGCOLOR even when the colour box is ticked. The border colour
    // is decided on its own.
    if (!c.backImage.isEmpty())
        a += u" BACKGROUND="_s + quoted(c.backImage);
    else if (isTicked(c.backChk))
        a += u" BGCOLOR="_s + quoted(u'#' + colourAttributeText(c.backHex));
    if (isTicked(c.borderChk))
        a += u" BORDERCOLOR="_s + quoted(u'#' + colourAttributeText(c.borderHex));
    return a;
}

// HEIGHT and WIDTH of a cell (unquoted), only when the table has none of its own.
QString cellSize(const TableForm &f, int tab)
{
    QString a;
    // A cell size is written only when the table's own size (index 0) of the same kind is empty.
    // Unlike the table's sizes, it is written without quotes.
    if (!f.height[tab].isEmpty() && f.height[0].isEmpty())
        a += u" HEIGHT="_s + numberOf(f.height[tab]);
    if (!f.width[tab].isEmpty() && f.width[0].isEmpty())
        a += u" WIDTH="_s + numberOf(f.width[tab]);
    if (isTicked(f.noWrap[tab]))
        a += u" NOWRAP"_s;
    return a;
}

} // namespace

TableOutcome buildTableTags(const TableForm &f)
{
    const QString crlf = CRLF.toString();
    const std::optional<int> columns = tableColumns(f.columns0);
    if (!columns)
        return {{}, badColumnsMessage()};
    const qsizetype c = *columns;
    const qsizetype n = f.files.size();
    // Centring wraps the table in CENTER only while Align is "(None)"; an explicit table alignment
    // wins.
    const bool centred = isTicked(f.center0) && f.align[0] == u"(None)"_s;

    // rowStart is left open without '>' so that the header row can close it as it is, and the data
    // rows can add the Rows tab colours first.
    const QString rowStart = u"  <TR ALIGN="_s + quoted(f.align[1]) + u" VALIGN="_s + quoted(f.valign[1]);
    const QString cellStart = u"    <TD ALIGN="_s + quoted(f.align[2]) + u" VALIGN="_s + quoted(f.valign[2]) +
                              cellSize(f, 2) + colourAttributes(f.colours[2]) + u'>';
    const QString cellEnd = u"</TD>"_s + crlf;
    const QString rowEnd = u"  </TR>"_s + crlf;

    // This is the ceiling of n / c. For example, 7 files in 3 columns give 2 + 1 = 3 rows, and the
    // last row has two empty cells. A count of zero or less gives no rows.
    const qsizetype rows = c > 0 ? n / c + (n % c != 0 ? 1 : 0) : 0;
    QString t;
    qsizetype entryChars = 0;
    for (const QString &e : f.files)
        entryChars += e.size();
    // This is only a size estimate to limit reallocation; the output does not depend on it.
    t.reserve(512 + rows * (rowStart.size() + 80) + rows * c * (cellStart.size() + cellEnd.size() + 20) +
              2 * entryChars);

    if (centred)
        t += u"<CENTER>"_s + crlf;
    t += u"<TABLE"_s;
    if (f.align[0] != u"(None)"_s)
        t += u" ALIGN="_s + quoted(f.align[0]);
    // Any border text other than "0" goes through numberOf.
    t += u" BORDER="_s + quoted(f.borderSize0 != u"0"_s ? numberOf(f.borderSize0) : u"0"_s);
    t += u" CELLSPACING="_s + quoted(f.cellSpace0.isEmpty() ? u"0"_s : numberOf(f.cellSpace0));
    t += u" CELLPADDING="_s + quoted(f.cellPad0.isEmpty() ? u"0"_s : numberOf(f.cellPad0));
    if (!f.height[0].isEmpty())
        t += u" HEIGHT="_s + quoted(numberOf(f.height[0]));
    if (!f.width[0].isEmpty())
        t += u" WIDTH="_s + quoted(numberOf(f.width[0]));
    t += u'>';
    t += crlf;

    // The placeholder text "(Optional)" stands for no caption.
    if (f.caption0 != u"(Optional)"_s)
        t += u"<CAPTION>"_s + f.caption0 + u"</CAPTION>"_s + crlf;

    if (isTicked(f.headerInclude3)) {
        // The header row takes the Rows tab's alignment and no colours of its own.
        t += rowStart + u'>';
        t += crlf;
        const QString headerAttributes = cellSize(f, 3) + colourAttributes(f.colours[3]);
        // There is one TH per column. Only the first five can have text and centring; columns 6
        // and up get empty header cells that share the same size and colour attributes.
        for (qsizetype l = 1; l <= c; ++l) {
            t += u"    <TH"_s;
            if (l <= 5 && isTicked(f.center3[l - 1]))
                t += u" ALIGN="_s + quoted(u"CENTER"_s);
            t += headerAttributes;
            t += u'>';
            if (l <= 5)
                t += f.header3[l - 1];
            t += u"</TH>"_s + crlf;
        }
        t += rowEnd;
    }

    const QString rowOpen = rowStart + colourAttributes(f.colours[1]) + u'>' + crlf;
    qsizetype k = 0;
    for (qsizetype row = 0; row < rows; ++row) {
        t += rowOpen;
        // k runs on across rows, so entry k lands in row k / c, column k % c. With c = 3, k = 4 is
        // row 1, column 1.
        for (qsizetype column = 0; column < c; ++column, ++k) {
            t += cellStart;
            // An empty entry, or a cell past the end of the list, gives an empty cell.
            if (k < n && !f.files[k].isEmpty()) {
                const QString &e = f.files[k];
                t += u"<IMG SRC=\""_s;
                t += e;
                t += u"\" ALT=\""_s;
                t += e;
                t += u"\">"_s;
            }
            t += cellEnd;
        }
        t += rowEnd;
    }

    t += u"</TABLE>"_s + crlf;
    if (centred)
        t += u"</CENTER>"_s + crlf;
    // An empty message tells the caller the build succeeded.
    return {t, {}};
}

} // namespace mivo
