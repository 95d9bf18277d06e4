// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "makers/ListText.h"
#include "tags/TagDialog.h"

#include <vector>

class QLabel;
class QPlainTextEdit;

namespace orr::toolbox {

// The descriptive list: a topic and its text per entry.
class DescriptiveListDialog : public tags::TagDialog {
    Q_OBJECT
public:
    explicit DescriptiveListDialog(const tags::DialogContext& context);

protected:
    tags::BuildResult build() override;
    // The entry at the caret into the boxes; the others are kept to write
    // the list back whole.
    bool readElement(const QString& element) override;

private:
    void insertEntry(bool first);

    QPlainTextEdit* topic_;
    QPlainTextEdit* text_;
    QLabel* helpText_;
    std::vector<DescriptiveEntry> editedEntries_;
    std::size_t editedEntry_ = 0;
};

}  // namespace orr::toolbox
