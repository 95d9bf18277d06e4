// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PreviewPane.h"

#include "preview/PreviewEngine.h"
#include "preview/PreviewPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace orr::preview {

// Shows one document as a live page below a notice line and a bar about remote content. If the
// engine cannot run, the constructor stops once the notice is set, leaving no gate, view or page,
// which is why the public calls test for them. showPage publishes the text under host_ and loads
// its address; clicks and links come back as signals. Requests the gate holds back fill the bar
// until setRemoteAllowed opens the gate and reloads.
PreviewPane::PreviewPane(PreviewEngine& engine, QWidget* parent)
    : QWidget(parent),
      engine_(engine),
      host_(engine.newHost()),
      notice_(new QLabel(this)),
      remoteBar_(new QWidget(this)),
      remoteText_(new QLabel(remoteBar_)),
      allowRemote_(new QPushButton(tr("Allow Remote Content"), remoteBar_))
{
    setObjectName(QStringLiteral("LivePreview"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    notice_->setObjectName(QStringLiteral("previewNotice"));
    notice_->setWordWrap(true);
    notice_->setTextFormat(Qt::PlainText);
    notice_->setMargin(4);
    notice_->hide();
    layout->addWidget(notice_);

    remoteBar_->setObjectName(QStringLiteral("previewRemoteBar"));
    remoteBar_->setAutoFillBackground(true);
    remoteBar_->setBackgroundRole(QPalette::ToolTipBase);
    remoteText_->setObjectName(QStringLiteral("previewRemoteText"));
    remoteText_->setForegroundRole(QPalette::ToolTipText);
    remoteText_->setWordWrap(true);
    // The text includes host names taken from the page, which the label must not interpret as
    // markup.
    remoteText_->setTextFormat(Qt::PlainText);
    allowRemote_->setObjectName(QStringLiteral("previewAllowRemote"));
    auto* bar = new QHBoxLayout(remoteBar_);
    bar->setContentsMargins(4, 2, 4, 2);
    bar->addWidget(remoteText_, 1);
    bar->addWidget(allowRemote_);
    remoteBar_->hide();
    layout->addWidget(remoteBar_);
    // The button only passes the wish on; the gate stays closed until setRemoteAllowed is called.
    connect(allowRemote_, &QPushButton::clicked, this, &PreviewPane::remoteAllowRequested);

    // Asked before engine.profile() below, because starting the engine without a working sandbox
    // would end the whole program.
    const QString unavailable = PreviewEngine::unavailableReason();
    if (!unavailable.isEmpty()) {
        setNotice(unavailable);
        layout->addStretch(1);
        return;
    }
    gate_ = new RemoteGate(this);
    connect(gate_, &RemoteGate::remoteHeldBack, this, &PreviewPane::remoteHeldBack);
    view_ = new QWebEngineView(this);
    view_->setObjectName(QStringLiteral("previewView"));
    // The view is the page's parent, so deleting the view in the destructor deletes the page too.
    page_ = new PreviewPage(engine.profile(), view_);
    // Set before anything is loaded, so even the first page's requests pass the gate.
    page_->setUrlRequestInterceptor(gate_);
    view_->setPage(page_);
    layout->addWidget(view_, 1);
    connect(page_, &QWebEnginePage::loadFinished, this, &PreviewPane::pageShown);
    connect(page_, &PreviewPage::sourceClicked, this, &PreviewPane::sourceClicked);
    connect(page_, &PreviewPage::linkFollowed, this, [this](const QUrl& url) {
        // The page reports addresses in the internal scheme, which mean nothing outside the pane.
        // An empty result is a link that may not be handed out, and it is dropped.
        const QUrl outside = engine_.server().outsideUrl(url);
        if (!outside.isEmpty())
            emit linkFollowed(outside);
    });
}

PreviewPane::~PreviewPane()
{
    engine_.server().withdraw(host_);
    // The page goes before the interceptor it uses.
    delete view_;
}

void PreviewPane::showPage(ServedPage page)
{
    if (!page_)
        return;
    // The path has to be read here, before the page is moved into the server.
    setNotice(page.path.isEmpty() ? tr("This document has never been saved: images, style sheets and "
                                       "links with relative addresses have no folder to load from.")
                                  : QString());
    engine_.server().publish(host_, std::move(page));
    const QUrl url = engine_.server().pageUrl(host_);
    // New text under the same path keeps its address, so a reload is needed to fetch the new
    // bytes. Saving under another name changes the address, which is then loaded afresh.
    if (page_->url() == url)
        page_->triggerAction(QWebEnginePage::Reload);
    else
        page_->load(url);
}

void PreviewPane::showSourceAt(qint64 offset)
{
    if (page_)
        page_->showSourceAt(offset);
}

void PreviewPane::setRemoteAllowed(bool allowed)
{
    if (!gate_ || gate_->remoteAllowed() == allowed)
        return;
    // The gate opens before the reload; otherwise the repeated requests would be held back again.
    // Closing it later reloads nothing, so content already shown stays.
    gate_->setRemoteAllowed(allowed);
    if (allowed) {
        remoteBar_->hide();
        heldBackHosts_.clear();
        if (!page_->url().isEmpty())
            page_->triggerAction(QWebEnginePage::Reload);
    }
}

void PreviewPane::setNotice(const QString& text)
{
    notice_->setText(text);
    notice_->setVisible(!text.isEmpty());
}

void PreviewPane::remoteHeldBack(const QUrl& url)
{
    // The gate's signal is queued and can arrive after permission was given, when it would bring
    // the hidden bar back.
    if (gate_->remoteAllowed())
        return;
    const QString host = url.host();
    // A page often asks one host for many things; each host is listed once, in the order first
    // seen.
    if (!heldBackHosts_.contains(host))
        heldBackHosts_ << host;
    remoteText_->setText(tr("This page asks for content from other sites (%1). It is not loaded "
                            "until you allow it.")
                             .arg(heldBackHosts_.join(QStringLiteral(", "))));
    remoteBar_->show();
}

}  // namespace orr::preview
