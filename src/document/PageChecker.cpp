// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/PageChecker.h"

#include "document/PageCheck.h"
#include "ui/TextControl.h"

#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QPalette>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <array>

namespace orr::document {

namespace {

// Runs page checks in the background and keeps their results and marks in step with the text while
// it is edited. A check copies the text on the program's thread, reads the copy on a pool thread
// and sends the report back through the event queue. Each edit raises a generation number, and a
// report is taken only if its number is still the current one. Until a new report arrives, the old
// results are shifted along with the edits. One check runs at a time, and a request made meanwhile
// is remembered and started when it ends.
int indicatorOf(CheckLevel level)
{
    switch (level) {
    case CheckLevel::Error:
        return PageChecker::kErrorIndicator;
    case CheckLevel::Warning:
        return PageChecker::kWarningIndicator;
    case CheckLevel::Advice:
        break;
    }
    return PageChecker::kAdviceIndicator;
}

// This holds only while the markers are numbered in the same order and with the same gaps as the
// indicators.
int markerOf(CheckLevel level)
{
    return indicatorOf(level) - PageChecker::kErrorIndicator + PageChecker::kErrorMarker;
}

long rgb(const QColor& c)
{
    // Scintilla keeps red in the lowest byte, unlike QRgb: red 255, green 128, blue 0 becomes
    // 0x0080FF.
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

QColor fromRgb(long value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// A mark of the given hue that stands out from the paper it is drawn on:
// dark on light paper, light on dark.
QColor markColour(int hue, const QColor& paper)
{
    // Lightness runs from 0 to 255, so white paper gets marks of lightness 95 and black paper
    // marks of 170.
    const bool darkPaper = paper.lightness() < 128;
    return QColor::fromHsl(hue, 200, darkPaper ? 170 : 95);
}

// A count with its noun; the comment tells the two forms apart for a
// translation (English "advice" has one form for both).
struct CountedText {
    const char* source;
    const char* comment;
};

QString counted(int n, CountedText one, CountedText many)
{
    // Only exactly 1 takes the singular form.
    const CountedText& text = n == 1 ? one : many;
    return QCoreApplication::translate("PageCheck", text.source, text.comment).arg(n);
}

}  // namespace

PageChecker::PageChecker(ui::TextControl& text, std::function<QString()> folder, QObject* parent)
    : QObject(parent), text_(text), folder_(std::move(folder)), pause_(new QTimer(this))
{
    // The timer fires once after it is started, and every further edit starts it afresh, so a
    // check waits for a pause in the typing.
    pause_->setSingleShot(true);
    pause_->setInterval(kPauseMs);
    connect(pause_, &QTimer::timeout, this, &PageChecker::pauseEnded);
    connect(&text_, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int length, int linesAdded, int, int, int, int, int) {
                // Scintilla also reports changes of style and indicators here. Without this test,
                // drawing our own marks would count as an edit and outdate the report just shown.
                if (type & (QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT))
                    textModified(position, type, length, linesAdded);
            });
    connect(&text_, &ui::TextControl::untrackedChangeFrom, this, &PageChecker::untrackedChange);
    // The filter is how a change of palette reaches the marks, so that they are coloured again.
    text_.installEventFilter(this);
    setUpMarks();
}

// Nothing has to wait for a check that is still running: it works on its own copy and finds the
// guarded pointer null when it delivers.
PageChecker::~PageChecker() = default;

// Sets the shapes only. The colours depend on the paper and come from colourMarks, and the margin
// gets its width in applyMarks.
void PageChecker::setUpMarks()
{
    using S = QsciScintillaBase;
    text_.SendScintilla(S::SCI_INDICSETSTYLE, kErrorIndicator, long(S::INDIC_SQUIGGLE));
    text_.SendScintilla(S::SCI_INDICSETSTYLE, kWarningIndicator, long(S::INDIC_SQUIGGLE));
    text_.SendScintilla(S::SCI_INDICSETSTYLE, kAdviceIndicator, long(S::INDIC_DOTS));
    text_.SendScintilla(S::SCI_SETMARGINTYPEN, kMarginNumber, long(S::SC_MARGIN_SYMBOL));
    // The mask has one bit for each marker, and the margin draws only the markers whose bit is
    // set.
    text_.SendScintilla(S::SCI_SETMARGINMASKN, kMarginNumber,
                        long((1 << kErrorMarker) | (1 << kWarningMarker) | (1 << kAdviceMarker)));
    text_.SendScintilla(S::SCI_MARKERDEFINE, kErrorMarker, long(S::SC_MARK_CIRCLE));
    text_.SendScintilla(S::SCI_MARKERDEFINE, kWarningMarker, long(S::SC_MARK_ARROW));
    text_.SendScintilla(S::SCI_MARKERDEFINE, kAdviceMarker, long(S::SC_MARK_SMALLRECT));
}

bool PageChecker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        colourMarks();
    // The event is only watched, never consumed, so the text control still handles it.
    return QObject::eventFilter(watched, event);
}

void PageChecker::colourMarks()
{
    // The colours follow the paper the text is drawn on, light or dark;
    // advice takes the hue of the palette's links.
    const QColor paper = fromRgb(
        text_.SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, long(QsciScintillaBase::STYLE_DEFAULT)));
    // A grey link colour has no hue and gives -1; the fixed hue 220 stands in for it.
    const int linkHue = text_.palette().color(QPalette::Link).hslHue();
    const std::array<int, 3> hues = {0, 30, linkHue >= 0 ? linkHue : 220};
    // The loop counts up from the error numbers, so the indicators and markers must be consecutive
    // in the order of the hues: error, warning, advice.
    for (int i = 0; i < 3; ++i) {
        const long colour = rgb(markColour(hues[size_t(i)], paper));
        text_.SendScintilla(QsciScintillaBase::SCI_INDICSETFORE, kErrorIndicator + i, colour);
        text_.SendScintilla(QsciScintillaBase::SCI_MARKERSETFORE, kErrorMarker + i, colour);
        text_.SendScintilla(QsciScintillaBase::SCI_MARKERSETBACK, kErrorMarker + i, colour);
    }
}

