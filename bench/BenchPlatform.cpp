// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchPlatform.h"

#include <QDialog>

namespace orr::bench {

ui::Answer BenchPlatform::message(const QString& text, const QString&, ui::Buttons buttons, ui::Icon)
{
    lastMessage = text;
    ++messageCount;
    // No to "save the changes?" and to "view the stripped file?".
    return buttons == ui::Buttons::Ok ? ui::Answer::Ok : ui::Answer::No;
}

std::optional<QString> BenchPlatform::fileDialog(const ui::FileDialogRequest&)
{
    if (filePath.isEmpty())
        return std::nullopt;
    return filePath;
}

int BenchPlatform::runModal(QDialog&)
{
    return QDialog::Rejected;
}

}  // namespace orr::bench
