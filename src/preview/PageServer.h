// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

namespace orr::preview {

// The program's own scheme: the engine gets each previewed document from
// here, never from a file or from setHtml (which stops at 2 MB).
inline constexpr char kPageScheme[] = "orrinta-page";

// Registers the scheme with the engine; must run before the application
// object is made.
void registerPageScheme();

// What a request of the scheme asks for: the previewed text itself, a file
// inside the document's folder, or nothing it may have.
struct RequestTarget {
    enum class Kind { Page, File, Refused };
    Kind kind = Kind::Refused;
    QString file;  // Kind::File: the canonical path
};

// Where `requestPath` goes for a page whose text is `pagePath` in `folder`
// (both empty for a document never saved, which has no folder to read).
// Links are followed to their real files, so a link out of the folder is
// refused like a path that climbs out of it.
RequestTarget targetOf(const QString& requestPath, const QString& pagePath, const QString& folder);

// One previewed document as the engine is given it.
struct ServedPage {
    QByteArray bytes;
    QByteArray charset;  // "utf-8" or "windows-1252"
    QString path;        // the document's file; empty for a document never saved
};

// Serves the previewed texts and the files beside them. Each document has a
// host name of its own, so pages are separate origins.
class PageServer : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void publish(const QString& host, ServedPage page);
    void withdraw(const QString& host);
    // The address of the page published under `host`.
    QUrl pageUrl(const QString& host) const;
    // Where a link followed from a page goes outside the pane: a file of the
    // scheme becomes a file address; other addresses stay as they are; an
    // address the pane may not hand out is empty.
    QUrl outsideUrl(const QUrl& url) const;

    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    QHash<QString, ServedPage> pages_;
};

}  // namespace orr::preview
