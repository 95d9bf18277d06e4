// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/ShowDialog.h"

namespace orr::tags {

class BgSoundDialog;
extern template void showDialog<BgSoundDialog>(const DialogContext& context);
class EmbedDialog;
extern template void showDialog<EmbedDialog>(const DialogContext& context);
class AppletDialog;
extern template void showDialog<AppletDialog>(const DialogContext& context);
// Stays open for one parameter line after another until "&Done".
class ParamDialog;
extern template void showDialog<ParamDialog>(const DialogContext& context);
class MarqueeDialog;
extern template void showDialog<MarqueeDialog>(const DialogContext& context);

}  // namespace orr::tags
