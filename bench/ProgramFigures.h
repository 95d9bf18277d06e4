// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BenchPlatform.h"
#include "Figure.h"

#include <QString>

#include <functional>
#include <memory>

namespace orr::shell {
class App;
}

namespace orr::bench {

// The generated files for one size.
struct SizeFiles {
    int megabytes = 0;
    QString plain;    // the page, with the final word at its very end
    QString replace;  // the page with the repeated word
    QString oneLine;  // the page with every line break made a space
    QString oneKb;    // the keystroke's baseline document
    QString twoMb;    // the tag button's baseline document
};

inline constexpr char kRepeatedWord[] = "quokka";
inline constexpr char kOtherWord[] = "wombat";
// A keystroke takes a fraction of a millisecond: more runs steady its median.
inline constexpr int kKeystrokeRunsFactor = 3;
// A line of many megabytes costs seconds to lay out: fewer runs.
inline constexpr int kOneLineRuns = 3;

// The figures taken inside one running program: it starts once, and every
// figure opens, works on and closes its documents through the program's
// own commands.
class ProgramFigures {
public:
    using Report = std::function<void(const Figure&)>;
    ProgramFigures(const QString& workDir, int runs, Report report);
    ~ProgramFigures();
    ProgramFigures(const ProgramFigures&) = delete;
    ProgramFigures& operator=(const ProgramFigures&) = delete;

    void run(const SizeFiles& files);

private:
    Figure open(const SizeFiles& files);
    Figure find(const SizeFiles& files, bool matchCase);
    Figure strip(const SizeFiles& files);
    Figure save(const SizeFiles& files);
    QList<Figure> typing(const SizeFiles& files);
    Figure jumpAfterOpening(const SizeFiles& files);
    QList<Figure> oneLine(const SizeFiles& files);
    QList<Figure> colouring(const SizeFiles& files);
    Figure replaceAll(const SizeFiles& files);
    QList<Figure> recoveryRecord(const SizeFiles& files);
    QList<Figure> textAids(const SizeFiles& files);

    QString workDir_;
    int runs_;
    Report report_;
    BenchPlatform platform_;
    std::unique_ptr<shell::App> app_;
};

}  // namespace orr::bench
