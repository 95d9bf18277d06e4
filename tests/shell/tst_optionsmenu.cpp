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
        QStringList expected{QStringLiteral("Options"),   QStringLiteral("mnuFont"),
                             QStringLiteral("fontsize"),  QStringLiteral("mnuToolbox"),
                             QStringLiteral("mnuSyntaxColouring"), QStringLiteral("mnuViewINI")};
#ifdef ORRINTA_PREVIEW
        expected << QStringLiteral("sepOptionsAids") << QStringLiteral("mnuLivePreview");
#endif
        // A submenu's entry carries no name of its own: compare by its menu's.
        for (QAction* action : options->actions()) {
            if (action->menu())
                names[options->actions().indexOf(action)] = action->menu()->objectName();
        }
        QCOMPARE(names, expected);
    }
};

QTEST_MAIN(OptionsMenuTest)
#include "tst_optionsmenu.moc"
