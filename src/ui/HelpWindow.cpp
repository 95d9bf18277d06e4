// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HelpWindow.h"

#include "ui/HelpTopics.h"

#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace orr::ui {

namespace {

// Builds the help window and steers its text browser through the bundled pages. A requested page
// is first checked against the resources, then loaded as a qrc URL, and the window is brought to
// the front. The browser keeps the history: Back and Forward call its slots, and its signals in
// turn enable or disable those two buttons.
constexpr const char* kHelpRoot = "qrc:/help/";

// The page if it is among the help resources, else the contents page.
QString existingPage(const QString& page)
{
    // The anchor is no part of the resource's name: for "a.html#b" the check looks for
    // ":/help/a.html", yet the page is returned with "#b" so the browser can scroll there. An
    // empty name is refused first, as the bare folder would pass the existence check.
    const QString file = page.section(QLatin1Char('#'), 0, 0);
    if (!file.isEmpty() && QFile::exists(QStringLiteral(":/help/") + file))
        return page;
    return QString::fromLatin1(kHelpContentsPage);
}

QPushButton* makeButton(const QString& text, const QString& objectName, const QIcon& icon, const QString& tip,
                        QWidget* parent)
{
    auto* button = new QPushButton(icon, text, parent);
    button->setObjectName(objectName);
    button->setAccessibleName(text);
    button->setToolTip(tip);
    button->setAutoDefault(false);
    // A click leaves the focus in the browser, so its keys go on working; Tab still reaches the
    // button.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QMainWindow(parent, Qt::Window)
{
    auto* page = new QWidget(this);
    setCentralWidget(page);
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Orrinta Help"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/orrinta.svg")));

    QStyle* s = style();
    back_ = makeButton(tr("Back"), QStringLiteral("HelpBack"), s->standardIcon(QStyle::SP_ArrowBack),
                       tr("Back to the page you saw before (Alt+Left)"), page);
    forward_ = makeButton(tr("Forward"), QStringLiteral("HelpForward"), s->standardIcon(QStyle::SP_ArrowForward),
                          tr("Forward again (Alt+Right)"), page);
    contents_ = makeButton(tr("Contents"), QStringLiteral("HelpContents"), s->standardIcon(QStyle::SP_DirHomeIcon),
                           tr("The list of all help topics"), page);
    // No history exists yet; the browser's signals connected below switch these two from now on.
    back_->setEnabled(false);
    forward_->setEnabled(false);

    // The browser itself handles Alt+Left and Alt+Right while it has the focus.
    browser_ = new QTextBrowser(page);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setAccessibleName(tr("Help page"));
    browser_->setOpenExternalLinks(false);
    browser_->setFrameShape(QFrame::NoFrame);
    browser_->document()->setDocumentMargin(14);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 6, 6, 6);
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addWidget(contents_);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(buttons);
    layout->addWidget(browser_);

    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(contents_, &QPushButton::clicked, this,
            [this] { browser_->setSource(QUrl(QString::fromLatin1(kHelpRoot) + kHelpContentsPage)); });
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);

    resize(760, 620);
}

void HelpWindow::showPage(const QString& page)
{
    browser_->setSource(QUrl(QString::fromLatin1(kHelpRoot) + existingPage(page)));
    show();
    // show() leaves a minimized window minimized. showNormal() would also undo a maximized state,
    // hence the test.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    // With the focus here, the arrow keys scroll and Alt+Left and Alt+Right work at once.
    browser_->setFocus();
}

}  // namespace orr::ui
