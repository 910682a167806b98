#pragma once

// The one-line text box every screen uses. It takes text of any length (a
// plain line edit stops at 32,767 characters without a word), and a line
// break pasted, dropped or set into it is held as CR LF, the way the
// program's texts end their lines, so text() is always ready for a
// generator. Screens make their boxes with named<LineBox>(u"txtURL"_s,
// parent); an editable combo box gets one with giveLineBox(combo).

#include <QLineEdit>

class QComboBox;

namespace mivo {

class LineBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit LineBox(QWidget *parent = nullptr);
    explicit LineBox(const QString &text, QWidget *parent = nullptr);
};

// Makes an existing line edit behave as a LineBox (whole text, CR LF).
// Replaces any validator it had.
void keepWholeText(QLineEdit *edit);

// Makes the combo box editable with a LineBox as its editor.
void giveLineBox(QComboBox *box);

} // namespace mivo
