// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/LibraryCheck.h"

#include "document/ObsoleteMarkup.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <limits>
#include <tidy.h>
#include <tidybuffio.h>

namespace orr::document {

namespace {

// Runs a page through the Tidy library and turns its reports into the program's own messages.
// While libraryMessages works, the library calls collect for each report; collect finds the output
// list and its limit through the Collected pointer stored in the Tidy document. What it keeps is
// copied, so the messages outlive that document. explainLibraryMessage later works from one such
// message alone: it reads the element and the quoted word back out of the library's text and puts
// them into the wording found by the message's key.
struct Collected {
    std::vector<LibraryMessage>* out;
    int limit;
};

CheckLevel levelOf(TidyReportLevel level)
{
    switch (level) {
    case TidyError:
    case TidyBadDocument:
    case TidyFatal:
        return CheckLevel::Error;
    case TidyWarning:
        return CheckLevel::Warning;
    // The remaining levels, such as TidyInfo, count as advice.
    default:
        return CheckLevel::Advice;
    }
}

Bool TIDY_CALL collect(TidyMessage message)
{
    // This pointer is the `into` of libraryMessages, set before the callback is. The cast holds
    // only as long as nothing else is stored as the document's application data.
    auto* into = static_cast<Collected*>(tidyGetAppData(tidyGetMessageDoc(message)));
    const int line = tidyGetMessageLine(message);
    // Summaries and notes about the whole document have no place, and an
    // end tag HTML lets a page leave out (</LI>, </P>, </TD>...) is no fault:
    // the program's own lists are written without them.
    const bool optionalEnd = qstrcmp(tidyGetMessageKey(message), "MISSING_ENDTAG_OPTIONAL") == 0;
    // The limit counts only kept messages. Once it is reached later ones are dropped, so the list
    // holds those reported first, whatever their level; a limit of 0 keeps none.
    if (line > 0 && !optionalEnd && int(into->out->size()) < into->limit) {
        LibraryMessage m;
        m.level = levelOf(tidyGetMessageLevel(message));
        m.line = line;
        m.column = std::max(1, tidyGetMessageColumn(message));
        m.key = QByteArray(tidyGetMessageKey(message));
        // The text in the library's default language, not a localized one. elementIn and quotedIn
        // later search it for tags and quotation marks.
        m.text = QString::fromUtf8(tidyGetMessageDefault(message));
        into->out->push_back(std::move(m));
    }
    return no;  // nothing goes to the library's own report
}

// The first tag the library's text names ("<name>" or "</name>"): the
// element's name, or the whole tag.
QString elementIn(const QString& text, bool wholeTag = false)
{
    // A letter must follow "<" or "</", and ">" must follow the name directly, so "<!DOCTYPE>" and
    // tags with attributes do not match. The pattern is built once and kept.
    static const QRegularExpression tag(QStringLiteral("</?([A-Za-z][A-Za-z0-9:-]*)>"));
    const QRegularExpressionMatch m = tag.match(text);
    // In "missing </b> before <i>" the first tag counts: the name is "B" and the whole tag "</B>".
    return m.hasMatch() ? m.captured(wholeTag ? 0 : 1).toUpper() : QString();
}

QString quotedIn(const QString& text)
{
    // Only the first quoted part is taken. Empty quotation marks give an empty string, which the
    // caller treats like none.
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
    const QRegularExpressionMatch m = quoted.match(text);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Where the library's words are terse, ours; %1 is the element, %2 the
// quoted word, %3 the tag as the library names it.
struct Wording {
    const char* key;
    // Replaces the level the library gave.
    CheckLevel level;
    // Holds the untranslated source text; QT_TRANSLATE_NOOP only marks it. The translation is
    // looked up at each use, so this static table does not fix a language.
    const char* text;
};

const std::vector<Wording>& wordings()
{
    using L = CheckLevel;
    static const std::vector<Wording> table = {
        {"MISSING_ENDTAG_FOR", L::Error,
         QT_TRANSLATE_NOOP("PageCheck", "<%1> is never closed. Add </%1> where its content ends.")},
        {"MISSING_ENDTAG_BEFORE", L::Error,
         QT_TRANSLATE_NOOP("PageCheck",
                           "<%1> is still open where another element ends. Close </%1> first: elements must nest.")},
        {"NON_MATCHING_ENDTAG", L::Error,
         QT_TRANSLATE_NOOP("PageCheck",
                           "</%1> comes while an element opened inside <%1> is still open. Close the inner element "
                           "first: elements must nest.")},
        {"DISCARDING_UNEXPECTED", L::Error,
         QT_TRANSLATE_NOOP(
             "PageCheck",
             "Browsers drop this %3: it matches nothing open, or stands where it cannot be. Remove or move it.")},
        {"UNEXPECTED_ENDTAG", L::Error,
         QT_TRANSLATE_NOOP("PageCheck", "</%1> matches no open <%1>. Remove it, or add its start tag.")},
        {"UNEXPECTED_ENDTAG_IN", L::Error,
         QT_TRANSLATE_NOOP("PageCheck", "</%1> stands where it cannot close anything. Remove it.")},
        {"MISSING_STARTTAG", L::Error,
         QT_TRANSLATE_NOOP("PageCheck", "</%1> has no <%1> before it. Add the start tag.")},
        {"UNEXPECTED_END_OF_FILE", L::Error,
         QT_TRANSLATE_NOOP("PageCheck", "The page ends inside a tag or an element. Close it.")},
        {"INSERTING_TAG", L::Warning,
         QT_TRANSLATE_NOOP(
             "PageCheck",
             "Browsers add a <%1> here that the page lacks. Write it yourself, so the structure is the one you mean.")},
        {"TRIM_EMPTY_ELEMENT", L::Advice,
         QT_TRANSLATE_NOOP("PageCheck", "<%1> is empty here. Remove it, or give it content.")},
        {"UNKNOWN_ELEMENT", L::Error,
         QT_TRANSLATE_NOOP("PageCheck", "<%1> is no HTML element. Correct its name, or remove it.")},
        {"PROPRIETARY_ELEMENT", L::Warning,
         QT_TRANSLATE_NOOP("PageCheck", "<%1> was never part of standard HTML; browsers of today may ignore it.")},
        {"PROPRIETARY_ATTRIBUTE", L::Warning,
         QT_TRANSLATE_NOOP(
             "PageCheck",
             "%2 is no attribute of <%1> in HTML. Remove it, or use a data-%2 attribute for your own data.")},
        {"MISSING_ATTRIBUTE", L::Warning, QT_TRANSLATE_NOOP("PageCheck", "<%1> needs a %2 attribute. Add it.")},
        {"REPEATED_ATTRIBUTE", L::Warning,
         QT_TRANSLATE_NOOP("PageCheck", "The tag gives the attribute %2 twice; browsers use the first. Keep one.")},
        {"MISSING_QUOTEMARK_OPEN", L::Advice,
         QT_TRANSLATE_NOOP(
             "PageCheck",
             "The value of %2 is not in quotation marks. Quote it (%2=\"...\"), which is safe whatever the value holds.")},
        {"MISSING_QUOTEMARK", L::Error,
         QT_TRANSLATE_NOOP("PageCheck", "A value's closing quotation mark is missing. Add it.")},
        {"UNESCAPED_AMPERSAND", L::Warning,
         QT_TRANSLATE_NOOP("PageCheck", "A bare \"&\" stands in the text. Write &amp; for it.")},
        {"UNKNOWN_ENTITY", L::Warning,
         QT_TRANSLATE_NOOP("PageCheck",
                           "An unknown character reference. Correct its name, or write &amp; for a bare \"&\".")},
        {"MISSING_SEMICOLON", L::Warning,
         QT_TRANSLATE_NOOP("PageCheck", "A character reference lacks its closing \";\". Add it.")},
        {"MISSING_DOCTYPE", L::Advice,
         QT_TRANSLATE_NOOP("PageCheck", "The page has no <!DOCTYPE html> line. Add it at the very top.")},
        {"MISSING_TITLE_ELEMENT", L::Warning,
         QT_TRANSLATE_NOOP("PageCheck",
                           "The page has no TITLE. Add <TITLE> in the HEAD: browsers and search engines show it.")},
        {"ANCHOR_NOT_UNIQUE", L::Error,
         QT_TRANSLATE_NOOP("PageCheck", "Two elements have the same name or ID %2. Give each its own.")},
        {"ELEMENT_NOT_EMPTY", L::Warning,
         QT_TRANSLATE_NOOP("PageCheck",
                           "<%1> holds no content, yet here it has some. Remove the content or the end tag.")},
        {"CANT_BE_NESTED", L::Error,
         QT_TRANSLATE_NOOP("PageCheck",
                           "<%1> may not stand inside another <%1>. Close the first before opening the next.")},
        {"NESTED_EMPHASIS", L::Advice,
         QT_TRANSLATE_NOOP("PageCheck", "<%1> inside another <%1> adds nothing. Remove one.")},
        {"BAD_ATTRIBUTE_VALUE", L::Warning,
         QT_TRANSLATE_NOOP("PageCheck", "%2 has a value it does not accept here. Correct it.")},
        {"INVALID_ATTRIBUTE", L::Warning,
         QT_TRANSLATE_NOOP("PageCheck", "This attribute's name is malformed. Correct it.")},
        {"TOO_MANY_ELEMENTS", L::Error,
         QT_TRANSLATE_NOOP("PageCheck", "The page has more than one <%1>. Keep one.")},
        {"CONTENT_AFTER_BODY", L::Warning,
         QT_TRANSLATE_NOOP("PageCheck", "Content follows the end of the BODY. Move it inside.")},
        {"DOCTYPE_AFTER_TAGS", L::Error,
         QT_TRANSLATE_NOOP("PageCheck", "<!DOCTYPE> must be the first thing on the page. Move it to the top.")},
        {"MALFORMED_COMMENT", L::Warning,
         QT_TRANSLATE_NOOP("PageCheck", "A comment is malformed: \"--\" may stand only at its end. Correct it.")},
    };
    return table;
}

}  // namespace

std::vector<LibraryMessage> libraryMessages(const QByteArray& givenPage, bool windows1252, int limit)
{
    // The library starts a new line at a lone CR but goes on counting its
    // columns from the line before: it reads a copy with LF in their place.
    QByteArray page = givenPage;
    // One byte replaces one byte, so lines and columns still fit the caller's page: "a\rb\r\nc"
    // becomes "a\nb\r\nc". The caller's own array is not changed.
    for (qint64 at = page.indexOf('\r'); at >= 0; at = page.indexOf('\r', at + 1)) {
        // The size is tested first, since a CR at the very end has no byte after it to look at.
        if (at + 1 == page.size() || page.at(at + 1) != '\n')
            page[at] = '\n';
    }
    std::vector<LibraryMessage> out;
    Collected into{&out, limit};
    TidyDoc doc = tidyCreate();
    tidySetAppData(doc, &into);
    tidySetMessageCallback(doc, collect);
    // Lifts the library's own cap on reported errors, so that `limit` alone decides how many are
    // kept.
    tidyOptSetInt(doc, TidyShowErrors, std::numeric_limits<int>::max());
    tidyOptSetBool(doc, TidyShowWarnings, yes);
    tidyOptSetBool(doc, TidyShowInfo, no);
    tidyOptSetBool(doc, TidyQuiet, yes);
    tidySetInCharEncoding(doc, windows1252 ? "win1252" : "utf8");
    TidyBuffer input;
    tidyBufInit(&input);
    // The buffer borrows the bytes of `page` without copying them. `page` must therefore stay
    // alive and unchanged until the buffer is detached.
    tidyBufAttach(&input, reinterpret_cast<byte*>(const_cast<char*>(page.constData())), uint(page.size()));
    // collect already runs during this call, as it does in the steps that follow; parse, repair
    // and diagnostics must keep this order.
    tidyParseBuffer(doc, &input);
    // The repair is needed for the conformance messages; its result stays inside the library.
    tidyCleanAndRepair(doc);
    tidyRunDiagnostics(doc);
    // Lets go of the bytes without freeing them, as they belong to `page`.
    tidyBufDetach(&input);
    tidyRelease(doc);
    return out;
}

Explanation explainLibraryMessage(const LibraryMessage& message)
{
    const QString element = elementIn(message.text);
    const QString quoted = quotedIn(message.text);
    // These two keys are handled before the table because their advice depends on the element:
    // findObsoleteElement may know a replacement to name.
    if (message.key == "REMOVED_HTML5" || message.key == "OBSOLETE_ELEMENT") {
        if (const ObsoleteElement* obsolete = findObsoleteElement(element.toLatin1()))
            return {CheckLevel::Advice,
                    QCoreApplication::translate("PageCheck", "<%1> is obsolete in HTML today. Instead, %2.")
                        .arg(element, replacementAdvice(obsolete->replacement))};
        // Reached when no replacement is known for the element.
        return {CheckLevel::Advice,
                QCoreApplication::translate("PageCheck", "<%1> is obsolete in HTML today; browsers may drop it.")
                    .arg(element)};
    }
    for (const Wording& w : wordings()) {
        if (message.key != w.key)
            continue;
        QString text = QCoreApplication::translate("PageCheck", w.text);
        // A text whose element or word the library did not name falls back to the library's.
        const bool namesElement = text.contains(QLatin1String("%1")) || text.contains(QLatin1String("%3"));
        // Leaving the loop here also leaves the table's level behind: the message then keeps the
        // library's level with the library's words.
        if ((namesElement && element.isEmpty()) || (text.contains(QLatin1String("%2")) && quoted.isEmpty()))
            break;
        // Each marker is replaced by its number. arg() would fill the lowest marker present, so a
        // text with only %2 would receive the element. For MISSING_ATTRIBUTE with <img> and "alt"
        // in the library's text, the result begins "<IMG> needs a ALT attribute".
        return {w.level, text.replace(QLatin1String("%1"), element)
                             .replace(QLatin1String("%2"), quoted.toUpper())
                             .replace(QLatin1String("%3"), elementIn(message.text, true))};
    }
    // The library's own words, as a sentence.
    QString text = message.text;
    // An empty text has no first character to change.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return {message.level, text};
}

}  // namespace orr::document
