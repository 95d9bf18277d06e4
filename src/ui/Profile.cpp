// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Profile.h"

#include "ui/FileIo.h"

#include <QCoreApplication>
#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <algorithm>
#include <limits>
#include <utility>

namespace orr::ui {

namespace {

// The longest value a lookup returns; longer values are cut.
constexpr qsizetype MaxValueLength = 254;

// One line of the file as it stands. `body` is everything before the LF (a CR before the LF
// stays in it), so that writing the lines back gives the same bytes.
struct Line {
    QByteArray body;
    bool hasLf = false;
};

QList<Line> splitLines(const QByteArray& data)
{
    QList<Line> lines;
    qsizetype start = 0;
    while (start < data.size()) {
        const qsizetype lf = data.indexOf('\n', start);
        if (lf < 0) {
            lines.append({data.mid(start), false});
            break;
        }
        lines.append({data.mid(start, lf - start), true});
        start = lf + 1;
    }
    return lines;
}

QByteArray joinLines(const QList<Line>& lines)
{
    QByteArray data;
    for (const Line& line : lines) {
        data += line.body;
        if (line.hasLf)
            data += '\n';
    }
    return data;
}

// The line without the CR of a CR LF ending.
QByteArrayView content(const Line& line)
{
    QByteArrayView view(line.body);
    if (view.endsWith('\r'))
        view.chop(1);
    return view;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

qsizetype skipBlanks(QByteArrayView text, qsizetype from)
{
    while (from < text.size() && isBlank(text[from]))
        ++from;
    return from;
}

QByteArrayView trimBlanks(QByteArrayView text)
{
    const qsizetype start = skipBlanks(text, 0);
    qsizetype end = text.size();
    while (end > start && isBlank(text[end - 1]))
        --end;
    return text.sliced(start, end - start);
}

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names are compared as UTF-8 bytes: only ASCII letters fold, and bytes that are not valid UTF-8
// never equal a name given by the program.
bool startsWithNoCase(QByteArrayView text, QByteArrayView prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        if (asciiLower(text[i]) != asciiLower(prefix[i]))
            return false;
    }
    return true;
}

bool equalsNoCase(QByteArrayView a, QByteArrayView b)
{
    return a.size() == b.size() && startsWithNoCase(a, b);
}

struct ParsedLine {
    enum class Kind { Other, Section, Entry };
    Kind kind = Kind::Other;
    QByteArrayView name;       // section name or key, trimmed
    qsizetype equalsAt = 0;    // entry: offset of its "=" in the line's content
    qsizetype valueStart = 0;  // entry: offset of the value in the line's content
    QByteArrayView value;      // entry: the value, trimmed
};

ParsedLine parseLine(QByteArrayView text)
{
    ParsedLine parsed;
    const qsizetype start = skipBlanks(text, 0);
    if (start == text.size() || text[start] == ';')
        return parsed;
    if (text[start] == '[') {
        const qsizetype close = text.indexOf(']', start + 1);
        if (close >= 0) {
            parsed.kind = ParsedLine::Kind::Section;
            parsed.name = trimBlanks(text.sliced(start + 1, close - start - 1));
        }
        return parsed;
    }
    const qsizetype equals = text.indexOf('=', start);
    if (equals < 0)
        return parsed;
    parsed.kind = ParsedLine::Kind::Entry;
    parsed.name = trimBlanks(text.sliced(start, equals - start));
    parsed.equalsAt = equals;
    parsed.valueStart = skipBlanks(text, equals + 1);
    parsed.value = trimBlanks(text.sliced(parsed.valueStart));
    return parsed;
}

struct KeyLocation {
    qsizetype entry = -1;   // line of the first matching entry
    qsizetype anchor = -1;  // last header or entry line of the section: new keys go after it
};

// A section that appears more than once counts as one, in file order.
KeyLocation locateKey(const QList<Line>& lines, QByteArrayView section, QByteArrayView key)
{
    KeyLocation where;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ParsedLine parsed = parseLine(content(lines[i]));
        if (parsed.kind == ParsedLine::Kind::Section) {
            inSection = equalsNoCase(parsed.name, section);
            if (inSection)
                where.anchor = i;
        } else if (inSection && parsed.kind == ParsedLine::Kind::Entry) {
            where.anchor = i;
            if (where.entry < 0 && equalsNoCase(parsed.name, key))
                where.entry = i;
        }
    }
    return where;
}

// Gives a line that ends the file without a line end one, so that nothing is glued to it.
void endLine(Line& line)
{
    if (line.hasLf)
        return;
    if (!line.body.endsWith('\r'))
        line.body += '\r';
    line.hasLf = true;
}

Line newLine(QByteArray text)
{
    text += '\r';
    return {std::move(text), true};
}

bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

bool hasOuterBlanks(const QString& name)
{
    const QByteArray bytes = name.toUtf8();
    return trimBlanks(bytes).size() != bytes.size();
}

// Names and values that would not read back as written are refused rather than stored.
bool isStorable(const QString& section, const QString& key, const QString& value)
{
    if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value))
        return false;
    if (section.contains(QLatin1Char(']')) || hasOuterBlanks(section))
        return false;
    if (key.isEmpty() || key.contains(QLatin1Char('=')) || hasOuterBlanks(key))
        return false;
    return !key.startsWith(QLatin1Char('[')) && !key.startsWith(QLatin1Char(';'));
}

