// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Platform.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <deque>
#include <functional>

namespace orr::test {

// A scripted platform: tests queue the answers to dialogs and message boxes
// and read back what the program showed and started.
class FakePlatform : public ui::Platform {
public:
    struct Message {
        QString text;
        QString title;
        ui::Buttons buttons;
        ui::Icon icon;
    };
    struct Started {
        QString program;
        QStringList arguments;
    };

    // Answers, taken in order. A message with no queued answer gets Ok, or
    // Cancel (No for Yes/No) for a question; a file dialog gets "cancelled".
    std::deque<ui::Answer> answers;
    std::deque<std::optional<QString>> fileAnswers;
    std::deque<std::optional<QColor>> colourAnswers;
    std::deque<std::optional<ui::FontChoice>> fontAnswers;
    // Each scripted modal dialog gets the next function; it fills in fields and
    // clicks buttons. With none queued the dialog is rejected.
    std::deque<std::function<void(QDialog&)>> modalScripts;

    QList<Message> messages;
    QList<ui::FileDialogRequest> fileRequests;
    QStringList modalDialogs;  // object names, in order
    QList<Started> started;
    // Addresses handed to the system's browser.
    QList<QUrl> openedUrls;
    QList<ui::HelpRequest> helpRequests;
    // As the program handed them down; pageForRequest tells what a request shows.
    ui::HelpTopics helpTopics;
    QString clipboard;
    bool startSucceeds = true;
    QDateTime clock = QDateTime(QDate(1997, 3, 7), QTime(21, 5));

    ui::Answer message(const QString& text, const QString& title, ui::Buttons buttons, ui::Icon icon) override;
    std::optional<QString> fileDialog(const ui::FileDialogRequest& request) override;
    std::optional<QColor> colourDialog(const QColor& initial) override;
    std::optional<ui::FontChoice> fontDialog(const ui::FontChoice& initial) override;
    QString clipboardText() override { return clipboard; }
    void setClipboardText(const QString& text) override { clipboard = text; }
    bool startProgram(const QString& program, const QStringList& arguments) override;
    bool openUrl(const QUrl& url) override;
    void showHelp(const ui::HelpRequest& request) override { helpRequests << request; }
    void setHelpTopics(ui::HelpTopics topics) override { helpTopics = std::move(topics); }
    QDateTime now() override { return clock; }
    int runModal(QDialog& dialog) override;

    QStringList messageTexts() const;
};

}  // namespace orr::test
