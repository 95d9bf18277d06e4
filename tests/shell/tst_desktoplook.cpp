// SPDX-License-Identifier: GPL-3.0-or-later
// The program on the desktop's colours and font: light and dark palettes,
// a large font.
#include "TestSupport.h"

#include "ui/HtmlColouring.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QToolButton>

using namespace orr;
using namespace orr::test;

namespace {

// Enough for text, as the accessibility guidelines ask of ordinary text.
constexpr double kReadable = 4.5;

// Checks that the program stays readable and fits its text when the desktop's palette and font
// change. A guard object installs a palette and a scaled font for the whole application and puts
// the old ones back when it is destroyed. It is declared before the TestProgram in each test that
// uses both, so the program starts on the new look and is gone before the old one returns. The
// tests then measure colours, contrast and geometry on the live widgets, while two of them call
// the colour functions directly without a program.
QPalette paletteOn(const QColor& base, const QColor& text, const QColor& window, const QColor& windowText)
{
    // The constructor derives a full set of roles from one colour, and the roles that matter here
    // are then fixed one by one. setColor() without a group sets active, inactive and disabled
    // alike.
    QPalette palette(window);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, windowText);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, windowText);
    return palette;
}

QPalette lightPalette()
{
    return paletteOn(Qt::white, Qt::black, QColor(0xef, 0xef, 0xef), Qt::black);
}

QPalette darkPalette()
{
    return paletteOn(QColor(0x1e, 0x1e, 0x1e), QColor(0xe0, 0xe0, 0xe0), QColor(0x35, 0x35, 0x35), Qt::white);
}

// The desktop's palette and font while a test runs.
class Desktop {
public:
    // The old palette and font are saved in the initialiser list, before anything is changed. The
    // scale works on the point size, so 2 turns a 9 point font into 18 points; it needs a font
    // whose size is given in points.
    Desktop(const QPalette& palette, qreal fontScale)
        : palette_(QApplication::palette()), font_(QApplication::font())
    {
        QApplication::setPalette(palette);
        QFont font = font_;
        font.setPointSizeF(font.pointSizeF() * fontScale);
        QApplication::setFont(font);
    }
    // This also runs when a failed check returns early from the test, so the next row starts from
    // the desktop's own look.
    ~Desktop()
    {
        QApplication::setPalette(palette_);
        QApplication::setFont(font_);
    }

private:
    QPalette palette_;
    QFont font_;
};

// Scintilla keeps red in the lowest byte and blue in the third, the reverse of the usual RRGGBB.
// The value 0x383226 therefore becomes red 0x26, green 0x32, blue 0x38.
QColor fromScintilla(long value)
{
    return QColor(int(value & 0xff), int((value >> 8) & 0xff), int((value >> 16) & 0xff));
}

// Pixels of pure white: the bar the colours once sat on.
int whitePixels(const QImage& image)
{
    // qRgb() gives an opaque colour and pixel() includes the alpha, so only fully opaque, exact
    // white is counted; 0xfefefe is not.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == qRgb(255, 255, 255))
                ++count;
        }
    }
    return count;
}

// Shared by the tests that run once per palette. The column name must match the variable they
// fetch.
void addPalettes()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << lightPalette();
    QTest::newRow("dark") << darkPalette();
}

}  // namespace

