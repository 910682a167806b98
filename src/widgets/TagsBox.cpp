#include "widgets/TagsBox.h"

#include "widgets/CrLfText.h"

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
    m_setting = true;
    showTypedText(this, text);
    m_setting = false;
}

QString TagsBox::tags() const
{
    if (!m_edited)
        return m_tags;
    // Edited by hand: the box's own text.
    return typedText(this);
}

void TagsBox::selectAllTags()
{
    QTextCursor c = textCursor();
    c.select(QTextCursor::Document);
    setTextCursor(c);
}

} // namespace mivo
