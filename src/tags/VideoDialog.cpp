// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/CaptionLabel.h"
#include "tags/FieldPieces.h"
#include "tags/ImageBuilder.h"
#include "tags/ImageDialogs.h"
#include "tags/TagDialog.h"
#include "ui/LineEdits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace orr::tags {

class VideoDialog : public TagDialog {
    Q_OBJECT
public:
    explicit VideoDialog(const DialogContext& context)
        : TagDialog(context, QStringLiteral("VIDEO"), tr("Video"),
                    {.confirmName = QStringLiteral("Command2"), .cancelName = QStringLiteral("Command1")})
    {
        file_ = new FileField(context, QStringLiteral("Text1"), QStringLiteral("Command3"),
                              tr("All Files (*.*)|*.*|AVI Files (*.avi)|*.avi"), this, tr("&Browse..."));
        file_->setMinimumWidth(340);
        addFieldBelowCaption(QStringLiteral("Label1"), tr("Enter filename of Video Clip:"), file_, file_->edit());
        directory_ = ui::makeLineEdit(this);
        directory_->setObjectName(QStringLiteral("Text2"));
        addFieldBelowCaption(QStringLiteral("Label2"), tr("Directory where clip will reside:"), directory_);
        rows()->addRow(makeCaption(QStringLiteral("Label5"),
                                   tr("In the Inline Image dialog box, be sure to include the filename "
                                      "for a graphic that will replace the video in browsers that "
                                      "don't support video."),
                                   this));
        loop_ = addComboField(QStringLiteral("Combo2"), tr("Loop:"), videoLoopEntries());
        start_ = addComboField(QStringLiteral("Combo1"), tr("Start:"), videoStartEntries());
        controls_ = addCheckBox(QStringLiteral("Check3D1"), tr("&VCR Controls  "));
        // Enter on the check box confirms as well.
        controls_->installEventFilter(this);

        confirmOnEnter(file_->edit());
        confirmOnEnter(directory_);
        connect(controls_, &QCheckBox::clicked, this,
                [this](bool checked) { clip_.controls = videoControlsAttribute(checked); });
        connect(start_, &QComboBox::activated, this,
                [this](int index) { clip_.start = videoStartAttribute(start_->itemText(index)); });
        connect(loop_, &QComboBox::activated, this,
                [this](int index) { clip_.loop = videoLoopAttribute(loop_->itemText(index)); });
    }

protected:
    BuildResult build() override
    {
        clip_.fileName = file_->text();
        clip_.directory = directory_->text();
        return buildVideoAttributes(clip_);
    }
    // The clip goes to the image dialog underneath, not into the document.
    void write(const QString& text) override { attributes_ = text; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == controls_ && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                confirm();
                // Ending the key here keeps it from travelling on to the dialog, which could click
                // a default button for the same key press.
                return true;
            }
        }
        return TagDialog::eventFilter(watched, event);
    }

private:
    FileField* file_;
    QLineEdit* directory_;
    QComboBox* loop_;
    QComboBox* start_;
    QCheckBox* controls_;
    // The choices so far; the texts are read when confirmed.
    VideoFields clip_;
    QString attributes_;

    friend std::optional<QString> askVideoAttributes(const DialogContext& context);
};

std::optional<QString> askVideoAttributes(const DialogContext& context)
{
    VideoDialog dialog(context);
    if (dialog.run() != QDialog::Accepted)
        return std::nullopt;
    return dialog.attributes_;
}

template void showDialog<VideoDialog>(const DialogContext& context);

}  // namespace orr::tags

#include "VideoDialog.moc"
