#include "widgets/LineBox.h"

#include <QComboBox>
#include <QValidator>

#include <limits>

namespace mivo {

namespace {

// Rewrites every line break (a lone LF, a lone CR or CR LF) as CR LF and
// keeps the cursor after the same character. A line edit lets its
// validator change the text, whether typed, pasted, dropped or set.
class CrLfLines : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &text, int &pos) const override
    {
        qsizetype bare = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            else if (text[i] == u'\r' || text[i] == u'\n')
                ++bare;
        }
        if (bare == 0)
            return Acceptable;
        QString out;
        out.reserve(text.size() + bare);
        int cursor = pos;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                out += u"\r\n";
                ++i;
            } else if (c == u'\r' || c == u'\n') {
                if (i < pos)
                    ++cursor; // one character more before the cursor
                out += u"\r\n";
            } else {
                out += c;
            }
        }
        text = out;
        pos = cursor;
        return Acceptable;
    }
};

} // namespace

LineBox::LineBox(QWidget *parent) : QLineEdit(parent)
{
    keepWholeText(this);
}

LineBox::LineBox(const QString &text, QWidget *parent) : QLineEdit(parent)
{
    keepWholeText(this);
    setText(text);
}

void keepWholeText(QLineEdit *edit)
{
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setValidator(new CrLfLines(edit));
}

void giveLineBox(QComboBox *box)
{
    box->setLineEdit(new LineBox(box));
}

} // namespace mivo
