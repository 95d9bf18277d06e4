// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orr::tags {

struct DialogContext;

void showBgSoundDialog(const DialogContext& context);
void showEmbedDialog(const DialogContext& context);
void showAppletDialog(const DialogContext& context);
// Stays open for one parameter line after another until "&Done".
void showParamDialog(const DialogContext& context);
void showMarqueeDialog(const DialogContext& context);

}  // namespace orr::tags
