// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

namespace orr::ui {

struct HelpRequest;

inline constexpr const char* kHelpContentsPage = "index.html";
inline constexpr int kTutorialHelpContext = 10;

// Which help page (optionally with "#anchor") describes which window or
// dialog, by its object name. The program owns the table and hands it to the
// platform, which knows no window names of its own.
class HelpTopics {
public:
    void add(const QString& objectName, const QString& page) { pages_.insert(objectName, page); }

    // The contents page for a window without a topic of its own.
    QString pageForTopic(const QString& objectName) const;
    // The page a help request asks for.
    QString pageForRequest(const HelpRequest& request) const;

private:
    QHash<QString, QString> pages_;
};

// The page for a help context number (10 is the tutorial); the contents
// page for any other number.
QString helpPageForContext(int context);

}  // namespace orr::ui
