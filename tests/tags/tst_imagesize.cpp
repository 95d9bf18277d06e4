// SPDX-License-Identifier: GPL-3.0-or-later
// An image's width and height from its file: where the file is looked for,
// and the image dialog and the table maker filling in the size.
#include "DialogFixture.h"
#include "DialogTestHelpers.h"
#include "tags/ImageDialogs.h"
#include "tags/ImageSize.h"
#include "makers/TableSizeDialog.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace orr;
using test::child;
using test::click;

// The tests share one temporary folder, filled once and only read afterwards, so they do not
// depend on each other's order. The candidate list is tested as a plain function. The dialog tests
// queue a script first and then open the dialog, and the script works the fields, compares them
// and closes the dialog again.
class TestImageSize : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other tests and skips them if it fails, so they can rely
    // on the files being there.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // The folder has to exist before the next line, because saving an image does not create
        // folders.
        QVERIFY(QDir(dir_.path()).mkdir("img"));
        // Only the dimensions matter, so the pixels are left unset. Width and height differ within
        // each image and between the two, so swapped values or the wrong file would show up.
        QVERIFY(QImage(7, 5, QImage::Format_RGB32).save(dir_.filePath("img/pic.png")));
        QVERIFY(QImage(3, 2, QImage::Format_RGB32).save(dir_.filePath("beside.png")));
        // This file exists but holds no image, which separates "cannot be read" from "was not
        // found". It is closed, and its content written out, when the function ends.
        QFile broken(dir_.filePath("broken.png"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not an image at all");
    }

    void candidates_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("folder");
        // The full path of a file chosen by browsing, or empty when the name was typed.
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QStringList>("expected");
        // Shows the complete order: the chosen file, the page's folder with the image directory,
        // the page's folder alone, then the image folder. The test creates none of these paths, so
        // the list says where to look and not what exists.
        QTest::newRow("the file just chosen first")
            << "a.gif"
            << "img/"
            << "/site"
            << "/elsewhere/a.gif"
            << QStringList{"/elsewhere/a.gif", "/site/img/a.gif", "/site/a.gif", "/pics/a.gif"};
        // The chosen path counts only while its file name matches the field, so b.gif drops out
        // for a.gif. With an empty directory the two places under the page's folder are the same,
        // and /site/a.gif is listed once.
        QTest::newRow("a chosen file of another name is not it")
            << "a.gif"
            << ""
            << "/site"
            << "/elsewhere/b.gif" << QStringList{"/site/a.gif", "/pics/a.gif"};
        // Paths come back cleaned: /site/sub with ../shared/a.gif becomes /site/shared/a.gif, and
        // /pics with the same name becomes /shared/a.gif.
        QTest::newRow("a name with its folder, from the page's folder")
            << "../shared/a.gif"
            << ""
            << "/site/sub"
            << "" << QStringList{"/site/shared/a.gif", "/shared/a.gif"};
        // An absolute name is not combined with the directory, the page's folder or the image
        // folder.
        QTest::newRow("absolute name alone") << "/abs/a.gif"
                                             << "img/"
                                             << "/site"
                                             << "" << QStringList{"/abs/a.gif"};
        // Without a page folder the directory "img/" has nothing to stand on. It is not tried
        // under the image folder either, so /pics/img/a.gif is not listed.
        QTest::newRow("unsaved page: the image folder") << "a.gif"
                                                        << "img/"
                                                        << ""
                                                        << "" << QStringList{"/pics/a.gif"};
        // A name made of blanks counts as no name. Otherwise the folders themselves would become
        // candidates.
        QTest::newRow("no name, nothing") << "  "
                                          << ""
                                          << "/site"
                                          << "" << QStringList{};
    }
    void candidates()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, directory);
        QFETCH(QString, folder);
        QFETCH(QString, picked);
        QFETCH(QStringList, expected);
        // The image folder is the same in all rows, so it is given here and not as a column.
        QCOMPARE(tags::imageFileCandidates({fileName, directory, folder, picked, QStringLiteral("/pics")}),
                 expected);
    }

    // The dialog's Width and Height: filled when empty, reset by the button,
    // left with a note for a missing or unreadable file.
    void imageDialog_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("widthBefore");
        QTest::addColumn<bool>("button");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("note");
        QTest::newRow("typed, under the page's folder") << "pic.png"
                                                        << "img/"
                                                        << "" << false << "7"
                                                        << "5"
                                                        << "";
        QTest::newRow("typed, beside the page") << "beside.png"
                                                << ""
                                                << "" << false << "3"
                                                << "2"
                                                << "";
        // One filled field is enough to leave both alone. The width stays 40 and the height stays
        // empty, so a typed width is never paired with a height from the file.
        QTest::newRow("typed, a size already there stays") << "pic.png"
                                                           << "img/"
                                                           << "40" << false << "40"
                                                           << ""
                                                           << "";
        // The button replaces what was typed, 40 becoming 7, and fills in the missing height.
        QTest::newRow("the button resets it") << "pic.png"
                                              << "img/"
                                              << "40" << true << "7"
                                              << "5"
                                              << "";
        QTest::newRow("missing") << "gone.png"
                                 << ""
                                 << "" << true << ""
                                 << ""
                                 << "No image gone.png was found.";
        // A failed read changes nothing but the note: the 9 typed before is still there.
        QTest::newRow("unreadable") << "broken.png"
                                    << ""
                                    << "9" << true << "9"
                                    << ""
                                    << "The size of broken.png cannot be read.";
    }
    void imageDialog()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, directory);
        QFETCH(QString, widthBefore);
        QFETCH(bool, button);
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, note);
        test::DialogFixture f;
        tags::DialogContext context = f.context();
        // Relative names are resolved against this folder, so it has to point to the temporary
        // files before the dialog opens.
        context.documentFolder = dir_.path();
        f.script([&](QDialog& d) {
            // Directory and width go in before the file name, because finishing the file name
            // starts the lookup, which depends on both.
            child<QLineEdit>(d, "Text6")->setText(directory);
            child<QLineEdit>(d, "Text1")->setText(widthBefore);
            auto* file = child<QLineEdit>(d, "GraphText");
            file->setText(fileName);
            // Setting the text from code does not emit this signal, so it is sent by hand to stand
            // for the user leaving the field.
            emit file->editingFinished();
            if (button)
                click(d, "SizeFromFile");
            QCOMPARE(child<QLineEdit>(d, "Text1")->text(), width);
            QCOMPARE(child<QLineEdit>(d, "Text2")->text(), height);
            QCOMPARE(child<QLabel>(d, "ImageSizeNote")->text(), note);
            click(d, "CANCELBUT");
        });
        tags::showDialog<tags::ImageDialog>(context);
        // An empty queue proves that the script ran. Without this check, a dialog that never
        // opened would pass with none of the comparisons made.
        QVERIFY(f.platform.modalScripts.empty());
    }

    // Chosen through "Browse...", the file itself is read, wherever it is.
    void browsedImage()
    {
        test::DialogFixture f;
        // This is the answer to the file question that the Browse button will ask, so it must be
        // queued before the click.
        f.platform.fileAnswers.push_back(dir_.filePath("img/pic.png"));
        f.script([&](QDialog& d) {
            click(d, "Command3");
            // The field gets the bare file name without its folder, while the size still comes
            // from the full path that was chosen.
            QCOMPARE(child<QLineEdit>(d, "GraphText")->text(), QStringLiteral("pic.png"));
            QCOMPARE(child<QLineEdit>(d, "Text1")->text(), QStringLiteral("7"));
            QCOMPARE(child<QLineEdit>(d, "Text2")->text(), QStringLiteral("5"));
            click(d, "CANCELBUT");
        });
        tags::showDialog<tags::ImageDialog>(f.context());
    }

    // The table maker's image button writes the size into the cell's tag.
    void tableMakerImage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("note");
        QTest::newRow("readable") << "img/pic.png"
                                  << "<IMG SRC=\"pic.png\" WIDTH=7 HEIGHT=5>"
                                  << "";
        // An unreadable file still gives a usable tag. Only WIDTH and HEIGHT are left out, and the
        // note says why.
        QTest::newRow("unreadable") << "broken.png"
                                    << "<IMG SRC=\"broken.png\">"
                                    << "The size of broken.png cannot be read.";
    }
    void tableMakerImage()
    {
        QFETCH(QString, file);
        QFETCH(QString, content);
        QFETCH(QString, note);
        test::DialogFixture f;
        f.platform.fileAnswers.push_back(dir_.filePath(file));
        // Two dialogs open one after the other, and each takes the next script in the queue. This
        // first one asks for the table's size. Confirming it leads to the second, so the order of
        // the two calls matters.
        f.script([](QDialog& d) {
            test::fill(d, "Text9", "1");
            test::fill(d, "Text10", "1");
            click(d, "OKButton");
        });
        f.script([&](QDialog& d) {
            // Uses up the queued file answer and puts the finished tag into the cell's field.
            click(d, "Command4");
            QCOMPARE(child<QLineEdit>(d, "Text7")->text(), content);
            QCOMPARE(child<QLabel>(d, "ImageSizeNote")->text(), note);
            click(d, "Command2");
        });
        toolbox::showTableSize(f.context());
        // Both scripts must have been used, which shows that the second dialog did open after the
        // first.
        QVERIFY(f.platform.modalScripts.empty());
    }

private:
    // Lives as long as the test object, so the paths stay valid through all tests. The folder is
    // deleted with its content when the object goes.
    QTemporaryDir dir_;
};

QTEST_MAIN(TestImageSize)
#include "tst_imagesize.moc"
