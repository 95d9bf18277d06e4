// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

namespace orr::ui {

// A single-line field that keeps a typed or pasted value whole: the
// toolkit's fields cut it at 32,767 characters without a word (a data: URL
// of an image is longer).
QLineEdit* makeLineEdit(QWidget* parent, const QString& text = QString());
void keepWholeValues(QLineEdit* edit);
// The same for the field of an editable combo box (none when not editable).
void keepWholeValues(QComboBox* combo);

}  // namespace orr::ui
