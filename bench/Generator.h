// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace orr::bench {

// The word that occurs once, at the very end of every generated document
// (nowhere else, in any case).
inline constexpr char kFinalWord[] = "Finisterre";

struct DocumentShape {
    qint64 size = 0;          // the document ends within one line past this
    QByteArray repeatedWord;  // when set, it occurs once per `repeatEvery` bytes
    qint64 repeatEvery = 100;
    bool oneLine = false;  // every CR and LF becomes a space: one line, the same size
};

// Receives the document piece by piece; false stops the generation.
using ChunkSink = std::function<bool(const char* data, qint64 size)>;

// A deterministic HTML page: nested tags with attributes, entities, UTF-8
// text, CR LF line ends, mostly short lines and one line of 20,000
// characters per megabyte. The same shape always gives the same bytes.
bool generateDocument(const DocumentShape& shape, const ChunkSink& sink);
QByteArray generateDocument(const DocumentShape& shape);
bool writeDocumentFile(const DocumentShape& shape, const QString& path);

}  // namespace orr::bench
