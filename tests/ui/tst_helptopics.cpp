// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpPages.h"
#include "ui/HelpTopics.h"
#include "ui/HelpWindow.h"
#include "ui/Platform.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QtTest>

using namespace orr::ui;
using orr::test::checkHelpReference;

namespace {

// Gives an empty string when the page cannot be opened. The tests notice that by the links or the
// title they then miss.
QString readHelpFile(const QString& file)
{
    QFile f(QStringLiteral(":/help/") + file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// Collects the href and src values in page order, duplicates included. Only values in double
// quotes are found, and at most one per tag: <a href="find.html"> gives find.html.
QStringList linksOf(const QString& html)
{
    // Only real tags: the pages also show tag text, written with &lt;.
    static const QRegularExpression link(
        QStringLiteral("<(?:a|link|img)\\b[^>]*?\\b(?:href|src)\\s*=\\s*\"([^\"]*)\""),
        QRegularExpression::CaseInsensitiveOption);
    QStringList links;
    for (const auto& match : link.globalMatch(html))
        links << match.captured(1);
    return links;
}

// The names come without the folder, so they compare directly with the relative links in the
// pages.
QStringList helpPages()
{
    return QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")}, QDir::Files);
}

}  // namespace

// Checks the help from three sides: which page a topic, a context number or a contents request
// leads to, whether the links in the built-in pages resolve, and how the help window shows pages
// and moves through its history.
class TestHelpTopics : public QObject {
    Q_OBJECT
private slots:
    // The platform shows what the program's table says for a topic.
    void topicPage_data()
    {
        // clang-format off
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("page");
        QTest::newRow("listed") << "FIND" << "find.html";
        // The anchor is part of the stored page and must come back with it.
        QTest::newRow("with anchor") << "OPTIONS" << "menus-options.html#preferences";
        QTest::newRow("unknown") << "NOSUCHFORM" << "index.html";
        QTest::newRow("empty") << "" << "index.html";
        // FIND is in the table, but the lookup is exact, so "find" falls back to the contents page
        // like any unknown name.
        QTest::newRow("case matters") << "find" << "index.html";
        // clang-format on
    }
    void topicPage()
    {
        QFETCH(QString, objectName);
        QFETCH(QString, page);
        HelpTopics topics;
        topics.add(QStringLiteral("FIND"), QStringLiteral("find.html"));
        topics.add(QStringLiteral("OPTIONS"), QStringLiteral("menus-options.html#preferences"));
        QCOMPARE(topics.pageForTopic(objectName), page);
        HelpRequest request;
        request.kind = HelpRequest::Kind::Topic;
        request.topic = objectName;
        // The request must lead to the same page as the direct lookup above.
        QCOMPARE(topics.pageForRequest(request), page);
    }

    void contextPage_data()
    {
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("page");
        QTest::newRow("tutorial") << 10 << "tutorial.html";
        QTest::newRow("zero") << 0 << "index.html";
        QTest::newRow("other") << 11 << "index.html";
        // The sign counts: -10 must not be taken for the tutorial's 10.
        QTest::newRow("negative") << -10 << "index.html";
    }
    void contextPage()
    {
        QFETCH(int, context);
        QFETCH(QString, page);
        QCOMPARE(helpPageForContext(context), page);
        HelpRequest request;
        request.kind = HelpRequest::Kind::Context;
        request.context = context;
        // A table without topics is enough, as context numbers do not depend on the topics added.
        QCOMPARE(HelpTopics().pageForRequest(request), page);
    }

    void contentsRequest()
    {
        HelpRequest request;
        request.kind = HelpRequest::Kind::Contents;
        request.topic = QStringLiteral("FIND");  // ignored for the contents
        QCOMPARE(HelpTopics().pageForRequest(request), QStringLiteral("index.html"));
    }

    // checkHelpReference() returns a description of the problem, so an empty string means that the
    // page was found.
    void tutorialPageExists() { QVERIFY(checkHelpReference(helpPageForContext(kTutorialHelpContext)).isEmpty()); }

    void contentsLinksEveryPage()
    {
        const QStringList linked = linksOf(readHelpFile(QStringLiteral("index.html")));
        const QStringList pages = helpPages();
        // Without a minimum, the loop below would pass when the pages are missing from the
        // resources and the list is empty.
        QVERIFY(pages.size() >= 21);
        for (const QString& page : pages) {
            // The names must match whole: a link to a page with an anchor added does not count as
            // a link to the page. The contents page need not link to itself.
            if (page != QLatin1String("index.html"))
                QVERIFY2(linked.contains(page), qPrintable(QStringLiteral("not in the contents: ") + page));
        }
    }

    void linksResolve()
    {
        for (const QString& page : helpPages()) {
            const QString html = readHelpFile(page);
            QVERIFY2(!html.contains(QStringLiteral("<script"), Qt::CaseInsensitive), qPrintable(page));
            QVERIFY2(html.contains(QStringLiteral("<title>")), qPrintable(page));
            for (const QString& link : linksOf(html)) {
                // A colon would come with a scheme such as https: or qrc:, while the pages may
                // only refer to each other by relative names.
                QVERIFY2(!link.contains(QLatin1Char(':')),
                         qPrintable(page + QStringLiteral(": not a relative link: ") + link));
                // A bare anchor refers to the page it stands on: "#preferences" in
                // menus-options.html is checked as "menus-options.html#preferences".
                const QString target = link.startsWith(QLatin1Char('#')) ? page + link : link;
                const QString problem = checkHelpReference(target);
                QVERIFY2(problem.isEmpty(), qPrintable(page + QStringLiteral(": ") + problem));
            }
        }
    }

    void windowShowsTopic()
    {
        HelpWindow window;
        QCOMPARE(window.objectName(), QStringLiteral("HelpWindow"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Orrinta Help"));
        // The parts are found by object name, so renaming one in the window makes its pointer null
        // and fails the check below before it is used.
        auto* browser = window.findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
        auto* back = window.findChild<QPushButton*>(QStringLiteral("HelpBack"));
        auto* forward = window.findChild<QPushButton*>(QStringLiteral("HelpForward"));
        auto* contents = window.findChild<QPushButton*>(QStringLiteral("HelpContents"));
        QVERIFY(browser && back && forward && contents);
        for (QPushButton* button : {back, forward, contents})
            QVERIFY(!button->accessibleName().isEmpty());

        window.showPage(QStringLiteral("find.html"));
        QVERIFY(window.isVisible());
        // The help must be a top-level window of its own, not a part of another one.
        QVERIFY(window.isWindow());
        QCOMPARE(browser->source(), QUrl(QStringLiteral("qrc:/help/find.html")));
        QCOMPARE(browser->documentTitle(), QStringLiteral("Find"));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Find What:")));
        // The first page shown has nothing before it in the history.
        QVERIFY(!back->isEnabled());

        window.showPage(QStringLiteral("replace.html"));
        // A second showPage() adds to the history instead of replacing the page, so Back is
        // enabled; Forward stays disabled until Back has been used.
        QVERIFY(back->isEnabled());
        QVERIFY(!forward->isEnabled());
        back->click();
        QCOMPARE(browser->source().fileName(), QStringLiteral("find.html"));
        QVERIFY(forward->isEnabled());
        forward->click();
        QCOMPARE(browser->source().fileName(), QStringLiteral("replace.html"));
        contents->click();
        QCOMPARE(browser->source().fileName(), QStringLiteral("index.html"));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Tutorial")));
    }

    void windowPageVariants_data()
    {
        // clang-format off
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("anchor") << "menus-options.html#preferences" << "menus-options.html" << "preferences";
        // An unknown page shows the contents page instead, without a fragment.
        QTest::newRow("unknown page") << "no-such-page.html" << "index.html" << "";
        QTest::newRow("empty") << "" << "index.html" << "";
        // clang-format on
    }
    void windowPageVariants()
    {
        QFETCH(QString, page);
        QFETCH(QString, file);
        QFETCH(QString, fragment);
        HelpWindow window;
        window.showPage(page);
        auto* browser = window.findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
        QCOMPARE(browser->source().fileName(), file);
        QCOMPARE(browser->source().fragment(), fragment);
        // The source alone does not prove that a page was loaded, so the browser must also hold
        // some text.
        QVERIFY(!browser->toPlainText().isEmpty());
    }
};

// The window tests create widgets, which need a full QApplication.
QTEST_MAIN(TestHelpTopics)
#include "tst_helptopics.moc"
