// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace orr::test {

// The code point of one of HTML 4's named character entities ("eacute").
std::optional<char32_t> html4EntityCodePoint(QStringView name);

// Its name, or empty when HTML 4 names no entity for it.
QString html4EntityName(char32_t codePoint);

// The text with every "&name;", "&#ddd;" and "&#xhh;" replaced by its
// character; nothing for an unknown name or a reference without its ";".
std::optional<QString> decodeCharacterReferences(const QString& text);

}  // namespace orr::test