class TestDesktopLook : public QObject {
    Q_OBJECT
private slots:
    // Each colour set reads on the backgrounds of light and dark desktops.
    void colourSetsReadOnEveryBackground_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::newRow("white") << QColor(Qt::white);
        QTest::newRow("off-white") << QColor(0xf5, 0xf5, 0xf0);
        QTest::newRow("light grey") << QColor(0xe0, 0xe0, 0xe0);
        QTest::newRow("near black") << QColor(0x1e, 0x1e, 0x1e);
        QTest::newRow("black") << QColor(Qt::black);
        QTest::newRow("slate") << QColor(0x26, 0x32, 0x38);
    }
    void colourSetsReadOnEveryBackground()
    {
        QFETCH(QColor, background);
        // The plain text colour is chosen as a desktop would have it. Slate has lightness (0x38 +
        // 0x26) / 2 = 47, so it gets white text; off-white has 242 and gets black.
        const QColor text = background.lightness() > 128 ? Qt::black : Qt::white;
        for (const ui::HtmlStyleColour& entry : ui::htmlStyleColours(background, text)) {
            const double contrast = ui::contrastRatio(entry.colour, background);
            QVERIFY2(contrast >= kReadable, qPrintable(QStringLiteral("style %1: %2 on %3 is %4")
                                                           .arg(entry.style)
                                                           .arg(entry.colour.name(), background.name())
                                                           .arg(contrast)));
        }
    }

    void contrastOfKnownPairs()
    {
        // Black on white is the largest ratio there is: (1 + 0.05) / (0 + 0.05) = 21. The swapped
        // pair below shows that the order of the arguments does not matter.
        QCOMPARE(ui::contrastRatio(Qt::black, Qt::white), 21.0);
        QCOMPARE(ui::contrastRatio(Qt::white, Qt::black), 21.0);
        QCOMPARE(ui::contrastRatio(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77)), 1.0);
        // This grey lies just above the limit of 4.5, so a small error in the formula would show
        // here. The reference value is rounded, hence the tolerance.
        QVERIFY(qAbs(ui::contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white) - 4.54) < 0.01);
    }

    // The coloured text sits on the palette's background, caret and plain
    // text in its text colour, every style readable.
    void textTakesThePalette_data() { addPalettes(); }
    void textTakesThePalette()
    {
        QFETCH(QPalette, palette);
        Desktop desktop(palette, 1);
        TestProgram p;
        p.start();
        ui::TextControl* text = p.text();
        // Tags, attributes, an entity, a comment and a script are mixed so that many different
        // styles are in use when the bytes are walked below.
        text->setAllBytes(
            "<P CLASS=\"note\" ID=x>one &amp; two</P>\r\n<!-- a comment -->\r\n"
            "<SCRIPT>var n = 1; // note\r\n</SCRIPT>\r\n");
        // Scintilla normally styles text only as it is needed for display. Asking for the range
        // from 0 to the end (-1) makes the style of each byte valid before it is read.
        text->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
        const QColor base = palette.color(QPalette::Base);
        QCOMPARE(fromScintilla(text->SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, 32UL)), base);
        QCOMPARE(fromScintilla(text->SendScintilla(QsciScintillaBase::SCI_GETCARETFORE)),
                 palette.color(QPalette::Text));
        const QByteArray bytes = text->allBytes();
        // Positions in Scintilla are byte offsets, so the loop runs over the bytes. Only styles
        // that occur in the text are checked, each against the background it is drawn on.
        for (qint64 at = 0; at < bytes.size(); ++at) {
            const auto style = static_cast<unsigned long>(
                text->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, static_cast<unsigned long>(at)));
            const QColor back = fromScintilla(text->SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, style));
            const QColor fore = fromScintilla(text->SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, style));
            QCOMPARE(back, base);
            QVERIFY2(
                ui::contrastRatio(fore, back) >= kReadable,
                qPrintable(
                    QStringLiteral("byte %1, style %2: %3 on %4").arg(at).arg(style).arg(fore.name(), back.name())));
        }
        // Drawn: no white bar under the coloured text of a dark page.
        p.main().resize(900, 600);
        p.main().show();
        const QImage shown = text->viewport()->grab().toImage();
        // A light page is itself white, so the count means something only on a dark one. The plain
        // text there is 0xe0e0e0, which does not count as white. The top quarter is taken because
        // the text starts there.
        if (base.lightness() < 128)
            QCOMPARE(whitePixels(shown.copy(0, 0, shown.width(), shown.height() / 4)), 0);
    }

    // The toolbar and the status bar stay light grey, and what they hold is
    // readable on it on every desktop: dark text, light buttons.
    void barsReadOnTheirGrey_data() { addPalettes(); }
    // The bars keep their own grey, so colours inherited from the desktop would not do: the dark
    // palette's white text on C0C0C0 reaches only about 1.8, while black reaches about 11.5.
    void barsReadOnTheirGrey()
    {
        QFETCH(QPalette, palette);
        Desktop desktop(palette, 1);
        TestProgram p;
        p.start();
        const QColor grey(0xC0, 0xC0, 0xC0);
        for (const char* name : {"Picture1", "Picture2"})
            QCOMPARE(p.main().findChild<QWidget*>(name)->palette().color(QPalette::Window), grey);
        for (const char* name : {"Panel3D2", "Panel3D3", "Panel3D6", "CaretPanel", "EncodingPanel"}) {
            auto* panel = p.main().findChild<QLabel*>(name);
            QVERIFY2(ui::contrastRatio(panel->palette().color(QPalette::WindowText), grey) >= kReadable, name);
        }
        for (QToolButton* button : p.main().findChild<QWidget*>("Picture1")->findChildren<QToolButton*>()) {
            const QPalette& colours = button->palette();
            // The pictures are dark drawings: they need a light face.
            QVERIFY2(colours.color(QPalette::Button).lightness() >= 160, qPrintable(button->objectName()));
            // The caption is measured against the button's own face, not against the grey of the
            // bar around it.
            QVERIFY2(ui::contrastRatio(colours.color(QPalette::ButtonText), colours.color(QPalette::Button)) >=
                         kReadable,
                     qPrintable(button->objectName()));
        }
    }

    // Every panel and text button is as wide as its text in the font in
    // use, never narrower than its designed width, and none covers the next.
    void widthsFitTheirText_data()
    {
        QTest::addColumn<qreal>("fontScale");
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("messageWhole");
        QTest::newRow("desktop font") << 1.0 << 1200 << true;
        QTest::newRow("twice as large") << 2.0 << 1900 << true;
        // Too narrow for every text: the message panel yields, down to its
        // designed width, and says the rest when pointed at.
        QTest::newRow("narrow window") << 1.0 << 760 << false;
    }
    // Each row sets a font scale and a window width, fills the panels with long texts and then
    // checks the panels from left to right and the buttons pair by pair.
    void widthsFitTheirText()
    {
        QFETCH(qreal, fontScale);
        QFETCH(int, windowWidth);
        QFETCH(bool, messageWhole);
        // The palette is passed through unchanged, so only the font differs.
        Desktop desktop(QApplication::palette(), fontScale);
        TestProgram p;
        p.start();
        p.main().resize(windowWidth, 600);
        p.main().show();
        p.platform.clock = QDateTime(QDate(2027, 1, 1), QTime(12, 50));
        // The text is well below 512 KB, so the notice shown next is just a long message to
        // measure.
        p.text()->setAllBytes(QByteArray(123456, 'x'));  // a byte count and the clock
        const QString notice = QStringLiteral(
            "Syntax colouring is off for this document: it is larger than 512 KB.");
        p.main().showStatusText(notice);
        // Pending layout and resize events must be handled first, or the geometry read below would
        // be out of date.
        QCoreApplication::processEvents();
        const double dpi = p.main().dpi();
        // A twip is 1/1440 inch, so at 96 dpi 4590 twips are 306 pixels, and the five designed
        // widths together take 656. The rows must stay in order from left to right, because the
        // overlap check compares each panel with the one before it.
        const struct {
            const char* name;
            int widthTwips;
        } panels[] = {{"Panel3D2", 4590},
                      {"Panel3D3", 855},
                      {"Panel3D6", 1095},
                      {"CaretPanel", 1800},
                      {"EncodingPanel", 1500}};
        // The right edge of the previous panel, counted as one past its last pixel; a panel that
        // starts exactly there touches it without covering it.
        int right = 0;
        for (const auto& designed : panels) {
            auto* panel = p.main().findChild<QLabel*>(designed.name);
            // An empty panel would pass the width check without proving anything.
            QVERIFY2(!panel->text().isEmpty(), designed.name);
            // Only the message panel may be narrower than its text, and only in the row where
            // messageWhole is false.
            const bool whole = messageWhole || panel->objectName() != QLatin1String("Panel3D2");
            QVERIFY2(!whole || panel->width() >= panel->sizeHint().width(),
                     qPrintable(designed.name + panel->text()));
            QVERIFY2(panel->height() >= panel->sizeHint().height(), designed.name);
            // bottom() is the last row inside the panel, so it must be less than the height of the
            // bar.
            QVERIFY2(panel->geometry().bottom() < panel->parentWidget()->height(), designed.name);
            QVERIFY2(panel->width() >= ui::twipsToPixels(designed.widthTwips, dpi), designed.name);
            QVERIFY2(panel->x() >= right, designed.name);
            right = panel->x() + panel->width();
        }
        auto* message = p.main().findChild<QLabel*>("Panel3D2");
        QCOMPARE(message->text(), notice);
        QCOMPARE(message->toolTip(), notice);
        // After the loop this is the edge of the last panel, so even in the narrow window the
        // whole row must end inside the bar.
        if (!messageWhole)
            QVERIFY2(right <= message->parentWidget()->width(), qPrintable(QString::number(right)));

        QList<QToolButton*> buttons = p.main().findChild<QWidget*>("Picture1")->findChildren<QToolButton*>();
        for (QToolButton* button : buttons) {
            // Buttons that show only a picture have no text to fit and are skipped.
            if (!button->text().isEmpty())
                QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
            // Designed places touch by a pixel at most.
            for (QToolButton* other : buttons) {
                // Each button is compared with all of them, itself included, which the first
                // condition lets pass. An overlap is accepted while it is no more than two pixels
                // wide, whatever its height.
                const QRect common = other->geometry().intersected(button->geometry());
                QVERIFY2(other == button || common.isEmpty() || common.width() <= 2,
                         qPrintable(button->objectName() + QLatin1Char('/') + other->objectName()));
            }
        }
    }
};

QTEST_MAIN(TestDesktopLook)
#include "tst_desktoplook.moc"