void PageChecker::applyMarks()
{
    // Marks are rebuilt from nothing, since markers add up on a line and old ones would otherwise
    // stay beside the new.
    clearMarks();
    colourMarks();
    const qint64 length = text_.byteLength();
    for (const CheckResult& r : report_.results) {
        const qint64 start = std::min(r.start, length);
        // A span gets at least one byte and never passes the end. In a text of 100 bytes a result
        // at 100 gets no underline, but its line still gets a marker.
        const qint64 end = std::min(std::max(r.end, start + 1), length);
        if (end > start) {
            // The fill call has no indicator argument; it works on the one made current here.
            text_.SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, indicatorOf(r.level));
            text_.SendScintilla(QsciScintillaBase::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(start),
                                long(end - start));
        }
        const long line = text_.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                              static_cast<unsigned long>(start));
        text_.SendScintilla(QsciScintillaBase::SCI_MARKERADD, static_cast<unsigned long>(line),
                            long(markerOf(r.level)));
    }
    // Without results the margin has no width and so disappears.
    const int width = report_.results.empty() ? 0 : text_.fontMetrics().height();
    text_.SendScintilla(QsciScintillaBase::SCI_SETMARGINWIDTHN, kMarginNumber, long(width));
}

void PageChecker::clearMarks()
{
    const long length = long(text_.byteLength());
    // Only our own three indicators are cleared, one at a time, because the clearing call works on
    // the current one.
    for (int indicator : {kErrorIndicator, kWarningIndicator, kAdviceIndicator}) {
        text_.SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, indicator);
        text_.SendScintilla(QsciScintillaBase::SCI_INDICATORCLEARRANGE, 0UL, length);
    }
    for (int marker : {kErrorMarker, kWarningMarker, kAdviceMarker})
        text_.SendScintilla(QsciScintillaBase::SCI_MARKERDELETEALL, marker);
}

