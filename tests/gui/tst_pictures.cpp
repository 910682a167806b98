// The pictures the program draws itself are drawn once and read back from
// their file on the next start; a file that does not fit is never used.

#include "widgets/PictureCache.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace mivo;

namespace {

// A picture whose pixels tell its name and ratio apart from others.
QImage drawn(int seed, qreal ratio)
{
    // The size follows the ratio and drops any fraction: at ratio 2.0 the image is 24x14, at 1.5
    // it is 18x10, since 7 * 1.5 = 10.5 becomes 10.
    QImage image(int(12 * ratio), int(7 * ratio), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The seed picks the hue, so different seeds draw different colours: seed 1 gives hue 40, seed
    // 2 gives 80, and seed 9 gives 360 % 360 = 0.
    p.setBrush(QColor::fromHsv(seed * 40 % 360, 200, 220));
    p.drawEllipse(QRectF(1, 1, image.width() - 2, image.height() - 2));
    return image;
}

} // namespace

class PictureCacheTest : public QObject
{
    Q_OBJECT

    int m_draws = 0;

    // Every call to the drawing function adds one to m_draws. A test that resets the count can
    // then tell a picture taken from memory or from the file (no count) from one drawn anew.
    QPixmap fetch(PictureCache &cache, const QString &name, int seed)
    {
        return cache.picture(name, [&](qreal ratio) {
            ++m_draws;
            return drawn(seed, ratio);
        });
    }

private Q_SLOTS:
    void eachPictureIsDrawnOnceAtTheRatioInUse()
    {
        // No file path, stamp "1" and ratio 2.0, so everything stays in memory.
        PictureCache cache({}, u"1"_s, 2.0);
        m_draws = 0;
        const QPixmap first = fetch(cache, u"a"_s, 1);
        // Seed 9 would draw another colour, so an equal cacheKey below shows that "a" was kept and
        // not drawn again. Only "a" and "b" are drawn, which makes the count 2.
        const QPixmap again = fetch(cache, u"a"_s, 9);
        fetch(cache, u"b"_s, 2);
        QCOMPARE(m_draws, 2);
        QCOMPARE(again.cacheKey(), first.cacheKey());
        // 12x7 drawn at ratio 2.0 gives 24x14 pixels, which is still 12x7 in device-independent
        // units.
        QCOMPARE(first.size(), QSize(24, 14));
        QCOMPARE(first.devicePixelRatio(), 2.0);
        QCOMPARE(first.deviceIndependentSize(), QSizeF(12, 7));
        // Nothing to write without a file.
        QVERIFY(!cache.save());
    }

    // Each row saves a file with stamp "V2.99/1" at ratio 1.5, may cut it to cutTo bytes, and then
    // reopens it with the row's stamp and ratio. "used" says whether the pictures must come from
    // that file.
    void aKeptFileIsReadBackOnlyWhenItFits_data()
    {
        QTest::addColumn<QString>("stamp");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("cutTo"); // bytes kept of the file, -1: all
        QTest::addColumn<bool>("used");

        QTest::newRow("same program and ratio") << u"V2.99/1"_s << 1.5 << -1 << true;
        QTest::newRow("another version") << u"V3.00/1"_s << 1.5 << -1 << false;
        QTest::newRow("another ratio") << u"V2.99/1"_s << 1.0 << -1 << false;
        QTest::newRow("cut in a picture") << u"V2.99/1"_s << 1.5 << 200 << false;
        QTest::newRow("cut in the heading") << u"V2.99/1"_s << 1.5 << 6 << false;
        QTest::newRow("empty") << u"V2.99/1"_s << 1.5 << 0 << false;
    }

