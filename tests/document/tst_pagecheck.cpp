// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/LibraryCheck.h"
#include "document/ObsoleteMarkup.h"
#include "document/OwnChecks.h"
#include "document/PageCheck.h"
#include "document/TagMenuTable.h"
#include "document/TextPlaces.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace orr::document;

namespace {

// The results of our own checks whose message holds `fragment`.
int countHolding(const std::vector<CheckResult>& results, const QString& fragment)
{
    // Counts results rather than occurrences, so a message that holds the fragment twice still
    // adds one.
    int n = 0;
    for (const CheckResult& r : results)
        n += r.message.contains(fragment) ? 1 : 0;
    return n;
}

}  // namespace

// The data tables carry CheckLevel as a column, and Qt Test stores and fetches columns through the
// meta-type system.
Q_DECLARE_METATYPE(CheckLevel)

class PageCheckTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other tests. It lays out the folder that stands for a
    // saved page's own folder.
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        // The subfolder has to come first, because opening a file for writing does not create its
        // parent folder.
        QDir(folder_.path()).mkdir(QStringLiteral("pics"));
        // The files stay empty, since the checks are only asked whether they exist. The space in
        // the second name is what the percent-encoded row needs.
        for (const char* name : {"there.html", "pics/logo one.png"}) {
            QFile f(folder_.filePath(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }

    // Each of our checks, firing and not firing, on small pages.
    void ownChecks_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("saved");
        // A piece of the message that picks out one kind of finding, so that others about the same
        // page do not disturb the count.
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<int>("count");
        // Level and start are compared only for findings that hold the fragment, so in rows with a
        // count of 0 their values have no effect.
        QTest::addColumn<CheckLevel>("level");
        QTest::addColumn<qint64>("start");

        const QString nowhere = QStringLiteral("leads nowhere");
        // The paragraph tag takes bytes 0 to 2, so the finding must start at 3, where the link's
        // tag opens.
        QTest::newRow("fragment without target") << QByteArray("<p><a href=\"#end\">x</a>") << true << nowhere << 1
                                                 << CheckLevel::Warning << qint64(3);
        QTest::newRow("fragment to an id") << QByteArray("<a href=\"#end\">x</a><h2 id=\"end\">E</h2>") << true
                                           << nowhere << 0 << CheckLevel::Warning << qint64(0);
        QTest::newRow("fragment to an anchor name, before it")
            << QByteArray("<a name=end></a><A HREF='#end'>x</A>") << true << nowhere << 0 << CheckLevel::Warning
            << qint64(0);
        // Only an anchor's NAME can be jumped to; on a form field the same attribute names the
        // field's value, so the link still leads nowhere.
        QTest::newRow("a NAME on another element is no target")
            << QByteArray("<a href=\"#f\">x</a><input name=f>") << true << nowhere << 1 << CheckLevel::Warning
            << qint64(0);
        // Fragments are compared with exact letter case, although element and attribute names are
        // not.
        QTest::newRow("names differ in case") << QByteArray("<a href=\"#End\">x</a><p id=end>") << true << nowhere
                                              << 1 << CheckLevel::Warning << qint64(0);
        // Both lead to the top of the page in HTML without any element that carries the name.
        QTest::newRow("#top and a bare #") << QByteArray("<a href=\"#top\">t</a><a href=\"#\">h</a>") << true
                                           << nowhere << 0 << CheckLevel::Warning << qint64(0);
        QTest::newRow("a link inside a comment") << QByteArray("<!-- <a href=\"#gone\"> -->") << true << nowhere << 0
                                                 << CheckLevel::Warning << qint64(0);
        // Script content is plain text to HTML, so what looks like a link inside a string there
        // must not be read as a tag.
        QTest::newRow("a link inside a script")
            << QByteArray("<script>s = '<a href=\"#gone\">';</script>") << true << nowhere << 0
            << CheckLevel::Warning << qint64(0);

        const QString missing = QStringLiteral("does not exist");
        QTest::newRow("missing local file") << QByteArray("<a href=\"gone.html\">x</a>") << true << missing << 1
                                            << CheckLevel::Error << qint64(0);
        // The query and the fragment have to be cut off before the lookup, or a file named with
        // both would be sought and reported missing.
        QTest::newRow("existing file, with query and fragment")
            << QByteArray("<a href=\"there.html?x=1#part\">x</a>") << true << missing << 0 << CheckLevel::Error
            << qint64(0);
        // The link must be decoded before the disk is asked: %20 stands for the space in the name
        // made during setup.
        QTest::newRow("percent-encoded name in a folder")
            << QByteArray("<img src=\"pics/logo%20one.png\" alt=\"\">") << true << missing << 0
            << CheckLevel::Error << qint64(0);
        QTest::newRow("missing image in a folder") << QByteArray("x <IMG SRC=pics/logo.png ALT=\"\">") << true
                                                   << missing << 1 << CheckLevel::Error << qint64(2);
        // None of these can be looked up in the page's folder: two name a scheme, one starts at
        // the server's root and one names another host.
        QTest::newRow("other schemes and the server's root")
            << QByteArray("<a href=\"http://e.org/no\">a</a><a href=\"mailto:x@y\">b</a>"
                          "<a href=\"/root/no.html\">c</a><a href=\"//e.org/x\">d</a>")
            << true << missing << 0 << CheckLevel::Error << qint64(0);
        // Without a folder there is nothing to resolve a relative link against, so even a file
        // that is really absent gives no finding.
        QTest::newRow("never saved: files not looked for") << QByteArray("<a href=\"gone.html\">x</a>") << false
                                                           << missing << 0 << CheckLevel::Error << qint64(0);

        const QString alt = QStringLiteral("no ALT text");
        QTest::newRow("image without ALT") << QByteArray("<p><img src=\"there.html\"></p>") << true << alt << 1
                                           << CheckLevel::Warning << qint64(3);
        // An empty ALT marks an image as decoration, so only a tag without the attribute is
        // reported.
        QTest::newRow("empty ALT is an answer") << QByteArray("<img src=there.html alt=\"\">") << true << alt << 0
                                                << CheckLevel::Warning << qint64(0);
        // The tag must be read past the quoted bracket. If it ended there, the attributes after it
        // would be lost.
        QTest::newRow("ALT in another letter case, unquoted value with >")
            << QByteArray("<IMG Alt='a > b' SRC=there.html>") << true << alt << 0 << CheckLevel::Warning
            << qint64(0);

        QTest::newRow("obsolete element names its replacement")
            << QByteArray("<p><font size=2>x</font>") << true << QStringLiteral("use CSS font-family and color")
            << 1 << CheckLevel::Advice << qint64(3);
        QTest::newRow("obsolete element with nothing in its place")
            << QByteArray("<NEXTID N=3>") << true << QStringLiteral("leave it out") << 1 << CheckLevel::Advice
            << qint64(0);
        QTest::newRow("obsolete attribute on its element")
            << QByteArray("<BR CLEAR=all>") << true << QStringLiteral("CLEAR on <BR> is obsolete") << 1
            << CheckLevel::Advice << qint64(0);
        // The word CLEAR stands inside a STYLE value and is no attribute here, and TYPE is still
        // current on an ordered list, so neither may be reported.
        QTest::newRow("the same attribute where it is current")
            << QByteArray("<div style=\"clear: both\" title=x><ol type=a>") << true
            << QStringLiteral("obsolete") << 0 << CheckLevel::Advice << qint64(0);
        // The kind of file is told from the extension, whatever its letter case and with the query
        // left out, so tune.MID?v=2 still counts as a sound.
        QTest::newRow("a sound through EMBED")
            << QByteArray("<p><EMBED SRC=\"tune.MID?v=2\" AUTOSTART=true>") << true << QStringLiteral("use <AUDIO")
            << 1 << CheckLevel::Advice << qint64(3);
        QTest::newRow("a video through EMBED") << QByteArray("<embed src=\"clip.mp4\">") << true
                                               << QStringLiteral("use <AUDIO") << 0 << CheckLevel::Advice << qint64(0);
        QTest::newRow("current elements") << QByteArray("<abbr>HTML</abbr><pre>x</pre><code>c</code>") << true
                                          << QStringLiteral("obsolete") << 0 << CheckLevel::Advice << qint64(0);
        // clang-format on
    }

    void ownChecks()
    {
        QFETCH(QByteArray, page);
        QFETCH(bool, saved);
        QFETCH(QString, fragment);
        QFETCH(int, count);
        QFETCH(CheckLevel, level);
        QFETCH(qint64, start);
        // The three values are the page's bytes, whether they are Windows-1252, and the page's
        // folder; an empty folder stands for a page never saved.
        const CheckReport report = checkPage({page, false, saved ? folder_.path() : QString()});
        // The report itself says that files were not looked for, so a page without missing files
        // can be told from one where nobody looked.
        QCOMPARE(report.filesSkipped, !saved);
        QCOMPARE(countHolding(report.results, fragment), count);
        for (const CheckResult& r : report.results) {
            if (r.message.contains(fragment)) {
                QCOMPARE(r.level, level);
                QCOMPARE(r.start, start);
                // The span covers exactly one tag: start is on its opening bracket and end is one
                // past the closing one, hence the minus one below.
                QCOMPARE(page.at(r.start), '<');
                QCOMPARE(page.at(r.end - 1), '>');
            }
        }
    }

    void localFilesResolveAgainstTheFolder_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("link");
        QTest::addColumn<QString>("file");
        QTest::newRow("relative") << QByteArray("a/b.html") << QStringLiteral("/site/a/b.html");
        // From /site one step up is the root, so the result is /up.png, with the dots already
        // resolved.
        QTest::newRow("up a folder") << QByteArray("../up.png") << QStringLiteral("/up.png");
        QTest::newRow("file URL") << QByteArray("file:///tmp/x.html") << QStringLiteral("/tmp/x.html");
        QTest::newRow("web") << QByteArray("https://e.org/a.html") << QString();
        QTest::newRow("javascript") << QByteArray("javascript:go()") << QString();
        // A colon marks a scheme only when no slash comes before it, so this stays a relative
        // path.
        QTest::newRow("colon after a slash is a file") << QByteArray("a/b:c.html") << QStringLiteral("/site/a/b:c.html");
        // An empty result means the link names no local file. A link of only a fragment or a query
        // points back into the page itself.
        QTest::newRow("fragment only") << QByteArray("#x") << QString();
        QTest::newRow("query only") << QByteArray("?q=1") << QString();
        // clang-format on
    }

    void localFilesResolveAgainstTheFolder()
    {
        QFETCH(QByteArray, link);
        QFETCH(QString, file);
        // Nothing creates /site, so the expected paths come from the text of the link and the
        // folder alone, not from what is on disk.
        QCOMPARE(localFileOfLink(link, QStringLiteral("/site")), file);
    }

    // The library's findings land on the bytes they are about, and read in
    // the program's words.
    void libraryFindingsAreSpannedAndExplained_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("windows1252");
        // The exact bytes the finding must cover. Comparing bytes rather than an offset keeps the
        // rows readable when the text before the tag changes.
        QTest::addColumn<QByteArray>("spanned");
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<CheckLevel>("level");

        // A complete head keeps the rows to the one mistake each of them makes in the body.
        const QByteArray head = "<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n";
        // The tab is one byte and one column here, however wide it might be shown, and the span
        // must still begin at the tag after it.
        QTest::newRow("unclosed after a tab") << head + "\t<div>open\r\n</body></html>" << false
                                              << QByteArray("<div>") << QStringLiteral("<DIV> is never closed")
                                              << CheckLevel::Error;
        QTest::newRow("after UTF-8 text and lone CR")
            << head + "<p>\xc3\xa9t\xc3\xa9\r<p>\xe2\x82\xac x <div>open</body></html>" << false
            << QByteArray("<div>") << QStringLiteral("never closed") << CheckLevel::Error;
        // Here each accented letter is a single byte that would be broken UTF-8, so the encoding
        // flag has to reach the code that turns columns into offsets.
        QTest::newRow("after Windows-1252 text") << head + "<p>\xe9t\xe9 \xe9 <span>x</body></html>" << true
                                                 << QByteArray("<span>") << QStringLiteral("<SPAN> is still open")
                                                 << CheckLevel::Error;
        QTest::newRow("an end tag closing nothing")
            << head + "<p>x</p></em></body></html>" << false << QByteArray("</em>")
            << QStringLiteral("Browsers drop this </EM>") << CheckLevel::Error;
        QTest::newRow("unknown attribute")
            << head + "<p wibble=\"1\">x</p></body></html>" << false << QByteArray("<p wibble=\"1\">")
            << QStringLiteral("WIBBLE is no attribute of <P>") << CheckLevel::Warning;
        // clang-format on
    }

    void libraryFindingsAreSpannedAndExplained()
    {
        QFETCH(QByteArray, page);
        QFETCH(bool, windows1252);
        QFETCH(QByteArray, spanned);
        QFETCH(QString, fragment);
        QFETCH(CheckLevel, level);
        const CheckReport report = checkPage({page, windows1252, QString()});
        // Stays null when no message matches. If several do, the last one is kept, so a fragment
        // should fit a single finding.
        const CheckResult* found = nullptr;
        for (const CheckResult& r : report.results) {
            if (r.message.contains(fragment))
                found = &r;
        }
        // Stops the test before the pointer is used, and names the fragment that was not found.
        QVERIFY2(found, qPrintable(fragment));
        QCOMPARE(page.mid(found->start, found->end - found->start), spanned);
        QCOMPARE(found->level, level);
        // Line and column are worked out again from the start offset, with the same encoding, so
        // the three ways of giving the place cannot drift apart.
        const TextPlaces places(page, windows1252);
        QCOMPARE(found->line, places.lineOf(found->start));
        QCOMPARE(found->column, places.columnOf(found->start));
    }

    // End tags HTML lets a page leave out, as the program's own lists and
    // tables do, are no finding.
    void optionalEndTagsAreNoFinding()
    {
        const QByteArray page =
            "<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n"
            "<UL>\r\n     <LI> one\r\n     <LI> two\r\n</UL>\r\n<P>a<P>b\r\n"
            "<TABLE><TR><TD>c<TD>d</TABLE>\r\n</body></html>";
        const CheckReport report = checkPage({page, false, QString()});
        // The page must give no results at all. Failing on the first one with its own message says
        // more than comparing the size with zero.
        for (const CheckResult& r : report.results)
            QVERIFY2(false, qPrintable(r.message));
    }

    // Where ours explain a place, the library's message about it is left out.
    void oursReplaceTheLibrarysAtTheSamePlace()
    {
        const QByteArray page =
            "<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n"
            "<center>c</center><img src=\"x.png\"></body></html>\n";
        const CheckReport report = checkPage({page, false, QString()});
        // Two findings in all means the library adds nothing of its own about the same CENTER and
        // IMG tags. They come in page order, which the indexes below rely on.
        QCOMPARE(report.results.size(), size_t(2));
        QVERIFY(report.results[0].message.contains(QLatin1String("CSS text-align")));
        QVERIFY(report.results[1].message.contains(QLatin1String("no ALT text")));
        QCOMPARE(report.results[1].line, 3);
        // The centred text before the image takes 8 + 1 + 9 = 18 characters, which puts the image
        // at column 19 when columns count from 1.
        QCOMPARE(report.results[1].column, 19);
    }

    void linesAndColumns_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::newRow("CR LF is one end") << QByteArray("ab\r\ncd") << qint64(5) << 2 << 2;
        QTest::newRow("lone CR and lone LF") << QByteArray("a\rb\nc") << qint64(4) << 3 << 1;
        // The two characters take 2 + 3 = 5 bytes, so the bracket at offset 5 is the third
        // character.
        QTest::newRow("UTF-8 counts characters") << QByteArray("\xc3\xa9\xe2\x82\xac<") << qint64(5) << 1 << 3;
        QTest::newRow("a tab counts one") << QByteArray("\t\t<") << qint64(2) << 1 << 3;
    }

    void linesAndColumns()
    {
        QFETCH(QByteArray, text);
        QFETCH(qint64, offset);
        QFETCH(int, line);
        QFETCH(int, column);
        const TextPlaces places(text, false);
        QCOMPARE(places.lineOf(offset), line);
        QCOMPARE(places.columnOf(offset), column);
    }

    // Every row of the obsolete tables reads as guidance, and the lookups
    // ignore letter case.
    void obsoleteTables()
    {
        for (const ObsoleteElement& e : obsoleteElements()) {
            // Comparing addresses proves that the lookup gives the table's own row. A second row
            // with the same name would fail here, as the lookup could return only one of them.
            QCOMPARE(findObsoleteElement(QByteArray(e.name).toLower()), &e);
            QVERIFY(obsoleteGuidance(e.replacement).startsWith(QLatin1String("Obsolete in HTML today: ")));
        }
        QCOMPARE(obsoleteGuidance(findObsoleteElement("font")->replacement),
                 QStringLiteral("Obsolete in HTML today: use CSS font-family and color."));
        // An attribute is obsolete only together with certain elements, so the lookup needs both
        // names: the same attribute is found on a table cell and not on a DIV.
        QVERIFY(findObsoleteAttribute("td", "nowrap"));
        QVERIFY(!findObsoleteAttribute("div", "nowrap"));
    }

    // The help's table of obsolete markup gives every row of the program's, with its replacement.
    void helpTableMatchesTheProgramsTable()
    {
        // The help page is read from the resources built into the test, so the build has to
        // include them.
        QFile file(QStringLiteral(":/help/obsolete-elements.html"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        QStringList missing;
        for (const ObsoleteElement& e : obsoleteElements()) {
            // The row must appear in the help character for character, spacing included. The
            // advice is shown there without its "use " and with special characters escaped, so a
            // changed table row needs the same change in the help.
            const QString row = QStringLiteral("<tr><td>&lt;%1&gt;</td><td>%2</td></tr>")
                                    .arg(QString::fromLatin1(e.name), replacementAdvice(e.replacement)
                                                                          .remove(QStringLiteral("use "))
                                                                          .toHtmlEscaped());
            if (!html.contains(row))
                missing << row;
        }
        for (const ObsoleteAttribute& a : obsoleteAttributes()) {
            const QString row =
                QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                    .arg(QString::fromLatin1(a.name),
                         QString::fromLatin1(a.elements).split(QLatin1Char(' ')).join(QStringLiteral(", ")),
                         replacementAdvice(a.replacement).remove(QStringLiteral("use ")).toHtmlEscaped());
            if (!html.contains(row))
                missing << row;
        }
        // All absent rows are gathered first and printed together, ready to be pasted into the
        // help, instead of stopping at the first.
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }

    // The menu rows that write obsolete markup name what replaces it; the
    // rest say nothing.
    void menuRowsNameTheReplacement_data()
    {
        // clang-format off
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("guidance");
        // The sentence opening shared by every row that expects guidance; rows for current markup
        // expect an empty string instead.
        const QString o = QStringLiteral("Obsolete in HTML today: ");
        QTest::newRow("element") << "mnuCenter" << o + "use CSS text-align: center, or margin: auto for a block.";
        QTest::newRow("element through its dialog") << "mnuIEFont" << o + "use CSS font-family and color.";
        QTest::newRow("list dialog") << "DirectoryList" << o + "use UL.";
        QTest::newRow("dropped element") << "NEXTID" << o + "leave it out (IDs need no counter).";
        // BR itself is current, so the advice has to come from the attribute the row writes and
        // names that attribute first.
        QTest::newRow("attribute in a current tag") << "mnuClearLeftBR" << o + "instead of CLEAR, use CSS clear.";
        QTest::newRow("attribute on its own")
            << "mnuAlignAttrib1_5" << o + "instead of ALIGN, use CSS text-align, or float for an image.";
        QTest::newRow("the anchor dialog's destination") << "Anchor" << o + "instead of NAME, use ID.";
        // No advice is given when the attribute is still current on some element, since the row
        // alone does not tell where it will be used.
        QTest::newRow("attribute current on some elements") << "mnuBorderAttrib" << "";
        QTest::newRow("current element") << "Bold" << "";
        QTest::newRow("current element, a dialog") << "Hypertext" << "";
        // clang-format on
    }

    void menuRowsNameTheReplacement()
    {
        QFETCH(QString, row);
        QFETCH(QString, guidance);
        const TagMenuRow* found = findTagMenuRow(row);
        // An unknown row name gives null. Stopping here keeps a misspelt or renamed row from being
        // dereferenced below.
        QVERIFY(found);
        QCOMPARE(obsoleteGuidanceOf(*found), guidance);
    }

private:
    // Shared by all rows of the own checks, which only read from it. The folder and its files are
    // removed when the test object is destroyed.
    QTemporaryDir folder_;
};

// These tests need no widgets, so a plain core application is enough and they can run without a
// display.
QTEST_GUILESS_MAIN(PageCheckTest)
#include "tst_pagecheck.moc"
