// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Platform.h"

#include <QString>

namespace orr::bench {

// Answers every dialog at once, as a user who knows what to click would:
// file dialogs get `filePath`, a question gets No, a notice gets Ok. The
// last message is kept so a figure can check what the command reported.
class BenchPlatform : public ui::Platform {
public:
    QString filePath;
    QString lastMessage;
    int messageCount = 0;

    ui::Answer message(const QString& text, const QString& title, ui::Buttons buttons, ui::Icon icon) override;
    std::optional<QString> fileDialog(const ui::FileDialogRequest& request) override;
    std::optional<QColor> colourDialog(const QColor&) override { return std::nullopt; }
    std::optional<ui::FontChoice> fontDialog(const ui::FontChoice&) override { return std::nullopt; }
    QString clipboardText() override { return clipboard_; }
    void setClipboardText(const QString& text) override { clipboard_ = text; }
    bool startProgram(const QString&, const QStringList&) override { return false; }
    bool openUrl(const QUrl&) override { return false; }
    void showHelp(const ui::HelpRequest&) override {}
    void setHelpTopics(ui::HelpTopics) override {}
    QDateTime now() override { return QDateTime::currentDateTime(); }
    int runModal(QDialog& dialog) override;

private:
    QString clipboard_;
};

}  // namespace orr::bench
