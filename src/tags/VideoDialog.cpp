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

namespace {

class VideoDialog : public TagDialog {
public:
    explicit VideoDialog(const DialogContext& context)
        : TagDialog(context, QStringLiteral("VIDEO"), QStringLiteral("Video"))
    {
        confirmButton()->setObjectName(QStringLiteral("Command2"));
        cancelButton()->setObjectName(QStringLiteral("Command1"));
        context.state.VideoControls.clear();
        context.state.VideoStart.clear();
        context.state.VideoLoop.clear();

        file_ = new FileField(context, QStringLiteral("Text1"), QStringLiteral("Command3"),
                              QStringLiteral("All Files (*.*)|*.*|AVI Files (*.avi)|*.avi"), this,
                              QStringLiteral("&Browse..."));
        file_->setMinimumWidth(340);
        rows()->addRow(makeCaption(QStringLiteral("Label1"), QStringLiteral("Enter filename of Video Clip:"), this,
                                   file_->edit()));
        rows()->addRow(file_);
        directory_ = ui::makeLineEdit(this);
        directory_->setObjectName(QStringLiteral("Text2"));
        rows()->addRow(makeCaption(QStringLiteral("Label2"), QStringLiteral("Directory where clip will reside:"),
                                   this, directory_));
        rows()->addRow(directory_);
        rows()->addRow(makeCaption(QStringLiteral("Label5"),
                                   QStringLiteral("In the Inline Image dialog box, be sure to include the filename "
                                                  "for a graphic that will replace the video in browsers that "
                                                  "don't support video."),
                                   this));
        loop_ = addComboField(QStringLiteral("Combo2"), QStringLiteral("Loop:"), videoLoopEntries());
        start_ = addComboField(QStringLiteral("Combo1"), QStringLiteral("Start:"), videoStartEntries());
        controls_ = addCheckBox(QStringLiteral("Check3D1"), QStringLiteral("&VCR Controls  "));
        // Enter on the check box confirms as well.
        controls_->installEventFilter(this);

        confirmOnEnter(file_->edit());
        confirmOnEnter(directory_);
        connect(controls_, &QCheckBox::clicked, this, [this](bool checked) {
            this->context().state.VideoControls = videoControlsAttribute(checked);
        });
        connect(start_, &QComboBox::activated, this, [this](int index) {
            this->context().state.VideoStart = videoStartAttribute(start_->itemText(index));
        });
        connect(loop_, &QComboBox::activated, this, [this](int index) {
            this->context().state.VideoLoop = videoLoopAttribute(loop_->itemText(index));
        });
    }

protected:
    BuildResult build() override { return buildVideoAttributes({file_->text(), directory_->text()}, context().state); }
    // The clip goes to the image dialog underneath, not into the document.
    void write(const QString& text) override { context().state.VideoAttributes = text; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == controls_ && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                confirm();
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
};

}  // namespace

void showVideoDialog(const DialogContext& context)
{
    VideoDialog dialog(context);
    dialog.run();
}

}  // namespace orr::tags
