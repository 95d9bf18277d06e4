// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/MultimediaReaders.h"
#include "tags/FieldPieces.h"
#include "tags/MultimediaBuilders.h"
#include "tags/MultimediaDialogs.h"
#include "tags/TagDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orr::tags {

// Collects a file name, a width and a height and has buildEmbedTag turn them into the text to
// insert. The same three fields run the other way when an existing element is opened:
// readElement() fills them from it, and build() reads them again on confirming. Nothing is checked
// here, so whether a tag is refused is up to the builder.
class EmbedDialog : public TagDialog {
    Q_OBJECT
public:
    explicit EmbedDialog(const DialogContext& context)
        : TagDialog(context, QStringLiteral("EMBED"), tr("Insert Embedded Item"),
                    {.confirmName = QStringLiteral("Command3"), .cancelName = QStringLiteral("Command2")})
    {
        file_ = new FileField(context, QStringLiteral("Text1"), QStringLiteral("Command1"),
                              tr("All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|BMP Files (*.bmp)|*.bmp|"
                                 "JPEG Files (*.jpg)|*.jpg"),
                              this, tr("&Browse..."));
        confirmOnEnter(file_->edit());
        // The caption stays on one line and sets the dialog's width.
        addFieldBelowCaption(QStringLiteral("Label3"), tr("Enter filename of item to embed in the box below:"),
                             file_, file_->edit())
            ->setWordWrap(false);
        width_ = addTextField(QStringLiteral("Text2"), tr("Width:"), {.captionName = QStringLiteral("Label1")});
        height_ = addTextField(QStringLiteral("Text3"), tr("Height:"), {.captionName = QStringLiteral("Label2")});
        setMinimumWidth(400);
    }

protected:
    // The braces fill the builder's argument by position: file name, width, height.
    BuildResult build() override { return buildEmbedTag({file_->text(), width_->text(), height_->text()}); }
    bool readElement(const QString& element) override
    {
        const std::optional<EmbedFields> fields = readEmbed(element);
        // Returns before any field is set, so an element that cannot be read leaves the fields as
        // they were.
        if (!fields)
            return false;
        file_->edit()->setText(fields->fileName);
        width_->setText(fields->width);
        height_->setText(fields->height);
        return true;
    }

private:
    // These three are created in the constructor, and build() and readElement() use them without a
    // null check.
    FileField* file_;
    QLineEdit* width_;
    QLineEdit* height_;
};

// The class is defined in this source file alone, so showDialog has to be instantiated here for
// callers elsewhere to link to it.
template void showDialog<EmbedDialog>(const DialogContext& context);

}  // namespace orr::tags

#include "EmbedDialog.moc"
