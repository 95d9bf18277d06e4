// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Launchers.h"

#include "document/DocumentWindow.h"
#include "shell/FileCommands.h"
#include "shell/PreviewFiles.h"
#include "shell/SettingsStore.h"
#include "ui/FileFilter.h"
#include "ui/FileIo.h"
#include "ui/Platform.h"
#include "ui/Profile.h"
#include "ui/SettingKeys.h"
#include "ui/TextControl.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace orr::shell {

namespace {

// Starts the external programs named in the settings file: browser, FTP client, image mapper and
// printer program. Each is described by a constant of this type, and one shared routine does the
// work for them all. For the browser it first settles which file to show, which may mean saving
// the document or writing an unnamed one to a preview file. It then looks up the program's path;
// if there is none, it asks the user, stores the choice and starts it. A stored path that fails to
// start leads to an offer to open the preferences.
struct Launcher {
    // Gives both the section and the key name, so reading and storing the path use the same entry.
    ui::SettingKey key;
    // Shown together with firstLine2, joined by a line break, when no path is stored yet.
    const char* firstLine1;
    const char* firstLine2;
    const char* dialogTitle;
    // Worded as a question, because it is shown with Yes and No and a Yes opens the preferences.
    const char* failure;
    // When true, the launch needs a document with text and passes its file as the one argument;
    // otherwise the program starts with no arguments.
    bool browser;
};

// QT_TRANSLATE_NOOP only marks a literal for translation and leaves it unchanged, which lets these
// be constants. The lookup happens on use, and its context must stay "Launchers" to match.
constexpr Launcher kBrowser{
    ui::settingKeys::Browser,
    QT_TRANSLATE_NOOP("Launchers", "Browser statement not found in INI file."),
    QT_TRANSLATE_NOOP("Launchers", "Select the file/path of the browser you wish to use."),
    QT_TRANSLATE_NOOP("Launchers", "Select Browser..."),
    QT_TRANSLATE_NOOP(
        "Launchers",
        "Could not locate browser using the specified path/filename found in the INI file.  Check your Preference "
        "settings.  Would you like to view your settings now?"),
    true};
constexpr Launcher kFtpClient{
    ui::settingKeys::FtpClient,
    QT_TRANSLATE_NOOP("Launchers", "FTP Client statement not found in INI file."),
    QT_TRANSLATE_NOOP("Launchers", "Select the file/path of the FTP Client you wish to use."),
    QT_TRANSLATE_NOOP("Launchers", "Select FTP Client..."),
    QT_TRANSLATE_NOOP(
        "Launchers",
        "Could not locate FTP Client using the specified path/filename found in the INI file.  Check your "
        "Preferences settings.  Would you like to view your settings now?"),
    false};
constexpr Launcher kImageMapper{
    ui::settingKeys::ImageMapper,
    QT_TRANSLATE_NOOP("Launchers", "Image Mapper statement not found in INI file."),
    QT_TRANSLATE_NOOP("Launchers", "Select the file/path of the Image Mapper you wish to use."),
    QT_TRANSLATE_NOOP("Launchers", "Select Image Mapper..."),
    QT_TRANSLATE_NOOP(
        "Launchers",
        "Could not locate Image Mapping software using the specified path/filename found in the INI file.  Check "
        "your Preference settings.  Would you like to view your settings now?"),
    false};
constexpr Launcher kPrinter{
    ui::settingKeys::Printer,
    QT_TRANSLATE_NOOP("Launchers", "Program used to print documents not found in INI file."),
    QT_TRANSLATE_NOOP("Launchers", "Select the file/path of the Printer program you wish to use."),
    QT_TRANSLATE_NOOP("Launchers", "Select Printer Program..."),
    QT_TRANSLATE_NOOP(
        "Launchers",
        "Could not locate Printer program using the specified path/filename found in the INI file.  Check your "
        "Preferences settings.  Would you like to view your settings now?"),
    false};

const QString kTitle = QStringLiteral("Orrinta");

// Null is normal here: the FTP client and image mapper can be started with no document open.
void focusText(document::DocumentWindow* doc)
{
    if (doc)
        doc->text()->giveFocus();
}

// The browser's document checks; the argument to pass, or nothing to stop.
std::optional<QString> browserArgument(const LaunchTools& tools, document::DocumentWindow* doc)
{
    if (!doc || doc->text()->byteLength() == 0) {
        tools.platform.message(QCoreApplication::translate("Launchers", "Open a file in order to link to browser."),
                               kTitle, ui::Buttons::Ok);
        return std::nullopt;
    }
    if (doc->isModified()) {
        const ui::Answer answer = doc->askToSaveChanges();
        // Cancel ends the launch. No carries on without saving: a named document is then shown as
        // its file stands on disk, an unnamed one with its present text.
        if (answer == ui::Answer::Cancel)
            return std::nullopt;
        if (answer == ui::Answer::Yes) {
            // A name is asked for even when the document already has one, so Yes works like Save
            // As.
            const QString name = AskSaveFileName(tools.platform, tools.shell);
            if (name.isEmpty()) {
                doc->text()->giveFocus();
                return std::nullopt;
            }
            // The browser would show the old file as if it were the text.
            if (!SaveDocument(tools.platform, tools.stateDir, *doc, name))
                return std::nullopt;
        }
    }
    // Asked only after the saving above, so it sees the document's state as the save left it.
    if (!doc->isUnnamed())
        return doc->path();
    // A browser cannot show "Untitled:n": it gets the text in a file of its own.
    const QString path = tools.previewFiles.pathFor(doc->entry());
    ui::TextControl* text = doc->text();
    // Any result but Saved stops the launch, so the browser is not handed a file that lacks the
    // current text.
    if (ui::writeFileSafely(path, text->characterPointer(), text->byteLength(), {}, nullptr) !=
        ui::SaveResult::Saved)
        return std::nullopt;
    return path;
}

// `doc` is the document the command was given, or the active one for the
// commands of the program.
void launch(const LaunchTools& tools, const Launcher& launcher, document::DocumentWindow* doc)
{
    QStringList arguments;
    // Comes before the settings are read: a cancelled or failed save ends the command with no
    // further questions about the program.
    if (launcher.browser) {
        const auto argument = browserArgument(tools, doc);
        if (!argument)
            return;
        arguments << *argument;
    }
    if (!QFile::exists(tools.store.path())) {
        tools.platform.message(QCoreApplication::translate("Launchers", "INI file not found."), kTitle,
                               ui::Buttons::Ok);
        return;
    }
    const QString key = launcher.key.keyName();
    const ui::LineScanResult scan = ui::scanKey(tools.store.path(), key);
    // The file was there a moment ago, but the scan opens it anew and may still not find it; the
    // user gets the same message.
    if (!scan.fileFound) {
        tools.platform.message(QCoreApplication::translate("Launchers", "INI file not found."), kTitle,
                               ui::Buttons::Ok);
        return;
    }
    // A missing key and a key with an empty value are treated alike: both lead to the question
    // below.
    const QString path = scan.value.value_or(QString());
    if (path.isEmpty()) {
        tools.platform.message(QCoreApplication::translate("Launchers", launcher.firstLine1) +
                                   QStringLiteral("\r\n") +
                                   QCoreApplication::translate("Launchers", launcher.firstLine2),
                               kTitle, ui::Buttons::Ok);
        ui::FileDialogRequest request;
        request.kind = ui::FileDialogRequest::Kind::Open;
        request.title = QCoreApplication::translate("Launchers", launcher.dialogTitle);
        request.filter = ui::translatedFilterList(
            "Launchers",
            QT_TRANSLATE_NOOP("Launchers", "All Files (*.*)|*.*|EXE Files (*.exe)|*.exe|BAT Files (*.bat)|*.bat"));
        // Programs here carry no .exe ending and live in /usr/bin.
        request.filterIndex = 1;
        request.initialDir = QStringLiteral("/usr/bin");
        const auto chosen = tools.platform.fileDialog(request);
        if (!chosen) {
            focusText(doc);
            return;
        }
        tools.store.ensureFolder();
        // Stored before the start is tried, so the choice is kept even if the program does not
        // run. The next launch then finds a path and, on failure, offers the preferences instead
        // of asking for a file again.
        tools.store.file().writeString(launcher.key.sectionName(), key, *chosen);
        if (!tools.platform.startProgram(*chosen, arguments))
            focusText(doc);
        return;
    }
    if (!tools.platform.startProgram(path, arguments)) {
        const ui::Answer answer = tools.platform.message(
            QCoreApplication::translate("Launchers", launcher.failure),
            QCoreApplication::translate("Launchers", "Incorrect Browser path/filename"), ui::Buttons::YesNo);
        if (answer == ui::Answer::Yes)
            tools.showPreferences();
    }
}

}  // namespace

void LaunchBrowser(const LaunchTools& tools, document::DocumentWindow& window)
{
    launch(tools, kBrowser, &window);
}

void LaunchFtpClient(const LaunchTools& tools, document::DocumentWindow* active)
{
    launch(tools, kFtpClient, active);
}

void LaunchImageMapper(const LaunchTools& tools, document::DocumentWindow* active)
{
    launch(tools, kImageMapper, active);
}

void LaunchPrinterProgram(const LaunchTools& tools, document::DocumentWindow& window)
{
    // The window serves only to get the focus back: the printer program is not given the
    // document's file.
    launch(tools, kPrinter, &window);
}

}  // namespace orr::shell
