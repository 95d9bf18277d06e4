// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QRandomGenerator>

namespace orr::test {

// `size` bytes drawn from `alphabet`; a seeded generator repeats a failure.
inline QByteArray randomBytes(QRandomGenerator& rng, qint64 size, const QByteArray& alphabet)
{
    QByteArray out(size, '\0');
    for (qint64 k = 0; k < size; ++k)
        out[k] = alphabet[rng.bounded(int(alphabet.size()))];
    return out;
}

}  // namespace orr::test
