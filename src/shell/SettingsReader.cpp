// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SettingsReader.h"

#include "shell/SettingsStore.h"

#include <utility>

namespace orr::shell {

// Gives the settings as the file holds them, with preferences that could not be written laid on
// top. That overlay lives in memory only, and keeping or forgetting it leaves the settings as they
// are until the next read().
SettingsReader::SettingsReader(ui::Settings& settings, const SettingsStore& store, QString programDir,
                               ui::Platform& platform)
    : settings_(settings), store_(store), programDir_(std::move(programDir)), platform_(platform)
{
}

void SettingsReader::read()
{
    ui::ReadSettings(settings_, store_.path(), programDir_, platform_);
    // Applied after the file, so that the kept fields win over the values just read.
    if (unsaved_)
        ui::ApplyPreferenceFields(settings_, *unsaved_);
}

void SettingsReader::keepUnsaved(const ui::PreferenceFields& fields)
{
    if (!unsaved_) {
        unsaved_ = fields;
        return;
    }
    ui::PreferenceFields& kept = *unsaved_;
    for (auto [into, from] :
         {std::pair{&kept.workingDirectory, &fields.workingDirectory},
          std::pair{&kept.imageDirectory, &fields.imageDirectory}, std::pair{&kept.fontName, &fields.fontName},
          std::pair{&kept.fontSize, &fields.fontSize}, std::pair{&kept.browser, &fields.browser},
          std::pair{&kept.imageMapper, &fields.imageMapper}, std::pair{&kept.ftpClient, &fields.ftpClient}}) {
        // An empty field leaves the earlier one in place: with "Arial" kept and a new empty
        // fontName, "Arial" stays.
        if (!from->isEmpty())
            *into = *from;
    }
    // A bool has no empty state, so the latest choice replaces the kept one.
    kept.startDialog = fields.startDialog;
}

void SettingsReader::forgetUnsaved()
{
    unsaved_.reset();
}

}  // namespace orr::shell
