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
// back. Records are written 1 s after typing pauses, at least every 3 s while
// it goes on, by a thread of their own (the text is copied, then written and
// synced), and removed when the document is saved or closed without saving.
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

    // Where the records of all runs live.
    QString folder() const;

private:
    struct Pending {
        QPointer<document::DocumentWindow> window;
        std::unique_ptr<QTimer> pause;
        qint64 firstUnwrittenMs = -1;
        QByteArray buffer;  // the last record's bytes, shared with the writer until it is done
    };

    void edited(document::DocumentWindow& window);
    void write(document::DocumentWindow& window);
    void remove(int entry);
    void recover(const document::RecoveryRecord& record);
    QString recordPath(int entry) const;

    App& app_;
    QString runFolder_;
    std::unique_ptr<QLockFile> lock_;
    QThreadPool writer_;  // one thread: writes and removals keep their order
    std::map<int, Pending> pending_;
    QElapsedTimer clock_;  // measures intervals only
};

}  // namespace orr::shell
