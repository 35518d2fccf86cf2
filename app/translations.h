#pragma once

#include <QString>
#include <QStringList>

namespace ql {

// The languages the program speaks: "ru" (the source texts) and "en".
inline const QString RussianLanguage = QStringLiteral("ru");
inline const QString EnglishLanguage = QStringLiteral("en");
const QStringList &languageCodes();

// Each language's name in itself, for the settings dialog: "Русский",
// "English". Never translated.
QString languageName(const QString &code);

// The language of the system's locale when the program has it, else Russian.
QString systemLanguage();

// The language a settings value stands for: a known code, or the system's
// language for an empty or unknown value.
QString chosenLanguage(const QString &setting);

// Swaps the program's and Qt's own translations to `code` (an unknown code
// means Russian) and the default locale with them, so Qt sends every widget
// a LanguageChange at once. Safe to call again with the same code.
void applyLanguage(const QString &code);

// The language applyLanguage last set ("ru" before any call).
QString currentLanguage();

} // namespace ql
