// The shared widgets: the colour button's patch, the tags box's text and the
// title bar's caption.

#include "widgets/ColorSwatch.h"
#include "widgets/GradientTitle.h"
#include "widgets/TagsBox.h"

#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace mivo;

class WidgetsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aColorButtonShowsItsColourAndFadesWhenDisabled_data()
    {
        // The colour is a quint32 with red in the low byte: 0x0000FF shows as red, 0xFF0000 as
        // blue, and 0x336699 as (0x99, 0x66, 0x33).
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<QColor>("shown");
        QTest::newRow("black") << quint32(0) << QColor(0, 0, 0);
        QTest::newRow("red") << quint32(0x0000FF) << QColor(255, 0, 0);
        QTest::newRow("blue") << quint32(0xFF0000) << QColor(0, 0, 255);
        QTest::newRow("mixed") << quint32(0x336699) << QColor(0x99, 0x66, 0x33);
    }

    void aColorButtonShowsItsColourAndFadesWhenDisabled()
    {
        QFETCH(quint32, colour);
        QFETCH(QColor, shown);
        ColorButton button(u"Colour"_s);
        button.setBackColor(colour);
        QCOMPARE(button.backColor(), colour);
        const QSize size = button.iconSize();
        // Requires an icon larger than 4 pixels each way, so the middle point sits well inside the
        // drawn patch.
        QVERIFY(size.width() > 4 && size.height() > 4);
        const QPoint middle(size.width() / 2, size.height() / 2);

        // A device ratio of 1.0 makes the pixmap exactly iconSize(), so pixel coordinates match
        // the computed middle.
        const QImage normal = button.icon().pixmap(size, 1.0).toImage();
        QCOMPARE(normal.size(), size);
        QCOMPARE(normal.pixelColor(middle), shown);

        const QColor faded = button.icon().pixmap(size, 1.0, QIcon::Disabled).toImage().pixelColor(middle);
        // The same colour, see-through (pixelColor() gives it unpremultiplied).
        QVERIFY(faded.alpha() > 0 && faded.alpha() < 200);
        // A tolerance of 4 per channel allows for rounding when a semi-transparent pixel is
        // unpremultiplied.
        QVERIFY(qAbs(faded.red() - shown.red()) <= 4);
        QVERIFY(qAbs(faded.green() - shown.green()) <= 4);
        QVERIFY(qAbs(faded.blue() - shown.blue()) <= 4);
    }

    void theTagsBoxGivesBackWhatWasBuilt_data()
    {
        QTest::addColumn<QString>("built");
        QTest::addColumn<int>("lines");
        QTest::newRow("empty") << QString() << 1;
        QTest::newRow("one line") << u"<B>bold</B>"_s << 1;
        QTest::newRow("CR LF lines") << u"<FONT>\r\nx\r\n</FONT>\r\n"_s << 4;
        // Letter-by-letter markup of a typed line break wraps its CR and its LF apart.
        QTest::newRow("lone CR and LF") << u"<SUB>\r</SUB>\n<SUP>c</SUP>"_s << 3;
        QTest::newRow("LF CR") << u"a\n\rb"_s << 3;
        QTest::newRow("CR CR LF") << u"a\r\r\nb"_s << 3;
        QTest::newRow("breaks at both ends") << u"\nab\r"_s << 3;
        QTest::newRow("paragraph and line separators") << u"a\u2029b\u2028c"_s << 2;
        QTest::newRow("non-breaking space and tab") << u"a\u00a0b\tc"_s << 1;
        QTest::newRow("outside the basic plane") << u"\U0001F600\r\n\U0001F600"_s << 2;
    }

    void theTagsBoxGivesBackWhatWasBuilt()
    {
        QFETCH(QString, built);
        QFETCH(int, lines);
        TagsBox box;
        // A multi-line text is set first, so the check proves that setTags() replaces the earlier
        // text rather than adding to it.
        box.setTags(u"something else\nfirst"_s);
        box.setTags(built);
        QCOMPARE(box.tags(), built);
        QCOMPARE(box.document()->blockCount(), lines);
    }

    void anEditedTagsBoxGivesItsOwnTextWithCrLf()
    {
        TagsBox box;
        box.setTags(u"a\rb"_s);
        QTextCursor end = box.textCursor();
        end.movePosition(QTextCursor::End);
        // Once the document is edited by hand, tags() is read back from the blocks with CR LF
        // between them. The lone CR from "a\rb" therefore comes back as CR LF.
        end.insertText(u"\nc"_s);
        QCOMPARE(box.tags(), u"a\r\nb\r\nc"_s);
        // Built anew, it is exact again.
        box.setTags(u"x\ry"_s);
        QCOMPARE(box.tags(), u"x\ry"_s);
    }

    void selectingLongTagsKeepsTheirStartInView()
    {
        QStringList lines;
        // 300 long lines with wrapping off give both scroll bars a range, so "kept in view" means
        // something in both directions.
        for (int i = 0; i < 300; ++i)
            lines << u"<TD>cell %1 with enough text to run past the right edge of the box</TD>"_s.arg(i);
        TagsBox box;
        box.setLineWrapMode(TagsBox::NoWrap);
        box.resize(200, 100);
        box.show();
        // Waits until the window is shown, so the layout and the scroll bar ranges are computed
        // before the selection is made.
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setTags(lines.join(u"\r\n"_s));
        box.selectAllTags();
        QCOMPARE(box.textCursor().selectedText().size(), box.toPlainText().size());
        QVERIFY(box.verticalScrollBar()->maximum() > 0);
        // After selecting everything, the view stays at the top left and does not follow the
        // cursor to the end of the text.
        QCOMPARE(box.verticalScrollBar()->value(), 0);
        QCOMPARE(box.horizontalScrollBar()->value(), 0);
    }

    void theTitleBarFitsAndShowsItsCaption()
    {
        GradientTitle title(u"Special Font Tags"_s);
        const QFontMetrics fm(title.font());
        // The size hint is the caption's advance plus 32 pixels wide and the font height plus 14
        // pixels high.
        QCOMPARE(title.sizeHint(), QSize(fm.horizontalAdvance(u"Special Font Tags"_s) + 32, fm.height() + 14));

        title.setCaption(u"Frames Mivo"_s);
        QCOMPARE(title.caption(), u"Frames Mivo"_s);
        QCOMPARE(title.sizeHint().width(), fm.horizontalAdvance(u"Frames Mivo"_s) + 32);

        // White letters on the gradient, and only where the caption stands.
        title.setColors(Qt::black, Qt::black);
        // Black at both ends makes white letters stand out as gray values above 200. The extra 100
        // pixels leave an area to the right with no caption in it.
        title.resize(title.sizeHint() + QSize(100, 0));
        const QImage shown = title.grab().toImage();
        auto whiteIn = [&](const QRect &area) {
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (qGray(shown.pixel(x, y)) > 200)
                        return true;
            return false;
        };
        // The test takes the caption as starting at x = 12. Its letters must appear between 12 and
        // captionEnd, and none may appear from 4 pixels past captionEnd to the right edge; the gap
        // allows for anti-aliased edges.
        const int captionEnd = 12 + fm.horizontalAdvance(u"Frames Mivo"_s);
        QVERIFY(whiteIn(QRect(12, 0, captionEnd - 12, shown.height())));
        QVERIFY(!whiteIn(QRect(captionEnd + 4, 0, shown.width() - captionEnd - 4, shown.height())));
    }
};

QTEST_MAIN(WidgetsTest)
#include "tst_widgets.moc"
