// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/WizardPage.h"
#include "tags/DialogContext.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace orr::shell {

// The page wizard: eight screens, each explaining one part of a simple page,
// most with a button that inserts that part into the document once.
class WebWizard : public QDialog {
    Q_OBJECT
public:
    explicit WebWizard(const tags::DialogContext& context);

    int run();
    int WizardStep() const { return step_; }

private:
    QWidget* addScreen(const QString& labelName, const QString& explanation);
    QPushButton* addInsertButton(QWidget* screen, const QString& name, const QString& caption, WizardPart part);
    void showStep(int step);
    void next();
    void previous();
    void insertPart(WizardPart part);
    void browse();
    WizardFields fields() const;
    WizardDone done() const;

    tags::DialogContext context_;
    int step_ = 1;
    QStackedWidget* screens_;
    QPushButton* previous_;
    QPushButton* next_;
    QLineEdit* titleText_;
    QLineEdit* textBox_;
    QLineEdit* link_;
    QComboBox* linkSite_;
    QLineEdit* imageText_;
    QPushButton* insertButtons_[kWizardPartCount] = {};
};

// Shows the wizard modally over the document it writes into.
void showWebWizard(const tags::DialogContext& context);

}  // namespace orr::shell
