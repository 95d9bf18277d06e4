// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/ImageBuilder.h"

#include <QTest>

using namespace orr::tags;

namespace {

// Checks the builders that turn the image and video dialogs' fields into tag text or a refusal.
// Most tests are a table plus a slot that calls one builder and compares strings. This function
// flattens a BuildResult so that one comparison covers both outcomes: success is the text itself,
// a refusal is "!message|focusField". Image rows go through imageFields(), while alignment, video
// and map arrive as finished attribute text, because the builder takes them that way.
QString outcome(const BuildResult& result)
{
    if (result.ok())
        return result.text;
    return QLatin1Char('!') + result.failure->message + QLatin1Char('|') + result.failure->focusField;
}

// Fields from "name=value" pairs separated by ";" (a row reads like the dialog).
ImageFields imageFields(const QString& assignments)
{
    // A field the row does not name keeps its default. A name missing from the chain below ends
    // the run through qFatal, so a typing slip in a row cannot pass as an unset field.
    ImageFields f;
    // Empty parts are skipped, so a trailing ";" does no harm, but a value can never contain ";".
    for (const QString& pair : assignments.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = pair.section(QLatin1Char('='), 0, 0);
        // Everything after the first "=" belongs to the value: "link=a?b=c" gives "a?b=c". A bare
        // word such as "fig" has an empty value.
        const QString value = pair.section(QLatin1Char('='), 1);
        if (name == u"fig")
            f.figure = true;
        else if (name == u"file")
            f.fileName = value;
        else if (name == u"alt")
            f.alt = value;
        else if (name == u"dir")
            f.directory = value;
        else if (name == u"w")
            f.width = value;
        else if (name == u"h")
            f.height = value;
        else if (name == u"border")
            f.border = value;
        else if (name == u"v")
            f.vspace = value;
        else if (name == u"hs")
            f.hspace = value;
        else if (name == u"link") {
            // Naming the link at all switches it on, so "link=" stands for a checked box with no
            // target typed, which is not the same as leaving the link out.
            f.link = true;
            f.linkTarget = value;
        } else
            qFatal("unknown field %s", qPrintable(name));
    }
    return f;
}

// Nothing follows the "|" because this refusal names no field to focus.
const QString kNoFile = QStringLiteral("!Please enter text to be linked in the box below.|");

}  // namespace

// Qt Test runs each slot once per row of the slot with the same name plus "_data". Columns are
// fetched by name and type, so a column renamed or retyped in one must change in the other too.
class ImageBuilderTest : public QObject {
    Q_OBJECT
private slots:
    void imageTag_data()
    {
        // clang-format off
        QTest::addColumn<QString>("fields");
        // These three columns hold ready attribute text with its leading blank, not the user's
        // choices.
        QTest::addColumn<QString>("align");
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("expected");
        QTest::newRow("file only") << "file=a.gif" << "" << "" << "" << "<IMG SRC=\"a.gif\">";
        QTest::newRow("figure, no closing tag") << "fig;file=a.gif" << "" << "" << "" << "<FIG SRC=\"a.gif\">";
        QTest::newRow("case kept") << "file=Photo.JPG" << "" << "" << "" << "<IMG SRC=\"Photo.JPG\">";
        // This row and the next two spell one folder in three ways and expect the same path: a
        // backslash turns into a slash, a missing separator is added and an existing one is not
        // doubled.
        QTest::newRow("backslash dir") << "file=a.gif;dir=images\\" << "" << "" << "" << "<IMG SRC=\"images/a.gif\">";
        QTest::newRow("plain dir") << "file=a.gif;dir=images" << "" << "" << "" << "<IMG SRC=\"images/a.gif\">";
        QTest::newRow("slash dir") << "file=a.gif;dir=images/" << "" << "" << "" << "<IMG SRC=\"images/a.gif\">";
        // With every attribute set, this row fixes their order: DYNSRC directly after SRC, ALIGN
        // between ALT and WIDTH, the map last. The quotes inside the alternative text are written
        // as typed, without escaping.
        QTest::newRow("attribute order")
            << "file=a.gif;alt=A \"cat\";w=10;h=20;border=0;v=3;hs=4;dir=i" << " ALIGN=Top" << " DYNSRC=\"v.avi\""
            << " USEMAP=\"#m\""
            << "<IMG SRC=\"i/a.gif\" DYNSRC=\"v.avi\" ALT=\"A \"cat\"\" ALIGN=Top WIDTH=10 HEIGHT=20 BORDER=0 VSPACE=3"
               " HSPACE=4 USEMAP=\"#m\">";
        // Sizes are neither trimmed nor checked as numbers, so the blank in " 1x" ends up after
        // the equals sign.
        QTest::newRow("sizes as typed") << "file=a.gif;w= 1x" << "" << "" << "" << "<IMG SRC=\"a.gif\" WIDTH= 1x>";
        // The link wraps the finished tag, and the map attribute stays on IMG rather than moving
        // to the anchor.
        QTest::newRow("linked") << "file=a.gif;link=big.gif" << "" << "" << " ISMAP"
                                << "<A HREF=\"big.gif\"><IMG SRC=\"a.gif\" ISMAP></A>";
        // A usable link target does not make up for a missing file name.
        QTest::newRow("no file") << "link=x" << "" << "" << "" << kNoFile;
        // Only an empty name is refused; a single blank counts as a name.
        QTest::newRow("blank file accepted") << "file= " << "" << "" << "" << "<IMG SRC=\" \">";
        QTest::newRow("link left at prefill")
            << "file=a.gif;link=http://" << "" << "" << ""
            << "!Please enter URL or the filename of an External image or Sound to be linked in the appropriate "
               "box|XimageLink";
        QTest::newRow("link empty") << "file=a.gif;link=" << "" << "" << ""
                                    << "!Please enter URL or the filename of an External image or Sound to be "
                                       "linked in the appropriate box|XimageLink";
        // clang-format on
    }
    void imageTag()
    {
        QFETCH(QString, fields);
        QFETCH(QString, align);
        QFETCH(QString, video);
        QFETCH(QString, map);
        QFETCH(QString, expected);
        ImageFields image = imageFields(fields);
        // The row syntax has no names for these three, so they are set after parsing.
        image.align = align;
        image.video = video;
        image.map = map;
        QCOMPARE(outcome(buildImageTag(image)), expected);
    }

