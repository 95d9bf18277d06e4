// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomBytes.h"
#include "tags/AttributeText.h"
#include "tags/ImageReader.h"

#include <QRandomGenerator>
#include <QTest>

using namespace orr::tags;

namespace {

// An absent video gives "-", while a present one with five empty fields gives "||||", so the two
// cases stay apart in a comparison.
QString shown(const std::optional<VideoFields>& v)
{
    return v ? QStringList{v->directory, v->fileName, v->controls, v->start, v->loop}.join('|')
             : QStringLiteral("-");
}

// Flattens a read result into one line, so that a single string comparison covers it and a failure
// prints every part at once. Twelve parts are joined by bars and the video part follows, written
// by the other overload. A refused read is just "none". The attribute texts in fields.map and
// fields.video are not part of the line.
QString shown(const std::optional<ImageElement>& read)
{
    if (!read)
        return QStringLiteral("none");
    const ImageFields& f = read->fields;
    // The server-side flag is looked at first, so an element with both flags set also shows as
    // "ismap". A map name appears only behind "usemap".
    const QString map = read->ismap ? QStringLiteral("ismap") : read->usemap ? "usemap " + read->mapName : "-";
    return QStringList{f.figure ? "FIG" : "IMG",
                       f.directory,
                       f.fileName,
                       f.alt,
                       f.align,
                       f.width,
                       f.height,
                       f.border,
                       f.vspace,
                       f.hspace,
                       map,
                       f.link ? "link " + f.linkTarget : "-"}
               .join('|') +
           " video " + shown(read->video);
}

// Values the builder writes unquoted and quoted alike: no quote, angle
// bracket or blank.
QString randomValue(QRandomGenerator& random, int atLeast)
{
    // The count passed on is atLeast plus 0 to 5. Callers that need a value which is not empty
    // pass 1.
    static const QStringList pieces = {"a", "F", "0", "9", ",", "#", "%", ".", "\u00e9", "&amp;", "=", "-"};
    QString text = orr::test::randomPieces(random, pieces, atLeast + random.bounded(6));
    return text;
}

QString randomQuoted(QRandomGenerator& random, int atLeast)
{
    // Adds what only a quoted value can hold: a blank or a slash, in about half of the values that
    // are not empty. The position runs from 0 to size - 1, so the extra character may come first
    // but is never appended. It can also split a piece, turning "&amp;" into "& amp;".
    QString text = randomValue(random, atLeast);
    // The empty test comes first because an empty text would leave no range to draw a position
    // from.
    if (!text.isEmpty() && random.bounded(2))
        text.insert(random.bounded(int(text.size())), random.bounded(2) ? " " : "/");
    return text;
}

QString pick(QRandomGenerator& random, const QStringList& entries)
{
    // The list must not be empty, since the index is drawn from 0 to size - 1.
    return entries[random.bounded(int(entries.size()))];
}

}  // namespace

// Checks the reader from two sides: fixed markup with the expected fields spelled out, then random
// fields sent through the builder and back. The rows pin down what is accepted or refused, and the
// round trip ties the reader to whatever the builder writes.
class ImageReaderTest : public QObject {
    Q_OBJECT
private slots:
    void readsMarkup_data()
    {
        // clang-format off
        QTest::addColumn<QString>("element");
        // Expected results use the format of shown(). ALIGN and the video options keep their whole
        // attribute text with its leading blank, while width, height and the spacings are bare
        // values.
        QTest::addColumn<QString>("fields");
        QTest::newRow("image as written")
            << "<IMG SRC=\"images/logo.gif\" ALT=\"Our logo\" ALIGN=Bottom WIDTH=80 HEIGHT=40 BORDER=0 VSPACE=2 "
               "HSPACE=3 ISMAP>"
            << "IMG|images/|logo.gif|Our logo| ALIGN=Bottom|80|40|0|2|3|ismap|- video -";
        QTest::newRow("client-side map") << "<IMG SRC=\"map.gif\" USEMAP=\"#nav\">"
                                         << "IMG||map.gif||||||||usemap #nav|- video -";
        QTest::newRow("linked figure")
            << "<A HREF=\"big.htm\"><FIG SRC=\"small.gif\" ALIGN=Left></A>"
            << "FIG||small.gif|| ALIGN=Left||||||-|link big.htm video -";
        // An unquoted START value runs on over its blanks up to the next attribute, but of
        // "Infinite Loop" only the first word is kept. The clip's path is split like the image's,
        // into "clips/" and "a.avi".
        QTest::newRow("video clip as written")
            << "<IMG SRC=\"still.gif\" DYNSRC=\"clips/a.avi\" CONTROLS START=FileOpen and MouseOver LOOP=Infinite "
               "Loop ALT=\"A clip\">"
            << "IMG||still.gif|A clip|||||||-|- video clips/|a.avi| CONTROLS| START=FileOpen and MouseOver| "
               "LOOP=Infinite";
        // Covers lower case names, single quotes, unquoted values and a closing slash. The class
        // attributes are passed over, double quotes inside the single-quoted ALT survive, the
        // address is split after its last slash, and "50%" stays text instead of becoming a
        // number.
        QTest::newRow("by hand, any case, extras")
            << "<a href='x.htm' class=pic><img class=\"round\" src=http://a.org/p/q.png alt='a \"b\"' "
               "width=\"50%\"/></a>"
            << "IMG|http://a.org/p/|q.png|a \"b\"||50%|||||-|link x.htm video -";
        QTest::newRow("both map kinds: the server-side one counts")
            << "<img usemap=#m ismap src=a.gif>" << "IMG||a.gif||||||||ismap|- video -";
        // With nothing after the last slash there would be no file name, so the whole source
        // becomes the file name and the directory stays empty.
        QTest::newRow("source naming a folder") << "<IMG SRC=\"pictures/\">" << "IMG||pictures/||||||||-|- video -";
        // From here on the reader refuses the text as a whole. It takes exactly one image, alone
        // or in a link with a target, and does not return a partial result when there is more or
        // less than that.
        QTest::newRow("link around more than the image") << "<A HREF=\"a\"><IMG SRC=\"b\"> text</A>" << "none";
        QTest::newRow("link without a target") << "<A NAME=\"a\"><IMG SRC=\"b\"></A>" << "none";
        QTest::newRow("image without a source") << "<IMG ALT=\"x\">" << "none";
        QTest::newRow("two images") << "<IMG SRC=\"a\"><IMG SRC=\"b\">" << "none";
        QTest::newRow("not an image") << "<EMBED SRC=\"a\">" << "none";
        // clang-format on
    }
    void readsMarkup()
    {
        QFETCH(QString, element);
        QFETCH(QString, fields);
        QCOMPARE(shown(readImage(element)), fields);
    }

