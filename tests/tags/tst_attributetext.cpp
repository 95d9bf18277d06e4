// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/AttributeText.h"

#include <QTest>

using namespace orr::tags;

// Checks the helpers that turn field values into attribute text, colours into hex digits and
// directories into URL prefixes. Qt Test runs a slot once per row of the _data slot with the
// matching name and fetches columns by name, so names and types in both must agree. emptyUrls()
// has no table and runs once. No application object is created, so nothing here may need one.
class AttributeTextTest : public QObject {
    Q_OBJECT
private slots:
    void attributes_data()
    {
        // clang-format off
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("bare");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("empty") << QString() << QString() << QString();
        // Only an empty value drops the attribute; blanks are written.
        QTest::newRow("blanks kept") << "  " << " WIDTH=  " << " WIDTH=\"  \"";
        // No escaping takes place, so the inner quote appears as typed in both forms.
        QTest::newRow("quote inside") << "a\"b" << " WIDTH=a\"b" << " WIDTH=\"a\"b\"";
        QTest::newRow("markup as typed") << "<&>" << " WIDTH=<&>" << " WIDTH=\"<&>\"";
        // clang-format on
    }
    void attributes()
    {
        QFETCH(QString, value);
        QFETCH(QString, bare);
        QFETCH(QString, quoted);
        QCOMPARE(attribute(u"WIDTH", value), bare);
        QCOMPARE(quotedAttribute(u"WIDTH", value), quoted);
    }

    void colours_data()
    {
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<QString>("text");
        QTest::newRow("red") << 255 << 0 << 0 << "FF0000";
        QTest::newRow("blue") << 0 << 0 << 255 << "0000FF";
        QTest::newRow("black") << 0 << 0 << 0 << "000000";
        QTest::newRow("dialog grey") << 192 << 192 << 192 << "C0C0C0";
        // Each part takes two digits: 18, 52 and 5 give 12, 34 and 05.
        QTest::newRow("blue below 16") << 18 << 52 << 5 << "123405";
    }
    void colours()
    {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(QString, text);
        // Going through colourValue() and back leaves the layout of the packed number untested.
        QCOMPARE(colourText(colourValue(red, green, blue)), text);
    }

    void directoryPrefix_data()
    {
        // clang-format off
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("slash kept") << "img/" << "img/";
        QTest::newRow("backslash turned") << "img\\" << "img/";
        // Only a backslash at the end becomes a slash; this one stays and a slash is added.
        QTest::newRow("inner backslash kept") << "a\\b" << "a\\b/";
        QTest::newRow("plain") << "images" << "images/";
        QTest::newRow("lone backslash") << "\\" << "/";
        // clang-format on
    }
    void directoryPrefix()
    {
        QFETCH(QString, directory);
        QFETCH(QString, prefix);
        QCOMPARE(normaliseDirectoryPrefix(directory), prefix);
    }

    void emptyUrls()
    {
        QVERIFY(isEmptyUrl(QString()));
        QVERIFY(isEmptyUrl(QStringLiteral("http://")));
        // Nothing is trimmed, so the blank after the scheme makes this a non-empty URL.
        QVERIFY(!isEmptyUrl(QStringLiteral("http:// ")));
        QVERIFY(!isEmptyUrl(QStringLiteral("https://")));
    }
};

QTEST_APPLESS_MAIN(AttributeTextTest)
#include "tst_attributetext.moc"
