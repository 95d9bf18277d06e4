// SPDX-License-Identifier: GPL-3.0-or-later
#include "makers/ListText.h"

#include "tags/AttributeText.h"

#include <QCoreApplication>
#include <array>

namespace orr::toolbox {

namespace {

// Why a list entry is refused.
struct Texts {
    // Gives the free functions below a tr() with a fixed translation context. Existing
    // translations are found under that context, so it must not change on its own.
    Q_DECLARE_TR_FUNCTIONS(orr::toolbox::ListText)
};

}  // namespace

using tags::BuildResult;

// Used both by the item writers here and by the dialog when it writes an edited list back, so both
// give the same item lines.
ListTexts listTexts(ListKind kind)
{
    const QString prefix = QStringLiteral("     <LI> ");
    switch (kind) {
    case ListKind::Numbered:
        return {prefix, QStringLiteral("</OL>"), Texts::tr("Please enter text for a Numbered List item.")};
    case ListKind::Bulleted:
        return {prefix, QStringLiteral("</UL>"), Texts::tr("Please enter text for a Bulleted List item.")};
    case ListKind::Directory:
        return {prefix, QStringLiteral("</DIR>"), Texts::tr("Please enter text for an Directory List item.")};
    case ListKind::Menu:
        return {prefix, QStringLiteral("</MENU>"), Texts::tr("Please enter text for an Interactive Menu item.")};
    }
    // Reached only by a value outside the four enumerators.
    return {prefix, {}, {}};
}

// The leading blank lets the result be appended straight to "<OL". Case carries the meaning: A and
// a are different numberings. The list reader compares against these same strings to find the
// option again.
QString numberedType(int option)
{
    static constexpr std::array<QStringView, 5> kTypes = {u" TYPE=A", u" TYPE=a", u" TYPE=I", u" TYPE=i",
                                                          u" TYPE=1"};
    // The range check is what turns -1, no choice, into an empty string.
    return option >= 0 && option < int(kTypes.size()) ? kTypes[option].toString() : QString();
}

QString bulletedType(int option)
{
    static constexpr std::array<QStringView, 3> kTypes = {u" TYPE=disc", u" TYPE=circle", u" TYPE=square"};
    return option >= 0 && option < int(kTypes.size()) ? kTypes[option].toString() : QString();
}

// Reading stops at the first character that does not fit: "  3abc" gives 3, "-2.5x" gives -2.5 and
// "1e5" gives 1.
double leadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const qsizetype begin = i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    // isDigit also accepts digits of other scripts; the limit of 128 keeps just 0 to 9.
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128)
        ++i;
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128)
            ++i;
    }
    bool ok = false;
    // An empty slice or a lone sign does not convert, and counts as 0.
    const double value = text.mid(begin, i - begin).toDouble(&ok);
    return ok ? value : 0.0;
}

// Empty text or a word reads as 0, so it takes the same path as "0": a message and a tag without
// START. The text "1" writes no START either, but gives no message. With "3" and option 0 the tag
// is <OL TYPE=A START=3>.
ListStart numberedStart(int typeOption, const QString& startText)
{
    ListStart start;
    QString startAttribute;
    if (leadingNumber(startText) < 1)
        start.message = Texts::tr("The Netscape Start value must be equal to or greater than 1.");
    else if (startText != QStringLiteral("1"))
        startAttribute = QStringLiteral(" START=") + startText;
    start.tag = QStringLiteral("<OL") + numberedType(typeOption) + startAttribute + u'>';
    return start;
}

QString bulletedStart(int typeOption)
{
    return QStringLiteral("<UL") + bulletedType(typeOption) + u'>';
}

// Meant for directory and menu lists only: any kind but Menu gives <DIR>.
QString plainStart(ListKind kind)
{
    return kind == ListKind::Menu ? QStringLiteral("<MENU>") : QStringLiteral("<DIR>");
}

// A refusal names "Text1", the object name of the dialog's item box. The opening line break puts
// the start tag on a line of its own.
BuildResult firstListItem(ListKind kind, const QString& startTag, const QString& item)
{
    const ListTexts texts = listTexts(kind);
    if (item.isEmpty())
        return BuildResult::refuse(texts.emptyItemMessage, QStringLiteral("Text1"));
    const QString crLf = QStringLiteral("\r\n");
    return BuildResult::success(crLf + startTag + crLf + texts.itemPrefix + item + crLf);
}

// Each item line ends with CR LF, so the next item or the end tag starts a new line.
BuildResult nextListItem(ListKind kind, const QString& item)
{
    const ListTexts texts = listTexts(kind);
    if (item.isEmpty())
        return BuildResult::refuse(texts.emptyItemMessage, QStringLiteral("Text1"));
    return BuildResult::success(texts.itemPrefix + item + QStringLiteral("\r\n"));
}

// Returns plain text instead of a BuildResult because no input is refused.
QString lastListItem(ListKind kind, const QString& item)
{
    const ListTexts texts = listTexts(kind);
    if (item.isEmpty())
        return texts.endTag + QStringLiteral("\r\n");
    return texts.itemPrefix + item + QStringLiteral("\r\n") + texts.endTag;
}

QString descriptiveEntry(const QString& topic, const QString& text)
{
    return QStringLiteral("     <DT> ") + topic + QStringLiteral("\r\n          <DD> ") + text +
           QStringLiteral("\r\n");
}

// The topic is checked first, so with both boxes empty the refusal names the topic's box.
BuildResult nextDescriptiveEntry(const QString& topic, const QString& text)
{
    if (topic.isEmpty())
        return BuildResult::refuse(Texts::tr("Please enter text for a Descriptive list Topic."),
                                   QStringLiteral("Text1"));
    if (text.isEmpty())
        return BuildResult::refuse(Texts::tr("Please enter text for the Descriptive list Text."),
                                   QStringLiteral("Text2"));
    return BuildResult::success(descriptiveEntry(topic, text));
}

// "<DL>" is added only on success; a refusal passes through with its message and box unchanged.
BuildResult firstDescriptiveEntry(const QString& topic, const QString& text)
{
    BuildResult entry = nextDescriptiveEntry(topic, text);
    if (entry.ok())
        entry.text = QStringLiteral("\r\n<DL>\r\n") + entry.text;
    return entry;
}

// A half-filled entry is not refused, unlike in nextDescriptiveEntry; the list is simply closed.
QString lastDescriptiveEntry(const QString& topic, const QString& text)
{
    if (topic.isEmpty() || text.isEmpty())
        return QStringLiteral("</DL>\r\n");
    return descriptiveEntry(topic, text) + QStringLiteral("</DL>\r\n");
}

// Writes no line break after "</DL>", where lastDescriptiveEntry does. An entry with topic "A" and
// no text gives the DT line alone.
QString descriptiveList(const std::vector<DescriptiveEntry>& entries)
{
    QString list = QStringLiteral("<DL>\r\n");
    for (const DescriptiveEntry& entry : entries) {
        if (!entry.topic.isEmpty())
            list += QStringLiteral("     <DT> ") + entry.topic + QStringLiteral("\r\n");
        if (!entry.text.isEmpty())
            list += QStringLiteral("          <DD> ") + entry.text + QStringLiteral("\r\n");
    }
    return list + QStringLiteral("</DL>");
}

}  // namespace orr::toolbox