// Why the file may not be replaced, or "" when it may.
QString whyNotReplaceable(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists()) {
        const QFileInfo target(info.canonicalFilePath());  // through a symbolic link
        if (target.isDir())
            return QCoreApplication::translate("Profile", "it is a folder");
        if (!target.isFile())
            return QCoreApplication::translate("Profile", "it is not an ordinary file");
        if (!mayBeWritten(target))
            return QCoreApplication::translate("Profile", "the file is read-only");
        if (!mayBeWritten(QFileInfo(target.absolutePath())))
            return QCoreApplication::translate("Profile", "its folder may not be written");
        return QString();
    }
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return QCoreApplication::translate("Profile", "its folder does not exist");
    if (!mayBeWritten(folder))
        return QCoreApplication::translate("Profile", "its folder may not be written");
    return QString();
}

QString cutValue(QString value)
{
    if (value.size() > MaxValueLength) {
        qsizetype keep = MaxValueLength;
        if (value.at(keep - 1).isHighSurrogate())
            --keep;
        value.truncate(keep);
    }
    return value;
}

// Number of bytes of the UTF-8 character that starts at `at` (one for a stray byte).
qsizetype characterLength(QByteArrayView text, qsizetype at)
{
    qsizetype end = at + 1;
    if (static_cast<unsigned char>(text[at]) >= 0xC0) {
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
    }
    return end - at;
}

}  // namespace

ProfileFile::ProfileFile(QString path, WriteFailure onWriteFailure)
    : m_path(std::move(path)), m_onWriteFailure(std::move(onWriteFailure))
{
}

bool ProfileFile::readsBackUnchanged(const QString& value)
{
    return !hasLineBreak(value) && !hasOuterBlanks(value) && value.size() <= MaxValueLength;
}

bool ProfileFile::failed(const QString& reason) const
{
    if (m_onWriteFailure)
        m_onWriteFailure(m_path, reason);
    return false;
}

const QString& ProfileFile::path() const
{
    return m_path;
}

QString ProfileFile::readString(const QString& section, const QString& key, const QString& fallback) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return fallback;
    const QList<Line> lines = splitLines(file.readAll());
    const KeyLocation where = locateKey(lines, section.toUtf8(), key.toUtf8());
    if (where.entry < 0)
        return fallback;
    const QByteArrayView value = parseLine(content(lines[where.entry])).value;
    return cutValue(QString::fromUtf8(value));
}

