// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomBytes.h"
#include "makers/ListReader.h"

#include <QRandomGenerator>
#include <QTest>

using namespace orr::toolbox;

namespace {

// Checks that list markup can be read back into values. The two overloads of shown turn a reader's
// result into one line of text, so a row can state what it expects as a plain string. The
// table-driven tests feed fixed markup to the readers and to the position lookup. The last test
// goes the other way round: it draws random lists, has the builder functions write them in the
// order first, next, last, and requires the readers to return the same values.
QString shown(const std::optional<ListElement>& list)
{
    // No list and a list without items are different results: the first shows as "none", the
    // second as "OL -1 1 []".
    if (!list)
        return QStringLiteral("none");
    // Indexed by the number behind the kind, so the order must follow ListKind, and a fifth kind
    // would read past the end unless it is added here.
    const char* kinds[] = {"OL", "UL", "DIR", "MENU"};
    return QString::fromLatin1(kinds[int(list->kind)]) + ' ' + QString::number(list->typeOption) + ' ' +
           list->startText + " [" + list->items.join(" | ") + ']';
}

QString shown(const std::optional<std::vector<DescriptiveEntry>>& list)
{
    if (!list)
        return QStringLiteral("none");
    QStringList entries;
    for (const DescriptiveEntry& entry : *list)
        entries << entry.topic + ": " + entry.text;
    return '[' + entries.join(" | ") + ']';
}

// Item text as typed into the multi-line box: words and markup, line breaks
// inside, but no blank at its ends, which the layout around it swallows.
QString randomItem(QRandomGenerator& random)
{
    // None of these is a real list tag: an LI, DT or DD would start a new entry when read back.
    // The escaped "&lt;LI" must stay plain text.
    static const QStringList pieces = {"a",    "Z",      "9",      " ",  "\r\n", "<B>",
                                       "</B>", "&amp;",  "\u00e9", "\"", "'",    "<A HREF=\"x\">",
                                       "</A>", "&lt;LI", "<BR>"};
    QString text = orr::test::randomPieces(random, pieces, 1 + random.bounded(6));
    // The letters at both ends keep a blank or line break drawn first or last inside the item, so
    // " " becomes "x y" and trimming cannot change it.
    return u'x' + text + u'y';
}

}  // namespace

