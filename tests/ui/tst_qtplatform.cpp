// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtPlatform.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

using namespace orr;

// Drives QtPlatform::message through a real modal box: a timer callback inspects the box and
// answers it while the call under test is still blocked.
class TestQtPlatform : public QObject {
    Q_OBJECT
private slots:
    // A message is shown as the characters it holds: tags it quotes and file
    // names with "<" in them are not read as markup.
    void messagesAreShownLiterally_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("quoted tags") << QStringLiteral(
            "Go to Previous Web Wizard screen and insert tags <HTML></HTML> before inserting the Title.");
        QTest::newRow("file name with a tag") << QStringLiteral(
            "The text in the /tmp/x<b>y.htm file has changed.\n\nDo you want to save the changes?");
        // Read as markup, the entity would be drawn as a bare "&" and the path shown would name
        // another file.
        QTest::newRow("entity") << QStringLiteral("Can't open file: /srv/a&amp;b.htm");
    }
    void messagesAreShownLiterally()
    {
        QFETCH(QString, text);
        ui::QtPlatform platform;
        QString shown;
        Qt::TextFormat format = Qt::AutoText;
        // Queued before the call because message() does not return until the box is answered. The
        // zero timer fires inside the box's own event loop, where the box is the active modal
        // widget.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            // This is the object name Qt gives the text label inside a QMessageBox.
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            // Text and format are copied out before the click, because the click ends the box and
            // the label may not outlive it.
            shown = label->text();
            format = label->textFormat();
            box->button(QMessageBox::Yes)->click();
        });
        QCOMPARE(platform.message(text, QStringLiteral("Orrinta"), ui::Buttons::YesNoCancel, ui::Icon::Question),
                 ui::Answer::Yes);
        QCOMPARE(shown, text);
        // What a label of that format draws: the characters themselves.
        const bool plain = format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(shown));
        QVERIFY2(plain, qPrintable(text));
    }
};

QTEST_MAIN(TestQtPlatform)
#include "tst_qtplatform.moc"
