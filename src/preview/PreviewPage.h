// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineUrlRequestInterceptor>

namespace orr::preview {

// Lets a page load what the scheme serves and inline data; remote content
// only once allowed; nothing else (local files included).
class RemoteGate : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void setRemoteAllowed(bool allowed) { remoteAllowed_ = allowed; }
    bool remoteAllowed() const { return remoteAllowed_; }
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

signals:
    // A request for remote content was held back.
    void remoteHeldBack(const QUrl& url);

private:
    bool remoteAllowed_ = false;
};

// The pane's page: it stays on the document. A followed link is reported,
// not loaded; a click reports the source offset of what was clicked.
class PreviewPage : public QWebEnginePage {
    Q_OBJECT
public:
    PreviewPage(QWebEngineProfile* profile, QObject* parent);

    // Scrolls to the element whose source holds `offset`, unless it shows already.
    void showSourceAt(qint64 offset);

signals:
    void linkFollowed(const QUrl& url);
    void sourceClicked(qint64 offset);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override;
};

}  // namespace orr::preview
