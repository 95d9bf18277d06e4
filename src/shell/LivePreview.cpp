// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/LivePreview.h"

#include "document/DocumentWindow.h"
#include "preview/PageMarks.h"
#include "preview/PreviewEngine.h"
#include "preview/PreviewPane.h"
#include "shell/MainWindow.h"
#include "shell/SettingsStore.h"
#include "ui/Platform.h"
#include "ui/Settings.h"
#include "ui/TextControl.h"

#include <QAction>
#include <QFutureWatcher>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace orr::shell {

using document::DocumentWindow;

namespace {

// Bytes copied out of the text per turn of the event loop: a fraction of a
// millisecond, so a large page never holds up typing.
constexpr qint64 kCopySlice = 2 * 1024 * 1024;
// The caret's element is looked for once the caret rests this long.
constexpr int kCaretRestMs = 60;

// Ties one document window to its pane: the text goes over after a pause in
// typing, copied a slice at a time and marked on a worker thread; clicks and
// links come back.
class PreviewLink : public QObject {
public:
    // The pane is the parent, so deleting it also deletes this link, with its timers and
    // connections.
    PreviewLink(preview::PreviewEngine& engine, ui::Platform& platform, DocumentWindow& doc,
                preview::PreviewPane& pane)
        : QObject(&pane), engine_(engine), platform_(platform), doc_(doc), pane_(pane)
    {
        pause_.setSingleShot(true);
        pause_.setInterval(kPreviewPauseMs);
        caretRest_.setSingleShot(true);
        caretRest_.setInterval(kCaretRestMs);
        connect(&pause_, &QTimer::timeout, this, &PreviewLink::refresh);
        connect(&caretRest_, &QTimer::timeout, this, [this] { pane_.showSourceAt(doc_.text()->caretPosition()); });
        // The count goes up at once, not after the pause: a copy under way must stop before it
        // reads a text whose length has changed. Each further edit restarts the pause.
        connect(&doc_, &DocumentWindow::textEdited, this, [this] {
            ++generation_;
            pause_.start();
        });
        connect(&doc_, &DocumentWindow::caretMoved, this, [this] { caretRest_.start(); });
        // Saved under a new name: the folder the page reads from changes.
        connect(&doc_, &QWidget::windowTitleChanged, this, [this] {
            // An allowance for remote content is kept per document key, and the key changes with
            // the name, so it is read again before the page is shown anew.
            pane_.setRemoteAllowed(engine_.remoteAllowed(documentKey()));
            refresh();
        });
        connect(&pane_, &preview::PreviewPane::sourceClicked, this, [this](qint64 offset) {
            doc_.text()->setCaretPosition(offset);
            doc_.text()->giveFocus();
        });
        connect(&pane_, &preview::PreviewPane::linkFollowed, this,
                [this](const QUrl& url) { platform_.openUrl(url); });
        connect(&pane_, &preview::PreviewPane::remoteAllowRequested, this, [this] {
            engine_.allowRemote(documentKey());
            pane_.setRemoteAllowed(true);
        });
        pane_.setRemoteAllowed(engine_.remoteAllowed(documentKey()));
        refresh();
    }

private:
    QString documentKey() const { return doc_.isUnnamed() ? doc_.caption() : doc_.path(); }

    void refresh()
    {
        // A new number makes any earlier copy or marking stale, so of two overlapping refreshes
        // only the later one reaches the pane.
        const quint64 generation = ++generation_;
        const qint64 length = doc_.text()->byteLength();
        copied_ = QByteArray(length, Qt::Uninitialized);
        copySlice(generation, 0);
    }

    void copySlice(quint64 generation, qint64 from)
    {
        if (generation != generation_)
            return;
        const qint64 length = copied_.size();
        // A text of 5 MiB goes over as 0 to 2, 2 to 4 and 4 to 5 MiB. The NUL after one slice is
        // overwritten by the next. An empty text copies nothing and goes straight on to an empty
        // page.
        const qint64 to = qMin(length, from + kCopySlice);
        // copyBytes writes a NUL after the range: the array keeps room for one.
        if (to > from)
            doc_.text()->copyBytes(from, to, copied_.data() + from);
        if (to < length) {
            // A zero timer returns to the event loop between slices, so typing gets its turn; an
            // edit made there ends the copy at its next step.
            QTimer::singleShot(0, this, [this, generation, to] { copySlice(generation, to); });
            return;
        }
        const QByteArray text = std::move(copied_);
        copied_ = QByteArray();
        auto* watcher = new QFutureWatcher<QByteArray>(this);
        connect(watcher, &QFutureWatcher<QByteArray>::finished, this, [this, watcher, generation] {
            watcher->deleteLater();
            // Checked again because the text may have been edited while the worker ran; the result
            // is then dropped, and the refresh after the pause brings a new one.
            if (generation != generation_)
                return;
            const bool utf8 = doc_.text()->encoding() == ui::TextEncoding::Utf8;
            pane_.showPage({watcher->result(), utf8 ? QByteArrayLiteral("utf-8") : QByteArrayLiteral("windows-1252"),
                            doc_.path()});
        });
        // The worker holds its own reference to the bytes and touches neither the document nor
        // this link, so either may go while it runs.
        watcher->setFuture(QtConcurrent::run([text] { return preview::markElements(text); }));
    }

    preview::PreviewEngine& engine_;
    ui::Platform& platform_;
    DocumentWindow& doc_;
    preview::PreviewPane& pane_;
    QTimer pause_;
    QTimer caretRest_;
    QByteArray copied_;
    quint64 generation_ = 0;
};

preview::PreviewPane* paneOf(DocumentWindow& doc)
{
    // The pane is known by this object name alone: without it a second pane would be added at the
    // next call, and the pane could not be removed.
    return doc.findChild<preview::PreviewPane*>(QStringLiteral("LivePreview"));
}

// Brings one window in line with the setting and may be called repeatedly: when the pane already
// matches, only the menu item is updated.
void applyLivePreview(const ui::Settings& settings, const PreviewTools& tools, DocumentWindow& doc)
{
    const bool on = settings.LivePreview;
    if (QAction* item = doc.action(QStringLiteral("mnuLivePreview"))) {
        item->setCheckable(true);
        item->setChecked(on);
    }
    preview::PreviewPane* pane = paneOf(doc);
    if (on && !pane) {
        // The engine is asked for only when a pane is to be built, not while the preview stays
        // off.
        preview::PreviewEngine& engine = tools.engine();
        pane = new preview::PreviewPane(engine);
        doc.addPane(pane);
        new PreviewLink(engine, tools.platform, doc, *pane);
    } else if (!on && pane) {
        // Deleted at once, which also ends its link; the focus may have been inside the pane, so
        // the text takes it.
        delete pane;
        doc.text()->giveFocus();
    }
}

}  // namespace

void ToggleLivePreview(ui::Settings& settings, SettingsStore& store, MainWindow& main, const PreviewTools& tools)
{
    // Changed in memory first: both the stored value and the loop over the open windows read it
    // from here.
    settings.LivePreview = !settings.LivePreview;
    store.ensureFolder();
    ui::WriteLivePreview(store.path(), settings.LivePreview, store.writeFailure());
    for (DocumentWindow* doc : main.documentWindows())
        applyLivePreview(settings, tools, *doc);
}

void setUpLivePreview(const ui::Settings& settings, const PreviewTools& tools, DocumentWindow& doc)
{
    applyLivePreview(settings, tools, doc);
}

}  // namespace orr::shell
