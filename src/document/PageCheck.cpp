// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/PageCheck.h"

#include "document/LibraryCheck.h"
#include "document/TextPlaces.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace orr::document {

namespace {

// The span a message about `at` marks: the whole tag when it starts one,
// else the word there (at least one byte, never past the line).
qint64 spanEnd(const QByteArray& page, qint64 at, qint64 lineEnd)
{
    // A message at the end of a line has no word to mark, so it takes the byte there. At the very
    // end of the page the span comes out empty.
    if (at >= lineEnd)
        return std::min<qint64>(at + 1, page.size());
    if (page[at] == '<') {
        const qint64 close = page.indexOf('>', at);
        // The tag may close on a later line, but a "<" without a near ">" must not mark half the
        // page. It falls through to the loop below, which stops at once on "<", and gets one byte.
        if (close >= 0 && close - at < 4096)
            return close + 1;
    }
    qint64 end = at;
    while (end < lineEnd && page[end] != ' ' && page[end] != '\t' && page[end] != '<')
        ++end;
    return std::max(end, at + 1);
}

}  // namespace

QString levelName(CheckLevel level)
{
    switch (level) {
    case CheckLevel::Error:
        return QCoreApplication::translate("PageCheck", "Error");
    case CheckLevel::Warning:
        return QCoreApplication::translate("PageCheck", "Warning");
    case CheckLevel::Advice:
        break;
    }
    return QCoreApplication::translate("PageCheck", "Advice");
}

CheckReport checkPage(const CheckRequest& request, const FileExists& exists)
{
    CheckReport report;
    report.filesSkipped = request.folder.isEmpty();
    const QByteArray& page = request.page;
    const TextPlaces places(page, request.windows1252);

    // Our checks have to run first, because their start offsets decide which library messages are
    // dropped.
    std::vector<CheckResult> results = ownChecks(page, request.folder, exists);
    // Ours say more (the replacement, the file looked for): the library's
    // message at a place ours already explain is left out.
    QSet<qint64> ownStarts;
    for (const CheckResult& r : results)
        ownStarts.insert(r.start);

    const int limit = kMaxCheckResults * 4;
    for (const LibraryMessage& m : libraryMessages(page, request.windows1252, limit)) {
        CheckResult r;
        r.start = places.offsetOfTabbedColumn(m.line, m.column);
        if (ownStarts.contains(r.start))
            continue;
        r.end = spanEnd(page, r.start, places.lineEnd(m.line));
        const Explanation explained = explainLibraryMessage(m);
        r.level = explained.level;
        r.message = explained.text;
        results.push_back(std::move(r));
    }
    // Being stable, the sort keeps results with the same start in the order they were found.
    std::stable_sort(results.begin(), results.end(),
                     [](const CheckResult& a, const CheckResult& b) { return a.start < b.start; });
    // Cutting after the sort keeps the results nearest the top of the page, whichever check they
    // came from.
    if (results.size() > size_t(kMaxCheckResults)) {
        results.resize(size_t(kMaxCheckResults));
        report.truncated = true;
    }
    // Both kinds of result get their line and column from the offset, so they count alike.
    for (CheckResult& r : results) {
        r.line = places.lineOf(r.start);
        r.column = places.columnOf(r.start);
    }
    report.results = std::move(results);
    return report;
}

CheckReport checkPage(const CheckRequest& request)
{
    // QFileInfo::exists is also true for a folder, so a link to "images/" passes when that folder
    // is there.
    return checkPage(request, [](const QString& path) { return QFileInfo::exists(path); });
}

}  // namespace orr::document
