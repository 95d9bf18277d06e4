// SPDX-License-Identifier: GPL-3.0-or-later
#include "Baselines.h"

#include <QFile>

#include <fcntl.h>
#include <spawn.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

// Reads, searches, replaces, strips and writes text with plain system calls, memmem and a spawned
// sed, as yardsticks to time. The functions share no state and can be called in any order; each
// descriptor is opened and closed within one call. The loops around read and write carry on after
// a partial transfer, and a total that falls short is reported as -1.
extern char** environ;

namespace orr::bench {

qint64 readFileIntoMemory(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return -1;
    }
    const qint64 size = info.st_size;
    // Left uninitialised, so no zero fill is added to the time of the read.
    auto buffer = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(size));
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, buffer.get() + done, static_cast<std::size_t>(size - done));
        if (got <= 0)
            break;
        done += got;
    }
    ::close(fd);
    // The middle byte is added to the size so that the result depends on the contents: 1000 bytes
    // with 'a' (97) at offset 500 give 1097. It is therefore not the file's length.
    return done == size ? static_cast<unsigned char>(buffer[size / 2]) + done : -1;
}

qint64 memmemOffset(const char* text, qint64 length, const QByteArray& needle)
{
    const void* hit = memmem(text, static_cast<std::size_t>(length), needle.constData(),
                             static_cast<std::size_t>(needle.size()));
    return hit ? static_cast<const char*>(hit) - text : -1;
}

qint64 replaceIntoNewBuffer(const char* text, qint64 length, const QByteArray& find, const QByteArray& replacement)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(length));
    const char* p = text;
    const char* end = text + length;
    for (;;) {
        const void* hit = memmem(p, static_cast<std::size_t>(end - p), find.constData(),
                                 static_cast<std::size_t>(find.size()));
        if (!hit)
            break;
        const char* q = static_cast<const char*>(hit);
        // Copies the gap before the hit, then the replacement. With "ab" to "x" in "cabd", the hit
        // at 1 appends "c" and "x", p moves to 3, and the tail "d" makes the length 3. The search
        // stays in the source, so replaced text is never matched again.
        out.append(p, q);
        out.append(replacement.constData(), static_cast<std::size_t>(replacement.size()));
        p = q + find.size();
    }
    out.append(p, end);
    return static_cast<qint64>(out.size());
}

int runSedStrip(const QString& path, const QString& outPath)
{
    const QByteArray input = QFile::encodeName(path);
    const QByteArray output = QFile::encodeName(outPath);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::string program = "sed";
    std::string script = "s/<[^>]*>//g";
    std::string extended = "-E";
    std::string file(input.constData());
    char* argv[] = {program.data(), extended.data(), script.data(), file.data(), nullptr};
    // Bytes, not characters: the same fast sed in every locale.
    std::vector<std::string> variables;
    // An inherited LC_ALL is left out, so that the one added below is the only one.
    for (char** v = environ; *v; ++v) {
        if (std::strncmp(*v, "LC_ALL=", 7) != 0)
            variables.emplace_back(*v);
    }
    variables.emplace_back("LC_ALL=C");
    // Pointers are taken only once the list is complete: growing it could move the strings and
    // leave them dangling.
    std::vector<char*> envp;
    for (std::string& v : variables)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "sed", &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    // A failure reported by sed itself comes back as its own non-zero status; -1 means it could
    // not be spawned or did not exit normally.
    return WEXITSTATUS(status);
}

qint64 writeAndSync(const QString& path, const char* data, qint64 size)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return -1;
    qint64 done = 0;
    while (done < size) {
        const ssize_t wrote = ::write(fd, data + done, static_cast<std::size_t>(size - done));
        if (wrote <= 0)
            break;
        done += wrote;
    }
    // Syncing is part of the job, so the time covers handing the data to storage and not just to
    // the page cache.
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return done == size && synced ? done : -1;
}

}  // namespace orr::bench
