#pragma once

// Multi-line boxes hold their lines with LF; the program's texts end their
// lines with CR LF. These convert on the way in and out.

#include <QString>

class QPlainTextEdit;

namespace mivo {

// The box's text as typed, line breaks as CR LF (non-breaking spaces stay).
QString typedText(const QPlainTextEdit *box);
// Shows a text whose line breaks are CR LF (or LF, or CR).
void showTypedText(QPlainTextEdit *box, const QString &text);

} // namespace mivo
