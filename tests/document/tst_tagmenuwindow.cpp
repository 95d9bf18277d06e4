// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeTextSelection.h"
#include "TestSupport.h"

#include "document/TagMenuTable.h"
#include "document/TagMenus.h"

using namespace orr;
using namespace orr::test;

// Every enabled item of the two tag menus, triggered from a real document
// window, leaves the real text control exactly as the plain selection model
// says: the text control's selection operations keep their contract.
class TestTagMenuWindow : public QObject {
    Q_OBJECT
private slots:
    void realTextMatchesTheSelectionModel()
    {
        TestProgram p;
        p.start();
        const QByteArray base("one\r\ntwo");
        int checked = 0;
        for (const document::TagMenuRow& row : document::tagMenuTable()) {
            if (row.kind != document::TagMenuKind::Action)
                continue;
            QAction* action = p.active()->action(row.name);
            QVERIFY2(action, qPrintable(row.name));
            if (!action->isEnabled())
                continue;
            for (const bool select : {false, true}) {
                const qint64 start = select ? 2 : 4;
                const qint64 length = select ? 4 : 0;
                p.text()->setAllBytes(base);
                p.text()->selectRange(start, start + length);
                action->trigger();
                FakeTextSelection model(base, start, length);
                document::applyTagAction(row.action, model, [&] { return p.platform.clock; });
                QCOMPARE(p.text()->allBytes(), model.text());
                QCOMPARE(p.text()->caretPosition(), model.caretPosition());
                QCOMPARE(p.text()->selectionLength(), model.selectionLength());
                ++checked;
            }
        }
        QVERIFY(checked > 200);
    }
};

QTEST_MAIN(TestTagMenuWindow)
#include "tst_tagmenuwindow.moc"
