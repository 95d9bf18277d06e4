// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/CheckResult.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace orr::document {

// Whether a local file exists; given its absolute path.
using FileExists = std::function<bool(const QString& path)>;

// The checks no HTML library makes: "#name" links with no NAME or ID on the
// page, local HREF and SRC files that do not exist (resolved against
// `folder`; skipped when it is empty, as for a page never saved), IMG
// without ALT, and obsolete elements and attributes with what replaces
// them. Results carry offsets only; line and column are left to the caller.
std::vector<CheckResult> ownChecks(const QByteArray& page, const QString& folder, const FileExists& exists);

// The file a link refers to, absolute, when it is a local file relative to
// `folder` (or a file: URL); empty for other schemes, fragments, a server's
// root ("/x") and an empty link.
QString localFileOfLink(const QByteArray& link, const QString& folder);

}  // namespace orr::document
