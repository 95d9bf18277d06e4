// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FileFilter.h"
#include "ui/QtPlatform.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace orr::ui;

namespace {

// Hands out one translation for the list the tests translate.
class OneTranslation : public QTranslator {
public:
    explicit OneTranslation(QString text) : text_(std::move(text)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return qstrcmp(context, "Tests") == 0 && qstrcmp(source, kList) == 0 ? text_ : QString();
    }
    static constexpr const char* kList = "All Files (*.*)|*.*|HTML Files (*.htm)|*.htm";

private:
    QString text_;
};

}  // namespace

class TestFileFilter : public QObject {
    Q_OBJECT
private slots:
    void convertsFilterLists()
    {
        QCOMPARE(toQtNameFilters("All Files (*.*)|*.*|HTML Files (*.htm)|*.htm|Two (*.a;*.b)|*.a;*.b"),
                 (QStringList{"All Files (*.*) (*)", "HTML Files (*.htm) (*.htm *.HTM)",
                              "Two (*.a;*.b) (*.a *.A *.b *.B)"}));
        QCOMPARE(toQtNameFilters(""), QStringList());
    }

    // A translation gives the display texts; the patterns stay the list's own.
    void translatesOnlyTheDisplayTexts_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("shown");
        QTest::newRow("texts") << "Alle Dateien (*.*)|*.*|HTML-Dateien (*.htm)|*.htm"
                               << "Alle Dateien (*.*)|*.*|HTML-Dateien (*.htm)|*.htm";
        QTest::newRow("a pattern changed") << "Alle Dateien (*.*)|*|HTML-Dateien (*.htm)|*.html"
                                           << "Alle Dateien (*.*)|*.*|HTML-Dateien (*.htm)|*.htm";
        QTest::newRow("an entry lost") << "Alle Dateien (*.*)|*.*"
                                       << "All Files (*.*)|*.*|HTML Files (*.htm)|*.htm";
        QTest::newRow("none") << ""
                              << "All Files (*.*)|*.*|HTML Files (*.htm)|*.htm";
    }
    void translatesOnlyTheDisplayTexts()
    {
        QFETCH(QString, translation);
        QFETCH(QString, shown);
        OneTranslation translator(translation);
        QCoreApplication::installTranslator(&translator);
        const QString list = translatedFilterList("Tests", OneTranslation::kList);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(list, shown);
    }

    // The real dialog keeps the display texts, preselects the asked filter and
    // lets "All Files (*.*)" show names without a dot.
    void realDialogShowsTheList()
    {
        QTemporaryDir dir;
        QFile(dir.filePath("REPORT")).open(QIODevice::WriteOnly);
        QtPlatform platform;
        FileDialogRequest request;
        request.title = "Open";
        request.filter = "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm)|*.htm";
        request.filterIndex = 3;
        request.initialDir = dir.path();
        QStringList shown;
        QString selected;
        QString title;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            // Answered only once it is shown and running.
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            poll.stop();
            title = dialog->windowTitle();
            selected = dialog->selectedNameFilter();
            dialog->selectNameFilter(dialog->nameFilters().first());
            // Typed into the name box: selecting in a folder still being read is not immediate.
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(dir.filePath("REPORT"));
            QMetaObject::invokeMethod(dialog, "accept");
            // Never hang the run: a dialog that did not take the answer is closed.
            QTimer::singleShot(5000, dialog, [dialog] { static_cast<QDialog*>(dialog)->reject(); });
        });
        poll.start(10);
        const auto chosen = platform.fileDialog(request);
        QCOMPARE(title, QStringLiteral("Open"));
        QCOMPARE(selected, QStringLiteral("HTML Files (*.htm)"));
        QCOMPARE(chosen.value_or(QString()), dir.filePath("REPORT"));
    }
};

QTEST_MAIN(TestFileFilter)
#include "tst_filefilter.moc"
