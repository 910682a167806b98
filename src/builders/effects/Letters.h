#pragma once

// The letters a font effect decorates one by one: what a reader sees as one
// character ("é" written as e and a combining accent, an emoji sequence, a
// flag) is one letter and is never split. A line break's CR and LF are two
// letters, each wrapped on its own.

#include <QString>
#include <QStringView>
#include <QTextBoundaryFinder>

#include <vector>

namespace mivo {

// Walks the letters of a text one by one, without storing them.
class LetterCursor
{
public:
    // The text must outlive the cursor.
    explicit LetterCursor(QStringView text);

    // The next letter; false after the last one.
    bool next(QStringView &letter)
    {
        if (m_pendingLf) {
            m_pendingLf = false;
            letter = m_text.sliced(m_from++, 1);
            return true;
        }
        const qsizetype to = m_finder.toNextBoundary();
        if (to < 0)
            return false;
        // CR LF is one character to the reader, but two letters here.
        if (to - m_from == 2 && m_text[m_from] == u'\r' && m_text[m_from + 1] == u'\n')
            m_pendingLf = true;
        letter = m_text.sliced(m_from, m_pendingLf ? 1 : to - m_from);
        m_from = m_pendingLf ? m_from + 1 : to;
        return true;
    }

    // Back to the first letter.
    void restart();

    // The number of letters (the cursor starts over afterwards).
    qsizetype count();

private:
    QStringView m_text;
    QTextBoundaryFinder m_finder;
    qsizetype m_from = 0;
    bool m_pendingLf = false;
};

// Where the letters of `text` start, followed by the text's length: letter
// k (from 0) is text[bounds[k], bounds[k+1]). A text of n letters gives n+1
// positions; the empty text gives {0}.
std::vector<qsizetype> letterBounds(QStringView text);

// The number of letters of `text`.
qsizetype letterCount(QStringView text);

} // namespace mivo
