// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChildModes.h"
#include "Options.h"
#include "Runner.h"

#include <QApplication>
#ifdef ORRINTA_PREVIEW
#include "preview/PreviewEngine.h"
#endif

#include <cstdio>
#include <cstdlib>

namespace {

// Two notices every headless run prints, once per process; they say nothing
// about the figures. Everything else goes to standard error as usual.
void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("propagateSizeHints")) ||
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    std::fputs(qPrintable(qFormatLogMessage(type, context, message) + QLatin1Char('\n')), stderr);
    if (type == QtFatalMsg)
        std::abort();
}

}  // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(messageHandler);
#ifdef ORRINTA_PREVIEW
    // Where the engine's sandbox cannot start (as root, or without user
    // namespaces), the benchmark's own processes run without it.
    if (!orr::preview::PreviewEngine::sandboxCanRun())
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    orr::preview::PreviewEngine::prepareProcess();
#endif
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (orr::bench::isChildMode(arguments))
        return orr::bench::runChildMode(arguments);
    if (arguments.contains(QLatin1String("--help"))) {
        std::fputs(qPrintable(orr::bench::usage()), stdout);
        return 0;
    }
    QString error;
    const auto options = orr::bench::parseOptions(arguments.mid(1), error);
    if (!options) {
        std::fputs(qPrintable(error + QLatin1Char('\n') + orr::bench::usage()), stderr);
        return 2;
    }
    return orr::bench::runBenchmark(*options);
}
