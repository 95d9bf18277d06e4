// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScreenFit.h"

#include <QtTest>

using orr::ui::fitOntoScreens;

// Checks the placement of stored windows against one fixed pair of screens, using plain
// rectangles, so no display is needed.
class TestScreenFit : public QObject {
    Q_OBJECT
private slots:
    void storedWindowComesOntoAScreen_data()
    {
        // clang-format off
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("placed");
        // Two screens side by side: 1920x1080, then a 4K one to its right.
        QTest::newRow("on the first screen") << QRect(100, 100, 800, 600) << QRect(100, 100, 800, 600);
        // At 96 dpi 3000 pixels are 45000 twips, more than a signed 16-bit number holds, and the
        // position must still come through unchanged.
        QTest::newRow("on the 4K screen, beyond 32767 twips") << QRect(3000, 1500, 800, 600)
                                                              << QRect(3000, 1500, 800, 600);
        // From -700, an 800 wide window still shows 100 columns, so it stays where it is.
        QTest::newRow("partly off, enough shows") << QRect(-700, -20, 800, 600) << QRect(-700, -20, 800, 600);
        // Here only 10 columns remain in view, so the left edge moves to 0 while the top stays at
        // 100.
        QTest::newRow("only a sliver shows") << QRect(-790, 100, 800, 600) << QRect(0, 100, 800, 600);
        // The screens end at 1920 + 3840 = 5760, which puts the left edge at 4960.
        QTest::newRow("right of every screen") << QRect(9000, 300, 800, 600) << QRect(5760 - 800, 300, 800, 600);
        // The window spans columns 200 to 999, under the first screen and left of the second, so
        // it moves up to 1080 - 600 = 480.
        QTest::newRow("below the first screen") << QRect(200, 1500, 800, 600) << QRect(200, 1080 - 600, 800, 600);
        QTest::newRow("far above and left") << QRect(-50000, -50000, 640, 480) << QRect(0, 0, 640, 480);
        // The size is cut to the screen's before placing, which leaves 0, 0 as the only position
        // that fits.
        QTest::newRow("larger than the nearest screen") << QRect(-5000, 200, 2500, 1400)
                                                        << QRect(0, 0, 1920, 1080);
        // A hand-edited size: no larger than all the screens together.
        QTest::newRow("on a screen, wider than all of them") << QRect(100, 100, 32767, 600)
                                                             << QRect(100, 100, 5760, 600);
        // The height limit is that of both screens together, 2160, and not the 1080 of the screen
        // the window is on.
        QTest::newRow("on a screen, taller than all of them") << QRect(100, 100, 800, 30000)
                                                              << QRect(100, 100, 800, 2160);
        // clang-format on
    }
    void storedWindowComesOntoAScreen()
    {
        QFETCH(QRect, window);
        QFETCH(QRect, placed);
        const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 3840, 2160)};
        QCOMPARE(fitOntoScreens(window, screens), placed);
    }
};

QTEST_GUILESS_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
