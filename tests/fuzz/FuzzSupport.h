#pragma once

// What the fuzz targets share: turning the fuzzer's bytes into text.

#include <QString>

#include <cstddef>
#include <cstdint>

namespace mivo::fuzz {

// The bytes as UTF-8 text (broken sequences become replacement characters,
// as they would when pasted).
inline QString text(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

} // namespace mivo::fuzz
