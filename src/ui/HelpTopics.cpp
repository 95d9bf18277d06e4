// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HelpTopics.h"

#include "ui/Platform.h"

namespace orr::ui {

// Maps help requests to page names, with the contents page as the fallback for an unregistered
// object name, an unlisted context number and a plain contents request. Context 10 gives
// "tutorial.html", while 11 gives "index.html".
QString HelpTopics::pageForTopic(const QString& objectName) const
{
    return pages_.value(objectName, QString::fromLatin1(kHelpContentsPage));
}

QString HelpTopics::pageForRequest(const HelpRequest& request) const
{
    switch (request.kind) {
    case HelpRequest::Kind::Context:
        return helpPageForContext(request.context);
    case HelpRequest::Kind::Topic:
        return pageForTopic(request.topic);
    case HelpRequest::Kind::Contents:
        // Leaves the switch for the contents page returned below it.
        break;
    }
    return QString::fromLatin1(kHelpContentsPage);
}

QString helpPageForContext(int context)
{
    if (context == kTutorialHelpContext)
        return QStringLiteral("tutorial.html");
    return QString::fromLatin1(kHelpContentsPage);
}

}  // namespace orr::ui
