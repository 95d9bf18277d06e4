// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SettingsStore.h"

#include "ui/Platform.h"

#include <QCoreApplication>
#include <QDir>

namespace orr::shell {

// Names the settings file and hands out writers for it that report a failed write to the user. The
// handlers share one flag in the store, so a second failure stays silent whichever writer meets
// it. They hold a pointer to the store, which must outlive them.
SettingsStore::SettingsStore(ui::Platform& platform, QString programDir)
    : platform_(platform), programDir_(std::move(programDir))
{
}

QString SettingsStore::path() const
{
    return programDir_ + QStringLiteral("/orrint.ini");
}

ui::ProfileFile SettingsStore::file()
{
    return ui::ProfileFile(path(), writeFailure());
}

ui::ProfileFile::WriteFailure SettingsStore::writeFailure()
{
    return [this](const QString& path, const QString& reason) {
        if (writeFailureShown_)
            return;
        // Set before the message is shown, so a failure arriving while the box is open does not
        // raise another.
        writeFailureShown_ = true;
        platform_.message(QCoreApplication::translate("SettingsStore",
                                                      "Settings could not be saved in %1: %2.\n\n"
                                                      "Changes to the settings are lost when Orrinta ends.")
                              .arg(path, reason),
                          QStringLiteral("Orrinta"), ui::Buttons::Ok, ui::Icon::Exclamation);
    };
}

void SettingsStore::ensureFolder() const
{
    QDir().mkpath(programDir_);
}

}  // namespace orr::shell
