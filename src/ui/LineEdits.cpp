// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LineEdits.h"

#include <QComboBox>
#include <QLineEdit>

#include <limits>

namespace orr::ui {

void keepWholeValues(QLineEdit* edit)
{
    if (edit)
        edit->setMaxLength(std::numeric_limits<int>::max());
}

void keepWholeValues(QComboBox* combo)
{
    if (combo)
        keepWholeValues(combo->lineEdit());
}

QLineEdit* makeLineEdit(QWidget* parent, const QString& text)
{
    auto* edit = new QLineEdit(parent);
    // Before the text: a longer one would be cut on the way in.
    keepWholeValues(edit);
    edit->setText(text);
    return edit;
}

}  // namespace orr::ui
