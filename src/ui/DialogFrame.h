// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QDialog;
class QFormLayout;
class QVBoxLayout;
class QWidget;

namespace orr::ui {

// The layout the program's dialogs share: labelled rows and any further
// widgets at the left, a column of buttons at the right, and the help picture
// button at the column's foot in the dialogs that have one. It only places
// widgets; their order for Tab stays the order the dialog made them in.
class DialogFrame {
public:
    // Installs the layout on `dialog`.
    explicit DialogFrame(QDialog& dialog);

    // Label and field pairs, at the top of the left side.
    QFormLayout* rows() const { return rows_; }
    // The left side: the rows, then whatever the dialog adds below them.
    QVBoxLayout* body() const { return body_; }
    // The buttons, top down.
    QVBoxLayout* buttonColumn() const { return buttons_; }
    void addButton(QWidget* button);
    void setHelpButton(QWidget* button);

private:
    QFormLayout* rows_;
    QVBoxLayout* body_;
    QVBoxLayout* buttons_;
    QVBoxLayout* column_;
};

}  // namespace orr::ui
