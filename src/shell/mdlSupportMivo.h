#pragma once

// Number and text helpers shared by every builder, and the web-path routine.

#include <QString>
#include <QStringView>

namespace mivo {

// Line ending of all generated markup and of multi-line settings text.
inline constexpr QStringView CRLF = u"\r\n";

// Leading-number read: skips leading blanks and tabs, then reads a sign,
// digits, a decimal point and an exponent up to the first character that
// cannot belong to a number. Text without a number reads as 0.
double Val(QStringView text);

// Strict conversion of a whole text to a number (outer blanks allowed).
// Returns false when the text is not a number.
bool ParseNumber(QStringView text, double *out);

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double v);

// Number text with room for a sign: " 1", " 255", "-4", " .5".
QString NumberText(qint64 n);
QString NumberText(double n);

// Removes leading and trailing spaces (only U+0020, as the store's trimmed texts).
QString Trim(QStringView text);
QString LTrim(QStringView text);
QString RTrim(QStringView text);

// "True" / "False".
QString BoolText(bool b);

// Text to boolean: "True"/"False" in any letter case, or a number (non-zero
// is true). Anything else raises a type-mismatch RuntimeError.
bool CBool(QStringView text);

// Turns every line break (CR LF, a lone LF or a lone CR) into CR LF.
QString ToCrLf(QStringView text);

// True when the path starts with a drive letter and a colon ("C:").
bool hasDriveLetter(const QString &path);

// The web path of a local file: drops the drive prefix ("C:\" or the leading
// "/"), turns "\" into "/", and with includeFolders 0 cuts it to the file
// name. Letter case is kept.
QString MakeWebPath(const QString &path, int includeFolders);

// The web path as a tag carries it: drive-letter paths are lower-cased as
// they always were; paths from "/" keep their case, because the file systems
// they live on tell Photo.JPG from photo.jpg.
QString WebPathForTag(const QString &path, int includeFolders);

} // namespace mivo