class ListReaderTest : public QObject {
    Q_OBJECT
private slots:
    void readsMarkup_data()
    {
        // clang-format off
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("descriptive");
        // TYPE=i is option 3, counted from 0 through A, a, I, i and 1. The blank after each LI and
        // the line break before the next tag are not part of the item.
        QTest::newRow("numbered as written")
            << "<OL TYPE=i START=3>\r\n     <LI> one\r\n     <LI> two\r\n     <LI> three\r\n</OL>"
            << "OL 3 3 [one | two | three]" << "none";
        QTest::newRow("bulleted, last item box left empty")
            << "<UL TYPE=square>\r\n     <LI> Apples\r\n</UL>" << "UL 2 1 [Apples]" << "none";
        QTest::newRow("directory") << "<DIR>\r\n     <LI> bin\r\n     <LI> etc\r\n</DIR>" << "DIR -1 1 [bin | etc]"
                                   << "none";
        QTest::newRow("menu") << "<MENU>\r\n     <LI> Open\r\n</MENU>" << "MENU -1 1 [Open]" << "none";
        QTest::newRow("by hand: closed items, other case, extras")
            << "<ol class=steps type=\"A\">\n  <li>Mix</li>\n  <li value=5>Bake <b>well</b></li>\n</ol>"
            << "OL 0 1 [Mix | Bake <b>well</b>]" << "none";
        QTest::newRow("numbered type in the other case is no option")
            << "<OL TYPE=I><LI>x</OL>" << "OL 2 1 [x]" << "none";
        QTest::newRow("unknown bullet") << "<ul type=Disc><li>x<li>y</ul>" << "UL 0 1 [x | y]" << "none";
        // The inner LI tags must not split the outer list: it has two items, and the first keeps
        // the whole inner list.
        QTest::newRow("nested list stays in its item")
            << "<UL>\r\n     <LI> fruit\r\n<UL><LI>apple<LI>pear</UL>\r\n     <LI> bread\r\n</UL>"
            << "UL -1 1 [fruit\r\n<UL><LI>apple<LI>pear</UL> | bread]" << "none";
        QTest::newRow("comment holding an item") << "<MENU><!-- <LI> old --><LI> new</MENU>"
                                                 << "MENU -1 1 [new]" << "none";
        QTest::newRow("descriptive as written")
            << "<DL>\r\n     <DT> HTML\r\n          <DD> Markup\r\n     <DT> CSS\r\n          <DD> Style\r\n</DL>"
            << "none" << "[HTML: Markup | CSS: Style]";
        // The second DD finds no topic left to pair with, so it becomes an entry of its own with
        // an empty topic.
        QTest::newRow("descriptive by hand, a topic without text")
            << "<dl compact><dt>Term</dt><dd>Meaning</dd><dt>Lone</dt><dd>Second</dd><dd>Third</dd></dl>" << "none"
            << "[Term: Meaning | Lone: Second | : Third]";
        QTest::newRow("descriptive without end tags, mixed case")
            << "<Dl>\n<DT>Term<dd>Meaning\n<dt>Next\n<DD>Its text</dL>" << "none"
            << "[Term: Meaning | Next: Its text]";
        QTest::newRow("descriptive with attributes on its entries")
            << "<dl><dt class=t id=\"a\">Term</dt>\n\n  <dd style='x'>Meaning</DD>\n</dl>" << "none"
            << "[Term: Meaning]";
        QTest::newRow("descriptive laid out on lines by hand")
            << "<dl>\n  <dt>\n    Term\n  </dt>\n  <dd>\n    Meaning\n  </dd>\n</dl>" << "none"
            << "[Term: Meaning]";
        QTest::newRow("descriptive nested in a text stays in it")
            << "<dl><dt>A<dd>see<dl><dt>B<dd>b</dl><dt>C<dd>c</dl>" << "none"
            << "[A: see<dl><dt>B<dd>b</dl> | C: c]";
        QTest::newRow("descriptive without entries") << "<DL></DL>" << "none" << "[]";
        QTest::newRow("empty list") << "<OL></OL>" << "OL -1 1 []" << "none";
        // The text has to be one single list; a second one behind the first makes both readers
        // refuse it.
        QTest::newRow("two lists") << "<OL><LI>a</OL><OL><LI>b</OL>" << "none" << "none";
        QTest::newRow("unclosed") << "<UL><LI>a" << "none" << "none";
        QTest::newRow("not a list") << "<P>a</P>" << "none" << "none";
        // clang-format on
    }
    void readsMarkup()
    {
        QFETCH(QString, element);
        QFETCH(QString, list);
        QFETCH(QString, descriptive);
        QCOMPARE(shown(readList(element)), list);
        QCOMPARE(shown(readDescriptiveList(element)), descriptive);
    }

