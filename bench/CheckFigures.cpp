// SPDX-License-Identifier: GPL-3.0-or-later
#include "CheckFigures.h"

#include "Actions.h"
#include "ProgramFigures.h"
#include "Screen.h"

#include "document/DocumentWindow.h"
#include "document/PageChecker.h"
#include "shell/App.h"
#include "shell/CommandTable.h"
#include "ui/TextControl.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <tidy.h>
#include <tidybuffio.h>

#include <algorithm>

namespace orr::bench {

namespace {

constexpr int kCheckWaitMs = 120000;
constexpr int kKeysDuringCheck = 20;

// The library on its own: a parse with no message callback and no repair.
void parseOnly(const QByteArray& page)
{
    TidyDoc doc = tidyCreate();
    tidyOptSetBool(doc, TidyQuiet, yes);
    tidyOptSetInt(doc, TidyShowErrors, 0);
    tidyOptSetBool(doc, TidyShowWarnings, no);
    tidySetInCharEncoding(doc, "utf8");
    TidyBuffer input;
    tidyBufInit(&input);
    tidyBufAttach(&input, reinterpret_cast<byte*>(const_cast<char*>(page.constData())), uint(page.size()));
    TidyBuffer errors;
    tidyBufInit(&errors);
    tidySetErrorBuffer(doc, &errors);
    tidyParseBuffer(doc, &input);
    tidyBufFree(&errors);
    tidyBufDetach(&input);
    tidyRelease(doc);
}

// Check Page as the menu runs it; the longest single hold of this thread
// until the results are in, or -1 when they did not come.
double checkAndWait(shell::App& app, document::DocumentWindow& doc, const std::function<void()>& meanwhile = {})
{
    double longest = secondsOf([&] { shell::runCommand(app, QStringLiteral("CheckPage"), &doc); });
    if (meanwhile)
        meanwhile();
    QElapsedTimer waited;
    waited.start();
    while (doc.checker().isChecking()) {
        if (waited.elapsed() > kCheckWaitMs)
            return -1;
        longest = std::max(longest, secondsOf([] { QCoreApplication::processEvents(QEventLoop::AllEvents); }));
    }
    return longest;
}

Figure failed(Figure f, const QString& why)
{
    f.failure = why;
    return f;
}

Figure sized(const char* name, const SizeFiles& files)
{
    Figure f;
    f.name = QString::fromLatin1(name);
    f.sizeMb = QString::number(files.megabytes);
    return f;
}

}  // namespace

QList<Figure> checkFigures(shell::App& app, const SizeFiles& files, int runs)
{
    QList<Figure> out;
    if (files.megabytes > 10)
        return out;  // a check of 100 MB is minutes of the library's time
    Figure whole = sized("check page", files);
    whole.targetRatio = 2;
    QFile file(files.plain);
    if (!file.open(QIODevice::ReadOnly))
        return {failed(whole, QStringLiteral("the page cannot be read"))};
    const QByteArray page = file.readAll();
    document::DocumentWindow* opened = nullptr;
    openAndShow(app, files.plain, opened);
    if (!opened)
        return {failed(whole, QStringLiteral("the page did not open"))};
    // Only the command checks: typing below must not start checks of its own.
    opened->checker().setCheckAsYouType(false);
    QList<double> measured, baseline;
    for (int k = 0; k < runs; ++k) {
        baseline << secondsOf([&] { parseOnly(page); });
        double held = 0;
        const double seconds = secondsOf([&] { held = checkAndWait(app, *opened); });
        if (held < 0) {
            closeDocument(opened);
            return {failed(whole, QStringLiteral("the check did not finish"))};
        }
        measured << seconds;
    }
    whole.median = median(measured);
    whole.baseline = median(baseline);
    out << whole;

    if (files.megabytes == 10) {
        Figure hold = sized("longest hold while checking", files);
        // Within a frame is what counts: the command's copy of the text and
        // the marking of the results have no part in a bare keystroke.
        hold.limitSeconds = kFrameSeconds;
        ui::TextControl& text = *opened->text();
        caretToEnd(text);
        QList<double> holds, plain;
        for (int k = 0; k < runs; ++k) {
            double typing = 0;
            for (int key = 0; key < kKeysDuringCheck; ++key)
                typing = std::max(typing, typeCharacter(text));
            plain << typing;
            // With the last results in place, which each keystroke moves.
            double longest = 0;
            const double held = checkAndWait(app, *opened, [&] {
                for (int key = 0; key < kKeysDuringCheck && opened->checker().isChecking(); ++key)
                    longest = std::max(longest, typeCharacter(text));
            });
            if (held < 0) {
                closeDocument(opened);
                return out << failed(hold, QStringLiteral("the check did not finish"));
            }
            holds << std::max(held, longest);
        }
        hold.median = median(holds);
        hold.baseline = median(plain);
        out << hold;
    }
    closeDocument(opened);
    return out;
}

}  // namespace orr::bench
