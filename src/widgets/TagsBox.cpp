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

namespace {

// Characters the text document ends a paragraph at.
bool endsParagraph(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xfdd0) || c == QChar(0xfdd1);
}

} // namespace

void TagsBox::setTags(const QString &text)
{
    // Every line break becomes one paragraph of the box; the ones that were
    // not CR LF are noted, so tags() can give them back as they were.
    m_otherBreaks.clear();
    QString shown;
    shown.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (!endsParagraph(c)) {
            shown.append(c);
            continue;
        }
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        else
            m_otherBreaks.push_back({shown.size(), c.unicode()});
        shown.append(u'\n');
    }
    m_otherBreaks.shrink_to_fit();
    m_edited = false;
    m_setting = true;
    setPlainText(shown);
    m_setting = false;
}

QString TagsBox::tags() const
{
    // Edited by hand: the box's own text.
    if (m_edited)
        return typedText(this);
    const QString raw = document()->toRawText();
    QString text;
    text.reserve(raw.size() + raw.size() / 16);
    auto other = m_otherBreaks.cbegin();
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c != QChar::ParagraphSeparator) {
            text.append(c);
        } else if (other != m_otherBreaks.cend() && other->at == i) {
            text.append(QChar(other->was));
            ++other;
        } else {
            text.append(u"\r\n"_s);
        }
    }
    return text;
}

void TagsBox::selectAllTags()
{
    // Selected from the end back to the start, so the box shows the first
    // line of long markup rather than its last.
    QTextCursor c = textCursor();
    c.movePosition(QTextCursor::End);
    c.movePosition(QTextCursor::Start, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

} // namespace mivo
