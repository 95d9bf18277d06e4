// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "shell/AppTools.h"
#include "shell/FileCommands.h"
#include "ui/PathName.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QToolButton>

#include <cstdio>

using namespace orr;
using namespace orr::test;

// Opens, inserts, saves and closes documents in a running program and compares file bytes,
// captions, modified flags and messages with what is expected. Each test builds a TestProgram of
// its own, calls start(), then acts through a named command or toolbar button, or calls
// OpenDocumentFile and SaveDocument directly. Answers to file dialogs are queued in
// platform.fileAnswers before the command that asks, and the requests and messages it caused are
// read back from the platform afterwards. A dialog with no answer queued counts as cancelled,
// which several tests rely on. The _data methods supply rows, and the test of the same name runs
// afresh for each.
class TestFileCommands : public QObject {
    Q_OBJECT
private slots:
    // Opening and saving gives back the exact bytes plus the CR LF saving adds.
    void byteExactRoundTrip_data()
    {
        // Column names and types must match the QFETCH lines of the test. The utf8 column is the
        // encoding the program should pick from the bytes alone.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("crlf html") << QByteArray("<P>a</P>\r\n<BR>\r\n") << true;
        QTest::newRow("lone LF and lone CR") << QByteArray("a\nb\rc\r\n\n\r") << true;
        // The size is needed because a plain C string would end at the first NUL. Seven bytes are
        // the six written ones plus the literal's own terminator.
        QTest::newRow("NUL bytes") << QByteArray("a\0b\0\0c", 7) << true;
        QTest::newRow("windows-1252") << QByteArray("caf\xe9 \x93quoted\x94 \x80 \xff") << false;
        // \xc3 starts a two-byte character but a space follows it, and \xed\xa0\x80 would be a
        // surrogate, which UTF-8 does not allow.
        QTest::newRow("invalid utf-8") << QByteArray("ok \xc3 broken \xed\xa0\x80") << false;
        // The mark stays part of the text: it is compared, counted and saved like the other bytes.
        QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf<HTML>") << true;
        QTest::newRow("utf-8") << QByteArray("na\xc3\xafve \xe2\x82\xac \xf0\x9f\x98\x80") << true;
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
        // Byte 0x80 follows 0x7f here, a continuation byte with no lead byte, so this cannot be
        // UTF-8.
        QTest::newRow("every byte") << all << false;
        // Files are read a megabyte at a time: a character split between two
        // pieces, and an invalid byte only in the last piece.
        QByteArray split(1 << 20, 'a');
        // Only two bytes are left to replace at position 1048574, so the array grows to 1048578.
        // Two bytes of the character end the first megabyte and two begin the next.
        split.replace(split.size() - 2, 4, "\xf0\x9f\x98\x80");
        QTest::newRow("character across pieces") << split << true;
        QByteArray late(3 << 20, 'b');
        // The first two megabytes are plain ASCII and valid UTF-8, so a choice made before the
        // last byte is read would be wrong.
        late[late.size() - 1] = '\xe9';
        QTest::newRow("windows-1252 byte in the last piece") << late << false;
    }
    void byteExactRoundTrip()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        TestProgram p;
        p.start();
        writeFile(p.path("in.htm"), bytes);
        QVERIFY(shell::OpenDocumentFile(shell::documentTools(p.app()), p.path("in.htm")));
        QCOMPARE(p.text()->allBytes(), bytes);
        // A false row only checks that the encoding is not UTF-8; the byte comparison above shows
        // that nothing was lost.
        QCOMPARE(p.text()->encoding() == ui::TextEncoding::Utf8, utf8);
        // The panel counts bytes, not characters, and is read before saving adds two more.
        QCOMPARE(p.main().findChild<QLabel*>("Panel3D6")->text(), QString::number(bytes.size()) + " bytes");
        QVERIFY(!p.app().documents().window(p.active()->entry())->isModified());
        QVERIFY(shell::SaveDocument(p.app().platform(), p.app().stateDir(), *p.active(), p.path("out.htm")));
        // The CR LF is added even to text that already ends in one, and an empty document becomes
        // a two-byte file.
        QCOMPARE(readFile(p.path("out.htm")), bytes + "\r\n");
        QCOMPARE(p.active()->caption(), p.path("out.htm"));
    }

    void typedTextInAWindows1252DocumentStaysWindows1252()
    {
        TestProgram p;
        p.start();
        writeFile(p.path("old.htm"), "caf\xe9");
        QVERIFY(shell::OpenDocumentFile(shell::documentTools(p.app()), p.path("old.htm")));
        // Positions are bytes: the four bytes of the Windows-1252 text put the caret at its end,
        // where UTF-8 would need five.
        p.text()->setCaretPosition(4);
        p.platform.clipboard = QString::fromUtf8(" \u00e9\u20ac");
        trigger(*p.active(), "paste");
        // The pasted text is converted to the document's encoding: é becomes E9 and the euro sign
        // 80, one byte each.
        QCOMPARE(p.text()->allBytes(), QByteArray("caf\xe9 \xe9\x80"));
#ifdef ORRINTA_QSCINTILLA_FROM_SOURCE
        // Typing goes through the editor's own conversion, which must agree.
        for (const QString& typed : {QString::fromUtf8("\u201c"), QString::fromUtf8("\u00f1")}) {
            // The key code says nothing about the character, so the editor has to take it from the
            // event's text.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
            QCoreApplication::sendEvent(p.text(), &press);
        }
        QCOMPARE(p.text()->allBytes(), QByteArray("caf\xe9 \xe9\x80\x93\xf1"));
#endif
    }

    void openCommand()
    {
        TestProgram p;
        p.start();
        QDir().mkpath(p.path("site"));
        writeFile(p.path("site/page.htm"), "<P>x</P>");
        p.platform.fileAnswers.push_back(p.path("site/page.htm"));
        trigger(*p.active(), "FileOpen");
        // This refers into the list of requests, so it is used only before the next command adds
        // one.
        const ui::FileDialogRequest& first = p.platform.fileRequests.at(0);
        QCOMPARE(first.title, QStringLiteral("Open"));
        QCOMPARE(first.filter,
                 QStringLiteral("All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm)|*.htm|"
                                "Orrinta Template (*.ort)|*.ort"));
        QCOMPARE(first.filterIndex, 3);
        // Comparing as QDir ignores differences of spelling such as a trailing slash.
        QCOMPARE(QDir(first.initialDir), QDir(p.app().settings().WorkingDir));
        QCOMPARE(p.active()->caption(), p.path("site/page.htm"));
        QCOMPARE(p.app().shell().LastDialogFile, p.path("site/page.htm"));
        // The next dialog starts where the last file was chosen.
        trigger(*p.active(), "FileSaveAs");
        // No answer is queued for this dialog, so it is cancelled and only what it asked for is
        // checked.
        QCOMPARE(p.platform.fileRequests.at(1).title, QStringLiteral("Save As"));
        QCOMPARE(p.platform.fileRequests.at(1).initialDir, p.path("site"));
        QCOMPARE(p.platform.fileRequests.at(1).filter,
                 QStringLiteral("All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm)|*.htm"));
    }

    void templatesOpenUnnamed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isTemplate");
        QTest::newRow("lower case") << "starter.ort" << true;
        QTest::newRow("upper case") << "STARTER.ORT" << true;
        // The name has no dot but ends in the letters ORT, and is still expected to open as a
        // template.
        QTest::newRow("no extension") << "REPORT" << true;
        QTest::newRow("html") << "page.htm" << false;
    }
    void templatesOpenUnnamed()
    {
        QFETCH(QString, name);
        QFETCH(bool, isTemplate);
        TestProgram p;
        p.start();
        writeFile(p.path(name), "<HTML></HTML>");
        QVERIFY(shell::OpenDocumentFile(shell::documentTools(p.app()), p.path(name)));
        // The window made at start is Untitled:1, so an unnamed template becomes number 2.
        QCOMPARE(p.active()->caption(), isTemplate ? QStringLiteral("Untitled:2") : p.path(name));
        QVERIFY(!p.app().documents().window(2)->isModified());
        trigger(*p.active(), "FileSave");
        // A template's window has no path, so Save has to ask for one. The dialog is cancelled,
        // and the template on disk must stay untouched; the ordinary file is written without a
        // question.
        QCOMPARE(p.platform.fileRequests.size(), isTemplate ? 1 : 0);
        QCOMPARE(readFile(p.path(name)), isTemplate ? QByteArray("<HTML></HTML>") : QByteArray("<HTML></HTML>\r\n"));
    }

    void unreadableFileOpensNoWindow()
    {
        TestProgram p;
        p.start();
        QVERIFY(!shell::OpenDocumentFile(shell::documentTools(p.app()), p.path("missing.htm")));
        // Checked before the folder is tried, so the list holds the message for the missing file
        // alone.
        QCOMPARE(p.platform.messageTexts(), QStringList{"Can't open file: " + p.path("missing.htm")});
        QCOMPARE(p.platform.messages[0].title, QStringLiteral("Orrinta"));
        QVERIFY(!shell::OpenDocumentFile(shell::documentTools(p.app()), p.dir.path()));
        QCOMPARE(p.main().documentWindows().size(), 1);
    }

    void openingEnablesButtonsWhenNoneOpen()
    {
        TestProgram p;
        p.start();
        trigger(*p.active(), "FileClose");
        QVERIFY(!p.main().toolbarButton("Command3D9")->isEnabled());
        writeFile(p.path("a.htm"), "a");
        p.platform.fileAnswers.push_back(p.path("a.htm"));
        // No document window is left to trigger the command on, so the main window's own button
        // opens the file.
        p.main().toolbarButton("Command3D23")->click();
        QVERIFY(p.main().toolbarButton("Command3D9")->isEnabled());
        QCOMPARE(p.active()->caption(), p.path("a.htm"));
    }

    void cancelledOpenAppliesTheConfiguredFont()
    {
        TestProgram p;
        p.writeIni("[Font]\r\nFontname=DejaVu Sans Mono\r\nFontsize=14\r\n");
        p.start();
        // A size different from the configured 14 shows that the command really sets the font
        // again.
        p.text()->setFontSize(30);
        trigger(*p.active(), "FileOpen");
        QCOMPARE(p.text()->fontSize(), 14.0);
        QCOMPARE(p.text()->fontName(), QStringLiteral("DejaVu Sans Mono"));
    }

    void saveOnAFileThatMayNotBeWritten()
    {
        TestProgram p;
        p.start();
        writeFile(p.path("ro.htm"), "old");
        // The permission is taken away only after the contents are written, since writeFile needs
        // it too.
        QFile::setPermissions(p.path("ro.htm"), QFile::ReadOwner | QFile::ReadUser);
        QVERIFY(shell::OpenDocumentFile(shell::documentTools(p.app()), p.path("ro.htm")));
        p.text()->replaceSelection("new ");
        trigger(*p.active(), "FileSave");
        QCOMPARE(p.platform.messageTexts(), QStringList{"Read only file.  Use Save As to save the file."});
        QCOMPARE(p.platform.messages[0].buttons, ui::Buttons::Ok);
        QCOMPARE(readFile(p.path("ro.htm")), QByteArray("old"));
        QCOMPARE(p.active()->caption(), p.path("ro.htm"));
        // A refused save must leave the document marked as changed, or the new text would pass for
        // saved.
        QVERIFY(p.app().documents().window(p.active()->entry())->isModified());
    }

    void saveIntoAFolderThatIsMissing()
    {
        TestProgram p;
        p.start();
        p.text()->setAllBytes("text");
        QVERIFY(
            !shell::SaveDocument(p.app().platform(), p.app().stateDir(), *p.active(), p.path("no/such/dir/x.htm")));
        QCOMPARE(p.platform.messageTexts(), QStringList{"Can't save file: " + p.path("no/such/dir/x.htm") +
                                                        "\n\nNo such file or directory\n\nThe file was not saved."});
        QCOMPARE(p.active()->caption(), QStringLiteral("Untitled:1"));
        QVERIFY(p.app().documents().window(1)->isModified());
    }

    void saveAsReplacesWithoutAskingAndKeepsModeAndLinks()
    {
        TestProgram p;
        p.start();
        // The new text is 5 bytes with its CR LF and the old one 28, so a file that was not cut
        // short would show an old tail.
        writeFile(p.path("target.htm"), "old contents that are longer");
        // A newly created file would not normally be executable, so this bit shows whether the old
        // mode was kept.
        QFile::setPermissions(p.path("target.htm"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                        QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
        QVERIFY(QFile::link(p.path("target.htm"), p.path("link.htm")));
        p.text()->setAllBytes("new");
        p.platform.fileAnswers.push_back(p.path("link.htm"));
        trigger(*p.active(), "FileSaveAs");
        QVERIFY(p.platform.messages.isEmpty());
        QCOMPARE(readFile(p.path("target.htm")), QByteArray("new\r\n"));
        QVERIFY(QFileInfo(p.path("link.htm")).isSymLink());
        QVERIFY(QFileInfo(p.path("target.htm")).permissions() & QFile::ExeOwner);
        // The caption keeps the name that was chosen, the link's, though the contents went to its
        // target.
        QCOMPARE(p.active()->caption(), p.path("link.htm"));
        QVERIFY(!p.app().documents().window(1)->isModified());
    }

    void cancelledSaveAsDoesNothing()
    {
        TestProgram p;
        p.start();
        p.text()->setAllBytes("x");
        trigger(*p.active(), "FileSaveAs");
        QCOMPARE(p.active()->caption(), QStringLiteral("Untitled:1"));
        // The test writes no settings file, so one found here would come from the cancelled
        // dialog.
        QVERIFY(!QFile::exists(p.app().iniPath()));
        QVERIFY(p.platform.messages.isEmpty());
    }

    void insertFile()
    {
        TestProgram p;
        p.start();
        p.text()->setAllBytes("ab");
        p.text()->selectRange(1, 2);
        // The literal is in two parts because \0 followed directly by 2 would be read as one octal
        // escape. The size of 5 keeps the NUL and what follows.
        writeFile(p.path("part.txt"), QByteArray("1\0"
                                                 "2\r\n",
                                                 5));
        p.platform.fileAnswers.push_back(p.path("part.txt"));
        // Setting the text marks the window as changed; clearing that lets the later check show
        // that inserting sets it.
        p.app().documents().window(1)->setModified(false);
        trigger(*p.active(), "FileInsert");
        QCOMPARE(p.platform.fileRequests.at(0).title, QStringLiteral("Insert File..."));
        QCOMPARE(p.text()->allBytes(), QByteArray("a1\0"
                                                  "2\r\n",
                                                  6));
        // The selected b is replaced by the five inserted bytes, and the caret ends behind them: 1
        // + 5 = 6.
        QCOMPARE(p.text()->caretPosition(), 6);
        QVERIFY(p.app().documents().window(1)->isModified());
        // Inserting does not count as the last file chosen, so it does not move the folder where
        // the next Open starts.
        QVERIFY(p.app().shell().LastDialogFile.isEmpty());

        p.platform.fileAnswers.push_back(p.path("missing.txt"));
        trigger(*p.active(), "FileInsert");
        QCOMPARE(p.platform.messages.size(), 1);
        QCOMPARE(p.platform.messages[0].text, QStringLiteral("Error encountered while trying to open file.  File "
                                                             "could be too large or not a text file."));
        QCOMPARE(p.platform.messages[0].title, QStringLiteral("Open Error"));
        QCOMPARE(p.platform.messages[0].icon, ui::Icon::Exclamation);
    }

    void viewIniFile()
    {
        TestProgram p;
        p.writeIni("[Font]\r\nFontsize=12\r\n");
        p.start();
        trigger(*p.active(), "mnuViewINI");
        QCOMPARE(p.active()->caption(), p.app().iniPath());
        // The text equals what was written before start, so starting must not have rewritten the
        // file.
        QCOMPARE(p.text()->allBytes(), QByteArray("[Font]\r\nFontsize=12\r\n"));
    }

    // A name that is not valid UTF-8 opens from wherever it is named and is
    // saved back to the same file, shown readably in the title.
    void nameThatIsNotUtf8_data()
    {
        QTest::addColumn<QString>("from");
        QTest::newRow("command line") << "command line";
        QTest::newRow("file dialog") << "file dialog";
        QTest::newRow("drop") << "drop";
        QTest::newRow("recent file") << "recent file";
    }
    void nameThatIsNotUtf8()
    {
        QFETCH(QString, from);
        TestProgram p;
        // The lone byte E9 before the dot is not valid UTF-8, so no QString made by plain UTF-8
        // decoding can give this name back.
        const QByteArray name = QFile::encodeName(p.dir.path()) + "/caf\xe9.html";
        const QString readable = QString::fromUtf8(name);  // as the toolkit reads it, with U+FFFD
        // Made through its own bytes: the toolkit's file calls would spell the name in UTF-8.
        FILE* made = std::fopen(name.constData(), "wb");
        QVERIFY(made);
        std::fputs("old", made);
        std::fclose(made);
        if (from == QLatin1String("command line")) {
            // decodePath keeps the odd byte in a form that encodePath can turn back, so this way
            // in names the file exactly.
            p.start({ui::decodePath(name)});
        } else if (from == QLatin1String("recent file")) {
            // The settings file is UTF-8: the list holds the name as it reads.
            p.writeIni("[Recent Files]\r\nRecentFile1=" + readable.toUtf8() + "\r\n");
            p.start();
            trigger(*p.active(), "mnuRecentFile_1");
        } else {
            p.start();
            if (from == QLatin1String("file dialog")) {
                // The dialog hands over only the readable form, in which the byte is already lost,
                // and the program must still find the file.
                p.platform.fileAnswers.push_back(readable);
                trigger(*p.active(), "FileOpen");
            } else {
                QMimeData mime;
                // The raw byte travels as %E9 in the URL; slashes are left alone so that the path
                // keeps its parts.
                mime.setUrls({QUrl::fromEncoded("file://" + name.toPercentEncoding("/"))});
                // Enter comes before drop, as in a real drag. Both events only point to the mime
                // data, which must outlive them.
                QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(&p.main(), &enter);
                QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(&p.main(), &drop);
            }
        }
        QCOMPARE(p.platform.messageTexts(), QStringList());
        QCOMPARE(p.active()->caption(), readable);
        p.text()->setAllBytes("new");
        trigger(*p.active(), "FileSave");
        QCOMPARE(p.platform.messageTexts(), QStringList());
        // The caption is for reading, while the path must still lead back to the original bytes.
        QCOMPARE(ui::encodePath(p.active()->path()), name);
        QVERIFY(!QFileInfo::exists(readable));  // no second file under the readable name
        FILE* in = std::fopen(name.constData(), "rb");
        QVERIFY(in);
        // The buffer is larger than the five bytes expected, so extra text left in the file would
        // show.
        char buffer[16] = {};
        const size_t got = std::fread(buffer, 1, sizeof buffer, in);
        std::fclose(in);
        QCOMPARE(QByteArray(buffer, int(got)), QByteArray("new\r\n"));
    }
};

QTEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
