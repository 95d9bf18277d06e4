// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Translators.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace orr::ui {

Translators::Translators(const QLocale& locale)
{
    // Tries orrinta_de_DE.qm, then orrinta_de.qm, for each of the user's languages in turn.
    if (!program_.load(locale, QStringLiteral("orrinta"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        return;
    QCoreApplication::installTranslator(&program_);
    language_ = program_.language();
    // The toolkit's for the language found, not for the first the user lists:
    // a program in German keeps German buttons even when French came first.
    if (toolkit_.load(QLocale(language_), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        toolkitInstalled_ = QCoreApplication::installTranslator(&toolkit_);
}

Translators::~Translators()
{
    if (toolkitInstalled_)
        QCoreApplication::removeTranslator(&toolkit_);
    if (!language_.isEmpty())
        QCoreApplication::removeTranslator(&program_);
}

}  // namespace orr::ui
