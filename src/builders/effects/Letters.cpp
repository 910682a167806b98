/*
 * Implements the letter walk: restarting and counting with the cursor, and two helpers that give a
 * text's letter start positions or its letter count.
 */
#include "builders/effects/Letters.h"

namespace mivo {

LetterCursor::LetterCursor(QStringView text) : m_text(text), m_finder(QTextBoundaryFinder::Grapheme, text) {}

void LetterCursor::restart()
{
    m_finder.toStart();
    m_from = 0;
    m_pendingLf = false;
}

qsizetype LetterCursor::count()
{
    restart();
    qsizetype n = 0;
    QStringView letter;
    while (next(letter))
        ++n;
    restart();
    return n;
}

std::vector<qsizetype> letterBounds(QStringView text)
{
    std::vector<qsizetype> bounds;
    bounds.reserve(size_t(text.size()) + 1);
    bounds.push_back(0);
    if (text.isEmpty())
        return bounds;
    LetterCursor cursor(text);
    QStringView letter;
    while (cursor.next(letter))
        bounds.push_back(letter.data() - text.data() + letter.size());
    return bounds;
}

qsizetype letterCount(QStringView text)
{
    return text.isEmpty() ? 0 : LetterCursor(text).count();
}

} // namespace mivo
