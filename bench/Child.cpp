// SPDX-License-Identifier: GPL-3.0-or-later
#include "Child.h"

#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

// Runs this executable again as a child process and reads back the text it prints. The parent
// calls runChild, which gathers the child's standard output through a pipe, and then childValue to
// pick numbers out of the lines. peakResidentBytes and tellParent act on the process that calls
// them, so a child uses them to measure itself and report.
extern char** environ;

namespace orr::bench {

ChildRun runChild(const QStringList& arguments)
{
    ChildRun result;
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate does not inherit close-on-exec, so the child keeps its standard output while
    // both original pipe ends close at exec.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);

    const std::string program = QCoreApplication::applicationFilePath().toStdString();
    std::vector<std::string> strings;
    strings.push_back(program);
    for (const QString& argument : arguments)
        strings.push_back(argument.toStdString());
    std::vector<char*> argv;
    for (std::string& s : strings)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    // The parent's write end has to go too: while it is open, the read loop below would never see
    // the end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        return result;
    }
    std::string output;
    bool firstLine = false;
    char buffer[4096];
    // Drained to the end before waitpid; a child blocked on a full pipe would never exit if the
    // wait came first.
    for (;;) {
        const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        output.append(buffer, static_cast<std::size_t>(got));
        // The clock stops at the first newline, not the first byte, so a line arriving in pieces
        // counts once it is whole.
        if (!firstLine && output.find('\n') != std::string::npos) {
            firstLine = true;
            result.secondsToFirstLine = std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
                                            .count();
        }
    }
    ::close(pipeFds[0]);
    int status = 0;
    const bool exited = ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    result.lines = QString::fromStdString(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    result.ok = exited && firstLine;
    return result;
}

double childValue(const ChildRun& run, const QString& key)
{
    // A line counts only as exactly two parts with a numeric second one: "peak 2048" gives 2048
    // for "peak", while a bare "shown" is passed over. The first match wins.
    for (const QString& line : run.lines) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() == 2 && parts[0] == key) {
            bool ok = false;
            const double value = parts[1].toDouble(&ok);
            if (ok)
                return value;
        }
    }
    return -1;
}

qint64 peakResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The kernel gives this figure in kB: "VmHWM: 2048 kB" becomes 2048 * 1024 = 2097152.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

void tellParent(const QByteArray& line)
{
    // The newline travels with the text, since the parent's timing waits for it.
    const QByteArray text = line + '\n';
    qint64 done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(STDOUT_FILENO, text.constData() + done,
                                      static_cast<std::size_t>(text.size() - done));
        if (wrote <= 0)
            return;
        done += wrote;
    }
}

}  // namespace orr::bench
