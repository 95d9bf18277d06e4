// SPDX-License-Identifier: GPL-3.0-or-later
#include "Generator.h"

#include <QFile>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orr::bench {

namespace {

// Checked at line ends only, so a piece handed to the sink is this size or somewhat more and, but
// for the last one, ends with a whole line.
constexpr qint64 kFlushSize = 1 << 20;
constexpr qint64 kLongLineEvery = 1000000;
constexpr qint64 kLongLineLength = 20000;
// At this depth a roll for a nested section adds nothing, which bounds the recursion of section().
constexpr int kMaxDepth = 4;

// None of these holds the final word or the words the replace figure uses.
constexpr std::array<std::string_view, 48> kWords = {
    "the",    "of",    "and",      "page",   "editor", "markup",    "document", "section", "table", "list",
    "river",  "stone", "garden",   "window", "letter", "number",    "small",    "large",   "quick", "brown",
    "fox",    "jumps", "over",     "lazy",   "dog",    "paragraph", "heading",  "anchor",  "image", "link",
    "Monday", "Paris", "Atlantic", "HTML",   "text",   "source",    "café",     "naïve",   "Größe", "déjà",
    "vu",     "über",  "menu",     "button", "report", "archive",   "index",    "summary",
};
constexpr std::array<std::string_view, 7> kEntities = {
    "&amp;", "&lt;", "&gt;", "&quot;", "&nbsp;", "&eacute;", "&copy;",
};
constexpr std::array<std::string_view, 4> kInline = {"B", "I", "EM", "CODE"};

// xorshift64*: small, fast and the same on every machine.
class Random {
public:
    // The seed must not be 0: shifts and XORs keep a zero state at zero, and every draw would then
    // be 0.
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next()
    {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1DULL;
    }
    // Gives 0 to n - 1, for n above 0 only. The remainder is taken unsigned, so a draw with its
    // top bit set cannot give a negative index.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t state_;
};

// Builds the page in buf_ and hands it to the sink in pieces. All choices draw from the one
// random_ in the order of the calls, so a draw added, dropped or moved changes every byte after
// it. The shape and the sink are held by reference and must outlive the writer.
class Writer {
public:
    Writer(const DocumentShape& shape, const ChunkSink& sink)
        : shape_(shape), sink_(sink), nextRepeat_(shape.repeatEvery)
    {
        // Room for a piece just short of its flush plus the long line that may follow, so that the
        // buffer seldom has to grow.
        buf_.reserve(kFlushSize + 2 * kLongLineLength);
    }

    bool run()
    {
        put("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n<HTML>\r\n<HEAD>\r\n"
            "<TITLE>Generated page</TITLE>\r\n</HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n");
        // The size is looked at between sections here and between parts inside section(), and the
        // open tags are still closed after that. A size of 0 gives just the head and the closing
        // lines.
        while (ok_ && written() < shape_.size)
            section(1);
        put("<P>The end: ");
        put(kFinalWord);
        put("</P>\r\n</BODY>\r\n</HTML>\r\n");
        // Sends what is left since the last full piece; its result counts in ok_ too.
        flush();
        return ok_;
    }

private:
    // The position in the whole document, with the bytes still in the buffer. The size, the
    // repeated word and the long lines all go by it.
    qint64 written() const { return flushed_ + static_cast<qint64>(buf_.size()); }

    void put(std::string_view s) { buf_.append(s); }
    void putNumber(int n) { buf_.append(std::to_string(n)); }

    void endLine()
    {
        // The one place that flushes in mid-document. text() measures its length by buf_.size(),
        // so a flush within a line would empty the buffer under it and make the line run on far
        // too long.
        buf_.append("\r\n");
        if (static_cast<qint64>(buf_.size()) >= kFlushSize)
            flush();
    }

    void flush()
    {
        // Each CR and each LF is replaced by itself, so a line end becomes two spaces and the
        // positions, and with them the rest of the page, stay as in the page with lines.
        if (shape_.oneLine) {
            for (char& c : buf_) {
                if (c == '\r' || c == '\n')
                    c = ' ';
            }
        }
        // After a refusal the sink is not called again. The bytes are still counted and dropped
        // below, so written() goes on growing and the sections under way come to their end.
        if (ok_ && !buf_.empty())
            ok_ = sink_(buf_.data(), static_cast<qint64>(buf_.size()));
        flushed_ += static_cast<qint64>(buf_.size());
        buf_.clear();
    }

    void indent(int depth) { buf_.append(static_cast<std::size_t>(2 * depth), ' '); }

    void word()
    {
        // The due position moves by a fixed step, not from where the word landed, so delays do not
        // add up: due at 100 and written at 107, the next is due at 200. After a long gap several
        // may follow one another until the count has caught up. No random word is drawn here, so a
        // page with a repeated word differs from one without in its other words too.
        if (!shape_.repeatedWord.isEmpty() && written() >= nextRepeat_) {
            buf_.append(shape_.repeatedWord.constData(), static_cast<std::size_t>(shape_.repeatedWord.size()));
            nextRepeat_ += shape_.repeatEvery;
            return;
        }
        put(kWords[static_cast<std::size_t>(random_.below(static_cast<int>(kWords.size())))]);
    }

