// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/DialogContext.h"
#include "ui/Platform.h"

#include <QColor>
#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <optional>

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;

namespace orr::tags {

// The title of the open dialog and the caption of its button, unless a
// caller names them.
inline QString browseTitle()
{
    return QCoreApplication::translate("orr::tags::FieldPieces", "Browse...");
}

// The open dialog of every "Browse..." button: the given "|" filter list
// with its second entry preselected, starting in the image directory. On
// success state.PickedFileTitle and the result are the file's name without
// its folder, in its own case, and state.PickedFilePath its full path; cancelling gives nothing and changes nothing.
std::optional<QString> pickFileTitle(const DialogContext& context, const QString& filter,
                                     const QString& title = browseTitle());
// The same dialog as the caller sets it up; the result is the full path,
// also kept in state.PickedFilePath.
std::optional<QString> pickFilePath(const DialogContext& context, const ui::FileDialogRequest& request);
// The colour dialog. On success state.PickedColourValue holds the colour
// value (low byte red) and state.PickedColourText its six digits; on cancel
// the value is 0 and the text is left as it was.
std::optional<unsigned> pickColour(const DialogContext& context);

// The colour a colour value (low byte red) stands for.
QColor colourOf(unsigned value);

// A colour text field with its sample box and "&Select..." button. Picking
// fills the field, paints the sample and gives the field the focus; a
// cancelled pick keeps both. Typing does not repaint the sample.
class ColourField : public QWidget {
    Q_OBJECT
public:
    ColourField(const DialogContext& context, const QString& fieldName, const QString& sampleName,
                const QString& buttonName, QWidget* parent);

    QLineEdit* edit() const { return edit_; }
    QFrame* sample() const { return sample_; }
    QPushButton* selectButton() const { return select_; }
    QString text() const;
    void paintSample(unsigned colourValue);

signals:
    // After a pick that was not cancelled, once the field and sample show it.
    void picked(unsigned colourValue);

private:
    void select();

    DialogContext context_;
    QLineEdit* edit_;
    QFrame* sample_;
    QPushButton* select_;
};

// A file name field with its "Browse..." button (see pickFileTitle).
class FileField : public QWidget {
    Q_OBJECT
public:
    FileField(const DialogContext& context, const QString& fieldName, const QString& buttonName,
              const QString& filter, QWidget* parent, const QString& buttonCaption = browseTitle());

    QLineEdit* edit() const { return edit_; }
    QPushButton* browseButton() const { return browse_; }
    QString text() const;

private:
    DialogContext context_;
    QString filter_;
    QLineEdit* edit_;
    QPushButton* browse_;
};

// An editable URL box listing the favourite URLs in order, empty ones
// included, showing `initial`.
QComboBox* makeUrlCombo(const DialogContext& context, const QString& objectName, QWidget* parent,
                        const QString& initial = QStringLiteral("http://"));

}  // namespace orr::tags
