// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AboutDialog.h"

#include "ui/Platform.h"
#include "ui/Centre.h"
#include "ui/DialogFrame.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orr::shell {

// Shows the program's name and version in a sunken panel with an OK button. showAbout() builds the
// dialog on the stack and runs it modally, ignoring the result because there is nothing to hand
// back.
AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ABOUT"));
    setWindowTitle(tr("About Orrinta..."));
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel3D1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* label = new QLabel(tr("Orrinta Version 5.0a"), panel);
    label->setObjectName(QStringLiteral("Label3"));
    QFont script(QStringLiteral("URW Chancery L"));
    script.setStyleHint(QFont::Cursive);
    // This list replaces the single family given to the constructor. Qt tries the names in order,
    // and the cursive style hint guides the choice if none of them is installed.
    script.setFamilies({QStringLiteral("URW Chancery L"), QStringLiteral("Z003"), QStringLiteral("TeX Gyre Chorus"),
                        QStringLiteral("DejaVu Serif")});
    script.setItalic(true);
    script.setPointSize(24);
    label->setFont(script);
    label->setAlignment(Qt::AlignCenter);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(24, 24, 24, 24);
    panelLayout->addWidget(label);
    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    // As the default button, OK is pressed by Return wherever the focus is in this dialog.
    ok->setDefault(true);
    ui::DialogFrame frame(*this);
    frame.body()->addWidget(panel);
    frame.addButton(ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ui::centreOnScreen(this);
}

void showAbout(ui::Platform& platform, QWidget* parent)
{
    AboutDialog dialog(parent);
    platform.runModal(dialog);
}

}  // namespace orr::shell
