// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/BuildResult.h"

#include <QString>
#include <array>
#include <optional>

namespace orr::shell {

// The page wizard's inserts, in the order the page needs them.
enum class WizardPart { Html, Head, Body, Text, Link, Image };
inline constexpr int kWizardPartCount = 6;

// What the user typed into the wizard's fields.
struct WizardFields {
    QString TitleText;
    QString TextBox;
    QString Link;
    QString LinkSite;
    QString ImageText;
};

// Which inserts have gone in (their buttons are disabled), by WizardPart.
using WizardDone = std::array<bool, kWizardPartCount>;

// One insert as an edit of the document: the whole text replaced, or the
// caret moved forward, the text inserted there, and the caret moved back.
// Caret moves count characters; the wizard only moves across line ends and
// its own ASCII tags, so they count bytes as well.
struct WizardEdit {
    bool replacesWholeText = false;
    int caretForward = 0;
    QString text;
    int caretBack = 0;
};

WizardEdit wizardEdit(WizardPart part, const WizardFields& fields);

// The order message (and the field that gets the focus) when `part` may not
// go in yet; nothing when it may.
std::optional<tags::BuildFailure> wizardOrderCheck(WizardPart part, const WizardDone& done);

// A document text with its caret, for applying edits without a text box.
struct WizardText {
    QString text;
    qsizetype caret = 0;
};
void applyWizardEdit(WizardText& page, const WizardEdit& edit);

// The page the wizard writes into an empty document when the first `parts`
// inserts are used in order, each once.
QString wizardPage(const WizardFields& fields, int parts = kWizardPartCount);

}  // namespace orr::shell
