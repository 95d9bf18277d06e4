// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QMenu>

namespace orr::test {

// Sets up a program for a test and drives its menus and buttons by object name. The constructor
// builds the App on the platform and the temporary directory, which must therefore outlive it;
// writeIni() belongs between construction and start().
TestProgram::TestProgram() : app_(std::make_unique<shell::App>(platform, dir.path())) {}

TestProgram::~TestProgram()
{
    // Members are destroyed after this body, so the current directory is restored before dir
    // removes its folder.
    app_.reset();
    QDir::setCurrent(startDir);
}

void TestProgram::writeIni(const QByteArray& contents)
{
    writeFile(app_->iniPath(), contents);
}

QByteArray TestProgram::readIni() const
{
    return readFile(app_->iniPath());
}

void TestProgram::start(const QStringList& files)
{
    shell::startUp(*app_, files);
}

void trigger(QWidget& window, const QString& actionName)
{
    QAction* action = window.findChild<QAction*>(actionName);
    // A failed QVERIFY2 leaves only this helper; the calling test carries on.
    QVERIFY2(action, qPrintable(QStringLiteral("no menu item ") + actionName));
    QVERIFY2(action->isEnabled(), qPrintable(actionName + QStringLiteral(" is disabled")));
    action->trigger();
}

void triggerMain(shell::MainWindow& window, const QString& actionName)
{
    QAction* action = nullptr;
    // If two menus hold the same name, the first menu wins.
    for (QMenu* menu : window.mainMenus()) {
        if (!action)
            action = menu->findChild<QAction*>(actionName);
    }
    QVERIFY2(action, qPrintable(QStringLiteral("no main menu item ") + actionName));
    QVERIFY2(action->isEnabled(), qPrintable(actionName + QStringLiteral(" is disabled")));
    action->trigger();
}

void click(QWidget& dialog, const QString& buttonName)
{
    auto* button = dialog.findChild<QAbstractButton*>(buttonName);
    QVERIFY2(button, qPrintable(QStringLiteral("no button ") + buttonName));
    button->click();
}

}  // namespace orr::test
