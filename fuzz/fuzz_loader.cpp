// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a document: the file comes in pieces of any size, and the encoding
// is chosen from the bytes on the way (UTF-8 exactly when they are valid
// UTF-8, checked here against a plain decoder, whatever the cuts); the text
// control then holds the same bytes, an edit lands where it was made, and Undo
// gives the loaded bytes back.
#include "FuzzSupport.h"

#include "ui/Encoding.h"
#include "ui/TextControl.h"
#include "ui/TextLoad.h"

#include <QApplication>

#include <QList>

#include <algorithm>
#include <memory>

namespace {

using orr::ui::TextEncoding;

// UTF-8 as defined: shortest forms only, no surrogates, nothing above U+10FFFF.
bool plainIsUtf8(const QByteArray& bytes)
{
    qsizetype i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        int extra = 0;
        char32_t cp = lead;
        if (lead >= 0x80) {
            if ((lead & 0xE0) == 0xC0) {
                extra = 1;
                cp = lead & 0x1F;
            } else if ((lead & 0xF0) == 0xE0) {
                extra = 2;
                cp = lead & 0x0F;
            } else if ((lead & 0xF8) == 0xF0) {
                extra = 3;
                cp = lead & 0x07;
            } else
                return false;
        }
        if (i + extra >= bytes.size() && extra > 0)
            return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

orr::ui::TextControl& control()
{
    static std::unique_ptr<orr::ui::TextControl> text;
    if (!text)
        text = std::make_unique<orr::ui::TextControl>();
    return *text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    orr::fuzz::FieldSource fields(data, size);
    const QByteArray typed = fields.bytes(16);
    const int editAt = fields.number(0, 1 << 16);
    const int editLength = fields.number(0, 8);
    const int sizeHint = fields.number(0, 2);
    QList<int> cuts;
    for (int i = fields.number(0, 6); i > 0; --i)
        cuts.append(fields.number(0, 64));
    const QByteArray bytes = fields.rest();

    const TextEncoding enc = orr::ui::detectEncoding(bytes.constData(), bytes.size());
    FUZZ_CHECK((enc == TextEncoding::Utf8) == plainIsUtf8(bytes));
    // Whatever the choice, the text shown encodes back to the same bytes.
    FUZZ_CHECK(orr::ui::encode(orr::ui::decode(bytes, enc), enc) == bytes);

    orr::ui::TextControl& text = control();
    // The size told up front: exact, unknown, or off (the file grew meanwhile).
    const qint64 expected = sizeHint == 0 ? bytes.size() : sizeHint == 1 ? 0 : bytes.size() / 2;
    orr::ui::TextLoad load(expected, &text);
    qsizetype at = 0;
    for (int cut : cuts) {
        const qsizetype piece = std::min<qsizetype>(cut, bytes.size() - at);
        FUZZ_CHECK(load.add(bytes.constData() + at, piece));
        at += piece;
    }
    FUZZ_CHECK(load.add(bytes.constData() + at, bytes.size() - at));
    FUZZ_CHECK(load.size() == bytes.size());
    FUZZ_CHECK(load.encoding() == enc);
    text.setEncoding(load.encoding());
    FUZZ_CHECK(text.setLoadedText(load));
    FUZZ_CHECK(text.byteLength() == bytes.size());
    FUZZ_CHECK(text.allBytes() == bytes);

    const qint64 start = editAt % (bytes.size() + 1);
    const qint64 end = std::min<qint64>(bytes.size(), start + editLength);
    text.replaceRange(start, end, typed);
    QByteArray edited = bytes;
    edited.replace(start, end - start, typed);
    FUZZ_CHECK(text.allBytes() == edited);
    if (start != end || !typed.isEmpty()) {
        text.undo();
        FUZZ_CHECK(text.allBytes() == bytes);
    }
    return 0;
}
