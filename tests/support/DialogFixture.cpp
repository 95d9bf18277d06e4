// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogFixture.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

namespace orr::test {

DialogFixture::DialogFixture()
{
    text.setEncoding(ui::TextEncoding::Utf8);
}

void DialogFixture::setText(const QByteArray& bytes, qint64 start, qint64 end)
{
    text.setAllBytes(bytes);
    text.selectRange(start, end < 0 ? start : end);
}

namespace {

QLineEdit* lineEditOf(QDialog& dialog, const QString& fieldName)
{
    QWidget* widget = dialog.findChild<QWidget*>(fieldName);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit;
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->lineEdit();
    return nullptr;
}

}  // namespace

void fill(QDialog& dialog, const QString& fieldName, const QString& text)
{
    QLineEdit* edit = lineEditOf(dialog, fieldName);
    QVERIFY2(edit, qPrintable(QStringLiteral("no text field named ") + fieldName));
    edit->setText(text);
}

QString focusedField(QDialog& dialog)
{
    QWidget* focus = dialog.focusWidget();
    if (!focus)
        return QString();
    if (qobject_cast<QComboBox*>(focus->parentWidget()))
        focus = focus->parentWidget();
    return focus->objectName();
}

void pressEnter(QDialog& dialog, const QString& fieldName)
{
    QLineEdit* edit = lineEditOf(dialog, fieldName);
    QVERIFY2(edit, qPrintable(QStringLiteral("no text field named ") + fieldName));
    edit->setFocus();
    // A key goes to the widget holding the focus, as the window system hands
    // it over: for an editable combo box that is the combo box, which passes
    // the key on to its line edit past any event filter of the line edit.
    QWidget* target = edit;
    while (target->focusProxy())
        target = target->focusProxy();
    QTest::keyClick(target, Qt::Key_Return);
}

}  // namespace orr::test
