// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include <QMenu>

using namespace orr;
using namespace orr::test;

// Built in both ways: the Live Preview item is there exactly when the page
// engine is, and the rest of the Options menu is the same either way.
class OptionsMenuTest : public QObject {
    Q_OBJECT
private slots:
    void livePreviewItemFollowsTheBuild()
    {
        TestProgram p;
        p.start();
        auto* options = p.active()->findChild<QMenu*>(QStringLiteral("OptionsMenu"));
        QVERIFY(options);
        QStringList names;
        for (QAction* action : options->actions())
            names << action->objectName();
        const QStringList own{QStringLiteral("Options"),
                              QStringLiteral("mnuFont"),
                              QStringLiteral("fontsize"),
                              QStringLiteral("mnuToolbox"),
                              QStringLiteral("mnuSyntaxColouring"),
                              QStringLiteral("mnuViewINI")};
        // A submenu's entry carries no name of its own: compare by its menu's.
        for (QAction* action : options->actions()) {
            if (action->menu())
                names[options->actions().indexOf(action)] = action->menu()->objectName();
        }
        // The menu's own items first, then the added ones behind one separator.
        QCOMPARE(names.mid(0, own.size()), own);
        QCOMPARE(names.value(own.size()), QStringLiteral("sepOptionsAids"));
        QCOMPARE(names.count(QStringLiteral("sepOptionsAids")), 1);
#ifdef ORRINTA_PREVIEW
        QVERIFY(names.contains(QStringLiteral("mnuLivePreview")));
#else
        QVERIFY(!names.contains(QStringLiteral("mnuLivePreview")));
#endif
    }
};

QTEST_MAIN(OptionsMenuTest)
#include "tst_optionsmenu.moc"
