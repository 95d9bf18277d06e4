// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/TagDialog.h"
#include "makers/ListText.h"

class QButtonGroup;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace orr::toolbox {

// The numbered, bulleted, directory and menu lists: one item box, written
// item by item; the last item writes the end tag and closes.
class ItemListDialog : public tags::TagDialog {
    Q_OBJECT
public:
    ItemListDialog(const tags::DialogContext& context, ListKind kind);

protected:
    tags::BuildResult build() override;
    // A list on the page is edited as a whole: its start tag's type and
    // start from the boxes, its items as the page has them.
    bool readElement(const QString& element) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void addTypeOptions(const QStringList& captions);
    QString startTag();
    void insertFirst();
    void insertNext();
    void clearTypes();

    ListKind kind_;
    QPlainTextEdit* item_;
    QButtonGroup* types_ = nullptr;
    QLineEdit* start_ = nullptr;
    QStringList editedItems_;  // the items of the list being edited
};

// The lines of a multi-line box with CR LF between them.
QString itemText(const QPlainTextEdit* box);

void showNumberedList(const tags::DialogContext& context);
void showBulletedList(const tags::DialogContext& context);
void showDirectoryList(const tags::DialogContext& context);
void showInteractiveMenu(const tags::DialogContext& context);

}  // namespace orr::toolbox
