// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <span>

namespace orr::ui {

struct HelpRequest;

// One row of the F1 table: the object name of a window or dialog and the
// help page (optionally with "#anchor") that describes it.
struct HelpTopic {
    const char* objectName;
    const char* page;
};

inline constexpr const char* kHelpContentsPage = "index.html";
inline constexpr int kTutorialHelpContext = 10;

// Every known topic, in table order.
std::span<const HelpTopic> helpTopics();

// The page for the window whose object name is given; the contents page
// for a window without its own topic.
QString helpPageForTopic(const QString& objectName);

// The page for a help context number (10 is the tutorial); the contents
// page for any other number.
QString helpPageForContext(int context);

// The page a help request asks for.
QString helpPageForRequest(const HelpRequest& request);

}  // namespace orr::ui
