// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "preview/PreviewEngine.h"
#include "shell/AppTools.h"
#include "shell/FileCommands.h"
#include "shell/DocumentCommands.h"
#include "preview/PreviewPage.h"
#include "preview/PreviewPane.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTcpServer>
#include <QWebEngineView>

#include <memory>

using namespace orr;
using namespace orr::test;

namespace {

// Loads through the engine's own processes take a while on a busy machine.
constexpr int kWaitMs = 30000;

preview::PreviewPane* paneOf(TestProgram& p)
{
    return p.active() ? p.active()->findChild<preview::PreviewPane*>(QStringLiteral("LivePreview")) : nullptr;
}

// The value of a script run in the page's own world.
QVariant evaluate(preview::PreviewPane* pane, const QString& script)
{
    auto result = std::make_shared<std::optional<QVariant>>();
    pane->page()->runJavaScript(script, [result](const QVariant& value) { *result = value; });
    if (!QTest::qWaitFor([&] { return result->has_value(); }, kWaitMs))
        return QStringLiteral("(no answer)");
    return **result;
}

// Waits until the pane has loaded a page whose text contains `text`.
bool showsText(preview::PreviewPane* pane, const QString& text)
{
    return QTest::qWaitFor(
        [&] {
            return evaluate(pane, QStringLiteral("document.body ? document.body.innerText : ''"))
                .toString()
                .contains(text);
        },
        kWaitMs);
}

// A mouse click at the middle of the element with `id`, as the user gives it.
void clickElement(preview::PreviewPane* pane, const QString& id)
{
    const QVariantList box = evaluate(
                                 pane,
                                 QStringLiteral(
                                     "(function(){const r=document.getElementById('%1').getBoundingClientRect();"
                                     "return [r.left + r.width / 2, r.top + r.height / 2];})()")
                                     .arg(id))
                                 .toList();
    QCOMPARE(box.size(), 2);
    const QPoint at(qRound(box[0].toDouble()), qRound(box[1].toDouble()));
    QWidget* target = pane->view()->focusProxy();
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
}

// A program showing `page` (written to site/page.html beside an image) in its preview.
void startWithPage(TestProgram& p, const QByteArray& page)
{
    p.writeIni("[Miscellaneous]\r\nLivePreview=on\r\n");
    QDir(p.dir.path()).mkpath(QStringLiteral("site/img"));
    writeFile(p.path(QStringLiteral("site/page.html")), page);
    p.start({p.path(QStringLiteral("site/page.html"))});
    p.main().resize(1000, 700);
    p.main().show();
}

}  // namespace

