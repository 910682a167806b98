// One-line boxes hand the markup their whole text: no length limit, and a
// line break pasted or set into a box reaches the tags as CR LF.

#include "builders/text/frmFont.h"
#include "builders/text/frmLink.h"
#include "support/GuiHarness.h"
#include "widgets/LineBox.h"
#include "widgets/TagsBox.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace mivo;
using namespace mivo::test;

class TextBoxesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row names a builder, the object name of a line edit, whether the text arrives by
    // clipboard paste or by setText(), the text itself, and a fragment the built tags must
    // contain.
    void wholeTextReachesTheTags_data()
    {
        QTest::addColumn<int>("builder");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("inTags");

        // 40,000 x's plus "END" make 40,003 characters, past QLineEdit's default limit of 32,767.
        // A truncated box would therefore lose "END" and fail the row.
        const QString longText = QString(40000, u'x') + u"END"_s;
        // The builder travels through the data table as an int and is cast back to BuilderId when
        // the test runs.
        const int link = int(BuilderId::Link);
        const int font = int(BuilderId::Font);
        QTest::newRow("link text of 40,003 characters") << link << u"txtLink"_s << false << longText << longText;
        QTest::newRow("pasted 40,003 characters") << link << u"txtDesc"_s << true << longText << longText;
        QTest::newRow("FONT text of 40,003 characters") << font << u"txtPreview1"_s << false << longText << longText;
        // Each lone LF becomes CR LF, so "one\ntwo\nthree" appears in the tags as
        // "one\r\ntwo\r\nthree" inside the link.
        QTest::newRow("pasted LF lines") << link << u"txtLink"_s << true << u"one\ntwo\nthree"_s
                                         << u">one\r\ntwo\r\nthree</A>"_s;
        QTest::newRow("pasted CR LF lines stay") << link << u"txtURL"_s << true << u"a\r\nb"_s << u"HTTP://a\r\nb\""_s;
        // A lone CR and a final LF both become CR LF, so "a\rb\n" reaches the tags as
        // "a\r\nb\r\n".
        QTest::newRow("lone CR and a final LF") << link << u"txtDesc"_s << false << u"a\rb\n"_s
                                                << u"</A>a\r\nb\r\n"_s;
        QTest::newRow("FONT text pasted in two lines") << font << u"txtPreview1"_s << true << u"Caf\u00e9\n\u00fcber"_s
                                                       << u"Caf\u00e9\r\n\u00fcber\r\n</FONT>"_s;
    }

    void wholeTextReachesTheTags()
    {
        QFETCH(int, builder);
        QFETCH(QString, box);
        QFETCH(bool, pasted);
        QFETCH(QString, text);
        QFETCH(QString, inTags);

        GuiHarness h;
        h.navigator.open(BuilderId(builder));
        BuilderWindow *w = h.navigator.current();
        QVERIFY(w);
        QLineEdit *edit = child<QLineEdit>(w, box);
        QVERIFY(edit);
        if (pasted) {
            edit->clear();
            QGuiApplication::clipboard()->setText(text);
            edit->paste();
        } else {
            edit->setText(text);
        }
        // The pattern finds a CR with no LF after it, or an LF with no CR before it. The box must
        // already hold only CR LF pairs before anything is built.
        QVERIFY(!edit->text().contains(QRegularExpression(u"\r(?!\n)|(?<!\r)\n"_s)));
        // Only some builders have this box; it is ticked when present so that the text becomes
        // part of the tags.
        if (QCheckBox *include = w->findChild<QCheckBox *>(u"chkIncludeText"_s))
            include->setChecked(true);
        QVERIFY(click(w, u"cmdBuildTags"_s));
        TagsBox *tags = w->findChild<TagsBox *>();
        QVERIFY(tags);
        // On failure, only the first 200 characters are printed, so a 40,003-character result does
        // not flood the log.
        QVERIFY2(tags->tags().contains(inTags), qPrintable(tags->tags().left(200)));
    }

    // The cursor stays after the character it followed when a pasted LF grows to CR LF.
    void cursorFollowsTheText()
    {
        LineBox edit;
        edit.setText(u"ab"_s);
        edit.setCursorPosition(1);
        QGuiApplication::clipboard()->setText(u"1\n2"_s);
        edit.paste();
        QCOMPARE(edit.text(), u"a1\r\n2b"_s);
        // "1\n2" grows to "1\r\n2", which is four characters, inserted at position 1. The cursor
        // goes to 1 + 4 = 5, just before the 'b'.
        QCOMPARE(edit.cursorPosition(), 5);
    }

    // A combo box's editor takes the same care.
    void comboEditorKeepsWholeText()
    {
        QComboBox combo;
        giveLineBox(&combo);
        QVERIFY(combo.isEditable());
        const QString face = QString(33000, u'F') + u"\nX"_s;
        combo.setEditText(face);
        // 33,000 F's plus "\nX" make 33,002 characters. The LF grows to CR LF, giving 33,003,
        // which is again past the default limit of 32,767.
        QCOMPARE(combo.currentText().size(), face.size() + 1);
        QVERIFY(combo.currentText().endsWith(u"\r\nX"_s));
    }
};

QTEST_MAIN(TextBoxesTest)
#include "tst_textboxes.moc"
