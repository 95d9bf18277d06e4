// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "shell/AppTools.h"
#include "shell/FileCommands.h"

using namespace orr;
using namespace orr::test;

// Runs the HTMLStrip command in a whole program with a fake platform, and checks the file written,
// the dialogs asked for and the windows left open. Answers for the file dialog and the message box
// are queued on the platform before the command is triggered, and its recorded requests and
// messages are read afterwards.
class TestStripperCommand : public QObject {
    Q_OBJECT
private slots:
    void stripsToTheChosenFileAndOffersIt_data()
    {
        QTest::addColumn<ui::Answer>("answer");
        QTest::newRow("view it") << ui::Answer::Yes;
        QTest::newRow("do not view") << ui::Answer::No;
    }
    void stripsToTheChosenFileAndOffersIt()
    {
        QFETCH(ui::Answer, answer);
        TestProgram p;
        p.start();
        // Tags, entities, a line break, a non-ASCII letter and an image in one line, so the
        // expected file shows each kind of replacement.
        p.text()->setAllBytes("<B>bold</B> &lt;x&gt;<BR>&ntilde;<IMG SRC=a>");
        p.platform.fileAnswers.push_back(p.path("plain.txt"));
        p.platform.answers.push_back(answer);
        trigger(*p.active(), "HTMLStrip");
        const ui::FileDialogRequest& request = p.platform.fileRequests.at(0);
        QCOMPARE(request.title, QStringLiteral("Save Stripped File As..."));
        QCOMPARE(request.filterIndex, 2);
        QCOMPARE(request.kind, ui::FileDialogRequest::Kind::Save);
        QCOMPARE(readFile(p.path("plain.txt")), QByteArray("bold <x>\r\n\xc3\xb1 [IMAGE] \r\n"));
        QCOMPARE(p.platform.messages.size(), 1);
        const FakePlatform::Message& m = p.platform.messages[0];
        QCOMPARE(m.text, QStringLiteral("Current Active Document has been stripped of its HTML code.  Would you "
                                        "like to view the stripped file?"));
        QCOMPARE(m.title, QStringLiteral("HTML Stripper"));
        QCOMPARE(m.buttons, ui::Buttons::YesNo);
        QCOMPARE(m.icon, ui::Icon::None);
        // Answering Yes adds a window for the stripped file, and that window becomes the active
        // one.
        QCOMPARE(p.main().documentWindows().size(), answer == ui::Answer::Yes ? 2 : 1);
        if (answer == ui::Answer::Yes)
            QCOMPARE(p.active()->caption(), p.path("plain.txt"));
        // The source document is fetched by its index because the active window may now be the new
        // one. Its text must be unchanged.
        QCOMPARE(p.app().documents().window(1)->text()->allBytes(),
                 QByteArray("<B>bold</B> &lt;x&gt;<BR>&ntilde;<IMG SRC=a>"));
    }

    void windows1252DocumentGetsItsOwnTilde()
    {
        TestProgram p;
        p.start();
        // The lone byte E9 is not valid UTF-8. It must come out as it went in, and the tilde
        // letter beside it must be the single byte F1.
        writeFile(p.path("old.htm"), "Espa&ntilde;a \xe9");
        QVERIFY(shell::OpenDocumentFile(shell::documentTools(p.app()), p.path("old.htm")));
        p.platform.fileAnswers.push_back(p.path("plain.txt"));
        trigger(*p.active(), "HTMLStrip");
        QCOMPARE(readFile(p.path("plain.txt")), QByteArray("Espa\xf1"
                                                           "a \xe9\r\n"));
    }

    void cancelledOrUnwritableDoesNothing()
    {
        TestProgram p;
        p.start();
        // No file answer is queued for this first run, which plays the cancelled dialog.
        trigger(*p.active(), "HTMLStrip");
        p.platform.fileAnswers.push_back(p.path("no/such/dir/plain.txt"));
        trigger(*p.active(), "HTMLStrip");
        // Checked after both runs, so neither the cancelled nor the failed one may offer a file to
        // view.
        QVERIFY(p.platform.messages.isEmpty());
        QVERIFY(!QFile::exists(p.path("no/such/dir/plain.txt")));
    }
};

QTEST_MAIN(TestStripperCommand)
#include "tst_strippercommand.moc"
