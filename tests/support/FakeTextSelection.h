// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/TextSelection.h"

#include <QByteArray>

namespace orr::test {

// A document text held in memory, with the selection semantics of the real
// text control: positions are byte offsets and the caret is the selection
// start.
class FakeTextSelection : public ui::TextSelection {
public:
    explicit FakeTextSelection(QByteArray text = {}, qint64 selectionStart = 0, qint64 selectionLength = 0);

    QByteArray selectedBytes() const override;
    bool hasSelection() const override;
    void replaceSelection(const QByteArray& bytes) override;
    void surroundSelection(const QByteArray& before, const QByteArray& after) override;
    qint64 caretPosition() const override;
    void setCaretPosition(qint64 position) override;
    void giveFocus() override;

    const QByteArray& text() const { return text_; }
    qint64 selectionLength() const { return length_; }
    // Whether giveFocus() has been called since construction.
    bool focusGiven() const { return focusGiven_; }
    // How many times the text itself was changed.
    int changeCount() const { return changes_; }

private:
    QByteArray text_;
    qint64 start_ = 0;
    qint64 length_ = 0;
    bool focusGiven_ = false;
    int changes_ = 0;
};

}  // namespace orr::test
