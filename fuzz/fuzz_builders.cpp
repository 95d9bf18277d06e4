// SPDX-License-Identifier: GPL-3.0-or-later
// Every tag builder on fields cut from the fuzzer's bytes: the first byte
// picks a builder, the rest fills its field struct. A builder must not crash
// and must give either text or a failure with a message, never both.
//
// To cover a new builder, add a row to builders(): a name and a function that
// fills the builder's fields from `f` and returns what the builder gives.
#include "FuzzSupport.h"

#include "document/Search.h"
#include "shell/WizardPage.h"
#include "tags/AttributeText.h"
#include "tags/BodyBuilder.h"
#include "tags/BuildResult.h"
#include "tags/FontRuleBuilders.h"
#include "tags/FontRuleReaders.h"
#include "tags/ImageBuilder.h"
#include "tags/ImageReader.h"
#include "tags/LinkBuilder.h"
#include "tags/ImageMapReader.h"
#include "tags/LinkReader.h"
#include "tags/ListChoiceText.h"
#include "tags/MapAreaBuilder.h"
#include "tags/MultimediaBuilders.h"
#include "tags/MultimediaReaders.h"
#include "entities/EntityTable.h"
#include "makers/FormElementReader.h"
#include "makers/FormElementText.h"
#include "makers/ListReader.h"
#include "makers/ListText.h"
#include "makers/TableReader.h"
#include "makers/TableText.h"

#include <QPair>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using orr::fuzz::FieldSource;
using orr::tags::BuildResult;

// Field texts a reader gives back whole: no quote or angle bracket that
// would change where the builder's own markup ends.
bool readsBack(std::initializer_list<QString> texts)
{
    // A blank, a single quote or an "=" is allowed here: "a b" passes and "a>b" does not. An empty
    // text passes too, so a caller that needs a value must test for that itself.
    for (const QString& text : texts)
        if (text.contains('"') || text.contains('<') || text.contains('>'))
            return false;
    return true;
}

// Values a builder writes without quotes read back whole only without the
// blanks that end them and the quotes that would start a quoted one.
bool readsBackUnquoted(std::initializer_list<QString> texts)
{
    // This is stricter than readsBack: "a b" and "it's" fail here although they pass there. An
    // empty value still passes, since a builder may leave an attribute out or write it with
    // nothing after the "=".
    for (const QString& text : texts)
        for (const QChar c : text)
            if (c == u'"' || c == u'\'' || c == u'<' || c == u'>' || c == u' ' || c == u'\t' || c == u'\n' ||
                c == u'\r' || c == u'\f')
                return false;
    return true;
}

// Values written bare before another attribute read back whole only without
// an "=" too: "LOOP=" left empty reads as empty before what follows it, so a
// value beginning with an attribute name and "=" would read as two.
bool readsBackBare(std::initializer_list<QString> texts)
{
    // Only the "=" is tested here and the rest is left to readsBackUnquoted. With "WIDTH=5" typed
    // as a value, for instance, the reader would find a second attribute where the builder meant
    // one value.
    for (const QString& text : texts)
        if (text.contains(u'='))
            return false;
    return readsBackUnquoted(texts);
}

// A list item or topic reads back whole without angle brackets and
// without blanks at its ends, which the builder's layout around it swallows.
bool entryReadsBack(const QString& text)
{
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    // The emptiness test must stay ahead of front() and back(), which may not be called on an
    // empty string. Blanks inside the text are fine: "two words" passes and "two words " does not.
    return !text.contains(u'<') && !text.contains(u'>') && !text.isEmpty() && !blank(text.front()) &&
           !blank(text.back());
}

// One line of the table. The lambda draws its fields from the source in a fixed order, so changing
// that order gives saved inputs another meaning.
struct BuilderRow {
    const char* name;
    std::function<BuildResult(FieldSource& f)> build;
};

// Lets a function that returns a plain string share the table with those that can refuse. An empty
// text counts as success here.
BuildResult fromText(QString text)
{
    return BuildResult::success(std::move(text));
}

// The range must match the enumerators of ListKind: a kind added there is not reached until the
// upper bound grows with it.
orr::toolbox::ListKind listKind(FieldSource& f)
{
    return static_cast<orr::toolbox::ListKind>(f.number(0, 3));
}

// Mostly one of the dialog's own list entries, sometimes a typed text.
QString entryFrom(FieldSource& f, const QStringList& entries)
{
    // The empty test comes first because the index range below would otherwise run from 0 to -1,
    // and libFuzzer's provider aborts on a range whose low end is above its high end.
    if (entries.isEmpty() || f.flag())
        return f.text(16);
    return entries[f.number(0, int(entries.size()) - 1)];
}

// A URL field: often still holding its pre-filled "http://".
QString urlField(FieldSource& f)
{
    // When the drawn text is empty, the first case leaves nothing but the prefill in the field.
    // That is why the checks further down ask isEmptyUrl() and not isEmpty().
    return f.flag() ? orr::tags::kUrlPrefill.toString() + f.text() : f.text();
}

// The video dialog's fields: its lists' texts from their entries.
orr::tags::VideoFields videoFields(FieldSource& f)
{
    namespace t = orr::tags;
    t::VideoFields video;
    video.fileName = f.text(16);
    video.directory = f.text(16);
    video.controls = t::videoControlsAttribute(f.flag());
    // The flag tells a missing attribute from one that is present. Both this field and the loop
    // hold the whole attribute with its name, or nothing, and the checks cut the name off again to
    // look at the value.
    video.start = f.flag() ? t::videoStartAttribute(entryFrom(f, t::videoStartEntries())) : QString();
    video.loop = f.flag() ? t::videoLoopAttribute(entryFrom(f, t::videoLoopEntries())) : QString();
    return video;
}

// The image dialog's fields, with what its lists, its map check boxes and
// the video dialog hand it.
struct ImageInput {
    // The raw choices are kept beside the finished fields because the fields hold only the joined
    // attribute texts. The read-back check in "imageTag" needs the choices themselves to compare
    // with what the reader found.
    orr::tags::ImageFields fields;
    bool ismap = false;
    bool usemap = false;
    QString mapName;
    std::optional<orr::tags::VideoFields> video;
};

ImageInput imageInput(FieldSource& f)
{
    namespace t = orr::tags;
    ImageInput in;
    t::ImageFields& fields = in.fields;
    // Holds the whole " ALIGN=..." text and not just the chosen entry. Checks that need the value
    // skip the seven characters of " ALIGN=".
    fields.align = t::imageAlignAttribute(entryFrom(f, t::imageAlignEntries()));
    in.ismap = f.flag();
    in.usemap = f.flag();
    in.mapName = f.text(16);
    fields.map = t::imageMapAttribute(in.ismap, in.usemap, in.mapName);
    // ISMAP wins when both boxes are ticked, so the map name must not show up in that case. With
    // neither box ticked nothing may be written, even if a map name was typed.
    if (in.ismap)
        FUZZ_CHECK(fields.map == u" ISMAP");
    else if (!in.usemap)
        FUZZ_CHECK(fields.map.isEmpty());
    if (f.flag()) {
        in.video = videoFields(f);
        // The text is taken without asking ok() because a refusal carries an empty text. A video
        // without a file name therefore leaves this field empty, just as if there were no video,
        // and the reader is later expected to find none.
        fields.video = t::buildVideoAttributes(*in.video).text;
    }
    fields.figure = f.flag();
    fields.fileName = f.text();
    fields.alt = f.text();
    fields.directory = f.text(16);
    fields.width = f.text(8);
    fields.height = f.text(8);
    fields.border = f.text(8);
    fields.vspace = f.text(8);
    fields.hspace = f.text(8);
    fields.link = f.flag();
    fields.linkTarget = urlField(f);
    return in;
}

