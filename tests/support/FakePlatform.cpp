// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakePlatform.h"

namespace orr::test {

// Stands in for the user: message boxes and dialogs take their answers from the front of queues
// filled beforehand, one per call. An empty queue gives a fixed fallback, so no call waits for
// input. Messages, file requests, program starts, addresses and modal dialogs are also noted for
// the test to read back. A queued message answer is returned as it stands, whatever buttons were
// asked for.
ui::Answer FakePlatform::message(const QString& text, const QString& title, ui::Buttons buttons, ui::Icon icon)
{
    messages << Message{text, title, buttons, icon};
    if (!answers.empty()) {
        const ui::Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    switch (buttons) {
    case ui::Buttons::Ok:
        return ui::Answer::Ok;
    case ui::Buttons::YesNo:
        return ui::Answer::No;
    case ui::Buttons::RecoverDiscard:
        return ui::Answer::No;
    case ui::Buttons::YesNoCancel:
        return ui::Answer::Cancel;
    }
    return ui::Answer::Cancel;
}

std::optional<QString> FakePlatform::fileDialog(const ui::FileDialogRequest& request)
{
    fileRequests << request;
    if (fileAnswers.empty())
        return std::nullopt;
    // A queued nullopt also means cancelled, so a test can cancel one dialog and answer the next.
    auto answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

std::optional<QColor> FakePlatform::colourDialog(const QColor&)
{
    if (colourAnswers.empty())
        return std::nullopt;
    auto answer = colourAnswers.front();
    colourAnswers.pop_front();
    return answer;
}

std::optional<ui::FontChoice> FakePlatform::fontDialog(const ui::FontChoice&)
{
    if (fontAnswers.empty())
        return std::nullopt;
    auto answer = fontAnswers.front();
    fontAnswers.pop_front();
    return answer;
}

bool FakePlatform::startProgram(const QString& program, const QStringList& arguments)
{
    started << Started{program, arguments};
    return startSucceeds;
}

bool FakePlatform::openUrl(const QUrl& url)
{
    openedUrls << url;
    return true;
}

int FakePlatform::runModal(QDialog& dialog)
{
    modalDialogs << dialog.objectName();
    if (modalScripts.empty()) {
        dialog.reject();
        return QDialog::Rejected;
    }
    // Taken off the queue before it runs, so a dialog opened from inside the script gets the next
    // one.
    auto script = std::move(modalScripts.front());
    modalScripts.pop_front();
    dialog.show();
    script(dialog);
    // A script that leaves the dialog open ends in a rejection; one that closed it keeps its own
    // result.
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result();
}

QStringList FakePlatform::messageTexts() const
{
    QStringList out;
    for (const Message& m : messages)
        out << m.text;
    return out;
}

}  // namespace orr::test
