// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/LinkBuilder.h"

#include <QTest>

using namespace orr::tags;

// Qt Test keeps column values by their meta type, which lets AnchorMode be used as a column. The
// macro must stand outside any namespace, hence the fully qualified name.
Q_DECLARE_METATYPE(orr::tags::AnchorMode)

namespace {

// The inserted text, or the refusal as "!message|focus".
QString outcome(const BuildResult& result)
{
    // The failure is only looked at when the result is not ok. A refusal that names no field ends
    // in a bare "|", so a missing focus field is compared too.
    if (result.ok())
        return result.text;
    return QLatin1Char('!') + result.failure->message + QLatin1Char('|') + result.failure->focusField;
}

// These three refusals name no field to focus, as the closing bar shows. The texts are compared to
// the letter: the first ends with a full stop and the other two do not.
const QString kNoText = QStringLiteral("!Please enter text to be linked in the box below.|");
const QString kNoSite = QStringLiteral("!Please enter Web site to be linked in the appropriate box|");
const QString kNoAnchor = QStringLiteral("!Please enter Anchor text to be linked in the appropriate box|");

}  // namespace

// Each builder has a table of inputs and one test that passes them on and compares the outcome
// string. Inserted text and refusals share one expected column, so the rows also fix which refusal
// wins when several inputs are missing.
class LinkBuilderTest : public QObject {
    Q_OBJECT
private slots:
    void textLink_data()
    {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expected");
        QTest::newRow("link") << "Home" << "http://a.org/" << "<A HREF=\"http://a.org/\">Home</A>";
        // Only an empty text is refused. Blanks are neither trimmed nor treated as missing.
        QTest::newRow("blanks are text") << "  " << "x.html" << "<A HREF=\"x.html\">  </A>";
        // Text and address go into the markup exactly as given. The quote and the angle brackets
        // are not turned into references.
        QTest::newRow("quote kept") << "a<b>" << "x\"y" << "<A HREF=\"x\"y\">a<b></A>";
        // Both values are missing here, and the text is reported first.
        QTest::newRow("no text first") << "" << "" << kNoText;
        QTest::newRow("empty url") << "Home" << "" << kNoSite;
        QTest::newRow("prefill counts as empty") << "Home" << "http://" << kNoSite;
        // clang-format on
    }
    void textLink()
    {
        QFETCH(QString, text);
        QFETCH(QString, url);
        QFETCH(QString, expected);
        QCOMPARE(outcome(buildTextLink({text, url})), expected);
    }

    void anchor_data()
    {
        // clang-format off
        QTest::addColumn<AnchorMode>("mode");
        QTest::addColumn<bool>("graphic");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("expected");
        // Without a mode the refusal is the one for a missing anchor text, whatever the other
        // values are.
        QTest::newRow("no mode") << AnchorMode::None << false << "" << "" << kNoAnchor;
        QTest::newRow("source text") << AnchorMode::Source << false << "See" << "b.html#x"
                                     << "<A HREF=\"b.html#x\">See</A>";
        // The graphic flag turns the source from link text into the SRC of an image inside the
        // link.
        QTest::newRow("source graphic") << AnchorMode::Source << true << "pic.gif" << "#x"
                                        << "<A HREF=\"#x\"><IMG SRC=\"pic.gif\"></A>";
        // The message is the same as in kNoText, but this refusal names the Source field, so the
        // constant cannot be used.
        QTest::newRow("source empty focuses it")
            << AnchorMode::Source << false << "" << "#x"
            << "!Please enter text to be linked in the box below.|Source";
        // With both values missing the source is reported, so it is checked before the target.
        QTest::newRow("source before target") << AnchorMode::Source << true << "" << ""
                                              << "!Please enter text to be linked in the box below.|Source";
        QTest::newRow("source target empty") << AnchorMode::Source << false << "See" << "" << kNoAnchor;
        // A destination needs no source. The target becomes the NAME of an anchor with nothing
        // inside.
        QTest::newRow("destination") << AnchorMode::Destination << false << "" << "part2"
                                     << "<A NAME=\"part2\"></A>";
        // The flag changes nothing for a destination, and the blank in the name is kept.
        QTest::newRow("destination ignores graphic") << AnchorMode::Destination << true << "" << "a b"
                                                     << "<A NAME=\"a b\"></A>";
        QTest::newRow("destination empty") << AnchorMode::Destination << false << "" << "" << kNoAnchor;
        // clang-format on
    }
    void anchor()
    {
        QFETCH(AnchorMode, mode);
        QFETCH(bool, graphic);
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, expected);
        // The values are matched by position, so they must follow the order of the members: mode,
        // graphic, source, target.
        QCOMPARE(outcome(buildAnchor({mode, graphic, source, target})), expected);
    }

    void mailto_data()
    {
        // clang-format off
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("lead");
        QTest::addColumn<QString>("expected");
        QTest::newRow("address") << "me@a.org" << "You can email me at"
                                 << "<ADDRESS>You can email me at <A HREF=\"mailto:me@a.org\">me@a.org</A></ADDRESS>";
        // The builder puts one blank of its own between lead and link, so a lead of one blank
        // gives two in the result.
        QTest::newRow("blank lead") << "x" << " " << "<ADDRESS>  <A HREF=\"mailto:x\">x</A></ADDRESS>";
        // With both values missing the lead is reported first. The next row fills it in to reach
        // the refusal for the address.
        QTest::newRow("lead first") << "" << ""
                                    << "!Please enter Text to link to your Email Address in the box below.|";
        QTest::newRow("no address") << "" << "Write" << "!Please enter Email Address in the box below.|";
        // clang-format on
    }
    void mailto()
    {
        QFETCH(QString, email);
        QFETCH(QString, lead);
        QFETCH(QString, expected);
        QCOMPARE(outcome(buildMailto({email, lead})), expected);
    }
};

QTEST_APPLESS_MAIN(LinkBuilderTest)
#include "tst_linkbuilder.moc"
