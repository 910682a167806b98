#pragma once

// The letters a font effect decorates one by one: what a reader sees as one
// character ("é" written as e and a combining accent, an emoji sequence, a
// flag) is one letter and is never split. A line break's CR and LF are two
// letters, each wrapped on its own.

#include <QString>
#include <QStringView>

#include <vector>

namespace mivo {

// Where the letters of `text` start, followed by the text's length: letter
// k (from 0) is text[bounds[k], bounds[k+1]). A text of n letters gives n+1
// positions; the empty text gives {0}.
std::vector<qsizetype> letterBounds(QStringView text);

// The number of letters of `text`.
qsizetype letterCount(QStringView text);

} // namespace mivo