    void imageAttributes_data()
    {
        // clang-format off
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("expected");
        // Without a file name the text starts with a blank, ready to follow what already stands in
        // a tag.
        QTest::newRow("no file: leading blanks") << "alt=x;w=5;hs=2" << " ALT=\"x\" ALIGN=Left WIDTH=5 HSPACE=2 ISMAP";
        // With a file name the text starts at SRC with no blank before it. The folder is left out,
        // and a link still at its prefill causes no refusal here, unlike in buildImageTag().
        QTest::newRow("file: no prefix, no video, no link")
            << "file=a.gif;dir=img;link=http://;border=1" << "SRC=\"a.gif\" ALIGN=Left BORDER=1 ISMAP";
        // clang-format on
    }
    void imageAttributes()
    {
        QFETCH(QString, fields);
        QFETCH(QString, expected);
        ImageFields image = imageFields(fields);
        image.align = QStringLiteral(" ALIGN=Left");
        // Set for both rows although neither expects DYNSRC, which is how the tests show that this
        // builder leaves the video out.
        image.video = QStringLiteral(" DYNSRC=\"v.avi\"");
        image.map = QStringLiteral(" ISMAP");
        QCOMPARE(outcome(buildImageAttributes(image)), expected);
    }

    void mapAttribute_data()
    {
        // clang-format off
        QTest::addColumn<bool>("ismap");
        QTest::addColumn<bool>("usemap");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // The map name alone writes nothing; one of the two choices has to be on.
        QTest::newRow("neither") << false << false << "m" << "";
        QTest::newRow("ismap") << true << false << "m" << " ISMAP";
        // The "#" is part of what the user types, and the builder does not add one.
        QTest::newRow("usemap as typed") << false << true << "#nav" << " USEMAP=\"#nav\"";
        QTest::newRow("usemap empty name") << false << true << "" << " USEMAP=\"\"";
        // clang-format on
    }
    void mapAttribute()
    {
        QFETCH(bool, ismap);
        QFETCH(bool, usemap);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(imageMapAttribute(ismap, usemap, name), expected);
    }

