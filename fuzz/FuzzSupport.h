// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

// A failed expectation ends the run like a crash, so libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                   \
    do {                                                                                        \
        if (!(condition)) {                                                                     \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (0)

namespace orr::fuzz {

// Typed fields cut from the fuzzer's bytes.
class FieldSource {
public:
    FieldSource(const unsigned char* data, std::size_t size) : m_provider(data, size) {}

    // Text as a user types it: the bytes read as UTF-8 (a bad sequence becomes U+FFFD).
    QString text(std::size_t maxBytes = 64)
    {
        return QString::fromStdString(m_provider.ConsumeRandomLengthString(maxBytes));
    }
    QByteArray bytes(std::size_t maxBytes = 64)
    {
        return QByteArray::fromStdString(m_provider.ConsumeRandomLengthString(maxBytes));
    }
    QByteArray rest() { return QByteArray::fromStdString(m_provider.ConsumeRemainingBytesAsString()); }
    bool flag() { return m_provider.ConsumeBool(); }
    int number(int low, int high) { return m_provider.ConsumeIntegralInRange(low, high); }
    long long number64(long long low, long long high) { return m_provider.ConsumeIntegralInRange(low, high); }
    bool empty() { return m_provider.remaining_bytes() == 0; }

private:
    FuzzedDataProvider m_provider;
};

}  // namespace orr::fuzz
