// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

namespace orr::test {

// `size` bytes drawn from `alphabet`; a seeded generator repeats a failure.
inline QByteArray randomBytes(QRandomGenerator& rng, qint64 size, const QByteArray& alphabet)
{
    QByteArray out(size, '\0');
    for (qint64 k = 0; k < size; ++k)
        out[k] = alphabet[rng.bounded(int(alphabet.size()))];
    return out;
}

// `count` pieces drawn from `pieces` and joined: field texts of the shapes a
// builder writes back whole.
inline QString randomPieces(QRandomGenerator& rng, const QStringList& pieces, int count)
{
    QString out;
    for (; count > 0; --count)
        out += pieces[rng.bounded(int(pieces.size()))];
    return out;
}

}  // namespace orr::test
