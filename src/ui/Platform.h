// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/HelpTopics.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

class QDialog;
class QWidget;

namespace orr::ui {

// RecoverDiscard is a yes/no question whose buttons say what they do:
// "&Recover" answers Yes, "&Discard" No.
enum class Buttons { Ok, YesNo, YesNoCancel, RecoverDiscard };
enum class Icon { None, Exclamation, Question, Information };
enum class Answer { Ok, Yes, No, Cancel };

// A common open or save dialog. The filter list is the "|"-separated form:
// display text and pattern alternate; filterIndex counts from 1.
struct FileDialogRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString title;
    QString filter;
    int filterIndex = 1;
    QString initialDir;
    QString fileName;
};

struct FontChoice {
    QString family;
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
};

// Where the help window should open.
struct HelpRequest {
    enum class Kind { Contents, Context, Topic };
    Kind kind = Kind::Contents;
    int context = 0;  // Kind::Context
    QString topic;    // Kind::Topic: the object name of the window that had the focus
};

// Every message box, common dialog, clipboard access, program start, help
// call and clock read goes through here, so tests can script the answers.
class Platform {
public:
    virtual ~Platform() = default;

    virtual Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon = Icon::None) = 0;
    // The chosen full path, or nothing when the user cancelled.
    virtual std::optional<QString> fileDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<QColor> colourDialog(const QColor& initial) = 0;
    virtual std::optional<FontChoice> fontDialog(const FontChoice& initial) = 0;

    virtual QString clipboardText() = 0;
    virtual void setClipboardText(const QString& text) = 0;

    // Starts a program detached, with an argument vector (never a shell).
    // Returns false when the program could not be started.
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
    // Opens an address in the system's browser; false when nothing took it.
    virtual bool openUrl(const QUrl& url) = 0;
    virtual void showHelp(const HelpRequest& request) = 0;
    // The program hands down at start which page describes which window.
    virtual void setHelpTopics(HelpTopics topics) = 0;

    virtual QDateTime now() = 0;

    // Runs one of the program's own modal dialogs and returns its result code.
    virtual int runModal(QDialog& dialog) = 0;
};

}  // namespace orr::ui
