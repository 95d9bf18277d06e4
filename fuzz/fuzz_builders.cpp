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

#include <functional>
#include <vector>

namespace {

using orr::fuzz::FieldSource;
using orr::tags::BuildResult;

struct BuilderRow {
    const char* name;
    std::function<BuildResult(FieldSource& f)> build;
};

const std::vector<BuilderRow>& builders()
{
    namespace t = orr::tags;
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
