// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orr::document {
class DocumentTable;
}
namespace orr::ui {
class Platform;
struct Settings;
}  // namespace orr::ui

namespace orr::shell {

class MainWindow;

// What opening a file into a document window uses: the platform for its
// messages, the settings values (colouring), the document table for a free
// entry, and the main window that holds the windows.
struct DocumentTools {
    ui::Platform& platform;
    const ui::Settings& settings;
    document::DocumentTable& documents;
    MainWindow& main;
};

}  // namespace orr::shell
