// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolbox/ToolboxButtons.h"

#include <QFrame>
#include <QHash>
#include <QPointer>
#include <QString>

class QLabel;
class QPushButton;

namespace orr::ui {
class TextControl;
}

namespace orr::toolbox {

// The palette of tags that lives inside the active document window: nine
// category buttons above a rule line, and below it one panel of buttons at
// a time. Its owner moves it into the window that becomes active.
class ToolboxWindow : public QFrame {
    Q_OBJECT
public:
    explicit ToolboxWindow(QWidget* parent = nullptr);

    // Where the quick and custom buttons write; null while no document is open.
    void setTarget(ui::TextControl* text) { target_ = text; }
    void setCustomButtons(const CustomButtons& buttons);
    const CustomButtons& customButtons() const { return custom_; }

    // Shows the panel named by its button array (e.g. "Command14").
    void selectCategory(const QString& panelName);
    QString currentPanel() const { return currentPanel_; }
    // Moves into `parent` at `position` (its coordinates), kept inside it,
    // also when the parent is resized later.
    void placeIn(QWidget* parent, QPoint position);
    // Moves it within its window, as dragging its title strip does.
    void moveTo(QPoint position);
    // Where it was put or dragged last; it stands there when the window is
    // large enough.
    QPoint place() const { return wanted_; }

signals:
    // The description of the button under the pointer, for the status text.
    void described(const QString& text);
    // A reference button asks for the document window's like-named menu item.
    void commandRequested(const QString& actionName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPushButton* addPanelButton(const QString& objectName, const QString& caption, const QString& description);
    void insertCustom(int index);
    void keepInsideParent();

    QPointer<ui::TextControl> target_;
    CustomButtons custom_;
    QString currentPanel_;
    QHash<QObject*, QString> descriptions_;
    QHash<QString, QList<QPushButton*>> panels_;
    QList<QPushButton*> customButtons_;
    QLabel* title_;
    QPoint dragOffset_;
    // Where the palette was put or dragged; shown as near to it as fits.
    QPoint wanted_;
    bool dragging_ = false;
};

}  // namespace orr::toolbox
