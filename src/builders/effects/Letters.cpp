#include "builders/effects/Letters.h"

#include <QTextBoundaryFinder>

namespace mivo {

std::vector<qsizetype> letterBounds(QStringView text)
{
    std::vector<qsizetype> bounds;
    bounds.reserve(size_t(text.size()) + 1);
    bounds.push_back(0);
    if (text.isEmpty())
        return bounds;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0;
    for (qsizetype to = finder.toNextBoundary(); to != -1; to = finder.toNextBoundary()) {
        // CR LF is one character to the reader, but two letters here.
        if (to - from == 2 && text[from] == u'\r' && text[from + 1] == u'\n')
            bounds.push_back(from + 1);
        bounds.push_back(to);
        from = to;
    }
    return bounds;
}

qsizetype letterCount(QStringView text)
{
    return qsizetype(letterBounds(text).size()) - 1;
}

} // namespace mivo
