// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomBytes.h"
#include "tags/LinkReader.h"

#include <QRandomGenerator>
#include <QTest>

using namespace orr::tags;

namespace {

// Checks that the link readers turn markup into dialog fields and that builder output reads back
// unchanged. Both tests flatten an optional result into one string through the shown overloads, so
// a single QCOMPARE covers all the fields, and a rejected element appears as "none". The table
// test runs one element through readTextLink, readAnchor and readMailto in turn, so a row also
// states which readers must refuse it. The round-trip test draws random fields, builds a tag and
// reads it again, comparing the flattened forms.
QString shown(const std::optional<TextLinkFields>& f)
{
    return f ? f->linkText + '|' + f->url : QStringLiteral("none");
}

QString shown(const std::optional<AnchorFields>& f)
{
    if (!f)
        return QStringLiteral("none");
    // A mode other than Source or Destination shows as "-", so it cannot pass for either of the
    // expected words.
    const QString mode = f->mode == AnchorMode::Source        ? "source"
                         : f->mode == AnchorMode::Destination ? "name"
                                                              : "-";
    return mode + (f->graphic ? "+image" : "") + '|' + f->source + '|' + f->target;
}

QString shown(const std::optional<MailtoFields>& f)
{
    return f ? f->email + '|' + f->leadText : QStringLiteral("none");
}

// Field text the builders write back as read: pieces of text and markup
// with no double quote (values are written as typed, inside double quotes).
QString randomText(QRandomGenerator& random, int atLeast)
{
    // There is no lone "<" and no A or ADDRESS tag here, so random text cannot open or close the
    // element it is placed in.
    static const QStringList pieces = {"a",      "b",      " ",     "Z", "#", "/",   ":",    ".",    "=", "\t",
                                       "\u00e9", "\u2192", "&amp;", ";", "'", "<B>", "</B>", "<BR>", ">"};
    // bounded(8) gives 0 to 7, so with atLeast 1 the count passed on runs from 1 to 8.
    QString text = orr::test::randomPieces(random, pieces, atLeast + random.bounded(8));
    return text;
}

}  // namespace

class LinkReaderTest : public QObject {
    Q_OBJECT
private slots:
    void readsMarkup_data()
    {
        // clang-format off
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QString>("mailto");
        QTest::newRow("text link as written") << "<A HREF=\"http://a.org/\">Home</A>" << "Home|http://a.org/"
                                              << "source|Home|http://a.org/" << "none";
        QTest::newRow("by hand, any case, extras")
            << "<a class=nav href='x.htm#top'>To <b>top</b></a>" << "To <b>top</b>|x.htm#top"
            << "source|To <b>top</b>|x.htm#top" << "none";
        // A named anchor has no link target, so readTextLink refuses it, and its source stays
        // empty between the two bars.
        QTest::newRow("named anchor") << "<A NAME=\"part2\"></A>" << "none" << "name||part2" << "none";
        QTest::newRow("linked image") << "<A HREF=\"big.htm\"><IMG SRC=\"small.gif\"></A>"
                                      << "<IMG SRC=\"small.gif\">|big.htm" << "source+image|small.gif|big.htm"
                                      << "none";
        // The image flag is set only when the image is the whole content. With a caption after it,
        // the markup comes back as plain source text.
        QTest::newRow("image with more than the dialog shows")
            << "<A HREF=\"big.htm\"><IMG SRC=\"small.gif\"> caption</A>"
            << "<IMG SRC=\"small.gif\"> caption|big.htm" << "source|<IMG SRC=\"small.gif\"> caption|big.htm"
            << "none";
        // The lead text loses the blank before the link, and the address comes back without its
        // mailto: prefix.
        QTest::newRow("address as written")
            << "<ADDRESS>You can email me at <A HREF=\"mailto:me@a.org\">me@a.org</A></ADDRESS>" << "none"
            << "none" << "me@a.org|You can email me at";
        QTest::newRow("address, other link text")
            << "<ADDRESS>Mail <A HREF=\"mailto:me@a.org\">me</A></ADDRESS>" << "none" << "none" << "none";
        // The input must be one element from start to end, so a second link after the first makes
        // each reader refuse it.
        QTest::newRow("two links") << "<A HREF=\"a\">a</A><A HREF=\"b\">b</A>" << "none" << "none" << "none";
        QTest::newRow("unclosed") << "<A HREF=\"a\">a" << "none" << "none" << "none";
        QTest::newRow("not a link") << "<B>a</B>" << "none" << "none" << "none";
        QTest::newRow("no target") << "<A>a</A>" << "none" << "none" << "none";
        // clang-format on
    }
    void readsMarkup()
    {
        QFETCH(QString, element);
        QFETCH(QString, link);
        QFETCH(QString, anchor);
        QFETCH(QString, mailto);
        QCOMPARE(shown(readTextLink(element)), link);
        QCOMPARE(shown(readAnchor(element)), anchor);
        QCOMPARE(shown(readMailto(element)), mailto);
    }

    // What each builder writes reads back as the fields it was written from.
    void readsBackWhatWasBuilt()
    {
        // The fixed seed repeats the same sequence on each run, so a failing round can be
        // reproduced. Adding or reordering draws changes all later rounds.
        QRandomGenerator random(20270102);
        for (int round = 0; round < 300; ++round) {
            const TextLinkFields link{randomText(random, 1), randomText(random, 1)};
            const BuildResult builtLink = buildTextLink(link);
            // A refused build is skipped here, while the anchor below must be accepted in each
            // round.
            if (builtLink.ok())
                QCOMPARE(shown(readTextLink(builtLink.text)), shown(std::optional(link)));

            AnchorFields anchor;
            anchor.mode = random.bounded(2) ? AnchorMode::Source : AnchorMode::Destination;
            anchor.graphic = anchor.mode == AnchorMode::Source && random.bounded(2);
            // A destination anchor reads back with an empty source, as in "name||part2", so it is
            // built with one to keep the two sides equal.
            anchor.source = anchor.mode == AnchorMode::Source ? randomText(random, 1) : QString();
            anchor.target = randomText(random, 1);
            const BuildResult builtAnchor = buildAnchor(anchor);
            QVERIFY(builtAnchor.ok());
            QCOMPARE(shown(readAnchor(builtAnchor.text)), shown(std::optional(anchor)));

            // Without brackets the address is plain text; "<B>" shrinks to "B" and a lone ">" to
            // nothing, which is why the result is tested with ok() before reading.
            const MailtoFields mail{randomText(random, 1).remove('<').remove('>'), randomText(random, 1)};
            const BuildResult builtMail = buildMailto(mail);
            if (builtMail.ok())
                QCOMPARE(shown(readMailto(builtMail.text)), shown(std::optional(mail)));
        }
    }
};

QTEST_APPLESS_MAIN(LinkReaderTest)
#include "tst_linkreader.moc"
