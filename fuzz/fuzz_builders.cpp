// SPDX-License-Identifier: GPL-3.0-or-later
// Every tag builder on fields cut from the fuzzer's bytes: the first byte
// picks a builder, the rest fills its field struct. A builder must not crash
// and must give either text or a failure with a message, never both.
//
// To cover a new builder, add a row to builders(): a name and a function that
// fills the builder's fields from `f` and returns what the builder gives.
#include "FuzzSupport.h"

#include "tags/AttributeText.h"
#include "tags/BuildResult.h"
#include "toolbox/FormElementText.h"
#include "toolbox/ListText.h"
#include "toolbox/TableText.h"

#include <functional>
#include <vector>

namespace {

using orr::fuzz::FieldSource;
using orr::tags::BuildResult;

struct BuilderRow {
    const char* name;
    std::function<BuildResult(FieldSource& f)> build;
};

BuildResult fromText(QString text)
{
    return BuildResult::success(std::move(text));
}

orr::toolbox::ListKind listKind(FieldSource& f)
{
    return static_cast<orr::toolbox::ListKind>(f.number(0, 3));
}

const std::vector<BuilderRow>& builders()
{
    namespace t = orr::tags;
    namespace tb = orr::toolbox;
    static const std::vector<BuilderRow> rows = {
        {"attribute", [](FieldSource& f) {
             const QString name = f.text(8);
             return BuildResult::success(t::attribute(name, f.text()));
         }},
        {"quotedAttribute", [](FieldSource& f) {
             const QString name = f.text(8);
             return BuildResult::success(t::quotedAttribute(name, f.text()));
         }},
        {"colourText", [](FieldSource& f) {
             const int red = f.number(-300, 300);
             const int green = f.number(-300, 300);
             const int blue = f.number(-300, 300);
             const QString text = t::colourText(t::colourValue(red, green, blue));
             FUZZ_CHECK(text.size() == 6);
             return BuildResult::success(text);
         }},
        {"normaliseDirectoryPrefix", [](FieldSource& f) {
             return BuildResult::success(t::normaliseDirectoryPrefix(f.text()));
         }},
        // The form maker.
        {"formStart", [](FieldSource& f) {
             tb::FormStartFields fields;
             fields.get = f.flag();
             fields.post = f.flag();
             fields.action = f.text();
             const tb::FormStartResult result = tb::formStart(fields);
             // Either messages or text, never both.
             FUZZ_CHECK(result.messages.isEmpty() || result.text.isEmpty());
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
             tb::inputTypeLayout(type);
             return tb::inputLine(type, fields);
         }},
        {"optionLine", [](FieldSource& f) {
             const QString option = f.text();
             const QString value = f.text();
             return tb::optionLine(option, value, f.flag());
         }},
        // The list makers.
        {"numberedStart", [](FieldSource& f) {
             const int option = f.number(-1, 6);
             const tb::ListStart start = tb::numberedStart(option, f.text(12));
             FUZZ_CHECK(!start.tag.isEmpty());
             return fromText(start.tag);
         }},
        {"bulletedStart", [](FieldSource& f) { return fromText(tb::bulletedStart(f.number(-1, 3))); }},
        {"listItems", [](FieldSource& f) {
             const tb::ListKind kind = listKind(f);
             const QString startTag = f.text();
             const QString item = f.text();
             switch (f.number(0, 2)) {
             case 0: return tb::firstListItem(kind, startTag, item);
             case 1: return tb::nextListItem(kind, item);
             default: return fromText(tb::lastListItem(kind, item));
             }
         }},
        {"descriptiveEntries", [](FieldSource& f) {
             const QString topic = f.text();
             const QString text = f.text();
             switch (f.number(0, 2)) {
             case 0: return tb::firstDescriptiveEntry(topic, text);
             case 1: return tb::nextDescriptiveEntry(topic, text);
             default: return fromText(tb::lastDescriptiveEntry(topic, text));
             }
         }},
        {"leadingNumber", [](FieldSource& f) {
             tb::leadingNumber(f.text(24));
             return fromText(QString());
         }},
        // The table maker.
        {"tableSizes", [](FieldSource& f) {
             const QString text = f.text(6);
             const int count = tb::tableSizeCount(text);
             FUZZ_CHECK(count >= 1);
             const std::optional<int> resized = tb::resizeCount(text);
             FUZZ_CHECK(!resized || *resized >= 1);
             return fromText(QString::number(count));
         }},
        {"cellMarkup", [](FieldSource& f) {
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
                 const tb::CellPosition cell{f.number(-1, 1000), f.number(-1, 1000)};
                 if (cells.contains(cell))
                     cells.setText(cell, f.text(16));
                 const tb::CellPosition next = tb::nextCell(cell, cells.rows(), cells.columns());
                 if (cells.contains(cell))
                     FUZZ_CHECK(cells.contains(next));
             }
             if (f.flag())
                 cells.resize(f.number(1, tb::kMaxTableCount), f.number(1, tb::kMaxTableCount));
             for (const auto& [at, text] : cells.filled())
                 FUZZ_CHECK(cells.contains({at.first, at.second}));
             tb::TableAttributes attributes;
             attributes.border = f.flag();
             attributes.borderSize = f.text(8);
             attributes.cellSpacing = f.text(8);
             attributes.cellPadding = f.text(8);
             attributes.width = f.text(8);
             attributes.height = f.text(8);
             attributes.caption = f.text();
             attributes.captionAlign = static_cast<tb::CaptionAlign>(f.number(0, 2));
             return fromText(tb::tableText(attributes, cells));
         }},
    };
    return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto& rows = builders();
    const BuilderRow& row = rows[data[0] % rows.size()];
    FieldSource fields(data + 1, size - 1);
    const BuildResult result = row.build(fields);
    if (result.ok()) {
        FUZZ_CHECK(!result.failure);
    } else {
        FUZZ_CHECK(result.text.isEmpty());
        FUZZ_CHECK(!result.failure->message.isEmpty());
    }
    return 0;
}