    void alignment_data()
    {
        // clang-format off
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<bool>("redBox");
        QTest::addColumn<int>("newBox");
        QTest::addColumn<int>("textTop");
        QTest::addColumn<QString>("description");
        using B = AlignPreview::NewBox;
        // "None" is a real list entry that writes no attribute, not even an empty ALIGN.
        QTest::newRow("None") << "None" << "" << false << int(B::None) << -1 << "";
        QTest::newRow("Top") << "Top" << " ALIGN=Top" << true << int(B::AfterText) << 675
                             << "Aligns the top of the image with the top of the tallest item (image, text, etc.) "
                                "in the line.";
        // The list entry and the written value differ here: "(Default)" is dropped from the
        // attribute.
        QTest::newRow("Bottom") << "Bottom(Default)" << " ALIGN=Bottom" << true << int(B::AfterText) << -1
                                << "Aligns the bottom of the image with the baseline of the text.";
        QTest::newRow("Baseline") << "Baseline" << " ALIGN=Baseline" << true << int(B::AfterText) << -1
                                  << "Aligns the bottom of the image with the baseline of the text.";
        QTest::newRow("Texttop") << "Texttop" << " ALIGN=Texttop" << true << int(B::AfterText) << 675
                                 << "Aligns the top of the image with the top of the tallest text in the line.";
        // Left and Right put the new box at an edge instead of after the text, and go without the
        // red box.
        QTest::newRow("Left") << "Left" << " ALIGN=Left" << false << int(B::LeftEdge) << 575
                              << "Aligns image to the left margin and wraps multiple lines of text next to (to the "
                                 "right of) the image.";
        QTest::newRow("Right") << "Right" << " ALIGN=Right" << false << int(B::RightEdge) << 575
                               << "Aligns image to the right margin and wraps multiple lines of text next to (to "
                                  "the left of) the image.";
        // clang-format on
    }
    void alignment()
    {
        QFETCH(QString, entry);
        QFETCH(QString, attribute);
        QFETCH(bool, redBox);
        QFETCH(int, newBox);
        QFETCH(int, textTop);
        QFETCH(QString, description);
        // Ties the row to the list the user picks from, so an entry renamed there fails here.
        QVERIFY(imageAlignEntries().contains(entry));
        QCOMPARE(imageAlignAttribute(entry), attribute);
        const AlignPreview preview = alignPreview(entry);
        QCOMPARE(preview.redBox, redBox);
        // The enum travels through the table as an int, which spares it a metatype declaration.
        QCOMPARE(int(preview.newBox), newBox);
        QCOMPARE(preview.textTopTwips, textTop);
        QCOMPARE(preview.description, description);
        // Only the two wrapping alignments use the longer sample, so the expected text follows
        // from the entry and needs no column.
        QCOMPARE(preview.sampleText, entry == u"Left" || entry == u"Right"
                                         ? QStringLiteral("This is neighboring text and more text.")
                                         : QStringLiteral("This is neighboring text."));
    }

    void video_data()
    {
        // clang-format off
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("directory");
        QTest::addColumn<bool>("controls");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("loop");
        QTest::addColumn<QString>("expected");
        QTest::newRow("file only") << "clip.avi" << "" << false << "" << "" << " DYNSRC=\"clip.avi\"";
        // The list entries are written without quotes even where they contain blanks.
        QTest::newRow("controls, start, loop in that order")
            << "Clip.AVI" << "v\\" << true << "FileOpen and MouseOver" << "Infinite Loop"
            << " DYNSRC=\"v/Clip.AVI\" CONTROLS START=FileOpen and MouseOver LOOP=Infinite Loop";
        // Folder, controls and loop count for nothing without a clip name.
        QTest::newRow("no file") << "" << "v" << true << "" << "3" << "!Please enter filename of Video clip.|Text1";
        // clang-format on
    }
    void video()
    {
        QFETCH(QString, file);
        QFETCH(QString, directory);
        QFETCH(bool, controls);
        QFETCH(QString, start);
        QFETCH(QString, loop);
        QFETCH(QString, expected);
        // The values are matched by position, so their order must follow the struct's. An empty
        // column means no choice was made: the attribute helper is then not called and the field
        // stays empty.
        const VideoFields clip{file, directory, videoControlsAttribute(controls),
                               start.isEmpty() ? QString() : videoStartAttribute(start),
                               loop.isEmpty() ? QString() : videoLoopAttribute(loop)};
        QCOMPARE(outcome(buildVideoAttributes(clip)), expected);
    }

    void videoLists()
    {
        QCOMPARE(videoLoopEntries().size(), 11);
        QCOMPARE(videoLoopEntries().constFirst(), QStringLiteral("1"));
        QCOMPARE(videoLoopEntries().constLast(), QStringLiteral("Infinite Loop"));
        QCOMPARE(videoStartEntries(), (QStringList{"FileOpen", "MouseOver", "FileOpen and MouseOver"}));
    }
};

// The builders need no application object, so none is created.
QTEST_APPLESS_MAIN(ImageBuilderTest)
#include "tst_imagebuilder.moc"
