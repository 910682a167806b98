// The shared widgets: the colour button's patch and the tags box's text.

#include "widgets/ColorSwatch.h"
#include "widgets/TagsBox.h"

#include <QImage>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace mivo;

class WidgetsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aColorButtonShowsItsColourAndFadesWhenDisabled_data()
    {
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
        QVERIFY(size.width() > 4 && size.height() > 4);
        const QPoint middle(size.width() / 2, size.height() / 2);

        const QImage normal = button.icon().pixmap(size, 1.0).toImage();
        QCOMPARE(normal.size(), size);
        QCOMPARE(normal.pixelColor(middle), shown);

        const QColor faded = button.icon().pixmap(size, 1.0, QIcon::Disabled).toImage().pixelColor(middle);
        // The same colour, see-through (pixelColor() gives it unpremultiplied).
        QVERIFY(faded.alpha() > 0 && faded.alpha() < 200);
        QVERIFY(qAbs(faded.red() - shown.red()) <= 4);
        QVERIFY(qAbs(faded.green() - shown.green()) <= 4);
        QVERIFY(qAbs(faded.blue() - shown.blue()) <= 4);
    }
};

QTEST_MAIN(WidgetsTest)
#include "tst_widgets.moc"
