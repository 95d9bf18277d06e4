// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HelpTopics.h"

#include "ui/Platform.h"

namespace orr::ui {

namespace {

// Windows and dialogs without a page of their own point to the page or
// section that describes them; a new dialog with its own page adds a row.
constexpr HelpTopic kTopics[] = {
    {"HTMLMDI", "main-window.html"},
    {"MDICHILD", "document-window.html"},
    {"FIND", "find.html"},
    {"REPLACE", "replace.html"},
    {"START", "start-dialog.html"},
    {"TITLE", "title-dialog.html"},
    {"ABOUT", "about.html"},
    {"FAVURLS", "favorite-urls.html"},
    {"WEBWIZ", "menus-help.html#web-wizard"},
    {"OPTIONS", "menus-options.html#preferences"},
    {"DIRFORM", "menus-options.html#preferences"},
    {"TOOLOPTI", "menus-options.html#toolbox-settings"},
    {"TOOLBOX", "menus-options.html#toolbox"},
    {"LINKTEXT", "links.html#hypertext"},
    {"ANCHOR1", "links.html#anchor"},
    {"LINKGRPH", "image.html#image"},
    {"VIDEO", "image.html#video"},
    {"EMBED", "insert-html.html"},
    {"BULLETED", "insert-html.html"},
    {"NUMBERED", "insert-html.html"},
    {"DESCRIPT", "insert-html.html"},
    {"DIRECTRY", "insert-html.html"},
    {"INTERACT", "insert-html.html"},
    {"TABLESIZ", "insert-html.html"},
    {"TABLE", "insert-html.html"},
    {"FORMELEM", "insert-html.html"},
    {"VOWELS", "insert-html.html"},
    {"VARIOUSC", "insert-html.html"},
    {"MATHCHAR", "insert-html.html"},
    {"BGCOLOR", "body-colours.html"},
    {"MAILTO", "links.html#mailto"},
    {"USEMAP", "html-extensions.html"},
    {"HR", "html-extensions.html"},
    {"BGSOUND", "html-extensions.html"},
    {"FONT", "html-extensions.html"},
    {"MARQUEE", "html-extensions.html"},
    {"APPLET", "html-extensions.html"},
    {"PARAMETR", "html-extensions.html"},
    {"HelpWindow", "index.html"},
};

}  // namespace

std::span<const HelpTopic> helpTopics()
{
    return kTopics;
}

QString helpPageForTopic(const QString& objectName)
{
    for (const HelpTopic& topic : kTopics) {
        if (objectName == QLatin1String(topic.objectName))
            return QString::fromLatin1(topic.page);
    }
    return QString::fromLatin1(kHelpContentsPage);
}

QString helpPageForContext(int context)
{
    if (context == kTutorialHelpContext)
        return QStringLiteral("tutorial.html");
    return QString::fromLatin1(kHelpContentsPage);
}

QString helpPageForRequest(const HelpRequest& request)
{
    switch (request.kind) {
    case HelpRequest::Kind::Context:
        return helpPageForContext(request.context);
    case HelpRequest::Kind::Topic:
        return helpPageForTopic(request.topic);
    case HelpRequest::Kind::Contents:
        break;
    }
    return QString::fromLatin1(kHelpContentsPage);
}

}  // namespace orr::ui
