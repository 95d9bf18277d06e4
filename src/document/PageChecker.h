// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/CheckResult.h"

#include <QObject>
#include <QString>
#include <functional>

class QTimer;

namespace orr::ui {
class TextControl;
}

namespace orr::document {

// The page check of one document's text: runs on a copy of the text in a
// thread of its own, keeps the last results (shifted by the edits made
// since, until new ones arrive) and marks them in the text: an indicator
// under each span and a marker in the check margin. A check the text has
// changed under is dropped.
class PageChecker : public QObject {
    Q_OBJECT
public:
    // Indicators and markers of the check, apart from every other mark.
    static constexpr int kErrorIndicator = 9;
    static constexpr int kWarningIndicator = 10;
    static constexpr int kAdviceIndicator = 11;
    static constexpr int kMarginNumber = 1;
    static constexpr int kErrorMarker = 0;
    static constexpr int kWarningMarker = 1;
    static constexpr int kAdviceMarker = 2;
    // How long typing rests before the check as you type starts.
    static constexpr int kPauseMs = 700;
    // A whole check takes about 0.09 s a megabyte (the benchmark's 10 MB
    // page, 0.9 s): above this size, where it nears a second, checking as
    // you type waits for the command.
    static constexpr qint64 kAsYouTypeLimit = 8 * 1024 * 1024;

    // `folder` gives the folder of the document's file, empty while it has none.
    PageChecker(ui::TextControl& text, std::function<QString()> folder, QObject* parent = nullptr);
    ~PageChecker() override;

    // Checks the text as it is now; a check still running is overtaken.
    void check();
    // Re-checks a pause after each edit while `on`.
    void setCheckAsYouType(bool on);
    bool checkAsYouType() const { return asYouType_; }

    bool isChecking() const { return running_; }
    const CheckReport& report() const { return report_; }
    bool hasReport() const { return hasReport_; }
    // What the results panel says besides the results; empty for nothing.
    QString note() const { return note_; }
    // "2 errors, 1 warning, 3 advice", "No problems found", "Checking..."
    QString summary() const;
    // Selects the result's span and gives the text the focus.
    void select(int index);

protected:
    // A new palette may bring other paper: the marks take colours to suit it.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The results, the note or whether a check runs changed.
    void reportChanged();
    // The lines of the results were moved, or results dropped, by an edit.
    void resultsShifted();

private:
    void start();
    void finished(quint64 generation, CheckReport report);
    void textModified(int position, int type, int length, int linesAdded);
    void untrackedChange(qint64 position);
    void edited();
    void pauseEnded();
    void setUpMarks();
    void applyMarks();
    void colourMarks();
    void clearMarks();

    ui::TextControl& text_;
    std::function<QString()> folder_;
    QTimer* pause_;
    CheckReport report_;
    bool hasReport_ = false;
    QString note_;
    bool asYouType_ = false;
    bool running_ = false;
    bool pending_ = false;
    quint64 generation_ = 0;
};

}  // namespace orr::document
