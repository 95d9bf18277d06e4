// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QString>

namespace orr::tags {

// A named caption over or beside a field; long captions wrap.
inline QLabel* makeCaption(const QString& objectName, const QString& text, QWidget* parent, QWidget* buddy = nullptr)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

}  // namespace orr::tags