class LivePreviewTest : public QObject {
    Q_OBJECT
private slots:
    // Off by default; the item shows and hides the pane of every document
    // window and is kept, "on" or "off", in the settings file.
    void optionRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("on");
        QTest::newRow("no key") << QByteArray("[Miscellaneous]\r\nSyntaxColouring=on\r\n") << false;
        QTest::newRow("on") << QByteArray("[Miscellaneous]\r\nLivePreview=on\r\n") << true;
        QTest::newRow("ON") << QByteArray("[Miscellaneous]\r\nLivePreview=ON\r\n") << true;
        QTest::newRow("off") << QByteArray("[Miscellaneous]\r\nLivePreview=off\r\n") << false;
        QTest::newRow("anything else") << QByteArray("[Miscellaneous]\r\nLivePreview=1\r\n") << false;
    }
    void optionRoundTrip()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, on);
        TestProgram p;
        p.writeIni(ini);
        p.start();
        shell::NewBlankDocument(p.app().documents(), p.app().mainWindow());
        QCOMPARE(p.main().documentWindows().size(), 2);
        QAction* item = p.active()->action(QStringLiteral("mnuLivePreview"));
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("Live &Preview"));
        bool shown = on;
        for (int round = 0; round < 2; ++round) {
            for (document::DocumentWindow* doc : p.main().documentWindows()) {
                QCOMPARE(doc->action(QStringLiteral("mnuLivePreview"))->isChecked(), shown);
                QCOMPARE(doc->findChild<preview::PreviewPane*>() != nullptr, shown);
            }
            trigger(*p.active(), QStringLiteral("mnuLivePreview"));
            shown = !shown;
            QVERIFY(p.readIni().contains(shown ? "LivePreview=on\r\n" : "LivePreview=off\r\n"));
            if (round == 0) {
                TestProgram again;
                again.writeIni(p.readIni());
                again.start();
                QCOMPARE(again.active()->action(QStringLiteral("mnuLivePreview"))->isChecked(), shown);
                QCOMPARE(paneOf(again) != nullptr, shown);
            }
        }
        // The item sits behind the separator after the menu's own items.
        const QList<QAction*> items = p.active()->findChild<QMenu*>(QStringLiteral("OptionsMenu"))->actions();
        const qsizetype at = items.indexOf(item);
        qsizetype separator = -1;
        for (qsizetype k = 0; k < items.size(); ++k)
            if (items[k]->objectName() == QStringLiteral("sepOptionsAids"))
                separator = k;
        QVERIFY(separator > 0);
        QVERIFY(at > separator);
    }

    // F1 in the pane asks for the preview's own page.
    void helpKeyInThePane()
    {
        TestProgram p;
        p.writeIni("[Miscellaneous]\r\nLivePreview=on\r\n");
        p.start();
        p.main().show();
        preview::PreviewPane* pane = paneOf(p);
        QVERIFY(pane && pane->view());
        pane->view()->setFocus();
        QTRY_VERIFY(QApplication::focusWidget() && pane->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(p.platform.helpRequests.size(), 1);
        QCOMPARE(p.platform.helpTopics.pageForRequest(p.platform.helpRequests[0]),
                 QStringLiteral("live-preview.html"));
    }

    // What is typed shows after the pause, unsaved, at the same scroll
    // position; an untitled document says it has no folder.
    void showsTypedTextKeepingItsPlace()
    {
        TestProgram p;
        p.writeIni("[Miscellaneous]\r\nLivePreview=on\r\n");
        p.start();
        p.main().resize(1000, 700);
        p.main().show();
        preview::PreviewPane* pane = paneOf(p);
        QVERIFY(pane && pane->view());
        auto* notice = pane->findChild<QLabel*>(QStringLiteral("previewNotice"));
        QTRY_VERIFY(notice->isVisible());
        QVERIFY(notice->text().contains(QStringLiteral("never been saved")));

        QByteArray page = "<html><body>";
        for (int i = 0; i < 300; ++i)
            page += "<p>line " + QByteArray::number(i) + "</p>\r\n";
        page += "<p id=end>end</p></body></html>";
        p.text()->setAllBytes(page);
        p.active()->setModified(true);
        emit p.active()->textEdited();
        QVERIFY(showsText(pane, QStringLiteral("line 299")));
        // Scrolled by hand to a line, with the caret in that line's source.
        evaluate(pane, QStringLiteral("document.querySelectorAll('p')[150].scrollIntoView()"));
        QTRY_VERIFY_WITH_TIMEOUT(pane->page()->scrollPosition().y() > 1000, kWaitMs);
        const double scrolled = pane->page()->scrollPosition().y();
        p.text()->setCaretPosition(page.indexOf("line 150") + 5);
        p.text()->giveFocus();
        QTest::keyClicks(p.text(), "typed");
        QVERIFY(showsText(pane, QStringLiteral("line typed150")));
        QTRY_COMPARE_WITH_TIMEOUT(pane->page()->scrollPosition().y(), scrolled, kWaitMs);
        QVERIFY(p.active()->isModified());
    }

    // Images beside the file load; nothing outside its folder does, by a
    // relative path or a file address.
    void readsFilesOfItsFolderOnly()
    {
        TestProgram p;
        QImage dot(7, 5, QImage::Format_RGB32);
        dot.fill(Qt::red);
        QDir(p.dir.path()).mkpath(QStringLiteral("site/img"));
        QVERIFY(dot.save(p.path(QStringLiteral("site/img/dot.png"))));
        QVERIFY(dot.save(p.path(QStringLiteral("outside.png"))));
        const QByteArray outside = QUrl::fromLocalFile(p.path(QStringLiteral("outside.png"))).toEncoded();
        startWithPage(p,
                      "<p>images</p><img id=in src=\"img/dot.png\"><img id=up src=\"../outside.png\">"
                      "<img id=file src=\"" +
                          outside + "\">");
        preview::PreviewPane* pane = paneOf(p);
        QVERIFY(pane && showsText(pane, QStringLiteral("images")));
        QVERIFY(!pane->findChild<QLabel*>(QStringLiteral("previewNotice"))->isVisible());
        const QString sizes = QStringLiteral(
            "['in','up','file'].map(id => { const i = document.getElementById(id);"
            " return i.complete ? String(i.naturalWidth) : 'loading'; }).join(' ')");
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(pane, sizes).toString(), QStringLiteral("7 0 0"), kWaitMs);
    }

    // A followed link goes to the system's browser; the pane stays on the
    // document. A jump within the page stays in the pane.
    void followedLinkGoesToThePlatform_data()
    {
        // clang-format off
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("opened");  // relative to the program's folder, or a whole address
        QTest::newRow("a page beside the file") << "near" << "site/other.html#part";
        QTest::newRow("a remote page") << "far" << "https://example.org/x";
        QTest::newRow("a link opening a window of its own") << "blank" << "https://example.org/y";
        QTest::newRow("a jump within the page") << "inside" << "";
        // clang-format on
    }
    void followedLinkGoesToThePlatform()
    {
        QFETCH(QString, id);
        QFETCH(QString, opened);
        TestProgram p;
        startWithPage(p,
                      "<p>links</p><a id=near href=\"other.html#part\">near</a><br>"
                      "<a id=far href=\"https://example.org/x\">far</a><br>"
                      "<a id=blank target=_blank href=\"https://example.org/y\">blank</a><br>"
                      "<a id=inside href=\"#bottom\">inside</a><div style=\"height:3000px\"></div>"
                      "<p id=bottom>bottom</p>");
        writeFile(p.path(QStringLiteral("site/other.html")), "<p>other</p>");
        preview::PreviewPane* pane = paneOf(p);
        QVERIFY(pane && showsText(pane, QStringLiteral("links")));
        const QUrl page = pane->page()->url();
        clickElement(pane, id);
        if (opened.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(pane->page()->scrollPosition().y() > 1000, kWaitMs);
            QVERIFY(p.platform.openedUrls.isEmpty());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(p.platform.openedUrls.size(), 1, kWaitMs);
            const QUrl expected = opened.startsWith(QLatin1String("https:"))
                                      ? QUrl(opened)
                                      : QUrl::fromLocalFile(p.path(opened.section(QLatin1Char('#'), 0, 0)));
            QCOMPARE(p.platform.openedUrls[0].adjusted(QUrl::RemoveFragment),
                     expected.adjusted(QUrl::RemoveFragment));
        }
        QCOMPARE(pane->page()->url().adjusted(QUrl::RemoveFragment), page);
        QVERIFY(showsText(pane, QStringLiteral("links")));
    }

    // A click in the pane puts the caret at the byte offset of the clicked
    // element's source.
    void clickMovesTheCaretToTheSource_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("source");  // what the caret should stand before
        QTest::newRow("a paragraph") << "para" << QByteArray("<p id=para");
        QTest::newRow("inline text within it") << "bold" << QByteArray("<b id=bold");
        QTest::newRow("after text of two bytes a character") << "after" << QByteArray("<span id=after");
        QTest::newRow("a cell of a table") << "cell" << QByteArray("<td id=cell");
    }
    void clickMovesTheCaretToTheSource()
    {
        QFETCH(QString, id);
        QFETCH(QByteArray, source);
        TestProgram p;
        const QByteArray page =
            "<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n"
            "<h1>heading</h1>\r\n<p id=para>some text and <b id=bold>bold words</b> here</p>\r\n"
            "<p>\xc3\xa9\xc3\xa9\xc3\xa9 <span id=after>after</span></p>\r\n"
            "<table><tr><td>a</td><td id=cell>cell</td></tr></table>\r\n</body></html>";
        startWithPage(p, page);
        preview::PreviewPane* pane = paneOf(p);
        QVERIFY(pane && showsText(pane, QStringLiteral("heading")));
        p.text()->setCaretPosition(0);
        clickElement(pane, id);
        QTRY_COMPARE_WITH_TIMEOUT(p.text()->caretPosition(), qint64(page.indexOf(source)), kWaitMs);
    }

    // Moving the caret brings its element into view.
    void caretScrollsThePane()
    {
        TestProgram p;
        QByteArray page = "<p>top</p>";
        for (int i = 0; i < 200; ++i)
            page += "<p>filler " + QByteArray::number(i) + "</p>\r\n";
        page += "<p id=far>far down</p>";
        for (int i = 0; i < 50; ++i)
            page += "<p>tail</p>\r\n";
        startWithPage(p, page);
        preview::PreviewPane* pane = paneOf(p);
        QVERIFY(pane && showsText(pane, QStringLiteral("far down")));
        QCOMPARE(pane->page()->scrollPosition().y(), 0.0);
        p.text()->setCaretPosition(page.indexOf("far down") + 2);
        const QString inView = QStringLiteral(
            "(function(){const r=document.getElementById('far').getBoundingClientRect();"
            "return r.top >= 0 && r.bottom <= window.innerHeight;})()");
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(pane, inView).toBool(), kWaitMs);
        QVERIFY(pane->page()->scrollPosition().y() > 1000);
    }

    // Remote content waits for the bar's button; the choice holds for the
    // document for the rest of the run, the pane hidden and shown again.
    void remoteContentWaitsForConsent()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        int connections = 0;
        connect(&server, &QTcpServer::newConnection, &server, [&] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                ++connections;
                socket->deleteLater();
            }
        });
        TestProgram p;
        const QByteArray remote = "http://127.0.0.1:" + QByteArray::number(server.serverPort()) + "/a.png";
        startWithPage(p, "<p>remote</p><img src=\"" + remote + "\">");
        preview::PreviewPane* pane = paneOf(p);
        QVERIFY(pane && showsText(pane, QStringLiteral("remote")));
        auto* bar = pane->findChild<QWidget*>(QStringLiteral("previewRemoteBar"));
        QTRY_VERIFY_WITH_TIMEOUT(bar->isVisible(), kWaitMs);
        QVERIFY(pane->findChild<QLabel*>(QStringLiteral("previewRemoteText"))->text().contains("127.0.0.1"));
        QCOMPARE(connections, 0);

        click(*pane, QStringLiteral("previewAllowRemote"));
        QTRY_VERIFY_WITH_TIMEOUT(connections > 0, kWaitMs);
        QVERIFY(!bar->isVisible());

        trigger(*p.active(), QStringLiteral("mnuLivePreview"));
        trigger(*p.active(), QStringLiteral("mnuLivePreview"));
        pane = paneOf(p);
        const int before = connections;
        QVERIFY(pane && showsText(pane, QStringLiteral("remote")));
        QTRY_VERIFY_WITH_TIMEOUT(connections > before, kWaitMs);
        QVERIFY(!pane->findChild<QWidget*>(QStringLiteral("previewRemoteBar"))->isVisible());

        // Another document has not been allowed.
        writeFile(p.path(QStringLiteral("site/second.html")), "<p>second</p><img src=\"" + remote + "\">");
        QVERIFY(shell::OpenDocumentFile(shell::documentTools(p.app()), p.path(QStringLiteral("site/second.html"))));
        pane = paneOf(p);
        QVERIFY(pane && showsText(pane, QStringLiteral("second")));
        QTRY_VERIFY_WITH_TIMEOUT(pane->findChild<QWidget*>(QStringLiteral("previewRemoteBar"))->isVisible(),
                                 kWaitMs);
    }
};

#if defined(__SANITIZE_ADDRESS__)
// The engine's library deletes some of its own objects through a base of
// another size, which the address sanitizer reports from inside it at the
// first page closed; that one check is off for this test's process only.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
#endif

int main(int argc, char** argv)
{
    // Where the engine's sandbox cannot start (as root, or without user
    // namespaces), this test's own processes run without it.
    if (!preview::PreviewEngine::sandboxCanRun())
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    preview::PreviewEngine::prepareProcess();
    QApplication application(argc, argv);
    LivePreviewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_livepreview.moc"
