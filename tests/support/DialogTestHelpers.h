// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QtTest>

namespace orr::test {

// The named widget of a dialog; a missing one ends the test run loudly.
template <class T = QWidget>
T* child(QDialog& dialog, const char* name)
{
    T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no widget %s in %s", name, qPrintable(dialog.objectName()));
    return widget;
}

inline void click(QDialog& dialog, const char* name)
{
    child<QAbstractButton>(dialog, name)->click();
}

// Chooses a list entry the way the user does, with the signal a choice gives.
inline void choose(QDialog& dialog, const char* comboName, const QString& entry)
{
    auto* combo = child<QComboBox>(dialog, comboName);
    const int index = combo->findText(entry);
    QVERIFY2(index >= 0, qPrintable(entry));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Types into an editable combo box key by key, as the user does.
inline void typeInto(QDialog& dialog, const char* comboName, const QString& text)
{
    auto* combo = child<QComboBox>(dialog, comboName);
    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), text);
}

}  // namespace orr::test
