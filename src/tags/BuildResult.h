// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace orr::tags {

// Why a builder refused: the message box text and the objectName of the
// field that gets the focus afterwards (empty: the focus stays where it was).
struct BuildFailure {
    QString message;
    QString focusField;

    bool operator==(const BuildFailure&) const = default;
};

// What a builder gives back: the text to write into the document, or the
// validation failure that keeps the dialog open.
struct BuildResult {
    QString text;
    std::optional<BuildFailure> failure;

    static BuildResult success(QString text) { return {std::move(text), std::nullopt}; }
    static BuildResult refuse(QString message, QString focusField = {})
    {
        return {QString(), BuildFailure{std::move(message), std::move(focusField)}};
    }
    bool ok() const { return !failure.has_value(); }
};

}  // namespace orr::tags
