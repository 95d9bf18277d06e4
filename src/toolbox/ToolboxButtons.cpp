// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolbox/ToolboxButtons.h"

#include "ui/Profile.h"
#include "ui/SettingKeys.h"

#include <QList>

namespace orr::toolbox {

// Turns settings entries into the captions and texts of the custom buttons, and makes the keys and
// values that go with them. There are two separate readers: one walks the raw lines in order and
// writes into the caller's `buttons`, the other asks the profile for one key after another and
// starts from empty strings. Both split at the first comma, so a text may contain commas but a
// caption may not. customButtonEntry joins the two parts with that same comma.
void loadToolboxButtons(const QByteArray& fileContents, CustomButtons& buttons)
{
    int entry = kFirstCustomButton;
    const QList<QByteArray> lines = fileContents.split('\n');
    for (QByteArray line : lines) {
        if (entry >= kFirstCustomButton + kCustomButtonCount)
            break;
        if (line.endsWith('\r'))
            line.chop(1);
        const QString text = QString::fromUtf8(line);
        const QString key = ui::settingKeys::numbered(ui::settingKeys::ToolboxButton, entry);
        if (text.size() < key.size() || text.left(key.size()).compare(key, Qt::CaseInsensitive) != 0)
            continue;
        const QString rest = text.mid(key.size());
        const qsizetype equals = rest.indexOf(QLatin1Char('='));
        const qsizetype comma = rest.indexOf(QLatin1Char(','));
        // With no "=", the caption is everything before the comma.
        if (comma < 0 || (equals >= 0 && comma < equals))
            break;
        const std::size_t slot = std::size_t(entry - kFirstCustomButton);
        buttons.texts[slot] = rest.mid(comma + 1);
        // For "Button4=Bold,<b>" `rest` is "=Bold,<b>", so `equals` is 0 and `comma` is 5: the
        // caption is the 4 characters from position 1, "Bold". Without "=", `equals` is -1 and the
        // caption starts at 0.
        buttons.captions[slot] = rest.mid(equals + 1, comma - equals - 1);
        ++entry;
    }
}

CustomButtons storedToolboxButtons(const ui::ProfileFile& profile)
{
    CustomButtons stored;
    for (int k = 0; k < kCustomButtonCount; ++k) {
        // As written: a caption with leading blanks keeps them.
        const QString value = profile.readWrittenValue(ui::settingKeys::ToolboxButton.sectionName(),
                                                       customButtonKey(k), QString());
        const qsizetype comma = value.indexOf(QLatin1Char(','));
        stored.captions[std::size_t(k)] = comma < 0 ? value : value.left(comma);
        stored.texts[std::size_t(k)] = comma < 0 ? QString() : value.mid(comma + 1);
    }
    return stored;
}

QString customButtonEntry(const QString& caption, const QString& text)
{
    return caption + QLatin1Char(',') + text;
}

// `index` counts from zero, as in CustomButtons: 0 gives the key numbered 4.
QString customButtonKey(int index)
{
    return ui::settingKeys::numbered(ui::settingKeys::ToolboxButton, kFirstCustomButton + index);
}

}  // namespace orr::toolbox
