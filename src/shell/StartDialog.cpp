// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/StartDialog.h"

#include "ui/Platform.h"
#include "ui/Centre.h"
#include "ui/DialogFrame.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orr::shell {

// Offers two buttons, each of which stores its answer in the caller's variable and closes the
// dialog. The variable is held by reference, so it must outlive the dialog. Closing the dialog any
// other way leaves it untouched, so the caller sets the default beforehand.
StartDialog::StartDialog(int& bodyForNewDocument, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("START"));
    setWindowTitle(tr("Starting your document"));
    auto* label = new QLabel(tr("Would you like to..."), this);
    label->setObjectName(QStringLiteral("Label1"));
    auto* startNew = new QPushButton(tr("Start a New HTML Document?"), this);
    startNew->setObjectName(QStringLiteral("Command1"));
    auto* open = new QPushButton(tr("Open an Existing HTML Document?"), this);
    open->setObjectName(QStringLiteral("Command2"));
    ui::DialogFrame frame(*this);
    frame.body()->addWidget(label);
    frame.body()->addStretch(1);
    frame.addButton(startNew);
    frame.addButton(open);
    connect(startNew, &QPushButton::clicked, this, [this, &bodyForNewDocument] {
        // Stored before accept(), so the answer is in place by the time the dialog reports that it
        // has finished.
        bodyForNewDocument = 1;
        accept();
    });
    connect(open, &QPushButton::clicked, this, [this, &bodyForNewDocument] {
        bodyForNewDocument = 0;
        accept();
    });
    ui::centreOnScreen(this);
}

void showStartDialog(ui::Platform& platform, int& bodyForNewDocument, QWidget* parent)
{
    // The dialog lives on the stack for the modal run; the answer outlasts it in the caller's
    // variable.
    StartDialog dialog(bodyForNewDocument, parent);
    platform.runModal(dialog);
}

}  // namespace orr::shell
