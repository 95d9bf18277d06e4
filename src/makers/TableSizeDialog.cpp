// SPDX-License-Identifier: GPL-3.0-or-later
#include "makers/TableSizeDialog.h"

#include "makers/TableDialog.h"
#include "makers/TableText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orr::toolbox {

// Asks for a row and a column count and opens the table grid once they are confirmed. build()
// makes no markup: it stores both counts in the context's state, and showTableSize then opens
// TableDialog with that same context. Unusable input does not hold the user up, since
// tableSizeCount puts the default count in its place.
TableSizeDialog::TableSizeDialog(const tags::DialogContext& context)
    : TagDialog(context, QStringLiteral("TABLESIZ"), tr("Table Size"))
{
    body()->insertWidget(0, new QLabel(tr("Enter the number of Rows and Columns in your Table:"), this));
    rows_ = addTextField(QStringLiteral("Text9"), tr("# of Rows:"), {.enterConfirms = false});
    columns_ = addTextField(QStringLiteral("Text10"), tr("# of Columns:"), {.enterConfirms = false});
    for (QLineEdit* box : {rows_, columns_}) {
        box->setMaxLength(kTableSizeLength);
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(u'0') * 6 + 12);
    }
    rows_->setFocus(Qt::OtherFocusReason);
}

tags::BuildResult TableSizeDialog::build()
{
    context().state.TableRows = tableSizeCount(rows_->text());
    context().state.TableCols = tableSizeCount(columns_->text());
    return tags::BuildResult::success(QString());
}

void showTableSize(const tags::DialogContext& context)
{
    bool confirmed = false;
    {
        // The inner scope destroys the size dialog before the grid opens; only the confirmed flag
        // outlives it.
        TableSizeDialog size(context);
        confirmed = size.run() == QDialog::Accepted;
    }
    if (confirmed)
        tags::showDialog<TableDialog>(context);
}

}  // namespace orr::toolbox
