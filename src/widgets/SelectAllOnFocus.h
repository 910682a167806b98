#pragma once

class QLineEdit;
class QPlainTextEdit;

namespace mivo {

// Makes a text box select its whole text when the author moves into it (by
// Tab, a click or an access key), so typing replaces what was there.
// Coming back from another window leaves the selection as it was.
void selectAllOnFocus(QLineEdit *edit);
void selectAllOnFocus(QPlainTextEdit *edit);

} // namespace mivo