    // Words with now and then an entity, an inline tag or a link, until the
    // line holds `length` bytes.
    void text(std::size_t length)
    {
        // The last item may run past this end, by its own length and the space after it.
        const std::size_t end = buf_.size() + length;
        while (buf_.size() < end) {
            // Of 40 rolls one gives an entity, one an inline tag, one a link, and the other 37 a
            // plain word.
            const int roll = random_.below(40);
            if (roll == 0) {
                put(kEntities[static_cast<std::size_t>(random_.below(static_cast<int>(kEntities.size())))]);
            } else if (roll == 1) {
                const std::string_view tag =
                    kInline[static_cast<std::size_t>(random_.below(static_cast<int>(kInline.size())))];
                put("<");
                put(tag);
                put(">");
                word();
                put("</");
                put(tag);
                put(">");
            } else if (roll == 2) {
                put("<A HREF=\"page");
                putNumber(random_.below(1000));
                put(".htm\" TARGET=\"_top\">");
                word();
                put("</A>");
            } else {
                word();
            }
            put(" ");
        }
    }

    void longLine(int depth)
    {
        indent(depth);
        put("<P CLASS=\"long\">");
        // The 20 are the bytes of the start tag (16) and the end tag (4). At depth 3 the indent
        // takes 6, leaving 19,974 for the text, so the line holds 20,000 bytes or slightly more.
        text(kLongLineLength - 2 * static_cast<std::size_t>(depth) - 20);
        put("</P>");
        endLine();
        nextLong_ += kLongLineEvery;
    }

    void paragraph(int depth)
    {
        indent(depth);
        put("<P CLASS=\"c");
        putNumber(random_.below(20));
        put("\" ALIGN=\"left\">");
        endLine();
        const int lines = 1 + random_.below(4);
        for (int k = 0; k < lines; ++k) {
            // Long lines come only inside paragraphs, at the first paragraph line past the due
            // position: 500,000, then 1,500,000 and so on. A page that ends before 500,000 bytes
            // has none.
            if (written() >= nextLong_)
                longLine(depth + 1);
            indent(depth + 1);
            text(30 + static_cast<std::size_t>(random_.below(80)));
            endLine();
        }
        indent(depth);
        put("</P>");
        endLine();
    }

    void list(int depth)
    {
        indent(depth);
        put("<UL TYPE=\"disc\">");
        endLine();
        const int items = 2 + random_.below(5);
        for (int k = 0; k < items; ++k) {
            indent(depth + 1);
            put("<LI>");
            text(10 + static_cast<std::size_t>(random_.below(50)));
            put("</LI>");
            endLine();
        }
        indent(depth);
        put("</UL>");
        endLine();
    }

    void table(int depth)
    {
        indent(depth);
        put("<TABLE BORDER=\"1\" CELLPADDING=\"2\" WIDTH=\"100%\">");
        endLine();
        const int rows = 1 + random_.below(4);
        for (int r = 0; r < rows; ++r) {
            indent(depth + 1);
            put("<TR>");
            endLine();
            for (int c = 0; c < 3; ++c) {
                indent(depth + 2);
                put("<TD ALIGN=\"center\" VALIGN=\"top\">");
                text(5 + static_cast<std::size_t>(random_.below(25)));
                put("</TD>");
                endLine();
            }
            indent(depth + 1);
            put("</TR>");
            endLine();
        }
        indent(depth);
        put("</TABLE>");
        endLine();
    }

    void section(int depth)
    {
        indent(depth);
        put("<DIV CLASS=\"section\" ID=\"s");
        putNumber(++sections_);
        put("\">");
        endLine();
        indent(depth + 1);
        put("<H2>");
        text(10 + static_cast<std::size_t>(random_.below(30)));
        put("</H2>");
        endLine();
        const int parts = 2 + random_.below(4);
        // Once the size is reached no further part is begun, but the end tag below is written at
        // every level, so the nesting stays balanced. Rolls 0 to 5 give a paragraph, 6 and 7 a
        // list, 8 a table and 9 a nested section.
        for (int k = 0; k < parts && written() < shape_.size; ++k) {
            const int roll = random_.below(10);
            if (roll < 6)
                paragraph(depth + 1);
            else if (roll < 8)
                list(depth + 1);
            else if (roll < 9)
                table(depth + 1);
            else if (depth < kMaxDepth)
                section(depth + 1);
        }
        indent(depth);
        put("</DIV>");
        endLine();
    }

    const DocumentShape& shape_;
    const ChunkSink& sink_;
    Random random_{0x0DDB1A5E5BADC0DEULL};
    std::string buf_;
    qint64 flushed_ = 0;
    qint64 nextRepeat_;
    qint64 nextLong_ = kLongLineEvery / 2;
    int sections_ = 0;
    bool ok_ = true;
};

}  // namespace

bool generateDocument(const DocumentShape& shape, const ChunkSink& sink)
{
    return Writer(shape, sink).run();
}

QByteArray generateDocument(const DocumentShape& shape)
{
    QByteArray out;
    // The page ends somewhat past the asked size; the extra room is for the last lines and the
    // closing tags.
    out.reserve(shape.size + 4096);
    generateDocument(shape, [&out](const char* data, qint64 size) {
        out.append(data, size);
        return true;
    });
    return out;
}

bool writeDocumentFile(const DocumentShape& shape, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write counts as a refusal and stops the generation. QFile buffers what it is given,
    // so a full disk may show only at the flush, whose result therefore counts too.
    const bool ok = generateDocument(
        shape, [&file](const char* data, qint64 size) { return file.write(data, size) == size; });
    return ok && file.flush();
}

}  // namespace orr::bench
