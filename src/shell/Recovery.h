// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <map>
#include <memory>

namespace orr::document {
class DocumentWindow;
struct RecoveryRecord;
}

namespace orr::shell {

class App;

// Keeps a recovery record of every document with unsaved changes in the
// settings folder, so that the next start after a crash can give the text
// back. Records are written half a second after typing pauses, at least every
// half second (a large document every 3 s) while it goes on, by a thread of
// their own (the text is copied, then written and synced), and removed when
// the document is saved or closed without saving. A large text is copied a
// piece per turn of the event loop, so that typing never waits for the copy.
// Each running program keeps its records in a folder of its own under a lock,
// so two programs never take each other's records.
class Recovery : public QObject {
public:
    explicit Recovery(App& app);
    ~Recovery() override;

    // Follows the window's changes from now on.
    void watch(document::DocumentWindow& window);
    // At start-up: lists what programs that ended without closing their
    // documents left behind, and recovers or discards it as the user says.
    void offerRecovery();
    // Hands every pending record to the writer now, without waiting.
    void writePending();
    // The same, then waits until all are on disk.
    void flush();
    // Starts the window's record: a large text is copied in pieces in later
    // turns of the event loop, then handed to the writer.
    void writeSoon(document::DocumentWindow& window);
    // A record is being copied in pieces.
    bool copying() const;
    // Waits until what the writer was handed is on disk.
    void waitForDisk();

    // Where the records of all runs live.
    QString folder() const;

private:
    struct Pending {
        QPointer<document::DocumentWindow> window;
        std::unique_ptr<QTimer> pause;
        qint64 firstUnwrittenMs = -1;
        QByteArray buffer;  // the last record's bytes, shared with the writer until it is done
        // Copying in pieces: the bytes before `copied` are the text's, and no
        // change has touched them since.
        bool copying = false;
        qint64 copied = 0;
        int restarts = 0;
        std::unique_ptr<QTimer> step;
    };

    void edited(document::DocumentWindow& window);
    // Once per run: unsaved changes are not being protected, and why.
    void tellUnprotected(const QString& why);
    void write(document::DocumentWindow& window);
    Pending* startRecord(document::DocumentWindow& window);
    void copyPiece(int entry, qint64 most);
    void changedFrom(int entry, qint64 position);
    void remove(int entry);
    void recover(const document::RecoveryRecord& record);
    document::DocumentWindow* untouchedWindow(const document::RecoveryRecord& record) const;
    int entryFor(const document::RecoveryRecord& record);
    QString recordPath(int entry) const;

    App& app_;
    QString runFolder_;
    QString unprotected_;  // why there is no run folder
    bool toldUnprotected_ = false;
    std::unique_ptr<QLockFile> lock_;
    QThreadPool writer_;  // one thread: writes and removals keep their order
    std::map<int, Pending> pending_;
    QElapsedTimer clock_;  // measures intervals only
};

}  // namespace orr::shell
