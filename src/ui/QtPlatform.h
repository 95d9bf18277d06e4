// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Platform.h"

#include <memory>

namespace orr::ui {

// The platform as the user meets it: Qt's message boxes and dialogs, the
// system clipboard, detached processes and the built-in help window.
class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    std::optional<QString> fileDialog(const FileDialogRequest& request) override;
    std::optional<QColor> colourDialog(const QColor& initial) override;
    std::optional<FontChoice> fontDialog(const FontChoice& initial) override;
    QString clipboardText() override;
    void setClipboardText(const QString& text) override;
    bool openUrl(const QUrl& url) override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
    void showHelp(const HelpRequest& request) override;
    void setHelpTopics(HelpTopics topics) override { helpTopics_ = std::move(topics); }
    QDateTime now() override;
    int runModal(QDialog& dialog) override;

private:
    std::unique_ptr<class HelpWindow> help_;
    HelpTopics helpTopics_;
};

}  // namespace orr::ui