void PageChecker::check()
{
    // A check asked for now replaces the one the timer was waiting to start.
    pause_->stop();
    if (running_) {
        // A flag rather than a count: however many requests arrive during a check, one more check
        // answers them all.
        pending_ = true;
        return;
    }
    start();
}

void PageChecker::start()
{
    running_ = true;
    pending_ = false;
    // The check carries the number it began with; if an edit raises the member from 5 to 6
    // meanwhile, the report numbered 5 no longer matches.
    const quint64 generation = ++generation_;
    // Everything the check needs is read here, on the program's thread, because the text control
    // must not be touched from the pool.
    CheckRequest request{text_.allBytes(), text_.encoding() == ui::TextEncoding::Windows1252, folder_()};
    QPointer<PageChecker> self(this);
    QThreadPool::globalInstance()->start(
        [self = std::move(self), generation, request = std::move(request)]() mutable {
            CheckReport report = checkPage(request);
            // Delivered on the program's thread, where the checker may have gone meanwhile.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self = std::move(self), generation, report = std::move(report)]() mutable {
                    if (self)
                        self->finished(generation, std::move(report));
                },
                Qt::QueuedConnection);
        });
    // Lets listeners show the "Checking..." of the summary at once.
    emit reportChanged();
}

void PageChecker::finished(quint64 generation, CheckReport report)
{
    running_ = false;
    // The offsets of an outdated report would not fit the text, so it is dropped and the earlier
    // results, shifted with each edit, stay.
    if (generation == generation_) {
        report_ = std::move(report);
        hasReport_ = true;
        QStringList notes;
        if (report_.filesSkipped)
            notes << tr(
                "Local files were not looked for: the page has never been saved, so it has "
                "no folder yet.");
        if (report_.truncated)
            notes << tr("Only the first %1 results are listed.").arg(kMaxCheckResults);
        note_ = notes.join(QLatin1Char(' '));
        applyMarks();
    } else if (!pending_ && (!asYouType_ || text_.byteLength() > kAsYouTypeLimit)) {
        // Overtaken, with no check as you type to follow it.
        note_ = tr(
            "The text changed while it was being checked. The results shown are the "
            "earlier ones: choose Check Page (F9) to check it again.");
    }
    // The next check announces itself from start, so this path returns without a second signal.
    if (pending_) {
        start();
        return;
    }
    emit reportChanged();
}

void PageChecker::setCheckAsYouType(bool on)
{
    // Switching on starts nothing by itself; the next edit does. Switching off cancels a waiting
    // check but lets a running one finish.
    asYouType_ = on;
    if (!on)
        pause_->stop();
}

void PageChecker::textModified(int position, int type, int length, int linesAdded)
{
    bool dropped = false;
    std::vector<CheckResult>& results = report_.results;
    if (type & QsciScintillaBase::SC_MOD_INSERTTEXT) {
        for (CheckResult& r : results) {
            // Inserting at the start pushes the whole span, inside it widens the span, and at its
            // end changes nothing. For 10 to 20 and three bytes: at 10 it becomes 13 to 23, at 15
            // it becomes 10 to 23, at 20 it stays.
            if (r.start >= position) {
                r.start += length;
                r.end += length;
                r.line += linesAdded;
            } else if (r.end > position) {
                r.end += length;
            }
        }
    } else {
        // Ends beyond the cut move back by its length, and ends inside it fall to its position.
        // Deleting five bytes at 8 makes the cut 13, so a span of 10 to 20 becomes 8 to 15.
        const qint64 cut = qint64(position) + length;
        for (CheckResult& r : results) {
            // Must be noted before the start is changed, as the line is adjusted by it afterwards;
            // linesAdded is negative for a deletion.
            const bool after = r.start >= cut;
            r.start = r.start >= cut ? r.start - length : std::min<qint64>(r.start, position);
            r.end = r.end >= cut ? r.end - length : std::min<qint64>(r.end, position);
            if (after)
                r.line += linesAdded;
        }
        // A result whose whole span went is about text that is no longer there.
        const auto gone = std::remove_if(results.begin(), results.end(),
                                         [](const CheckResult& r) { return r.end <= r.start; });
        // Has to be read before the erase, which invalidates the iterator.
        dropped = gone != results.end();
        results.erase(gone, results.end());
    }
    // The list shows lines and columns, and only lines move: an edit within
    // a line leaves every place as it is shown.
    if (dropped || (linesAdded != 0 && !results.empty()))
        emit resultsShifted();
    edited();
}

