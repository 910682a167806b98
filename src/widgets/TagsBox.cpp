#include "widgets/TagsBox.h"

#include "shell/mdlSupportMivo.h"

#include <QFontDatabase>
#include <QTextCursor>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace mivo {

TagsBox::TagsBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_setting)
            m_edited = true;
    });
}

void TagsBox::setTags(const QString &text)
{
    m_tags = text;
    m_edited = false;
    QString shown = text;
    shown.replace(u"\r\n"_s, u"\n"_s);
    shown.replace(u'\r', u'\n');
    m_setting = true;
    setPlainText(shown);
    m_setting = false;
}

QString TagsBox::tags() const
{
    if (!m_edited)
        return m_tags;
    // Edited by hand: the box's own text, without losing non-breaking spaces.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return ToCrLf(text);
}

void TagsBox::selectAllTags()
{
    QTextCursor c = textCursor();
    c.select(QTextCursor::Document);
    setTextCursor(c);
}

} // namespace mivo
