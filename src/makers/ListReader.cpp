// SPDX-License-Identifier: GPL-3.0-or-later
#include "makers/ListReader.h"

#include "tags/ElementText.h"

#include <array>

namespace orr::toolbox {

namespace {

using document::Tag;

bool isListTag(const Tag& tag)
{
    for (const char* name : {"OL", "UL", "DIR", "MENU", "DL"})
        if (tag.isNamed(name))
            return true;
    return false;
}

// One entry's text as the page has it: without the white space before it
// (the builder's blank, a hand-written line break and indent), the line
// break and the next line's indent after it, or its end tag.
QString entryText(QByteArray raw, QByteArrayView endTag)
{
    while (raw.endsWith(' ') || raw.endsWith('\t'))
        raw.chop(1);
    if (raw.endsWith("\r\n"))
        raw.chop(2);
    else if (raw.endsWith('\n') || raw.endsWith('\r'))
        raw.chop(1);
    // Its end tag, also with white space after it.
    qsizetype tail = raw.size();
    while (tail > 0 && QByteArrayView(" \t\r\n").contains(raw[tail - 1]))
        --tail;
    const qsizetype close = raw.lastIndexOf("</", tail - 1);
    if (close >= 0 && close + 2 + endTag.size() + 1 == tail && raw[tail - 1] == '>' &&
        document::sameName(QByteArrayView(raw).sliced(close + 2, endTag.size()), endTag)) {
        raw.truncate(close);
        while (raw.endsWith(' ') || raw.endsWith('\t') || raw.endsWith('\n') || raw.endsWith('\r'))
            raw.chop(1);
    }
    qsizetype lead = 0;
    while (lead < raw.size() && QByteArrayView(" \t\r\n").contains(raw[lead]))
        ++lead;
    raw.remove(0, lead);
    return QString::fromUtf8(raw);
}

struct Entry {
    QByteArray name;  // the tag that starts it: LI, DT or DD
    QString text;
    qint64 start = 0;  // that tag's '<' in the content
};

// The entries of a list's content, each from the tag of one of `names` at
// the list's own level up to the next such tag.
std::vector<Entry> entries(const QByteArray& content, std::initializer_list<QByteArrayView> names)
{
    std::vector<Entry> found;
    qint64 tagStart = -1;
    qint64 textStart = -1;
    QByteArray name;
    auto finish = [&](qint64 end) {
        if (textStart >= 0)
            found.push_back({name, entryText(content.mid(textStart, end - textStart), name), tagStart});
    };
    int depth = 0;
    document::TagWalker walker(content, 0, content.size());
    while (const std::optional<Tag> tag = walker.next()) {
        if (isListTag(*tag)) {
            depth += tag->closing ? -1 : 1;
            continue;
        }
        if (depth != 0 || tag->closing)
            continue;
        for (QByteArrayView entryName : names)
            if (tag->isNamed(entryName)) {
                finish(tag->start);
                tagStart = tag->start;
                textStart = tag->end;
                name = entryName.toByteArray();
            }
    }
    finish(content.size());
    return found;
}

int typeOption(const Tag& list, ListKind kind)
{
    const QString type = tags::attributeText(list, "TYPE");
    if (kind == ListKind::Numbered) {
        for (int option = 0; option < 5; ++option)
            if (numberedType(option) == QStringLiteral(" TYPE=") + type)
                return option;
    } else if (kind == ListKind::Bulleted) {
        for (int option = 0; option < 3; ++option)
            if (bulletedType(option).compare(QStringLiteral(" TYPE=") + type, Qt::CaseInsensitive) == 0)
                return option;
    }
    return -1;
}

}  // namespace

std::optional<ListElement> readList(const QString& element)
{
    const QByteArray utf8 = element.toUtf8();
    constexpr std::array<std::pair<const char*, ListKind>, 4> kinds = {{{"OL", ListKind::Numbered},
                                                                        {"UL", ListKind::Bulleted},
                                                                        {"DIR", ListKind::Directory},
                                                                        {"MENU", ListKind::Menu}}};
    for (const auto& [name, kind] : kinds) {
        const std::optional<tags::ElementParts> list = tags::splitElement(utf8, name);
        if (!list)
            continue;
        ListElement read;
        read.kind = kind;
        read.typeOption = typeOption(list->open, kind);
        if (kind == ListKind::Numbered && tags::hasAttribute(list->open, "START"))
            read.startText = tags::attributeText(list->open, "START");
        for (const Entry& item : entries(list->content, {"LI"}))
            read.items << item.text;
        return read;
    }
    return std::nullopt;
}

namespace {

// The entries of a descriptive list's content, each with where its first
// tag starts: a DT and the DD right after it make one entry.
std::vector<std::pair<DescriptiveEntry, qint64>> descriptiveEntries(const QByteArray& content)
{
    std::vector<std::pair<DescriptiveEntry, qint64>> read;
    bool textDue = false;  // the last entry has its topic and waits for its text
    for (const Entry& entry : entries(content, {"DT", "DD"})) {
        if (entry.name == "DT") {
            read.push_back({{entry.text, QString()}, entry.start});
            textDue = true;
        } else {
            if (textDue)
                read.back().first.text = entry.text;
            else
                read.push_back({{QString(), entry.text}, entry.start});
            textDue = false;
        }
    }
    return read;
}

}  // namespace

std::optional<std::vector<DescriptiveEntry>> readDescriptiveList(const QString& element)
{
    const std::optional<tags::ElementParts> list = tags::splitElement(element.toUtf8(), "DL");
    if (!list)
        return std::nullopt;
    std::vector<DescriptiveEntry> read;
    for (auto& [entry, start] : descriptiveEntries(list->content))
        read.push_back(std::move(entry));
    return read;
}

std::size_t descriptiveEntryAt(QByteArrayView element, qint64 offset)
{
    const std::optional<tags::ElementParts> list = tags::splitElement(element.toByteArray(), "DL");
    if (!list)
        return 0;
    const qint64 at = offset - list->open.end;  // in the content
    if (at < 0 || at >= list->content.size())
        return 0;
    const auto read = descriptiveEntries(list->content);
    std::size_t found = 0;
    for (std::size_t k = 0; k < read.size() && read[k].second <= at; ++k)
        found = k;
    return found;
}

}  // namespace orr::toolbox
