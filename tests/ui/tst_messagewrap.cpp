// SPDX-License-Identifier: GPL-3.0-or-later
// A message naming a long path wraps it instead of growing past the screen.
#include "ui/QtPlatform.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest>

// Shows a real message box through the platform, reads its width and label text from a queued
// callback while it is open, and checks both once message() has returned.
class TestMessageWrap : public QObject {
    Q_OBJECT
private slots:
    void longPathsWrap_data()
    {
        // clang-format off
        QTest::addColumn<QString>("path");
        // The long name offers no slash or space to break at.
        QTest::newRow("name of 255 bytes") << QStringLiteral("/home/user/site/") + QString(255, u'n');
        QTest::newRow("deep folders") << QStringLiteral("/srv") + QStringLiteral("/folder-of-the-site").repeated(14) +
                QStringLiteral("/page.htm");
        // clang-format on
    }
    void longPathsWrap()
    {
        QFETCH(QString, path);
        orr::ui::QtPlatform platform;
        int width = 0;
        QString shown;
        // Armed before message(), because the checks below expect that call to return only when
        // the box is closed; accept() closes it from inside.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            width = box->width();
            shown = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
            box->accept();
        });
        platform.message(QStringLiteral("Can't save file: ") + path + QStringLiteral("\n\nFile name too long"),
                         QStringLiteral("Orrinta"), orr::ui::Buttons::Ok, orr::ui::Icon::Exclamation);
        QVERIFY2(width > 0 && width <= 700, qPrintable(QString::number(width)));
        // Every character is still there, in order.
        shown.remove(QChar(0x200B));
        // With the zero-width spaces taken out above, the path must match as one piece.
        QVERIFY2(shown.contains(path), qPrintable(shown));
    }
};

QTEST_MAIN(TestMessageWrap)
#include "tst_messagewrap.moc"