    // The entry a position in the list belongs to; `at` is the text the
    // position starts, its first occurrence.
    void findsTheEntryAt_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<QByteArray>("at");
        QTest::addColumn<int>("entry");
        // Three entries: 0 is A with a, 1 is "lone" without a topic, 2 is B with everything up to
        // the outer end tag. The inner list adds none. The mixed case lets the search tell the
        // outer "</DL>" from the inner "</dl>".
        const QByteArray hand("<dl><dt>A<dd>a<dd>lone<DT class=x>B</dt><dl><dt>N<dd>n</dl><dd>b</DL>");
        QTest::newRow("its start tag") << hand << QByteArray("<dl>") << 0;
        QTest::newRow("a text's tag") << hand << QByteArray("<dd>a") << 0;
        QTest::newRow("a text without its topic") << hand << QByteArray("<dd>lone") << 1;
        QTest::newRow("a topic with attributes, upper case") << hand << QByteArray("class") << 2;
        QTest::newRow("a topic's end tag") << hand << QByteArray("</dt>") << 2;
        QTest::newRow("a nested list's entry is its text's") << hand << QByteArray("<dd>n") << 2;
        QTest::newRow("a nested list's end tag") << hand << QByteArray("</dl>") << 2;
        // A position behind the entries goes to entry 0, not to the nearest one.
        QTest::newRow("its end tag: the first") << hand << QByteArray("</DL>") << 0;
        QTest::newRow("no entries") << QByteArray("<DL></DL>") << QByteArray("</DL>") << 0;
        // clang-format on
    }
    void findsTheEntryAt()
    {
        QFETCH(QByteArray, element);
        QFETCH(QByteArray, at);
        QFETCH(int, entry);
        QCOMPARE(int(descriptiveEntryAt(element, element.indexOf(at))), entry);
    }

    // The list as the dialogs write it, one button press at a time.
    void readsBackWhatWasBuilt()
    {
        // The fixed seed draws the same lists in every run, so a failure can be repeated.
        QRandomGenerator random(20270107);
        for (int round = 0; round < 300; ++round) {
            ListElement list;
            list.kind = static_cast<ListKind>(random.bounded(4));
            QString startTag;
            if (list.kind == ListKind::Numbered) {
                // The upper bound is exclusive: -1 for no type, then 0 to 4.
                list.typeOption = random.bounded(-1, 5);
                list.startText = QString::number(random.bounded(1, 30));
                startTag = numberedStart(list.typeOption, list.startText).tag;
            } else if (list.kind == ListKind::Bulleted) {
                list.typeOption = random.bounded(-1, 3);
                startTag = bulletedStart(list.typeOption);
            } else {
                startTag = plainStart(list.kind);
            }
            for (int k = 1 + random.bounded(4); k > 0; --k)
                list.items << randomItem(random);
            QString text = firstListItem(list.kind, startTag, list.items[0]).text;
            for (qsizetype k = 1; k + 1 < list.items.size(); ++k)
                text += nextListItem(list.kind, list.items[k]).text;
            // With one item the list is closed by an empty last item, which writes the end tag and
            // a line break; chopped(2) removes that break. After a real last item there is none to
            // remove.
            if (list.items.size() > 1)
                text += lastListItem(list.kind, list.items.last());
            else
                text += lastListItem(list.kind, QString()).chopped(2);
            // firstListItem writes a line break before the start tag; mid(2) drops it.
            QCOMPARE(shown(readList(text.mid(2))), shown(std::optional(list)));

            std::vector<DescriptiveEntry> entries;
            for (int k = 1 + random.bounded(4); k > 0; --k)
                entries.push_back({randomItem(random), randomItem(random)});
            QString dl = firstDescriptiveEntry(entries[0].topic, entries[0].text).text;
            for (std::size_t k = 1; k + 1 < entries.size(); ++k)
                dl += nextDescriptiveEntry(entries[k].topic, entries[k].text).text;
            dl += entries.size() > 1 ? lastDescriptiveEntry(entries.back().topic, entries.back().text)
                                     : lastDescriptiveEntry(QString(), QString());
            // Both forms of the last entry end in a line break, so here two characters go at each
            // end.
            QCOMPARE(shown(readDescriptiveList(dl.mid(2).chopped(2))), shown(std::optional(entries)));
            // Written back whole, as an entry edited on the page is.
            QCOMPARE(shown(readDescriptiveList(descriptiveList(entries))), shown(std::optional(entries)));
        }
    }
};

QTEST_APPLESS_MAIN(ListReaderTest)
#include "tst_listreader.moc"
