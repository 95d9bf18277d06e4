// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FakePlatform.h"
#include "Files.h"
#include "document/DocumentWindow.h"
#include "shell/App.h"
#include "shell/MainWindow.h"
#include "shell/Startup.h"
#include "ui/TextControl.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace orr::test {

// A fresh program over a scripted platform, with its own program directory.
struct TestProgram {
    TestProgram();
    ~TestProgram();

    // Writes the settings file before start().
    void writeIni(const QByteArray& contents);
    QByteArray readIni() const;
    void start(const QStringList& files = {});

    shell::App& app() { return *app_; }
    shell::MainWindow& main() { return app_->mainWindow(); }
    document::DocumentWindow* active() { return app_->ActiveDocument(); }
    ui::TextControl* text() { return active() ? active()->text() : nullptr; }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    FakePlatform platform;
    // The program changes to its working directory; the test gets its own back.
    QString startDir = QDir::currentPath();

private:
    std::unique_ptr<shell::App> app_;
};

// Triggers the named menu item of a document window (or of the main menu).
void trigger(QWidget& window, const QString& actionName);
// Triggers the named item of the main window's own menu (shown while no document is open).
void triggerMain(shell::MainWindow& window, const QString& actionName);
void click(QWidget& dialog, const QString& buttonName);

}  // namespace orr::test
