// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PreferencesDialog.h"

#include "settings/DirectoryDialog.h"
#include "ui/Centre.h"
#include "ui/DialogFrame.h"
#include "ui/FileFilter.h"
#include "ui/HelpButton.h"
#include "ui/Platform.h"
#include "ui/LineEdits.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace orr::toolbox {

namespace {

// Shows the preferences as a form of text fields with pickers beside most of them, and gives back
// the edited values without storing them. preferenceFieldsFrom() turns settings into plain fields,
// editPreferences() runs the dialog on them, and its fields() reads the widgets back after OK. The
// pickers write into the text fields, so a picked value and a typed one are treated alike.
// Literals such as this filter are merely marked for translation here and looked up at run time
// under the same "PreferencesDialog" context.
constexpr const char* kProgramFilter = QT_TRANSLATE_NOOP(
    "PreferencesDialog", "All Files (*.*)|*.*|EXE Files (*.exe)|*.exe|BAT Files (*.bat)|*.bat");

// Where a program picker starts: the folder of the path shown, else where
// programs live.
QString programFolder(const QString& path)
{
    // "/opt/app/run" gives "/opt/app", and the folder "/opt/app" gives itself. Text that names no
    // existing file, such as a command followed by arguments, ends at /usr/bin.
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return QStringLiteral("/usr/bin");
    return info.isDir() ? info.absoluteFilePath() : info.absolutePath();
}

// The class has no Q_OBJECT macro and therefore no translation context of its own, which is why
// its texts go through QCoreApplication::translate with the context spelled out. Connecting
// signals to its member functions and lambdas works without the macro.
class PreferencesDialog : public QDialog {
public:
    PreferencesDialog(ui::Platform& platform, QWidget* parent, const ui::PreferenceFields& fields)
        : QDialog(parent), platform_(platform)
    {
        setObjectName(QStringLiteral("OPTIONS"));
        setWindowTitle(QCoreApplication::translate("PreferencesDialog", "Options"));
        // addRow() places widgets in this grid, so it must exist before the first row. It has no
        // parent until addLayout() below puts it into the dialog's layout, whereas the widgets
        // belong to the dialog from the start.
        grid_ = new QGridLayout;
        workingDir_ = addRow("Text1", QT_TRANSLATE_NOOP("PreferencesDialog", "Working Directory:"),
                             fields.workingDirectory, "Command5",
                             QT_TRANSLATE_NOOP("PreferencesDialog", "&Browse..."));
        imageDir_ = addRow("Text6", QT_TRANSLATE_NOOP("PreferencesDialog", "Image Directory:"),
                           fields.imageDirectory, "Command6", QT_TRANSLATE_NOOP("PreferencesDialog", "&Browse..."));
        fontName_ = addRow("Text2", QT_TRANSLATE_NOOP("PreferencesDialog", "Working Font:"), fields.fontName,
                           "Command1", QT_TRANSLATE_NOOP("PreferencesDialog", "&Fonts..."));
        // The null button name leaves the third column empty: the size is typed here or set by the
        // font picker of the row above.
        fontSize_ = addRow("Text5", QT_TRANSLATE_NOOP("PreferencesDialog", "Font Size:"), fields.fontSize, nullptr,
                           nullptr);
        browser_ = addRow("Text4", QT_TRANSLATE_NOOP("PreferencesDialog", "Browser Path:"), fields.browser,
                          "Command2", QT_TRANSLATE_NOOP("PreferencesDialog", "&Browse..."));
        imageMapper_ = addRow("Text8", QT_TRANSLATE_NOOP("PreferencesDialog", "ImageMapper Path:"),
                              fields.imageMapper, "Command7", QT_TRANSLATE_NOOP("PreferencesDialog", "&Browse..."));
        ftpClient_ = addRow("Text10", QT_TRANSLATE_NOOP("PreferencesDialog", "FTP Client Path:"), fields.ftpClient,
                            "Command8", QT_TRANSLATE_NOOP("PreferencesDialog", "&Browse..."));

        auto* frame = new QGroupBox(QCoreApplication::translate("PreferencesDialog", "Document Start dialog box:"),
                                    this);
        frame->setObjectName(QStringLiteral("Frame3D1"));
        // Radio buttons with the same parent exclude each other, so on_ alone tells the state in
        // fields(). The trailing space in "On " is part of the key by which the translation is
        // found.
        on_ = new QRadioButton(QCoreApplication::translate("PreferencesDialog", "On "), frame);
        on_->setObjectName(QStringLiteral("Option3D1"));
        off_ = new QRadioButton(QCoreApplication::translate("PreferencesDialog", "Off"), frame);
        off_->setObjectName(QStringLiteral("Option3D2"));
        (fields.startDialog ? on_ : off_)->setChecked(true);
        auto* frameLayout = new QHBoxLayout(frame);
        frameLayout->addWidget(on_);
        frameLayout->addWidget(off_);
        frameLayout->addStretch(1);

        auto* ok = makeButton("Command3", QT_TRANSLATE_NOOP("PreferencesDialog", "&OK"));
        auto* cancel = makeButton("Command4", QT_TRANSLATE_NOOP("PreferencesDialog", "&Cancel"));
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

        ui::DialogFrame layout(*this);
        layout.body()->addLayout(grid_);
        layout.body()->addWidget(frame);
        layout.addButton(ok);
        layout.addButton(cancel);
        layout.setHelpButton(ui::makeHelpButton(this, platform_));

        // The browse buttons are found by object name, so this has to follow the addRow() calls
        // that create them, and the names must match exactly. The numbers do not follow the row
        // order: "Command5" belongs to the first row and "Command2" to the fifth.
        connectDirectory("Command5", workingDir_);
        connectDirectory("Command6", imageDir_);
        connectProgram("Command2", browser_, QT_TRANSLATE_NOOP("PreferencesDialog", "Browse For Browser..."));
        connectProgram("Command7", imageMapper_,
                       QT_TRANSLATE_NOOP("PreferencesDialog", "Browse For ImageMapper..."));
        connectProgram("Command8", ftpClient_, QT_TRANSLATE_NOOP("PreferencesDialog", "Browse For FTP Client..."));
        connect(findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this,
                &PreferencesDialog::chooseFont);
    }

