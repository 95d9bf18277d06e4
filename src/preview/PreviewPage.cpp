// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PreviewPage.h"

#include "preview/PageMarks.h"
#include "preview/PageServer.h"

#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace orr::preview {

namespace {

// Links a shown page to its source text and limits what it may load and where it may go. An
// injected script writes a clicked element's offset to the console behind this prefix, and
// javaScriptConsoleMessage turns that into sourceClicked; showSourceAt goes the other way, through
// a function the script leaves on window. Followed links end in linkFollowed, either from
// acceptNavigationRequest or, for new windows, through LinkCatcher. RemoteGate judges requests
// separately, by scheme.
constexpr char kSourceMessage[] = "orrinta-source:";

// Runs in a world of its own, which the page's scripts cannot see or change.
QString paneScript()
{
    // The click listener runs in the capture phase, before handlers on the clicked element, and
    // climbs to the nearest marked ancestor. orrintaShow picks the visible element with the
    // greatest offset not past the wanted one: with marks 0, 40 and 90, offset 60 picks 40.
    return QStringLiteral(R"JS(
(function () {
  const attr = '%1';
  document.addEventListener('click', function (event) {
    let el = event.target;
    if (el && el.nodeType !== 1) el = el.parentElement;
    while (el && !el.hasAttribute(attr)) el = el.parentElement;
    if (el) console.info('%2' + el.getAttribute(attr));
  }, true);
  window.orrintaShow = function (offset) {
    let best = null, bestAt = -1;
    for (const el of document.querySelectorAll('[' + attr + ']')) {
      const at = Number(el.getAttribute(attr));
      if (at <= offset && at > bestAt && el.getClientRects().length > 0) { best = el; bestAt = at; }
    }
    if (!best) return -1;
    const r = best.getBoundingClientRect();
    if (r.bottom < 0 || r.top > window.innerHeight) best.scrollIntoView({block: 'center'});
    return bestAt;
  };
})();
)JS")
        .arg(QLatin1String(kOffsetAttribute), QLatin1String(kSourceMessage));
}

bool isRemote(const QString& scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ws") ||
           scheme == QLatin1String("wss") || scheme == QLatin1String("ftp");
}

QUrl withoutFragment(QUrl url)
{
    url.setFragment(QString());
    return url;
}

// A page a link with a target of its own would open in: it hands the
// address on and goes.
class LinkCatcher : public QWebEnginePage {
public:
    LinkCatcher(QWebEngineProfile* profile, PreviewPage* owner) : QWebEnginePage(profile, owner), owner_(owner) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override
    {
        emit owner_->linkFollowed(url);
        // The engine is still inside this call, so the page may only be deleted once control is
        // back in the event loop.
        deleteLater();
        return false;
    }

private:
    PreviewPage* owner_;
};

}  // namespace

void RemoteGate::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    const QString scheme = info.requestUrl().scheme();
    if (scheme == QLatin1String(kPageScheme) || scheme == QLatin1String("data") || scheme == QLatin1String("blob") ||
        scheme == QLatin1String("about"))
        return;
    if (isRemote(scheme) && remoteAllowed_)
        return;
    info.block(true);
    // Other blocked schemes, such as file, are dropped without a signal. The address is copied
    // because info lasts only for this call, and the queued call is discarded if the gate is
    // destroyed first.
    if (isRemote(scheme))
        QMetaObject::invokeMethod(
            this, [this, url = info.requestUrl()] { emit remoteHeldBack(url); }, Qt::QueuedConnection);
}

PreviewPage::PreviewPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent)
{
    QWebEngineScript script;
    script.setName(QStringLiteral("orrinta-pane"));
    script.setSourceCode(paneScript());
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    // This world shares the page's elements but not its script variables; showSourceAt must name
    // the same world to find orrintaShow.
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    scripts().insert(script);
}

void PreviewPage::showSourceAt(qint64 offset)
{
    // The first half of the expression makes the call do nothing where the pane script has not run
    // yet.
    runJavaScript(QStringLiteral("window.orrintaShow && window.orrintaShow(%1)").arg(offset),
                  QWebEngineScript::ApplicationWorld);
}

bool PreviewPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    // Frames inside the page may navigate; their requests still go through the gate.
    if (!isMainFrame)
        return true;
    // The pane's own loads and reloads, and jumps within the page.
    if (type == NavigationTypeTyped)
        return url.scheme() == QLatin1String(kPageScheme);
    // Fragments are dropped on both sides, so a jump from "#a" to "#b" counts as staying on the
    // page.
    if (type == NavigationTypeReload || withoutFragment(url) == withoutFragment(this->url()))
        return true;
    if (type == NavigationTypeLinkClicked)
        emit linkFollowed(url);
    return false;
}

QWebEnginePage* PreviewPage::createWindow(WebWindowType)
{
    return new LinkCatcher(profile(), this);
}

void PreviewPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                           const QString&)
{
    if (!message.startsWith(QLatin1String(kSourceMessage)))
        return;
    bool ok = false;
    // sizeof counts the closing null, so 16 - 1 skips the 15 characters of the prefix and
    // "orrinta-source:128" gives 128.
    const qint64 offset = message.mid(int(sizeof kSourceMessage) - 1).toLongLong(&ok);
    if (ok && offset >= 0)
        emit sourceClicked(offset);
}

}  // namespace orr::preview
