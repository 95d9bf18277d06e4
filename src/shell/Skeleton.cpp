// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Skeleton.h"

#include "ui/DateFormat.h"

namespace orr::shell {

namespace {

// Builds the HTML text of a new document from two halves that meet inside the BODY tag. head()
// stops right after "<BODY", and skeletonTail() adds the attributes, closes the tag and ends the
// document. Lines are joined with CR LF, and the caret offset in the header counts both
// characters.
const QString kCrLf = QStringLiteral("\r\n");

QString head(const QString& titleLine, bool programComment, const QDateTime& when)
{
    QString text = QStringLiteral("<HTML>") + kCrLf + QStringLiteral("<HEAD>") + kCrLf + titleLine + kCrLf +
                   QStringLiteral("</HEAD>") + kCrLf + kCrLf;
    if (programComment)
        text += QStringLiteral("<!-- This HTML Document was created using Orrinta 5.1 for Windows -->") + kCrLf;
    // The tag stays open here, so attributes that are not empty must begin with a blank of their
    // own.
    text += creationStamp(when) + kCrLf + kCrLf + QStringLiteral("<BODY");
    return text;
}

QString titleLine(const QString& title)
{
    return QStringLiteral("<TITLE>") + title + QStringLiteral("</TITLE>");
}

}  // namespace

QString creationStamp(const QDateTime& when)
{
    return QStringLiteral("<!-- Created on ") + ui::formatLongDate(when.date()) + QStringLiteral(" at ") +
           ui::formatTime12(when.time(), true) + QStringLiteral(" -->");
}

QString starterSkeletonHead(const QString& title, const QDateTime& when)
{
    return head(titleLine(title), true, when);
}

QString skeletonTail(const QString& bodyAttributes)
{
    // After the ">" come four line ends (8 characters), "</BODY>" (7), a line end (2) and
    // "</HTML>" (7), 24 in all. kSkeletonCaretFromEnd is 22, just past the first line end, so a
    // change here must change it too.
    return bodyAttributes + QStringLiteral(">") + kCrLf + kCrLf + kCrLf + kCrLf + QStringLiteral("</BODY>") + kCrLf +
           QStringLiteral("</HTML>");
}

QString starterSkeleton(const QString& title, const QString& bodyAttributes, const QDateTime& when)
{
    return starterSkeletonHead(title, when) + skeletonTail(bodyAttributes);
}

QString startupSkeleton(const QString& title, const QString& bodyAttributes, const QDateTime& when)
{
    return head(titleLine(title), false, when) + skeletonTail(bodyAttributes);
}

QString startupSkeletonWithoutTitle(const QString& bodyAttributes, const QDateTime& when)
{
    return head(QStringLiteral("<TITLE>Document Title should go here</TITLE>"), false, when) +
           skeletonTail(bodyAttributes);
}

}  // namespace orr::shell
