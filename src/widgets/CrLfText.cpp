/*
 * Moves multi-line text between plain-text boxes, which hold LF line breaks, and the program's CR
 * LF texts.
 */
#include "widgets/CrLfText.h"

#include "shell/mdlSupportMivo.h"

#include <QPlainTextEdit>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace mivo {

QString typedText(const QPlainTextEdit *box)
{
    // toPlainText() would turn non-breaking spaces into plain ones.
    QString text = box->document()->toRawText();
    // The raw text keeps the document's paragraph and line separators; they become LF here, and
    // ToCrLf then makes every break CR LF.
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return ToCrLf(text);
}

void showTypedText(QPlainTextEdit *box, const QString &text)
{
    QString shown = text;
    shown.replace(u"\r\n"_s, u"\n"_s);
    shown.replace(u'\r', u'\n');
    box->setPlainText(shown);
}

} // namespace mivo
