#pragma once

// The table builder: the attributes of a table, of its rows, of its data
// cells and of an optional header row, and the list of images that fill the
// data cells one per cell, row by row. Its TABLE settings section, and the
// TABLE element it builds.

#include "settings/SettingsTable.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace mivo {

// The colour and image fields of the Rows (1), Data (2) and Header (3) tabs.
struct TableTabColours
{
    QString backImage;
    CheckValue backChk = 0;
    QString backHex = QStringLiteral("C0C0C0");
    quint32 backColour = 12632256; // the swatch; not stored, loading derives it from backHex
    CheckValue borderChk = 0;
    QString borderHex = QStringLiteral("000000");
    quint32 borderColour = 0;
};

// The fields of the table builder. Arrays are indexed like the screen's
// control arrays: 0 Table, 1 Rows, 2 Data, 3 Header.
struct TableForm
{
    bool useColors = true;

    CheckValue center0 = 1;
    QString caption0 = QStringLiteral("(Optional)");
    QString borderSize0 = QStringLiteral("0");
    QString columns0 = QStringLiteral("1");
    QString cellSpace0;
    QString cellPad0;
    std::array<QString, 4> width;  // 0, 2, 3
    std::array<QString, 4> height; // 0, 2, 3
    std::array<QString, 3> align = {QStringLiteral("(None)"), QStringLiteral("Left"), QStringLiteral("Left")};
    std::array<QString, 3> valign = {QString(), QStringLiteral("Middle"), QStringLiteral("Middle")}; // 1, 2
    std::array<CheckValue, 4> noWrap = {0, 0, 0, 0};                                                 // 2, 3
    std::array<TableTabColours, 4> colours;                                                           // 1, 2, 3

    CheckValue headerInclude3 = 0;
    std::array<QString, 5> header3;
    std::array<CheckValue, 5> center3 = {1, 1, 1, 1, 1};

    CheckValue folder = 1;
    // The directory screen's folder.
    QString dirPath;
    // The image list, one entry per data cell.
    QStringList files;
};

// The fixed values of the TABLE section, USECOLORS to DIRPATH, in the order
// they are written. NUMLIST and the LISTFILE values follow them (below).
const SettingsTable<TableForm> &tableSettings();

// The list's stored values: NUMLIST, then LISTFILE0 .. LISTFILE(n-1).
inline QString listCountName()
{
    return QStringLiteral("NUMLIST");
}
QString listEntryName(qsizetype index);
// The index of a LISTFILE value name (any letter case), or -1.
qsizetype listEntryIndex(const QString &name);

// The whole section as written: the fixed values, NUMLIST and one LISTFILE
// value per entry.
SettingsTable<TableForm> tableSettingsWithList(const TableForm &form);

// Reads the stored list into `files`: `value` gives the stored text of a
// value name ("" when missing). NUMLIST is read as a whole number N; entry i
// (i < N) is replaced, or appended to a list of exactly i entries; entries
// beyond N stay. `storedValues` bounds N: a section cannot hold more entries
// than values, so a damaged count cannot make a list of millions.
void readStoredList(QStringList &files, const std::function<QString(const QString &)> &value,
                    qsizetype storedValues);

// Sets one NAME=VALUE of the command line: the fixed values through the
// table, NUMLIST by cutting or lengthening the list, LISTFILEn by setting
// entry n (lengthening the list with empty entries as needed). Raises
// RuntimeError for a value that does not fit; returns false for an unknown name.
bool applyTableValue(TableForm &form, const QString &name, const QString &value);

// "&Add": the entry of a chosen file (an empty path gives an empty entry).
QString addedImageEntry(const QString &path, CheckValue folder);

// The column count a Columns text gives: its leading number rounded to the
// nearest whole number (halves to even). Empty when it cannot make a table:
// 0, or beyond the signed 16-bit range.
std::optional<int> tableColumns(const QString &columnsText);

// "Please enter a number of columns from 1 to 32767."
QString badColumnsMessage();
QString badColumnsTitle();

struct TableOutcome
{
    QString tags;
    QString message; // non-empty: the Columns value cannot make a table
};

// The TABLE element, lines ending in CR LF.
TableOutcome buildTableTags(const TableForm &form);

} // namespace mivo
