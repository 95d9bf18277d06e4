// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/TagDialog.h"

class QPlainTextEdit;

namespace orr::toolbox {

// The descriptive list: a topic and its text per entry.
class DescriptiveListDialog : public tags::TagDialog {
    Q_OBJECT
public:
    explicit DescriptiveListDialog(const tags::DialogContext& context);

protected:
    tags::BuildResult build() override;

private:
    void insertEntry(bool first);

    QPlainTextEdit* topic_;
    QPlainTextEdit* text_;
};

}  // namespace orr::toolbox
