#pragma once

// Small real pictures written by the tests themselves: a GIF put together
// byte by byte (Qt reads GIF but does not write it), JPEG and PNG through
// QImage, SVG as text.

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>

namespace mivo::test {

// A one-colour GIF of the given size.
inline QByteArray gifBytes(int width, int height)
{
    QByteArray gif("GIF89a");
    const auto word = [&gif](int v) {
        gif.append(char(v & 0xff));
        gif.append(char((v >> 8) & 0xff));
    };
    word(width);
    word(height);
    gif.append(char(0x81)); // global colour table of 4 entries
    gif.append(char(0));
    gif.append(char(0));
    gif.append(QByteArray::fromHex("cc3300ffffff000000000000"));
    gif.append(',');
    word(0);
    word(0);
    word(width);
    word(height);
    gif.append(char(0));
    gif.append(char(2)); // LZW minimum code size

    // 3-bit codes, a clear code before every two pixels so that the code
    // size never grows: clear = 4, end = 5.
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    const auto put = [&](int code) {
        bits |= quint32(code) << count;
        count += 3;
        while (count >= 8) {
            data.append(char(bits & 0xff));
            bits >>= 8;
            count -= 8;
        }
    };
    const int pixels = width * height;
    for (int i = 0; i < pixels; ++i) {
        if (i % 2 == 0)
            put(4);
        put(0);
    }
    put(5);
    if (count > 0)
        data.append(char(bits & 0xff));
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        gif.append(char(block.size()));
        gif.append(block);
    }
    gif.append(char(0));
    gif.append(';');
    return gif;
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline bool writeGif(const QString &path, int width, int height)
{
    return writeBytes(path, gifBytes(width, height));
}

// JPEG, PNG, ... as the file name's suffix says.
inline bool writePicture(const QString &path, int width, int height, const char *format)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0x33, 0x66, 0x99));
    return image.save(path, format);
}

inline bool writeSvg(const QString &path, int width, int height)
{
    return writeBytes(path, QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                                           "<rect width=\"100%\" height=\"100%\" fill=\"teal\"/>"
                                           "<text x=\"4\" y=\"20\">Hi</text></svg>")
                                .arg(width)
                                .arg(height)
                                .toUtf8());
}

} // namespace mivo::test