QString ProfileFile::readWrittenValue(const QString& section, const QString& key, const QString& fallback) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return fallback;
    const QList<Line> lines = splitLines(file.readAll());
    const KeyLocation where = locateKey(lines, section.toUtf8(), key.toUtf8());
    if (where.entry < 0)
        return fallback;
    const QByteArrayView text = content(lines[where.entry]);
    return QString::fromUtf8(text.sliced(parseLine(text).equalsAt + 1));
}

bool ProfileFile::writeString(const QString& section, const QString& key, const QString& value)
{
    if (m_path.isEmpty() || !isStorable(section, key, value))
        return false;
    if (const QString why = whyNotReplaceable(m_path); !why.isEmpty())
        return failed(why);

    QByteArray old;
    QFile current(m_path);
    if (current.exists()) {
        if (!current.open(QIODevice::ReadOnly))
            return failed(current.errorString());
        old = current.readAll();
        if (current.error() != QFileDevice::NoError)
            return failed(current.errorString());
        current.close();
    }

    QList<Line> lines = splitLines(old);
    const QByteArray sectionBytes = section.toUtf8();
    const QByteArray keyBytes = key.toUtf8();
    const QByteArray valueBytes = value.toUtf8();
    const KeyLocation where = locateKey(lines, sectionBytes, keyBytes);
    if (where.entry >= 0) {
        Line& line = lines[where.entry];
        const bool crlf = line.body.endsWith('\r');
        // The new value replaces everything after "=", blanks included: a
        // number's leading blank would otherwise add to the old one.
        line.body.truncate(parseLine(content(line)).equalsAt + 1);
        line.body += valueBytes;
        if (crlf)
            line.body += '\r';
    } else if (where.anchor >= 0) {
        endLine(lines[where.anchor]);
        lines.insert(where.anchor + 1, newLine(keyBytes + '=' + valueBytes));
    } else {
        if (!lines.isEmpty())
            endLine(lines.last());
        lines.append(newLine('[' + sectionBytes + ']'));
        lines.append(newLine(keyBytes + '=' + valueBytes));
    }

    const QByteArray data = joinLines(lines);
    QSaveFile out(m_path);
    if (!out.open(QIODevice::WriteOnly))
        return failed(out.errorString());
    if (out.write(data) != data.size()) {
        const QString why = out.errorString();
        out.cancelWriting();
        return failed(why);
    }
    if (!out.commit())
        return failed(out.errorString());
    return true;
}

LineScanResult scanKey(const QString& path, const QString& key)
{
    LineScanResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    result.fileFound = true;
    const QByteArray keyBytes = key.toUtf8();
    for (const Line& line : splitLines(file.readAll())) {
        const QByteArrayView text = content(line);
        if (!startsWithNoCase(text, keyBytes))
            continue;
        qsizetype start = keyBytes.size();
        if (start < text.size())
            start += characterLength(text, start);
        result.value = QString::fromUtf8(text.sliced(start));
    }
    return result;
}

QString formatNumber(long long n)
{
    const QString digits = QString::number(n);
    return n < 0 ? digits : QLatin1Char(' ') + digits;
}

std::optional<int> readInteger(const QString& text)
{
    // Magnitudes beyond this cannot fit, however they round; saturating keeps long digit runs safe.
    constexpr long long Saturated = 100'000'000'000LL;
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    auto digitAt = [&text](qsizetype at) {
        return at < text.size() && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9');
    };
    long long magnitude = 0;
    for (; digitAt(i); ++i)
        magnitude = std::min(Saturated, magnitude * 10 + (text[i].unicode() - '0'));

    if (i < text.size() && text[i] == QLatin1Char('.') && digitAt(i + 1)) {
        ++i;
        const int firstFraction = text[i].unicode() - '0';
        bool restNonZero = false;
        for (++i; digitAt(i); ++i)
            restNonZero = restNonZero || text[i] != QLatin1Char('0');
        // Half-way values go to the even neighbour.
        const bool up = firstFraction > 5 || (firstFraction == 5 && (restNonZero || magnitude % 2 == 1));
        if (up)
            magnitude = std::min(Saturated, magnitude + 1);
    }

    const long long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace orr::ui
