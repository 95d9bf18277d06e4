// SPDX-License-Identifier: GPL-3.0-or-later
// The stripper on any bytes in either encoding: it ends, its output ends in a
// line break, and an output that stops taking bytes part way is reported as a
// failure after exactly what it took.
#include "FuzzSupport.h"

#include "document/Stripper.h"

#include <QBuffer>

namespace {

// Takes `room` bytes, then refuses every write.
class FillingDevice : public QIODevice {
public:
    explicit FillingDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }
    QByteArray taken;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (size > m_room - taken.size())
            return -1;
        taken.append(data, size);
        return size;
    }

private:
    qint64 m_room;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    orr::fuzz::FieldSource fields(data, size);
    const auto enc = fields.flag() ? orr::ui::TextEncoding::Windows1252 : orr::ui::TextEncoding::Utf8;
    const int room = fields.number(0, 1 << 12);
    const QByteArray text = fields.rest();

    QByteArray whole;
    QBuffer buffer(&whole);
    buffer.open(QIODevice::WriteOnly);
    FUZZ_CHECK(orr::document::stripHtml(text.constData(), text.size(), enc, buffer));
    FUZZ_CHECK(whole.endsWith("\r\n"));

    FillingDevice filling(room);
    const bool ok = orr::document::stripHtml(text.constData(), text.size(), enc, filling);
    FUZZ_CHECK(ok == (whole.size() <= room));
    FUZZ_CHECK(whole.startsWith(filling.taken));
    return 0;
}
