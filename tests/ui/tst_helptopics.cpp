// SPDX-License-Identifier: GPL-3.0-or-later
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

namespace {

QString readHelpFile(const QString& file)
{
    QFile f(QStringLiteral(":/help/") + file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// Empty when the reference "file#anchor", relative to the help folder,
// names an existing resource and, if given, an anchor in it; otherwise
// what is wrong.
QString checkReference(const QString& reference)
{
    const QString file = reference.section(QLatin1Char('#'), 0, 0);
    const QString anchor = reference.section(QLatin1Char('#'), 1);
    if (file.isEmpty())
        return QStringLiteral("no file: ") + reference;
    QFile resource(QStringLiteral(":") + QDir::cleanPath(QStringLiteral("/help/") + file));
    if (!resource.open(QIODevice::ReadOnly))
        return QStringLiteral("missing: ") + reference;
    const QString text = QString::fromUtf8(resource.readAll());
    if (!anchor.isEmpty() && !text.contains(QStringLiteral("name=\"%1\"").arg(anchor))
        && !text.contains(QStringLiteral("id=\"%1\"").arg(anchor)))
        return QStringLiteral("missing anchor: ") + reference;
    return {};
}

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

QStringList helpPages()
{
    return QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")}, QDir::Files);
}

}  // namespace

class TestHelpTopics : public QObject {
    Q_OBJECT
private slots:
    void topicPage_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("page");
        QTest::newRow("main window") << "HTMLMDI" << "main-window.html";
        QTest::newRow("document") << "MDICHILD" << "document-window.html";
        QTest::newRow("find") << "FIND" << "find.html";
        QTest::newRow("replace") << "REPLACE" << "replace.html";
        QTest::newRow("start") << "START" << "start-dialog.html";
        QTest::newRow("title") << "TITLE" << "title-dialog.html";
        QTest::newRow("about") << "ABOUT" << "about.html";
        QTest::newRow("favourites") << "FAVURLS" << "favorite-urls.html";
        QTest::newRow("unknown") << "NOSUCHFORM" << "index.html";
        QTest::newRow("empty") << "" << "index.html";
        QTest::newRow("case matters") << "find" << "index.html";
    }
    void topicPage()
    {
        QFETCH(QString, objectName);
        QFETCH(QString, page);
        QCOMPARE(helpPageForTopic(objectName), page);
        HelpRequest request;
        request.kind = HelpRequest::Kind::Topic;
        request.topic = objectName;
        QCOMPARE(helpPageForRequest(request), page);
    }

    void contextPage_data()
    {
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("page");
        QTest::newRow("tutorial") << 10 << "tutorial.html";
        QTest::newRow("zero") << 0 << "index.html";
        QTest::newRow("other") << 11 << "index.html";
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
        QCOMPARE(helpPageForRequest(request), page);
    }

    void contentsRequest()
    {
        HelpRequest request;
        request.kind = HelpRequest::Kind::Contents;
        request.topic = QStringLiteral("FIND");  // ignored for the contents
        QCOMPARE(helpPageForRequest(request), QStringLiteral("index.html"));
    }

    void everyTopicPageExists()
    {
        QStringList names;
        for (const HelpTopic& topic : helpTopics()) {
            const QString name = QString::fromLatin1(topic.objectName);
            QVERIFY2(!names.contains(name), qPrintable(QStringLiteral("listed twice: ") + name));
            names << name;
            const QString problem = checkReference(QString::fromLatin1(topic.page));
            QVERIFY2(problem.isEmpty(), qPrintable(name + QStringLiteral(": ") + problem));
        }
        QVERIFY(checkReference(helpPageForContext(kTutorialHelpContext)).isEmpty());
    }

    void contentsLinksEveryPage()
    {
        const QStringList linked = linksOf(readHelpFile(QStringLiteral("index.html")));
        const QStringList pages = helpPages();
        QVERIFY(pages.size() >= 21);
        for (const QString& page : pages) {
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
                QVERIFY2(!link.contains(QLatin1Char(':')),
                         qPrintable(page + QStringLiteral(": not a relative link: ") + link));
                const QString target = link.startsWith(QLatin1Char('#')) ? page + link : link;
                const QString problem = checkReference(target);
                QVERIFY2(problem.isEmpty(), qPrintable(page + QStringLiteral(": ") + problem));
            }
        }
    }

    void windowShowsTopic()
    {
        HelpWindow window;
        QCOMPARE(window.objectName(), QStringLiteral("HelpWindow"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Orrinta Help"));
        auto* browser = window.findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
        auto* back = window.findChild<QPushButton*>(QStringLiteral("HelpBack"));
        auto* forward = window.findChild<QPushButton*>(QStringLiteral("HelpForward"));
        auto* contents = window.findChild<QPushButton*>(QStringLiteral("HelpContents"));
        QVERIFY(browser && back && forward && contents);
        for (QPushButton* button : {back, forward, contents})
            QVERIFY(!button->accessibleName().isEmpty());

        window.showPage(helpPageForTopic(QStringLiteral("FIND")));
        QVERIFY(window.isVisible());
        QVERIFY(window.isWindow());
        QCOMPARE(browser->source(), QUrl(QStringLiteral("qrc:/help/find.html")));
        QCOMPARE(browser->documentTitle(), QStringLiteral("Find"));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Find What:")));
        QVERIFY(!back->isEnabled());

        window.showPage(QStringLiteral("replace.html"));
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
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("anchor") << "menus-options.html#preferences" << "menus-options.html" << "preferences";
        QTest::newRow("unknown page") << "no-such-page.html" << "index.html" << "";
        QTest::newRow("empty") << "" << "index.html" << "";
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
        QVERIFY(!browser->toPlainText().isEmpty());
    }
};

QTEST_MAIN(TestHelpTopics)
#include "tst_helptopics.moc"
