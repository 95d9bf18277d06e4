// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PageServer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace orr::preview {

// Serves previewed documents to the web engine under a scheme of the program's own. Once the
// scheme is registered, publish stores a page under its host and pageUrl builds the address that
// leads back to it. When the engine requests an address, requestStarted finds the host in pages_
// and targetOf chooses between the stored bytes, a file under the document's folder, and refusal.
// outsideUrl starts from the same choice to turn a followed link into a file address.
void registerPageScheme()
{
    QWebEngineUrlScheme scheme(kPageScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // Not marked secure: a page from a file loads plain http content as it
    // is written, where a secure page would have it upgraded or refused.
    // What it may read locally is the server's decision alone.
    scheme.setFlags(QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
}

RequestTarget targetOf(const QString& requestPath, const QString& pagePath, const QString& folder)
{
    const QString wanted = QDir::cleanPath(requestPath);
    // A page never saved has the single address "/"; everything else under its host is refused.
    if (pagePath.isEmpty())
        return {wanted == QLatin1String("/") ? RequestTarget::Kind::Page : RequestTarget::Kind::Refused, {}};
    // Tested before the disk is consulted, so the page's own address gives the published text even
    // where the file differs or is gone.
    if (wanted == QDir::cleanPath(pagePath))
        return {RequestTarget::Kind::Page, {}};
    const QString base = QFileInfo(folder).canonicalFilePath();
    const QString real = QFileInfo(wanted).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, and a default RequestTarget means
    // refused.
    if (base.isEmpty() || real.isEmpty())
        return {};
    // The closing slash keeps "/home/doc" from matching "/home/docs/a.png". The root folder
    // already ends with one.
    const QString inside = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    if (!real.startsWith(inside) || !QFileInfo(real).isFile())
        return {};
    return {RequestTarget::Kind::File, real};
}

void PageServer::publish(const QString& host, ServedPage page)
{
    pages_.insert(host, std::move(page));
}

void PageServer::withdraw(const QString& host)
{
    pages_.remove(host);
}

QUrl PageServer::pageUrl(const QString& host) const
{
    QUrl url;
    url.setScheme(QString::fromLatin1(kPageScheme));
    url.setHost(host);
    const auto page = pages_.constFind(host);
    url.setPath(page == pages_.cend() || page->path.isEmpty() ? QStringLiteral("/") : page->path);
    return url;
}

QUrl PageServer::outsideUrl(const QUrl& url) const
{
    if (url.scheme() != QLatin1String(kPageScheme))
        return url;
    const auto page = pages_.constFind(url.host());
    if (page == pages_.cend() || page->path.isEmpty())
        return {};
    const RequestTarget target = targetOf(url.path(), page->path, QFileInfo(page->path).path());
    QString file = target.kind == RequestTarget::Kind::Page ? page->path : target.file;
    if (file.isEmpty()) {
        // A page beside the document that does not exist yet still opens.
        const QString wanted = QDir::cleanPath(url.path());
        // A file that does not exist has no canonical path, so its parent folder is compared
        // instead. For a page in "/d", a link to "/d/sub/new.html" passes if "/d/sub" exists,
        // while "/e/new.html" gives an empty address.
        const QString folder = QFileInfo(QFileInfo(page->path).path()).canonicalFilePath() + QLatin1Char('/');
        if (!QFileInfo(QFileInfo(wanted).path()).canonicalFilePath().append(QLatin1Char('/')).startsWith(folder))
            return {};
        file = wanted;
    }
    QUrl out = QUrl::fromLocalFile(file);
    // fromLocalFile takes only a path, so the fragment is carried over by hand to keep a link to a
    // place within the file.
    out.setFragment(url.fragment());
    return out;
}

void PageServer::requestStarted(QWebEngineUrlRequestJob* job)
{
    const QUrl url = job->requestUrl();
    const auto page = pages_.constFind(url.host());
    if (page == pages_.cend()) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    const QString folder = page->path.isEmpty() ? QString() : QFileInfo(page->path).path();
    const RequestTarget target = targetOf(url.path(), page->path, folder);
    switch (target.kind) {
    case RequestTarget::Kind::Refused:
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    case RequestTarget::Kind::Page: {
        // The buffer shares the published bytes: no copy.
        auto* buffer = new QBuffer(job);
        buffer->setData(page->bytes);
        buffer->open(QIODevice::ReadOnly);
        // The engine reads the buffer after this function returns, so it lives on the heap as a
        // child of the job and goes with it. The charset given here outranks one declared in the
        // page's own markup.
        job->reply("text/html;charset=" + page->charset, buffer);
        return;
    }
    case RequestTarget::Kind::File: {
        auto* file = new QFile(target.file, job);
        // targetOf checks where the file is, not whether it may be read, so opening can still
        // fail.
        if (!file->open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        // By the name only: guessing from the contents would read the file here.
        const QMimeType type = QMimeDatabase().mimeTypeForFile(target.file, QMimeDatabase::MatchExtension);
        job->reply(type.name().toUtf8(), file);
        return;
    }
    }
}

}  // namespace orr::preview