void PageChecker::untrackedChange(qint64 position)
{
    std::vector<CheckResult>& results = report_.results;
    // How far the text moved is unknown, so results reaching past the position cannot be shifted
    // and are dropped. With a change from 50, a span of 40 to 50 stays and one of 45 to 60 goes.
    const auto gone = std::remove_if(results.begin(), results.end(),
                                     [position](const CheckResult& r) { return r.end > position; });
    if (gone != results.end()) {
        results.erase(gone, results.end());
        // The marks of the dropped results are still drawn, so all are redrawn from those left.
        applyMarks();
        emit resultsShifted();
    }
    edited();
}

void PageChecker::edited()
{
    // A check running now reads a text that is no longer there.
    ++generation_;
    if (asYouType_)
        pause_->start();
}

void PageChecker::pauseEnded()
{
    if (!asYouType_)
        return;
    // The limit applies only to checks started by the timer; calling check directly works for a
    // page of any size.
    if (text_.byteLength() > kAsYouTypeLimit) {
        const QString note = tr("This page is larger than %1 MB: checking as you type waits for "
                                "Check Page (F9).")
                                 .arg(kAsYouTypeLimit / (1024 * 1024));
        // Signals only when the note is new, so that typing on in a large page does not refresh
        // the list at every pause.
        if (note_ != note) {
            note_ = note;
            emit reportChanged();
        }
        return;
    }
    check();
}

QString PageChecker::summary() const
{
    // Tested first, so a running check hides the counts of the earlier report.
    if (running_)
        return tr("Checking...");
    if (!hasReport_)
        return QString();
    int counts[3] = {0, 0, 0};
    // The level's number is the index, so the levels must be numbered 0 to 2 in the order error,
    // warning, advice.
    for (const CheckResult& r : report_.results)
        ++counts[int(r.level)];
    if (report_.results.empty())
        return tr("No problems found");
    QStringList parts;
    // Levels without results are left out, which gives for example "2 errors, 1 advice".
    if (counts[0])
        parts << counted(counts[0], QT_TRANSLATE_NOOP3("PageCheck", "%1 error", "one"),
                         QT_TRANSLATE_NOOP3("PageCheck", "%1 errors", "many"));
    if (counts[1])
        parts << counted(counts[1], QT_TRANSLATE_NOOP3("PageCheck", "%1 warning", "one"),
                         QT_TRANSLATE_NOOP3("PageCheck", "%1 warnings", "many"));
    if (counts[2])
        parts << counted(counts[2], QT_TRANSLATE_NOOP3("PageCheck", "%1 advice", "one"),
                         QT_TRANSLATE_NOOP3("PageCheck", "%1 advice", "many"));
    return parts.join(QStringLiteral(", "));
}

void PageChecker::select(int index)
{
    // Results can vanish while the user edits, so an index taken from an older list may be past
    // the end.
    if (index < 0 || size_t(index) >= report_.results.size())
        return;
    const CheckResult& r = report_.results[size_t(index)];
    const qint64 length = text_.byteLength();
    // The ends are held to the length of the text, so the selection never reaches beyond it.
    text_.selectRange(std::min(r.start, length), std::min(r.end, length));
    text_.SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
    text_.giveFocus();
}

}  // namespace orr::document