    void aKeptFileIsReadBackOnlyWhenItFits()
    {
        QFETCH(QString, stamp);
        QFETCH(qreal, ratio);
        QFETCH(int, cutTo);
        QFETCH(bool, used);

        QTemporaryDir dir;
        // Only the temporary folder exists; "cache" under it does not yet.
        const QString file = dir.filePath(u"cache/pictures"_s); // the folder is made on saving
        QImage a, b;
        {
            // The braces end this cache before the file is cut and read again.
            PictureCache first(file, u"V2.99/1"_s, 1.5);
            a = fetch(first, u"a"_s, 1).toImage();
            b = fetch(first, u"b"_s, 2).toImage();
            QVERIFY(first.save());
        }
        // A cut of 0 leaves an empty file, 6 ends inside the heading and 200 ends inside a
        // picture, as the row names say.
        if (cutTo >= 0) {
            QFile f(file);
            QVERIFY(f.resize(cutTo));
        }

        PictureCache next(file, stamp, ratio);
        m_draws = 0;
        const QImage readA = fetch(next, u"a"_s, 1).toImage();
        const QImage readB = fetch(next, u"b"_s, 2).toImage();
        // A file that is not used means both "a" and "b" are drawn anew, so the count is 2.
        QCOMPARE(m_draws, used ? 0 : 2);
        // A picture read back must carry the ratio asked for, not only the one it was saved with.
        QCOMPARE(readA.devicePixelRatio(), ratio);
        if (used) {
            // The images are brought to the same format first, so the comparison is of pixels
            // alone.
            QCOMPARE(readA.convertToFormat(a.format()), a);
            QCOMPARE(readB.convertToFormat(b.format()), b);
        }

        // What was drawn anew is written for the start after.
        QCOMPARE(next.save(), true);
        // A third start with the same stamp and ratio must find both pictures in the file that the
        // second cache wrote over the rejected one.
        PictureCache third(file, stamp, ratio);
        m_draws = 0;
        fetch(third, u"a"_s, 1);
        fetch(third, u"b"_s, 2);
        QCOMPARE(m_draws, 0);
    }

    void aPictureDrawnLaterIsWrittenOnceTheProgramIsIdle()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"pictures"_s);
        {
            PictureCache cache(file, u"1"_s, 1.0);
            fetch(cache, u"a"_s, 1);
            // Fetching alone does not write the file.
            QVERIFY(!QFile::exists(file));
            // Running the pending events gives the cache the idle moment it waits for, and the
            // file appears.
            QCoreApplication::processEvents();
            QVERIFY(QFile::exists(file));
        }
        PictureCache next(file, u"1"_s, 1.0);
        m_draws = 0;
        fetch(next, u"a"_s, 1);
        QCOMPARE(m_draws, 0);
    }

    // The running cache must hand out "b" as the file held it when that cache was made. Another
    // program writing the file later must not change what it gets.
    void aPictureAskedForLaterComesFromTheFileAsItWasRead()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"pictures"_s);
        QImage b;
        {
            PictureCache first(file, u"1"_s, 1.0);
            fetch(first, u"a"_s, 1);
            b = fetch(first, u"b"_s, 2).toImage();
            QVERIFY(first.save());
        }
        // This cache opens the file after the first one saved "a" and "b", but asks only for "a"
        // before the other program writes.
        PictureCache running(file, u"1"_s, 1.0);
        fetch(running, u"a"_s, 1);
        {
            // Another copy of the program, of another version, writes its own pictures meanwhile.
            PictureCache other(file, u"2"_s, 1.0);
            // This cache has stamp "2", so it draws its own "z" and "b" (seed 5) and saves them
            // over the same file.
            fetch(other, u"z"_s, 7);
            fetch(other, u"b"_s, 5);
            QVERIFY(other.save());
        }
        m_draws = 0;
        // The result must equal the "b" drawn with seed 2 by the first cache, with no drawing, and
        // not the seed-5 picture written since.
        QCOMPARE(fetch(running, u"b"_s, 2).toImage().convertToFormat(b.format()), b);
        QCOMPARE(m_draws, 0);
    }

    void anUnwritableFolderKeepsThePicturesInMemory()
    {
        QTemporaryDir dir;
        // A plain file named "taken" is created, so no folder of that name can be made for the
        // pictures file.
        QFile blocker(dir.filePath(u"taken"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A plain file stands where the folder would be.
        PictureCache cache(dir.filePath(u"taken/pictures"_s), u"1"_s, 1.0);
        m_draws = 0;
        fetch(cache, u"a"_s, 1);
        // Saving fails, yet the second fetch below still finds "a" in memory, so the count stays
        // at 1.
        QVERIFY(!cache.save());
        fetch(cache, u"a"_s, 1);
        QCOMPARE(m_draws, 1);
    }
};

QTEST_MAIN(PictureCacheTest)
#include "tst_pictures.moc"
