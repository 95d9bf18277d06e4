// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace orr::document {
class DocumentTable;
class DocumentWindow;
}  // namespace orr::document
namespace orr::ui {
class Platform;
}

namespace orr::shell {

class Recovery;

// Notices when another program changes, replaces or deletes the file of an
// open document: twice a second, and whenever the program gets the focus
// back. It then asks what to do, one document at a time.
class OutsideChanges : public QObject {
public:
    OutsideChanges(ui::Platform& platform, document::DocumentTable& documents, Recovery& recovery);

    // Looks at the file of every open named document now.
    void checkAll();

private:
    void check(document::DocumentWindow& window);

    ui::Platform& platform_;
    document::DocumentTable& documents_;
    Recovery& recovery_;
    QTimer timer_;
    bool asking_ = false;
};

// The file as the window now has it (after reading or saving it).
void rememberDiskStamp(document::DocumentWindow& window, const QString& path);

// Before Save writes the window's own file: when another program changed it
// since it was read or saved, asks whether to overwrite it. True when the
// save may go on.
bool mayOverwrite(ui::Platform& platform, document::DocumentWindow& window, const QString& path);

// Reads the window's file again into it, unmodified; false (after the
// message) when it cannot be read whole, and then the text stays.
bool ReloadDocument(ui::Platform& platform, document::DocumentWindow& window);

}  // namespace orr::shell
