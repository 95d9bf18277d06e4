// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class QWebEngineProfile;

namespace orr::preview {

class PageServer;

// The engine's side the previews share for one run: a profile that keeps
// nothing on disk, the server of the scheme, and the documents whose panes
// the user allowed remote content for.
class PreviewEngine : public QObject {
    Q_OBJECT
public:
    explicit PreviewEngine(QObject* parent = nullptr);
    ~PreviewEngine() override;

    // Why the engine cannot run in this process, or empty when it can. As
    // root its sandbox cannot start, and the engine ends the whole program
    // unless the sandbox was turned off for this process on purpose.
    static QString unavailableReason();
    // Whether the engine's sandbox can start for this process: not as root,
    // and only where ordinary users may make the namespaces it runs in.
    static bool sandboxCanRun();
    // What the engine needs before the application object is made.
    static void prepareProcess();

    QWebEngineProfile* profile();
    PageServer& server() { return *server_; }
    // A host name no other pane of this run uses.
    QString newHost();

    // Remembered until the program ends, by document (its file, or its
    // untitled number).
    bool remoteAllowed(const QString& document) const { return remoteAllowed_.contains(document); }
    void allowRemote(const QString& document) { remoteAllowed_.insert(document); }

private:
    PageServer* server_;
    QWebEngineProfile* profile_ = nullptr;
    QSet<QString> remoteAllowed_;
    int hosts_ = 0;
};

}  // namespace orr::preview