    ui::PreferenceFields fields() const
    {
        // The values are matched to the members of ui::PreferenceFields by position, in the same
        // order as in preferenceFieldsFrom(). A swap of two texts would still compile and store
        // them under the wrong preference. The font size is returned as typed, unchecked.
        return {workingDir_->text(), imageDir_->text(),    fontName_->text(),  fontSize_->text(),
                browser_->text(),    imageMapper_->text(), ftpClient_->text(), on_->isChecked()};
    }

private:
    // `caption` reaches translate() as a variable, which the tools that collect translatable texts
    // cannot read; callers therefore wrap the literal in QT_TRANSLATE_NOOP.
    QPushButton* makeButton(const char* name, const char* caption)
    {
        auto* button = new QPushButton(QCoreApplication::translate("PreferencesDialog", caption), this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        return button;
    }

    QLineEdit* addRow(const char* name, const char* label, const QString& value, const char* buttonName,
                      const char* buttonCaption)
    {
        // The row is taken from the grid's present size, so rows appear in the order of the calls.
        // Text field, label and button share it.
        const int row = grid_->rowCount();
        auto* field = ui::makeLineEdit(this, value);
        field->setObjectName(QString::fromLatin1(name));
        field->setMinimumWidth(280);
        auto* caption = new QLabel(QCoreApplication::translate("PreferencesDialog", label), this);
        caption->setBuddy(field);
        grid_->addWidget(caption, row, 0);
        grid_->addWidget(field, row, 1);
        if (buttonName)
            grid_->addWidget(makeButton(buttonName, buttonCaption), row, 2);
        return field;
    }

    // The field's text is where the folder dialog starts, and that dialog falls back to the
    // current directory if the text is no usable folder. The lambda keeps a plain pointer to the
    // field, which lives as long as the dialog that owns both it and the button.
    void connectDirectory(const char* buttonName, QLineEdit* field)
    {
        connect(findChild<QPushButton*>(QString::fromLatin1(buttonName)), &QPushButton::clicked, this,
                [this, field] {
                    // A cancelled choice keeps what the field held.
                    if (const std::optional<QString> chosen = chooseDirectory(platform_, this, field->text()))
                        field->setText(*chosen);
                });
    }

    void connectProgram(const char* buttonName, QLineEdit* field, const char* title)
    {
        // Translated once and captured by value, so the lambda does not depend on the `title`
        // pointer later.
        const QString caption = QCoreApplication::translate("PreferencesDialog", title);
        connect(findChild<QPushButton*>(QString::fromLatin1(buttonName)), &QPushButton::clicked, this,
                [this, field, caption] {
                    ui::FileDialogRequest request;
                    request.kind = ui::FileDialogRequest::Kind::Open;
                    request.title = caption;
                    request.filter = ui::translatedFilterList("PreferencesDialog", kProgramFilter);
                    // Programs on Linux have no ".exe": "All Files" is the useful preselection.
                    request.filterIndex = 1;
                    request.initialDir = programFolder(field->text());
                    if (const std::optional<QString> path = platform_.fileDialog(request))
                        field->setText(*path);
                });
    }

    void chooseFont()
    {
        ui::FontChoice initial;
        initial.family = fontName_->text();
        bool numeric = false;
        const double size = fontSize_->text().trimmed().toDouble(&numeric);
        initial.pointSize = numeric && size > 0 ? size : 10;
        // Both fields change together or, after a cancel, not at all. QString::number writes 12 as
        // "12" and 10.5 as "10.5", a form the parse above reads back.
        if (const std::optional<ui::FontChoice> font = platform_.fontDialog(initial)) {
            fontName_->setText(font->family);
            fontSize_->setText(QString::number(font->pointSize));
        }
    }

    ui::Platform& platform_;
    QGridLayout* grid_;
    QLineEdit* workingDir_;
    QLineEdit* imageDir_;
    QLineEdit* fontName_;
    QLineEdit* fontSize_;
    QLineEdit* browser_;
    QLineEdit* imageMapper_;
    QLineEdit* ftpClient_;
    QRadioButton* on_;
    QRadioButton* off_;
};

}  // namespace

ui::PreferenceFields preferenceFieldsFrom(const ui::Settings& settings)
{
    // Filled by position, so the order must follow the members of ui::PreferenceFields. The switch
    // is compared with case: "On" or an empty value counts as off.
    return {settings.WorkingDir,     settings.ImageDir,
            settings.EditorFontName, QString::number(settings.EditorFontSize),
            settings.BrowserPath,    settings.ImageMapperPath,
            settings.FtpClientPath,  settings.StartDialogSetting == QLatin1String("on")};
}

std::optional<ui::PreferenceFields> editPreferences(ui::Platform& platform, QWidget* parent,
                                                    const ui::PreferenceFields& fields)
{
    PreferencesDialog dialog(platform, parent, fields);
    ui::centreOnScreen(&dialog);
    if (platform.runModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    // The fields are read while the dialog still exists; the caller receives copies of the texts
    // and no link to the widgets.
    return dialog.fields();
}

}  // namespace orr::toolbox
