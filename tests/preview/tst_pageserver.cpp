// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PageServer.h"

#include <QtTest>

using orr::preview::RequestTarget;
using orr::preview::targetOf;

// Checks how targetOf sorts a requested path into the page itself, a file to serve, or a refusal.
// A small tree is built once in a temporary folder, with files inside and beside the page's folder
// and links leading to both; the tests then ask for paths in it. The declaration lets the kind be
// used as a data column.
Q_DECLARE_METATYPE(RequestTarget::Kind)

class PageServerTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir root_;

    // Creates an empty file along with its parent folders. Empty is enough, as the tests compare
    // paths and never contents.
    void make(const QString& relative)
    {
        const QString path = root_.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private slots:
    void initTestCase()
    {
        make(QStringLiteral("site/page.html"));
        make(QStringLiteral("site/img/a.png"));
        make(QStringLiteral("site-other/b.png"));
        make(QStringLiteral("secret.txt"));
        QVERIFY(QFile::link(root_.filePath(QStringLiteral("secret.txt")),
                            root_.filePath(QStringLiteral("site/link.txt"))));
        QVERIFY(QFile::link(root_.filePath(QStringLiteral("site/img/a.png")),
                            root_.filePath(QStringLiteral("site/inner-link.png"))));
    }

    // What a page in site/ may read; `wanted` is relative to the temporary root.
    void readsOnlyInsideTheFolder_data()
    {
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<RequestTarget::Kind>("kind");
        QTest::addColumn<QString>("file");  // relative to the root; the canonical file served
        using K = RequestTarget::Kind;
        QTest::newRow("the page itself") << "site/page.html" << K::Page << "";
        QTest::newRow("the page, spelled with dots") << "site/img/../page.html" << K::Page << "";
        QTest::newRow("a file in a subfolder") << "site/img/a.png" << K::File << "site/img/a.png";
        QTest::newRow("a link to a file inside") << "site/inner-link.png" << K::File << "site/img/a.png";
        QTest::newRow("climbing out") << "site/../secret.txt" << K::Refused << "";
        QTest::newRow("a link pointing out") << "site/link.txt" << K::Refused << "";
        // This path begins with the same letters as the folder "site", so comparing the bare start
        // of the two strings would wrongly accept it; the match has to end at a separator.
        QTest::newRow("a folder sharing the name's start") << "site-other/b.png" << K::Refused << "";
        QTest::newRow("a missing file") << "site/none.png" << K::Refused << "";
        QTest::newRow("the folder itself") << "site" << K::Refused << "";
    }
    void readsOnlyInsideTheFolder()
    {
        QFETCH(QString, wanted);
        QFETCH(RequestTarget::Kind, kind);
        QFETCH(QString, file);
        const QString folder = root_.filePath(QStringLiteral("site"));
        // Joined as plain text, so that the dots in the wanted path reach targetOf unresolved.
        const RequestTarget target = targetOf(root_.path() + QLatin1Char('/') + wanted,
                                              folder + QStringLiteral("/page.html"), folder);
        QCOMPARE(target.kind, kind);
        // The expected path is made canonical as well, because the temporary root may itself lie
        // behind a link. For the page and for refusals the file must be empty.
        QCOMPARE(target.file, file.isEmpty() ? QString() : QFileInfo(root_.filePath(file)).canonicalFilePath());
    }

    // A document never saved has its text and nothing else.
    void unsavedDocumentHasNoFolder()
    {
        QCOMPARE(targetOf(QStringLiteral("/"), QString(), QString()).kind, RequestTarget::Kind::Page);
        // The file exists, yet without a folder there is nothing it could belong to.
        QCOMPARE(targetOf(root_.filePath(QStringLiteral("site/img/a.png")), QString(), QString()).kind,
                 RequestTarget::Kind::Refused);
        QCOMPARE(targetOf(QStringLiteral("/a.png"), QString(), QString()).kind, RequestTarget::Kind::Refused);
    }
};

QTEST_GUILESS_MAIN(PageServerTest)
#include "tst_pageserver.moc"
