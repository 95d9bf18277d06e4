// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

namespace orr::shell {

// "<!-- Created on " date " at " time " -->", with the date's trailing blank.
QString creationStamp(const QDateTime& when);

// The starter skeleton is written in two parts around the body dialog: the
// text up to and including "<BODY", then the attributes and the rest.
QString starterSkeletonHead(const QString& title, const QDateTime& when);
QString skeletonTail(const QString& bodyAttributes);
QString starterSkeleton(const QString& title, const QString& bodyAttributes, const QDateTime& when);

// The start-up skeletons carry no program comment.
QString startupSkeleton(const QString& title, const QString& bodyAttributes, const QDateTime& when);
QString startupSkeletonWithoutTitle(const QString& bodyAttributes, const QDateTime& when);

// The caret of a fresh skeleton stands this many characters before its end,
// at the start of the first empty line inside the body.
constexpr int kSkeletonCaretFromEnd = 22;

}  // namespace orr::shell
