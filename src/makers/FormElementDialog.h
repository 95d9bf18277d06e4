// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/TagDialog.h"
#include "makers/FormElementReader.h"
#include "makers/FormElementText.h"

#include <array>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace orr::toolbox {

// The form maker: writes a fill-in form piece by piece and stays open until
// "Done with Form" writes the end tag.
class FormElementDialog : public tags::TagDialog {
    Q_OBJECT
public:
    explicit FormElementDialog(const tags::DialogContext& context);

    void chooseType(int index);

protected:
    tags::BuildResult build() override;
    // A form element on the page (an INPUT of any type, a TEXTAREA, a
    // SELECT) is edited on its own, without the form text around it.
    bool readElement(const QString& element) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QWidget* makeAttributeRows();
    QGroupBox* makePreview();
    void insertMethodAction();
    void insertInputLine();
    void insertOption();
    void endSelect();
    void clearAttributeFields();
    InputLineFields attributeFields() const;
    std::vector<OptionFields> editedOptions_;  // a select list's, as the page has them

    QRadioButton* get_;
    QRadioButton* post_;
    QButtonGroup* methods_;
    QLineEdit* action_;
    QComboBox* type_;
    QPlainTextEdit* formText_;
    QLineEdit* name_;
    QLineEdit* value_;
    QCheckBox* multiple_;
    QLineEdit* size_;
    QLineEdit* maxLength_;
    QCheckBox* checked_;
    QLineEdit* src_;
    QLineEdit* rows_;
    QLineEdit* columns_;
    // Per attribute row: its label, its fields, its two markers.
    std::array<QLabel*, kAttributeRowCount> labels_{};
    std::array<QList<QWidget*>, kAttributeRowCount> fields_;
    std::array<QLabel*, kAttributeRowCount> required_{};
    std::array<QLabel*, kAttributeRowCount> optional_{};
    QPushButton* insertOption_;
    QPushButton* doneSelect_;
    QLabel* previewLabel_;
    QLabel* buttonLabel_;
    QList<QWidget*> previewItems_;
    std::array<QList<QWidget*>, 9> previews_;
};

}  // namespace orr::toolbox