    void readsBackWhatWasBuilt()
    {
        // The fixed seed repeats the same rounds on each run, so a failing round can be
        // reproduced.
        QRandomGenerator random(20270105);
        for (int round = 0; round < 400; ++round) {
            ImageElement image;
            ImageFields& f = image.fields;
            f.figure = random.bounded(2);
            // Half the directories are empty. The others end in no slash, a forward slash or a
            // backslash, so the builder has to bring different endings into one form.
            f.directory = random.bounded(2) ? QString() : randomValue(random, 1) + pick(random, {"", "/", "\\"});
            // At least one piece is asked for, because an image without a source is refused by the
            // reader.
            f.fileName = randomValue(random, 1);
            f.alt = randomQuoted(random, 0);
            for (QString* value : {&f.width, &f.height, &f.border, &f.vspace, &f.hspace})
                *value = randomValue(random, 0);
            // The field holds the finished attribute text, not the entry picked from the list.
            f.align = imageAlignAttribute(pick(random, imageAlignEntries()));
            // The two map kinds are kept apart, since the reader reports only the server-side one
            // when both are written. One round in three has ISMAP, and half of the others, again a
            // third, have USEMAP.
            image.ismap = random.bounded(3) == 0;
            image.usemap = !image.ismap && random.bounded(2);
            image.mapName = image.usemap ? randomQuoted(random, 0) : QString();
            // The builder is given the fields alone, so the flags and the name kept on the element
            // must also be put into f.map. Otherwise the expected element would name a map that
            // the markup lacks.
            f.map = imageMapAttribute(image.ismap, image.usemap, image.mapName);
            f.link = random.bounded(2);
            f.linkTarget = f.link ? randomQuoted(random, 1) : QString();
            if (random.bounded(2)) {
                VideoFields video;
                video.fileName = randomValue(random, 1);
                // A video directory always ends in a forward slash here, because the expected
                // value below is adjusted for the image's directory only.
                video.directory = random.bounded(2) ? QString() : randomValue(random, 1) + u'/';
                video.controls = videoControlsAttribute(random.bounded(2));
                video.start = random.bounded(2) ? videoStartAttribute(pick(random, videoStartEntries())) : QString();
                // Only the first word of the entry is used, as the reader returns no more than
                // that: "Infinite Loop" becomes "Infinite".
                video.loop = random.bounded(2)
                                 ? videoLoopAttribute(pick(random, videoLoopEntries()).section(' ', 0, 0))
                                 : QString();
                // The clip is stored twice: as text for the builder and as separate fields for the
                // comparison. Both must come from the same values.
                f.video = buildVideoAttributes(video).text;
                image.video = video;
            }
            const BuildResult built = buildImageTag(f);
            QVERIFY(built.ok());
            // The folder comes back as the builder wrote it.
            ImageElement expected = image;
            expected.fields.directory = normaliseDirectoryPrefix(f.directory);
            // This comparison has to stay ahead of the next one. It ends the test when nothing was
            // read, so the result can then be dereferenced.
            QCOMPARE(shown(readImage(built.text)), shown(std::optional(expected)));
            // Building again from the read fields must give the same text. This also covers
            // fields.map and fields.video, which shown() leaves out.
            QCOMPARE(buildImageTag(readImage(built.text)->fields).text, built.text);
        }
    }
};

QTEST_APPLESS_MAIN(ImageReaderTest)
#include "tst_imagereader.moc"
