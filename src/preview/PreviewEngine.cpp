// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PreviewEngine.h"

#include "preview/PageServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include <unistd.h>

namespace orr::preview {

// Prepares the process for the web engine, judges whether its sandbox can start, and holds what
// the previews of one run share. prepareProcess has to come before the application object, and
// unavailableReason before the first call of profile(), which builds the shared profile and ties
// it to server_. newHost then gives each preview its own key in that server. Both server_ and
// profile_ are children of this object and go with it.
PreviewEngine::PreviewEngine(QObject* parent) : QObject(parent), server_(new PageServer(this)) {}

PreviewEngine::~PreviewEngine() = default;

namespace {

// A number the kernel shows under /proc/sys, or -1 when it shows none.
int kernelSetting(const char* path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    bool ok = false;
    const int value = file.readAll().trimmed().toInt(&ok);
    // An unreadable or non-numeric setting gives -1, which keeps it distinct from a real 0.
    return ok ? value : -1;
}

}  // namespace

bool PreviewEngine::sandboxCanRun()
{
    // Only an explicit 0 counts as a ban. Kernels without the first setting give -1 there and
    // pass, so -1 and 63000 allow the sandbox for an ordinary user, while a 0 in either place does
    // not.
    return geteuid() != 0 && kernelSetting("/proc/sys/kernel/unprivileged_userns_clone") != 0 &&
           kernelSetting("/proc/sys/user/max_user_namespaces") != 0;
}

QString PreviewEngine::unavailableReason()
{
    if (sandboxCanRun())
        return {};
    // With the sandbox turned off, neither root nor missing namespaces matter. The variable must
    // hold a non-zero number, and the flags are split at spaces so that only the whole word
    // "--no-sandbox" counts.
    if (qEnvironmentVariableIntValue("QTWEBENGINE_DISABLE_SANDBOX") != 0 ||
        qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS")
            .split(QLatin1Char(' '))
            .contains(QLatin1String("--no-sandbox")))
        return {};
    if (geteuid() == 0)
        return tr(
            "The live preview does not run as root: the page engine's sandbox cannot start for "
            "the root user. Run Orrinta as an ordinary user to see the preview.");
    return tr(
        "The live preview cannot start here: the page engine's sandbox needs user namespaces, "
        "which this system does not allow ordinary users.");
}

void PreviewEngine::prepareProcess()
{
    registerPageScheme();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The engine describes its set-up on every start; QT_LOGGING_RULES still brings it back.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
}

QWebEngineProfile* PreviewEngine::profile()
{
    // Built on first use, so a process whose panes find the engine unavailable never makes a
    // profile.
    if (profile_)
        return profile_;
    // Without a storage name the profile is off the record: no cache,
    // cookies or history reach the disk.
    profile_ = new QWebEngineProfile(this);
    profile_->installUrlSchemeHandler(kPageScheme, server_);
    profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    QWebEngineSettings* settings = profile_->settings();
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    // A page that loads or reloads must not take the keyboard focus from where the user is typing.
    settings->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    return profile_;
}

QString PreviewEngine::newHost()
{
    // Counts up from "page1" and never reuses a number, so a late request for a closed pane finds
    // no page instead of another pane's.
    return QStringLiteral("page") + QString::number(++hosts_);
}

}  // namespace orr::preview
