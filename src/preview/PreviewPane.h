// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "preview/PageServer.h"

#include <QUrl>
#include <QWidget>

class QLabel;
class QPushButton;
class QWebEngineView;

namespace orr::preview {

class PreviewEngine;
class PreviewPage;
class RemoteGate;

// The live preview of one document (`LivePreview`): a notice line, the bar
// that asks before remote content loads, and the page. It tells its owner
// what the user does there by signals.
class PreviewPane : public QWidget {
    Q_OBJECT
public:
    PreviewPane(PreviewEngine& engine, QWidget* parent = nullptr);
    ~PreviewPane() override;

    // Shows `page`; a page of the same file is reloaded, so the engine keeps
    // its scroll position (and form contents where it can).
    void showPage(ServedPage page);
    void showSourceAt(qint64 offset);
    void setRemoteAllowed(bool allowed);

    // Null where the engine cannot run (the notice says why).
    QWebEngineView* view() const { return view_; }
    PreviewPage* page() const { return page_; }

signals:
    // The served page finished loading.
    void pageShown(bool ok);
    void sourceClicked(qint64 offset);
    // A link followed in the pane, as the system's browser should get it.
    void linkFollowed(const QUrl& url);
    void remoteAllowRequested();

private:
    void setNotice(const QString& text);
    void remoteHeldBack(const QUrl& url);

    PreviewEngine& engine_;
    QString host_;
    QLabel* notice_;
    QWidget* remoteBar_;
    QLabel* remoteText_;
    QPushButton* allowRemote_;
    QWebEngineView* view_ = nullptr;
    PreviewPage* page_ = nullptr;
    RemoteGate* gate_ = nullptr;
    QStringList heldBackHosts_;
};

}  // namespace orr::preview
