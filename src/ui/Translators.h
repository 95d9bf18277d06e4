// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace orr::ui {

// The program's own translation for the first of the locale's languages that
// has one, and the toolkit's for the same language (its standard buttons and
// file dialog), installed into the running application while this lives.
// A language the program has no translation for leaves everything English,
// the toolkit's texts too. Make it after the application object.
class Translators {
public:
    explicit Translators(const QLocale& locale = QLocale::system());
    ~Translators();
    Translators(const Translators&) = delete;
    Translators& operator=(const Translators&) = delete;

    // The translation's language ("de"), or empty when the program stays English.
    QString language() const { return language_; }

private:
    QTranslator program_;
    QTranslator toolkit_;
    QString language_;
    bool toolkitInstalled_ = false;
};

}  // namespace orr::ui