// The table is built on the first call and the same one is returned for every later input. The
// rows capture nothing, so no state passes from one input to the next through them.
const std::vector<BuilderRow>& builders()
{
    namespace t = orr::tags;
    namespace tb = orr::toolbox;
    // clang-format off
    static const std::vector<BuilderRow> rows = {
        {"attribute", [](FieldSource& f) {
             // The name is drawn in a statement of its own because C++ does not fix the order in
             // which function arguments are evaluated. Drawn inside the call, the same input could
             // give different fields under another compiler.
             const QString name = f.text(8);
             return BuildResult::success(t::attribute(name, f.text()));
         }},
        {"quotedAttribute", [](FieldSource& f) {
             const QString name = f.text(8);
             return BuildResult::success(t::quotedAttribute(name, f.text()));
         }},
        {"colourText", [](FieldSource& f) {
             // The channels run well past 0 to 255 on both sides. Whatever comes in, the text must
             // stay six characters long: a negative value must not bring a sign and 300 must not
             // bring an extra digit.
             const int red = f.number(-300, 300);
             const int green = f.number(-300, 300);
             const int blue = f.number(-300, 300);
             const QString text = t::colourText(t::colourValue(red, green, blue));
             FUZZ_CHECK(text.size() == 6);
             return BuildResult::success(text);
         }},
        {"normaliseDirectoryPrefix", [](FieldSource& f) {
             // The "imageTag" row relies on this function too, where it gives the directory the
             // reader is expected to return.
             return BuildResult::success(t::normaliseDirectoryPrefix(f.text()));
         }},
        // The form maker.
        {"formStart", [](FieldSource& f) {
             // The two method flags are drawn separately, so both or neither can be set, which a
             // pair of option buttons would not allow. If both are set and text comes out, it must
             // read back as GET alone.
             tb::FormStartFields fields;
             fields.get = f.flag();
             fields.post = f.flag();
             fields.action = f.text();
             const tb::FormStartResult result = tb::formStart(fields);
             // Either messages or text, never both.
             FUZZ_CHECK(result.messages.isEmpty() || result.text.isEmpty());
             // The reader gets the tag without the last two characters the builder puts after it.
             // An action with a quote or angle bracket is left out, as it would end the attribute
             // or the tag early.
             if (!result.text.isEmpty() && readsBack({fields.action})) {
                 const auto read = tb::readFormStart(result.text.chopped(2));
                 FUZZ_CHECK(read && read->get == fields.get && read->post == !fields.get &&
                            read->action == fields.action);
             }
             // A BuildResult has room for one message, so the first stands for the whole list. It
             // must not be empty, since the check at the end of the run looks at it.
             return result.messages.isEmpty() ? fromText(result.text) : BuildResult::refuse(result.messages.first());
         }},
        {"inputLine", [](FieldSource& f) {
             const auto type = static_cast<tb::InputType>(f.number(0, tb::kInputTypeCount - 1));
             tb::InputLineFields fields;
             fields.formText = f.text();
             fields.name = f.text();
             fields.value = f.text();
             fields.size = f.text(8);
             fields.maxLength = f.text(8);
             fields.checked = f.flag();
             fields.src = f.text();
             fields.rows = f.text(8);
             fields.columns = f.text(8);
             fields.multiple = f.flag();
             // The layout is not compared with anything; the call is there so that every input
             // type passes through the function and a crash in it shows.
             tb::inputTypeLayout(type);
             // The fields are filled without regard to the type, so each type also meets values it
             // has no use for. The checks below expect such a value to leave no trace in the text.
             const BuildResult result = tb::inputLine(type, fields);
             // A reset button's value is bare text: an "=" in it would make it an attribute.
             const bool resetReadsBack = type != tb::InputType::Reset || !fields.value.contains(u'=');
             if (result.ok() && resetReadsBack &&
                 readsBack({fields.formText, fields.name, fields.value, fields.size, fields.maxLength, fields.src}) &&
                 readsBackUnquoted({fields.rows, fields.columns})) {
                 const auto read = tb::readInputLine(result.text);
                 FUZZ_CHECK(read && read->type == type);
                 // From here each field must come back as typed if the type writes it, and empty
                 // or false if it does not. A Textarea given size "5" and rows "4", for example,
                 // must read back with an empty size and rows "4".
                 const tb::InputLineFields& back = read->fields;
                 using T = tb::InputType;
                 // The form text stands before the control for these types and after it for
                 // checkboxes and radio buttons. For the remaining types it is not written, so it
                 // must read back empty.
                 const bool textBefore = type == T::Text || type == T::Password || type == T::Textarea ||
                                         type == T::Select;
                 const bool textAfter = type == T::Checkbox || type == T::Radio;
                 FUZZ_CHECK(back.formText == (textBefore || textAfter ? fields.formText : QString()));
                 FUZZ_CHECK(back.name == (type == T::Reset ? QString() : fields.name));
                 FUZZ_CHECK(back.value == (type == T::Select || type == T::Image ? QString() : fields.value));
                 FUZZ_CHECK(back.size ==
                            (type == T::Text || type == T::Password || type == T::Select ? fields.size : QString()));
                 FUZZ_CHECK(back.maxLength == (type == T::Text || type == T::Password ? fields.maxLength : QString()));
                 // A tick means something only for a checkbox or a radio button. For any other
                 // type it must be dropped, or reading the line back would give a state the dialog
                 // never showed.
                 FUZZ_CHECK(back.checked == (textAfter && fields.checked));
                 FUZZ_CHECK(back.src == (type == T::Image ? fields.src : QString()));
                 FUZZ_CHECK(back.rows == (type == T::Textarea ? fields.rows : QString()) &&
                            back.columns == (type == T::Textarea ? fields.columns : QString()));
                 FUZZ_CHECK(back.multiple == (type == T::Select && fields.multiple));
             }
             return result;
         }},
        {"optionLine", [](FieldSource& f) {
             const QString option = f.text();
             const QString value = f.text();
             const bool selected = f.flag();
             const BuildResult result = tb::optionLine(option, value, selected);
             // The option is bare text between tags and so must have no blanks at its ends. The
             // value only has to be free of quotes and angle brackets, and may well be empty or
             // end in a blank.
             if (result.ok() && entryReadsBack(option) && readsBack({value})) {
                 const auto read = tb::readOptionLine(result.text);
                 FUZZ_CHECK(read && read->option == option && read->value == value && read->selected == selected);
             }
             return result;
         }},
        // The list makers.
        {"numberedStart", [](FieldSource& f) {
             // The range goes one step below the first option and past the last: the read-back in
             // "listItems" counts five numbered types, 0 to 4. Even an unknown option must give a
             // start tag.
             const int option = f.number(-1, 6);
             const tb::ListStart start = tb::numberedStart(option, f.text(12));
             FUZZ_CHECK(!start.tag.isEmpty());
             return fromText(start.tag);
         }},
        {"bulletedStart", [](FieldSource& f) { return fromText(tb::bulletedStart(f.number(-1, 3))); }},
        {"listItems", [](FieldSource& f) {
             const tb::ListKind kind = listKind(f);
             // This start tag is arbitrary text and only feeds the call at the end of the row. The
             // read-back uses a tag made by the list functions, since a reader cannot be expected
             // to recognise random text as a list.
             const QString startTag = f.text();
             const QString item = f.text();
             // The whole list of this one item, from a start tag the dialog writes.
             const int option = f.number(-1, 5);
             const QString startBox = f.text(8);
             // Numbered lists take both the type and the start value, bulleted ones only the type,
             // and the other kinds neither.
             const QString realStart = kind == tb::ListKind::Numbered   ? tb::numberedStart(option, startBox).tag
                                       : kind == tb::ListKind::Bulleted ? tb::bulletedStart(option)
                                                                        : tb::plainStart(kind);
             const BuildResult first = tb::firstListItem(kind, realStart, item);
             if (first.ok() && entryReadsBack(item) && readsBackBare({startBox})) {
                 // An empty last item adds just the closing of the list, so the one item written
                 // first is the only one the reader may find. The two characters at either end are
                 // cut off, as the reader is handed the list alone.
                 const auto read = tb::readList(first.text.mid(2) + tb::lastListItem(kind, QString()).chopped(2));
                 // An option past the kind's own types must read back as -1, meaning no type was
                 // given. Option 4 stays 4 for a numbered list, becomes -1 for a bulleted one, and
                 // is -1 for the plain kinds whatever was drawn.
                 const int typeCount = kind == tb::ListKind::Numbered ? 5 : kind == tb::ListKind::Bulleted ? 3 : 0;
                 // A start value is expected in the tag only if its leading number is at least 1.
                 // A box holding "12" reads back as "12", while "0" is not written and the reader
                 // reports its default, "1".
                 const bool startWritten = kind == tb::ListKind::Numbered && tb::leadingNumber(startBox) >= 1;
                 FUZZ_CHECK(read && read->kind == kind && read->items == QStringList{item} &&
                            read->typeOption == (option < typeCount ? option : -1) &&
                            read->startText == (startWritten ? startBox : QStringLiteral("1")));
             }
             // Each input gives one of the three positions in a list as its result, and this one
             // takes the arbitrary start tag. The read-back above runs whichever is chosen.
             switch (f.number(0, 2)) {
             case 0: return tb::firstListItem(kind, startTag, item);
             case 1: return tb::nextListItem(kind, item);
             default: return fromText(tb::lastListItem(kind, item));
             }
         }},
        {"descriptiveEntries", [](FieldSource& f) {
             const QString topic = f.text();
             const QString text = f.text();
             const BuildResult first = tb::firstDescriptiveEntry(topic, text);
             if (first.ok() && entryReadsBack(topic) && entryReadsBack(text)) {
                 // A first entry alone leaves the list open, so the closing tag is added by hand.
                 // The two characters in front of the list are skipped.
                 const auto read = tb::readDescriptiveList(first.text.mid(2) + QStringLiteral("</DL>"));
                 FUZZ_CHECK(read && read->size() == 1 && read->front().topic == topic && read->front().text == text);
             }
             switch (f.number(0, 2)) {
             case 0: return tb::firstDescriptiveEntry(topic, text);
             case 1: return tb::nextDescriptiveEntry(topic, text);
             default: return fromText(tb::lastDescriptiveEntry(topic, text));
             }
         }},
        {"leadingNumber", [](FieldSource& f) {
             // The number itself is not compared. The row shows that no text, however long its
             // digits or odd its characters, makes the parser fail.
             tb::leadingNumber(f.text(24));
             return fromText(QString());
         }},
        // The table maker.
        {"tableSizes", [](FieldSource& f) {
             const QString text = f.text(6);
             const int count = tb::tableSizeCount(text);
             // Whatever was typed, an empty box and a negative number included, the grid size must
             // come out as at least one.
             FUZZ_CHECK(count >= 1);
             const std::optional<int> resized = tb::resizeCount(text);
             // Unlike tableSizeCount, resizeCount may decline a text by returning nothing. If it
             // does give a number, that number must be usable as a size.
             FUZZ_CHECK(!resized || *resized >= 1);
             return fromText(QString::number(count));
         }},
        {"cellMarkup", [](FieldSource& f) {
             // The spans and alignments are free text here, so the function also meets values that
             // are not numbers or known alignments.
             tb::CellFields fields;
             fields.rowSpan = f.text(8);
             fields.columnSpan = f.text(8);
             fields.horizontalAlign = f.text(8);
             fields.verticalAlign = f.text(8);
             fields.header = f.flag();
             fields.content = f.text();
             return fromText(tb::cellMarkup(fields));
         }},
        {"tableText", [](FieldSource& f) {
             tb::TableCells cells(f.number(1, tb::kMaxTableCount), f.number(1, tb::kMaxTableCount));
             for (int i = f.number(0, 12); i > 0; --i) {
                 // Both coordinates reach past the grid at either end: cells count from 1, so 0
                 // and -1 lie before it. The contains() test keeps setText to cells that exist.
                 const tb::CellPosition cell{f.number(-1, 1000), f.number(-1, 1000)};
                 if (cells.contains(cell))
                     cells.setText(cell, f.text(16));
                 // nextCell is called for outside positions as well, to show that it copes with
                 // them. Only a cell inside the grid carries the promise that the next one is
                 // inside too.
                 const tb::CellPosition next = tb::nextCell(cell, cells.rows(), cells.columns());
                 if (cells.contains(cell))
                     FUZZ_CHECK(cells.contains(next));
             }
             // The new size is drawn without regard to the old one, so the grid may shrink below
             // cells already filled. The loop after this depends on such cases turning up.
             if (f.flag())
                 cells.resize(f.number(1, tb::kMaxTableCount), f.number(1, tb::kMaxTableCount));
             // Only typed texts are stored; those a smaller grid left out
             // are kept, and read as empty until it grows again.
             for (const auto& [at, text] : cells.filled()) {
                 // setText may have been given an empty text above, and that must not leave an
                 // entry behind. The table writer and the read-back both treat a stored text as a
                 // filled cell.
                 FUZZ_CHECK(!text.isEmpty());
                 const tb::CellPosition where{at.first, at.second};
                 FUZZ_CHECK(cells.text(where) == (cells.contains(where) ? text : QString()));
             }
             tb::TableAttributes attributes;
             attributes.border = f.flag();
             attributes.borderSize = f.text(8);
             attributes.cellSpacing = f.text(8);
             attributes.cellPadding = f.text(8);
             attributes.width = f.text(8);
             attributes.height = f.text(8);
             attributes.caption = f.text();
             attributes.captionAlign = static_cast<tb::CaptionAlign>(f.number(0, 2));
             const QString text = tb::tableText(attributes, cells);
             // Cell texts on one line, without markup: each reads back as
             // one cell, the row's filled cells from the left.
             bool cellsReadBack = true;
             // One unsuitable text switches off the read-back for the whole table, since a stray
             // tag or line break in one cell can move the cells after it. Texts outside a shrunken
             // grid count as well, which only makes the test stricter.
             for (const auto& [at, cellText] : cells.filled())
                 cellsReadBack = cellsReadBack && entryReadsBack(cellText) && readsBack({cellText}) &&
                                 !cellText.contains(u'\n') && !cellText.contains(u'\r');
             // Width, height and caption may contain blanks, while border size, spacing and
             // padding may not, because those three are written without quotes.
             if (cellsReadBack && readsBack({attributes.width, attributes.height, attributes.caption}) &&
                 readsBackUnquoted({attributes.borderSize, attributes.cellSpacing, attributes.cellPadding})) {
                 const auto read = tb::readTable(text);
                 FUZZ_CHECK(read && read->cells.rows() == cells.rows());
                 // Writing the table that was read must give the first text again, character for
                 // character. This catches anything the reader loses or changes, even where the
                 // checks below do not look at that field.
                 FUZZ_CHECK(tb::tableText(read->attributes, read->cells) == text);
                 FUZZ_CHECK(read->attributes.caption == attributes.caption &&
                            read->attributes.width == attributes.width && read->attributes.height == attributes.height);
                 // Rows are compared by their filled cells in order and not by column number. If a
                 // row holds nothing, "a", nothing and "b", both lists are "a", "b", even if the
                 // reader put the two texts in columns 1 and 2.
                 for (int row = 1; row <= cells.rows(); ++row) {
                     QStringList written;
                     QStringList back;
                     for (int column = 1; column <= cells.columns(); ++column)
                         if (const QString cell = cells.text({row, column}); !cell.isEmpty())
                             written << cell;
                     for (int column = 1; column <= read->cells.columns(); ++column)
                         if (const QString cell = read->cells.text({row, column}); !cell.isEmpty())
                             back << cell;
                     FUZZ_CHECK(written == back);
                 }
             }
             return fromText(text);
         }},
        // The hypertext dialogs.
        {"textLink", [](FieldSource& f) {
             t::TextLinkFields fields;
             fields.linkText = f.text();
             fields.url = urlField(f);
             const BuildResult result = t::buildTextLink(fields);
             // Success must carry both texts unchanged, and a refusal must have a reason: an empty
             // link text or an empty address. A builder that refused good fields would stop at the
             // second check.
             if (result.ok())
                 FUZZ_CHECK(result.text.contains(fields.linkText) && result.text.contains(fields.url));
             else
                 FUZZ_CHECK(fields.linkText.isEmpty() || t::isEmptyUrl(fields.url));
             if (result.ok() && readsBack({fields.linkText, fields.url})) {
                 const auto read = t::readTextLink(result.text);
                 FUZZ_CHECK(read && read->linkText == fields.linkText && read->url == fields.url);
             }
             return result;
         }},
        {"anchor", [](FieldSource& f) {
             t::AnchorFields fields;
             fields.mode = static_cast<t::AnchorMode>(f.number(0, 2));
             fields.graphic = f.flag();
             fields.source = f.text();
             fields.target = f.text();
             const BuildResult result = t::buildAnchor(fields);
             // An accepted anchor must have a target in every mode and, in Source mode, a source
             // as well. Both must stand in the text as they were typed.
             if (result.ok())
                 FUZZ_CHECK(!fields.target.isEmpty() && result.text.contains(fields.target));
             if (result.ok() && fields.mode == t::AnchorMode::Source)
                 FUZZ_CHECK(!fields.source.isEmpty() && result.text.contains(fields.source));
             if (result.ok() && fields.mode != t::AnchorMode::None && readsBack({fields.source, fields.target})) {
                 const auto read = t::readAnchor(result.text);
                 // The graphic box has a meaning only in Source mode. In the other mode that is
                 // read back, a ticked box must be ignored and come back as false.
                 const bool graphic = fields.graphic && fields.mode == t::AnchorMode::Source;
                 FUZZ_CHECK(read && read->mode == fields.mode && read->graphic == graphic &&
                            read->source == fields.source && read->target == fields.target);
             }
             return result;
         }},
        {"mailto", [](FieldSource& f) {
             t::MailtoFields fields;
             fields.email = f.text();
             fields.leadText = f.text();
             const BuildResult result = t::buildMailto(fields);
             // The address must directly follow "mailto:", so a prefix or blank slipped in between
             // would be caught even though both pieces were present.
             if (result.ok())
                 FUZZ_CHECK(!fields.email.isEmpty() && !fields.leadText.isEmpty() &&
                            result.text.contains(QStringLiteral("mailto:") + fields.email) &&
                            result.text.contains(fields.leadText));
             if (result.ok() && readsBack({fields.email, fields.leadText})) {
                 const auto read = t::readMailto(result.text);
                 FUZZ_CHECK(read && read->email == fields.email && read->leadText == fields.leadText);
             }
             return result;
         }},
        // The image and video dialogs.
        {"imageTag", [](FieldSource& f) {
             const ImageInput in = imageInput(f);
             const t::ImageFields& fields = in.fields;
             const BuildResult result = t::buildImageTag(fields);
             // An empty address is an obstacle only if the link box is ticked. Without the box,
             // the target is ignored whatever it holds.
             const bool linkMissing = fields.link && t::isEmptyUrl(fields.linkTarget);
             // The comparison works both ways: the builder may not accept an image without a file
             // name, and may not refuse one that has all it needs.
             FUZZ_CHECK(result.ok() == (!fields.fileName.isEmpty() && !linkMissing));
             if (result.ok()) {
                 FUZZ_CHECK(result.text.contains(fields.fileName) && result.text.endsWith(u'>'));
                 // Checks the order as well as the content: WIDTH has to follow the alignment at
                 // once. The expected piece comes from the same attribute() helper, so an empty
                 // width needs no case of its own.
                 FUZZ_CHECK(result.text.contains(fields.align + t::attribute(u"WIDTH", fields.width)));
                 if (fields.link)
                     FUZZ_CHECK(result.text.startsWith(QStringLiteral("<A HREF=\"") + fields.linkTarget +
                                                       QStringLiteral("\">")));
             }
             // mid(6) skips " LOOP=" and mid(7) skips " START=", which leaves the bare values.
             // "FileOpen and MouseOver" has blanks and would fail the general test, but it is one
             // of the values the reader is expected to know, so it is let through by name.
             const bool videoReadsBack = !in.video || (readsBack({in.video->fileName, in.video->directory}) &&
                                                       readsBackBare({in.video->loop.mid(6)}) &&
                                                       (in.video->start.mid(7) == u"FileOpen and MouseOver" ||
                                                        readsBackBare({in.video->start.mid(7)})));
             // A bare value that is a bare attribute's name reads as that attribute.
             const QStringList bareValues = {fields.align.mid(7), fields.width, fields.height, fields.border,
                                             fields.vspace, fields.hspace,
                                             in.video ? in.video->start.mid(7) : QString(),
                                             in.video ? in.video->loop.mid(6) : QString()};
             // The list is searched for whole entries, so "ismap" counts as a match and "ismap2"
             // does not. Such a value could not be told from the attribute that stands alone under
             // that name.
             const bool bareNameValue = bareValues.contains(u"ISMAP", Qt::CaseInsensitive) ||
                                        bareValues.contains(u"CONTROLS", Qt::CaseInsensitive);
             // A slash in the file name is excluded because the reader has to part the directory
             // from the name again. With "a/b.gif" typed as the name, it could not tell where the
             // directory was meant to end.
             if (result.ok() && videoReadsBack && !bareNameValue && !fields.fileName.contains(u'/') &&
                 readsBack({fields.fileName, fields.directory, fields.alt, fields.linkTarget, in.mapName}) &&
                 readsBackBare({fields.align.mid(7), fields.width, fields.height, fields.border, fields.vspace,
                                fields.hspace})) {
                 const auto read = t::readImage(result.text);
                 // Building from what was read must give the same tag again. The field comparison
                 // after it then shows which part differs, where the text alone would only show
                 // that something does.
                 FUZZ_CHECK(read && t::buildImageTag(read->fields).text == result.text);
                 const t::ImageFields& back = read->fields;
                 // Two fields are not compared with the raw input. The directory comes back in its
                 // normalised form, and the map box comes back unticked if ISMAP was ticked too,
                 // because ISMAP alone was written.
                 FUZZ_CHECK(back.figure == fields.figure && back.fileName == fields.fileName &&
                            back.directory == t::normaliseDirectoryPrefix(fields.directory) && back.alt == fields.alt &&
                            back.align == fields.align && back.width == fields.width && back.height == fields.height &&
                            back.border == fields.border && back.vspace == fields.vspace &&
                            back.hspace == fields.hspace && back.link == fields.link && back.map == fields.map &&
                            read->ismap == in.ismap && read->usemap == (in.usemap && !in.ismap));
                 // Without a link the typed target never reaches the tag, so the reader has
                 // nothing to return for it.
                 if (fields.link)
                     FUZZ_CHECK(back.linkTarget == fields.linkTarget);
                 FUZZ_CHECK(read->video.has_value() == !fields.video.isEmpty());
             }
             return result;
         }},
        {"imageAttributes", [](FieldSource& f) {
             const t::ImageFields fields = imageInput(f).fields;
             const BuildResult result = t::buildImageAttributes(fields);
             // Unlike the full tag, the attributes are built even without a file name. The map
             // attribute must come last, and the comparison also holds when it is empty.
             FUZZ_CHECK(result.ok() && result.text.endsWith(fields.map));
             // No prefix: the attributes go into a tag already written.
             if (!fields.fileName.isEmpty())
                 FUZZ_CHECK(result.text.startsWith(QStringLiteral("SRC=\"") + fields.fileName + u'"'));
             return result;
         }},
        {"imageAlign", [](FieldSource& f) {
             const QString entry = entryFrom(f, t::imageAlignEntries());
             const QString align = t::imageAlignAttribute(entry);
             // The result is either nothing or the complete attribute with its leading blank. The
             // checks that skip seven characters with mid(7) depend on this form.
             FUZZ_CHECK(align.isEmpty() || align.startsWith(u" ALIGN="));
             const t::AlignPreview preview = t::alignPreview(entry);
             FUZZ_CHECK(!preview.sampleText.isEmpty());
             // If there is nothing to show, the rest of the preview must be blank, with no
             // description, red box or new box left over. The sample text is the exception and is
             // present in both cases.
             FUZZ_CHECK(preview.shown || (preview.description.isEmpty() && !preview.redBox &&
                                          preview.newBox == t::AlignPreview::NewBox::None));
             return fromText(align);
         }},
        {"videoAttributes", [](FieldSource& f) {
             const t::VideoFields fields = videoFields(f);
             const BuildResult result = t::buildVideoAttributes(fields);
             FUZZ_CHECK(result.ok() == !fields.fileName.isEmpty());
             // The attributes have to end in the order controls, start, loop. Comparing the joined
             // text also covers the cases where one or more of them are empty.
             if (result.ok())
                 FUZZ_CHECK(result.text.startsWith(u" DYNSRC=\"") && result.text.contains(fields.fileName) &&
                            result.text.endsWith(fields.controls + fields.start + fields.loop));
             return result;
         }},
        // The body colours dialog.
        {"bodyAttributes", [](FieldSource& f) {
             t::BodyFields fields;
             fields.background = f.text(8);
             fields.text = f.text(8);
             fields.link = f.text(8);
             fields.visitedLink = f.text(8);
             fields.activeLink = f.text(8);
             fields.image = f.text();
             const BuildResult result = t::buildBodyAttributes(fields);
             const bool allEmpty = fields.background.isEmpty() && fields.text.isEmpty() && fields.link.isEmpty() &&
                                   fields.visitedLink.isEmpty() && fields.activeLink.isEmpty() &&
                                   fields.image.isEmpty();
             // There is no refusal here: a dialog left blank gives an empty text, and a single
             // filled field is enough to give some.
             FUZZ_CHECK(result.ok() && result.text.isEmpty() == allEmpty);
             if (readsBack({fields.background, fields.text, fields.link, fields.visitedLink, fields.activeLink,
                            fields.image})) {
                 // The builder gives only the attributes, so a tag is put round them for the
                 // reader. The background colour is written with a "#" in front but must come back
                 // without it, as the field holds just the digits.
                 const auto read = t::readBodyAttributes(QStringLiteral("<BODY") + result.text + u'>');
                 FUZZ_CHECK(read && read->background == fields.background && read->text == fields.text &&
                            read->link == fields.link && read->visitedLink == fields.visitedLink &&
                            read->activeLink == fields.activeLink && read->image == fields.image);
             }
             if (!fields.background.isEmpty())
                 FUZZ_CHECK(result.text.contains(QStringLiteral(" BGCOLOR=\"#") + fields.background + u'"'));
             return result;
         }},
        {"locateBodyAttributes", [](FieldSource& f) {
             QByteArray text = f.bytes(256);
             // Often a tag to find, in either case, somewhere in the text.
             if (f.flag())
                 text.insert(f.number(0, int(text.size())), f.flag() ? "<BODY" : "<body");
             // The caret may stand at the very end, one past the last byte, as it can in an
             // editor.
             const qint64 caret = f.number64(0, text.size());
             const auto enc = f.flag() ? orr::ui::TextEncoding::Utf8 : orr::ui::TextEncoding::Windows1252;
             // The search state starts with leftovers of an earlier search, its last position even
             // lying one outside the text at either end. The expected position is worked out
             // without them, so they must not change which tag is found.
             orr::document::SearchState search;
             search.findMatchCase = f.flag();
             search.findFirstTime = f.flag();
             search.findLastPos = f.number64(-1, text.size() + 1);
             const std::optional<qint64> at =
                 t::locateBodyAttributes(text.constData(), text.size(), caret, search, enc);
             // The search must be left as if "<BODY" had been typed into it and looked for
             // upwards. This holds whether or not the tag was found.
             FUZZ_CHECK(search.findString == u"<BODY" && search.findText == "<BODY");
             FUZZ_CHECK(search.findDirection == orr::document::Direction::Up);
             // The Match Case left by the Find dialog applies.
             auto folded = [&](const QByteArray& bytes) { return search.findMatchCase ? bytes : bytes.toUpper(); };
             FUZZ_CHECK(at.has_value() == folded(text).contains("<BODY"));
             if (at) {
                 // The position returned lies just behind "<BODY", which is five bytes long, so it
                 // can never be less than 5.
                 FUZZ_CHECK(*at >= 5 && *at <= text.size());
                 FUZZ_CHECK(folded(text.mid(*at - 5, 5)) == "<BODY");
                 // The nearest one starting before the caret, else the first from it on.
                 const QByteArray haystack = folded(text);
                 // In "ab<BODY>" with the caret at 4, the search back from 3 finds the tag at 2
                 // and the answer is 7. With the caret at 2 the tag does not start before it, so
                 // the forward search finds it. The test for 0 is needed because lastIndexOf takes
                 // -1 to mean the end of the text, and would return the last tag.
                 const qint64 before = caret > 0 ? haystack.lastIndexOf("<BODY", caret - 1) : -1;
                 const qint64 expected = before >= 0 ? before : haystack.indexOf("<BODY", caret);
                 FUZZ_CHECK(*at - 5 == expected);
             }
             return at ? fromText(QString::number(*at)) : BuildResult::refuse(t::noBodyTagMessage());
         }},
        // The image map dialog.
        {"mapArea", [](FieldSource& f) {
             const auto button = static_cast<t::MapShapeButton>(f.number(0, 2));
             const t::MapShapeLayout layout = t::mapShapeLayout(button);
             // Caption k belongs to coordinate k, and the read-back below uses the number of
             // captions as its index limit.
             FUZZ_CHECK(!layout.shape.isEmpty() && layout.captions.size() <= 6);
             // The shape left by this dialog's buttons, or by an earlier map.
             const QString shape = f.flag() ? layout.shape : f.text(8);
             // With 0 no map has been started, so the builder must open one and needs its name.
             // With 1 or 2 it writes just the area line.
             const int mapStarted = f.number(0, 2);
             t::MapAreaFields fields;
             fields.mapName = f.text(16);
             // Every coordinate gets a text, even those the chosen shape has no caption for. Only
             // the captioned ones are compared later.
             for (QString& coordinate : fields.coordinates)
                 coordinate = f.text(6);
             fields.url = urlField(f);
             fields.target = f.text(16);
             fields.shapeChosen = f.flag();
             fields.shape = shape;
             const BuildResult result = t::buildMapArea(fields, mapStarted);
             if (result.ok()) {
                 // A shape and an address are needed at every stage of the map, whereas the name
                 // matters only when the map is opened.
                 FUZZ_CHECK(fields.shapeChosen && !t::isEmptyUrl(fields.url));
                 FUZZ_CHECK(result.text.contains(t::quotedAttribute(u"HREF", fields.url)));
                 FUZZ_CHECK(result.text.endsWith(u">\r\n"));
                 if (mapStarted == 0)
                     FUZZ_CHECK(!fields.mapName.isEmpty() &&
                                result.text.startsWith(QStringLiteral("<MAP NAME=\"") + fields.mapName +
                                                       QStringLiteral("\">\r\n")));
                 else
                     FUZZ_CHECK(result.text.startsWith(QStringLiteral("<AREA SHAPE=") + shape));
             }
             bool coordinatesReadBack = true;
             // A comma is excluded on top of the usual characters because it separates the
             // coordinates: "1,2" in one box would read back as two.
             for (const QString& coordinate : fields.coordinates)
                 coordinatesReadBack =
                     coordinatesReadBack && readsBackUnquoted({coordinate}) && !coordinate.contains(u',');
             if (result.ok() && shape == layout.shape && coordinatesReadBack &&
                 readsBack({fields.mapName, fields.url, fields.target})) {
                 const auto map = t::readImageMap(result.text + t::kMapEnd.toString());
                 // The first area comes with the opening of its map, so it is closed and read as a
                 // whole map. The size is tested before areas[0] is touched. A later area stands
                 // alone and is read without its final line break, which was confirmed above.
                 const auto area = mapStarted == 0 ? (map && map->areas.size() == 1 ? std::optional(map->areas[0])
                                                                                    : std::nullopt)
                                                   : t::readMapArea(result.text.chopped(2));
                 FUZZ_CHECK(area && area->shape == shape && area->url == fields.url && area->target == fields.target);
                 if (mapStarted == 0)
                     FUZZ_CHECK(map->name == fields.mapName && area->mapName == fields.mapName);
                 // Coordinates beyond the shape's captions are not part of the shape, so they are
                 // left out of the comparison.
                 for (int k = 0; k < int(layout.captions.size()); ++k)
                     FUZZ_CHECK(area->coordinates[k] == fields.coordinates[k]);
             }
             return result;
         }},
        // The multimedia dialogs.
        {"bgSound", [](FieldSource& f) {
             // The two functions differ for "None" and for an empty text: the chosen form then
             // gives nothing, while the typed form still writes " LOOP=".
             const QString loop =
                 f.flag() ? t::loopAttributeChosen(f.text(12)) : t::loopAttributeTyped(f.text(12));
             t::BgSoundFields fields;
             fields.fileName = f.text();
             const BuildResult result = t::buildBgSoundTag(fields, loop);
             FUZZ_CHECK(result.ok() == !fields.fileName.isEmpty());
             if (result.ok())
                 FUZZ_CHECK(result.text.contains(fields.fileName) && result.text.endsWith(loop + u'>'));
             // The loop is compared as a whole attribute, so " LOOP=" with nothing after it must
             // read back as just that and not as a missing attribute. mid(6) leaves the value
             // after the "=".
             if (result.ok() && readsBack({fields.fileName}) && readsBackBare({loop.mid(6)})) {
                 const auto read = t::readBgSound(result.text);
                 FUZZ_CHECK(read && read->fields.fileName == fields.fileName && read->loop == loop);
             }
             return result;
         }},
        {"embed", [](FieldSource& f) {
             t::EmbedFields fields;
             fields.fileName = f.text();
             fields.width = f.text(8);
             fields.height = f.text(8);
             const BuildResult result = t::buildEmbedTag(fields);
             FUZZ_CHECK(result.ok() == !fields.fileName.isEmpty());
             if (result.ok())
                 FUZZ_CHECK(result.text.startsWith(QStringLiteral("<EMBED SRC=\"") + fields.fileName + u'"'));
             // The file name is written in quotes and may hold blanks, but the two sizes are bare
             // and may not.
             if (result.ok() && readsBack({fields.fileName}) && readsBackUnquoted({fields.width, fields.height})) {
                 const auto read = t::readEmbed(result.text);
                 FUZZ_CHECK(read && read->fileName == fields.fileName && read->width == fields.width &&
                            read->height == fields.height);
             }
             return result;
         }},
        {"applet", [](FieldSource& f) {
             const QString align = t::imageAlignAttribute(entryFrom(f, t::imageAlignEntries()));
             t::AppletFields fields;
             fields.code = f.text();
             fields.height = f.text(8);
             fields.width = f.text(8);
             fields.alt = f.text();
             fields.codebase = f.text();
             fields.vspace = f.text(8);
             fields.hspace = f.text(8);
             const BuildResult result = t::buildAppletTag(fields, align);
             FUZZ_CHECK(result.ok() == !fields.code.isEmpty());
             if (result.ok())
                 FUZZ_CHECK(result.text.startsWith(QStringLiteral("<APPLET CODE=\"") + fields.code + u'"') &&
                            result.text.endsWith(u"\r\n</APPLET>") && result.text.contains(align));
             // With a parameter line put in, as the parameter dialog does.
             const t::ParamFields param{f.text(16), f.text(16)};
             // "</APPLET>" has nine characters; they are taken off, the parameter line is added
             // and the closing tag is put back. A refused applet has an empty text, and chopped(9)
             // may not be called on a string shorter than that.
             const QString withParam = result.text.isEmpty() ? QString()
                                                             : result.text.chopped(9) + t::buildParamTag(param).text +
                                                                   QStringLiteral("</APPLET>");
             // The parameter needs a name here because an empty one is written without quotes,
             // which the "param" row deals with separately.
             if (result.ok() && readsBack({fields.code, fields.alt, fields.codebase, param.name, param.value}) &&
                 !param.name.isEmpty() &&
                 readsBackUnquoted({align.mid(7), fields.width, fields.height, fields.vspace, fields.hspace})) {
                 const auto read = t::readApplet(withParam);
                 FUZZ_CHECK(read && read->fields.code == fields.code && read->fields.alt == fields.alt &&
                            read->fields.codebase == fields.codebase && read->align == align &&
                            read->fields.width == fields.width && read->fields.height == fields.height &&
                            read->fields.vspace == fields.vspace && read->fields.hspace == fields.hspace);
                 // Exactly one parameter must be found, so neither the applet's own attributes nor
                 // its closing may be taken for another.
                 FUZZ_CHECK(read->parameters.size() == 1 && read->parameters[0].name == param.name &&
                            read->parameters[0].value == param.value);
             }
             return result;
         }},
        {"param", [](FieldSource& f) {
             t::ParamFields fields;
             fields.name = f.text();
             fields.value = f.text();
             const BuildResult result = t::buildParamTag(fields);
             // Parameters are never refused, even with both fields empty, and the line break at
             // the end is part of the text. The "applet" row counts on that when it puts the
             // closing tag straight after it.
             FUZZ_CHECK(result.ok() && result.text.startsWith(u"<PARAM NAME=") && result.text.contains(u" VALUE=") &&
                        result.text.endsWith(u">\r\n"));
             // An empty name is written bare, so a blank in the value then ends it.
             if (readsBack({fields.name, fields.value}) && (!fields.name.isEmpty() || readsBackBare({fields.value}))) {
                 const auto read = t::readParam(result.text.chopped(2));
                 FUZZ_CHECK(read && read->name == fields.name && read->value == fields.value);
             }
             return result;
         }},
        {"marquee", [](FieldSource& f) {
             t::MarqueeFields fields;
             fields.text = f.text();
             fields.directionLeft = f.flag();
             fields.height = f.text(8);
             fields.width = f.text(8);
             fields.background = f.text(8);
             fields.vspace = f.text(8);
             fields.hspace = f.text(8);
             fields.scrollAmount = f.text(8);
             fields.scrollDelay = f.text(8);
             // This field, the alignment and the loop hold complete attributes, each with its
             // name. In the read-back test the names are cut off by length: 10 for " BEHAVIOR=", 7
             // for " ALIGN=" and 6 for " LOOP=".
             fields.behaviorText = t::marqueeBehaviorAttribute(f.text(16));
             fields.alignText = t::imageAlignAttribute(entryFrom(f, t::imageAlignEntries()));
             fields.loopText = f.flag() ? t::loopAttributeChosen(f.text(12)) : t::loopAttributeTyped(f.text(12));
             FUZZ_CHECK(fields.behaviorText.isEmpty() || fields.behaviorText.startsWith(u" BEHAVIOR="));
             const BuildResult result = t::buildMarqueeTag(fields);
             FUZZ_CHECK(result.ok() == !fields.text.isEmpty());
             if (result.ok())
                 FUZZ_CHECK(result.text.startsWith(u"<MARQUEE DIRECTION=") &&
                            result.text.endsWith(u'>' + fields.text + QStringLiteral("</MARQUEE>")));
             // The marquee text stands between the tags and may hold blanks or an "=", while every
             // attribute value is bare and may hold neither.
             if (result.ok() && readsBack({fields.text}) &&
                 readsBackBare({fields.height, fields.width, fields.background, fields.vspace, fields.hspace,
                                    fields.scrollAmount, fields.scrollDelay, fields.behaviorText.mid(10),
                                    fields.alignText.mid(7), fields.loopText.mid(6)})) {
                 const auto read = t::readMarquee(result.text);
                 FUZZ_CHECK(read && read->text == fields.text && read->directionLeft == fields.directionLeft &&
                            read->height == fields.height && read->width == fields.width &&
                            read->background == fields.background && read->vspace == fields.vspace &&
                            read->hspace == fields.hspace && read->scrollAmount == fields.scrollAmount &&
                            read->scrollDelay == fields.scrollDelay && read->behaviorText == fields.behaviorText &&
                            read->alignText == fields.alignText && read->loopText == fields.loopText);
             }
             return result;
         }},
        // The font and rule dialogs.
        {"font", [](FieldSource& f) {
             t::FontFields fields;
             fields.colour = f.text(8);
             fields.faces = f.text(16);
             // Between none and three faces are appended to the typed list, as repeated picks in
             // the dialog would do. With no picks and an empty text the list stays empty, which is
             // the one case the builder must refuse.
             for (int i = f.number(0, 3); i > 0; --i)
                 fields.faces = t::appendFontFace(fields.faces, f.text(16));
             const QString selected = f.text();
             const BuildResult result = t::buildFontTag(fields, selected);
             FUZZ_CHECK(result.ok() == !fields.faces.isEmpty());
             if (result.ok()) {
                 FUZZ_CHECK(result.text.startsWith(QStringLiteral("<FONT FACE=\"") + fields.faces + u'"'));
                 FUZZ_CHECK(result.text.endsWith(u'>' + selected + QStringLiteral("</FONT>")));
                 // Ties the constant to the tag it measures: if the closing tag or the length
                 // changed without the other, the last characters would no longer be "</FONT>".
                 FUZZ_CHECK(QStringView(result.text).right(t::kFontCloseLength) == u"</FONT>");
             }
             if (result.ok() && readsBack({fields.faces, selected}) && readsBackUnquoted({fields.colour})) {
                 const auto read = t::readFontTag(result.text);
                 FUZZ_CHECK(read && read->fields.faces == fields.faces && read->fields.colour == fields.colour &&
                            read->content == selected);
             }
             return result;
         }},
        {"rule", [](FieldSource& f) {
             t::RuleFields fields;
             fields.size = f.text(8);
             fields.width = f.text(8);
             fields.noShade = f.flag();
             fields.align = static_cast<t::RuleAlign>(f.number(0, 3));
             const BuildResult result = t::buildRuleTag(fields);
             // A rule needs no field at all, so the builder may not refuse, and blank fields still
             // give a complete tag.
             FUZZ_CHECK(result.ok() && result.text.startsWith(u"<HR") && result.text.endsWith(u'>'));
             if (readsBackUnquoted({fields.size, fields.width})) {
                 const auto read = t::readRuleTag(result.text);
                 FUZZ_CHECK(read && read->size == fields.size && read->width == fields.width &&
                            read->noShade == fields.noShade && read->align == fields.align);
             }
             return result;
         }},
        // The loop boxes.
        {"loopText", [](FieldSource& f) {
             // "None" is forced about half the time because random bytes would hardly ever spell
             // it. The match is exact, so "none" counts as an ordinary value.
             const QString entry = f.flag() ? QStringLiteral("None") : f.text(12);
             const QString chosen = t::loopAttributeChosen(entry);
             FUZZ_CHECK(chosen.isEmpty() == (entry.isEmpty() || entry == u"None"));
             FUZZ_CHECK(chosen.isEmpty() || chosen == QStringLiteral(" LOOP=") + entry);
             // The typed form keeps whatever stands in the box: an empty box gives " LOOP=" and
             // "None" gives " LOOP=None".
             FUZZ_CHECK(t::loopAttributeTyped(entry) == QStringLiteral(" LOOP=") + entry);
             return fromText(chosen);
         }},
        // The character pickers: every button inserts a reference to its own sign.
        {"entityTable", [](FieldSource& f) {
             const auto& pickers = tb::entityPickers();
             // A known name is drawn about half the time, so that the checks on buttons are
             // reached. The typed names test the lookup that finds nothing.
             const QString formName =
                 f.flag() ? pickers[f.number(0, int(pickers.size()) - 1)]->formName : f.text(12);
             const tb::EntityPicker* picker = tb::findEntityPicker(formName);
             if (!picker) {
                 // A lookup that finds nothing must be right about it, so no picker in the list
                 // may carry the name. The button name is then tried with numbers outside a
                 // picker's range, -1 included.
                 for (const tb::EntityPicker* known : pickers)
                     FUZZ_CHECK(known->formName != formName);
                 return fromText(tb::entityButtonName(f.number(-1, 1000)));
             }
             FUZZ_CHECK(picker->formName == formName && !picker->buttons.empty());
             const int element = f.number(0, int(picker->buttons.size()) - 1);
             const tb::EntityButton& button = picker->buttons[element];
             FUZZ_CHECK(button.row >= 0 && button.column >= 0 && !button.face().isEmpty());
             // Four characters is the shortest reference that can occur, as in "&lt;".
             FUZZ_CHECK(button.text.size() >= 4 && button.text.startsWith(u'&') && button.text.endsWith(u';'));
             // A reference made of ASCII alone has the same bytes in UTF-8 and Windows-1252, so it
             // can go into a page in either encoding.
             for (QChar c : button.text)
                 FUZZ_CHECK(c.unicode() < 0x80);
             if (button.text.startsWith(u"&#")) {
                 bool numeric = false;
                 // "&#169;" has six characters, so three are taken from the third one on, giving
                 // "169". The number is read as decimal and must be the code of the sign the
                 // button stands for.
                 const uint value = QStringView(button.text).mid(2, button.text.size() - 3).toUInt(&numeric);
                 FUZZ_CHECK(numeric && value == button.character);
             }
             // A set keeps one entry for equal positions, so a smaller count than that of the
             // buttons means two of them share a place in the grid.
             QSet<QPair<int, int>> cells;
             for (const tb::EntityButton& other : picker->buttons)
                 cells.insert({other.row, other.column});
             FUZZ_CHECK(cells.size() == qsizetype(picker->buttons.size()));
             return fromText(tb::entityButtonName(element) + button.text);
         }},
        // Every reader on markup found on a page: whatever the bytes, a
        // reader answers without fault, and a table it reads writes again
        // as a table that reads the same.
        {"readers", [](FieldSource& f) {
             static const QStringList elements = {"TABLE", "OL", "UL", "DIR", "MENU", "DL", "MAP", "APPLET",
                                                  "MARQUEE", "A", "SELECT", "TEXTAREA", "FORM"};
             const QString name = elements[f.number(0, int(elements.size()) - 1)];
             QString text = f.text(512);
             // Random text seldom forms a whole element, so about half the inputs are wrapped in
             // one. The extra text goes straight behind the name, where it can become attributes
             // or spoil the name.
             if (f.flag())
                 text = u'<' + name + f.text(32) + u'>' + text + QStringLiteral("</") + name + u'>';
             t::readImage(text);
             t::readBgSound(text);
             t::readEmbed(text);
             t::readApplet(text);
             t::readParam(text);
             t::readMarquee(text);
             t::readImageMap(text);
             t::readMapArea(text);
             tb::readList(text);
             if (const auto entries = tb::readDescriptiveList(text)) {
                 const QByteArray bytes = text.toUtf8();
                 // The offset may be anywhere in the UTF-8 bytes, the end included, and the entry
                 // returned must exist. A list without entries has to give 0, which is why the
                 // limit is at least 1.
                 const std::size_t at = tb::descriptiveEntryAt(bytes, f.number(0, int(bytes.size())));
                 FUZZ_CHECK(at < std::max<std::size_t>(1, entries->size()));
             }
             tb::readFormStart(text);
             tb::readFormElement(text);
             tb::readInputLine(text);
             tb::readOptionLine(text);
             tb::readCell(text);
             if (const auto table = tb::readTable(text)) {
                 // Found markup may be untidy, so the second text need not match the first. What
                 // the writer made of it must still be a table, with as many rows as before.
                 const auto again = tb::readTable(tb::tableText(table->attributes, table->cells));
                 FUZZ_CHECK(again && again->cells.rows() == table->cells.rows());
             }
             return fromText(text);
         }},
        // The page wizard.
        {"wizard", [](FieldSource& f) {
             namespace sh = orr::shell;
             sh::WizardFields fields;
             fields.TitleText = f.text();
             fields.TextBox = f.text();
             fields.Link = f.text();
             fields.LinkSite = f.text();
             fields.ImageText = f.text();
             const auto part = static_cast<sh::WizardPart>(f.number(0, sh::kWizardPartCount - 1));
             sh::WizardDone done{};
             for (bool& d : done)
                 d = f.flag();
             if (f.flag()) {
                 // The whole page, as the wizard writes it used in order.
                 const int parts = f.number(0, sh::kWizardPartCount + 1);
                 const QString page = sh::wizardPage(fields, parts);
                 FUZZ_CHECK(page.isEmpty() == (parts <= 0));
                 // From the second part on the page must have its title and already be closed, so
                 // a page stopped halfway through the wizard is still complete.
                 if (parts >= 2)
                     FUZZ_CHECK(page.startsWith(QStringLiteral("<HTML>\r\n\r\n<HEAD>\r\n<TITLE> ") +
                                                fields.TitleText) &&
                                page.endsWith(u"</HTML>"));
                 return fromText(page);
             }
             // The flags are random, so many inputs ask for a part out of turn. The refusal is
             // passed on with its message and the field to focus.
             if (const std::optional<t::BuildFailure> refused = sh::wizardOrderCheck(part, done))
                 return BuildResult::refuse(refused->message, refused->focusField);
             // Once the order check lets a part through, the one before it must be done. The first
             // part has none before it, and testing for it first keeps the index from going below
             // zero.
             FUZZ_CHECK(part == sh::WizardPart::Html || done[static_cast<int>(part) - 1]);
             const sh::WizardEdit edit = sh::wizardEdit(part, fields);
             // The caret is moved back from the end of the new text, so it may not go further than
             // that text is long.
             FUZZ_CHECK(edit.caretForward >= 0 && edit.caretBack >= 0 && edit.caretBack <= edit.text.size());
             sh::WizardText page{f.text(128), 0};
             page.caret = f.number(0, int(page.text.size()));
             const QString before = page.text;
             sh::applyWizardEdit(page, edit);
             FUZZ_CHECK(page.caret >= 0 && page.caret <= page.text.size());
             FUZZ_CHECK(page.text.contains(edit.text));
             // An ordinary edit only inserts: a page of 20 characters given 8 must have 28
             // afterwards. An edit that replaces the whole page is exempt, as its length has
             // nothing to do with the old one.
             if (!edit.replacesWholeText)
                 FUZZ_CHECK(page.text.size() == before.size() + edit.text.size());
             return fromText(page.text);
         }},
    };
    // clang-format on
    return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    // Without a first byte there is nothing to pick a row with, and reading it would go past the
    // data.
    if (size == 0)
        return 0;
    const auto& rows = builders();
    // The remainder keeps any byte inside the table. Adding or moving a row changes which builder
    // a saved input reaches: with 36 rows byte 40 picks row 4, with 37 it picks row 3.
    const BuilderRow& row = rows[data[0] % rows.size()];
    // An input of one byte leaves the source empty. Its texts are then empty, its flags false and
    // its numbers the low end of their range, so each row also runs on blank fields.
    FieldSource fields(data + 1, size - 1);
    const BuildResult result = row.build(fields);
    // Applies to every row alike, on top of the row's own checks. A builder that leaves
    // half-written text beside its refusal, or refuses without saying why, ends the run here.
    if (result.ok()) {
        FUZZ_CHECK(!result.failure);
    } else {
        FUZZ_CHECK(result.text.isEmpty());
        FUZZ_CHECK(!result.failure->message.isEmpty());
    }
    return 0;
}
