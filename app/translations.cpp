#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ql {

namespace {

QString g_current = RussianLanguage;

// Both live for the run; emptied and filled again on every switch.
QTranslator *programTranslator()
{
    static auto *translator = new QTranslator(QCoreApplication::instance());
    return translator;
}

QTranslator *qtTranslator()
{
    static auto *translator = new QTranslator(QCoreApplication::instance());
    return translator;
}

QLocale localeOf(const QString &code)
{
    return code == EnglishLanguage ? QLocale(QLocale::English, QLocale::UnitedStates)
                                   : QLocale(QLocale::Russian, QLocale::Russia);
}

} // namespace

const QStringList &languageCodes()
{
    static const QStringList codes = {RussianLanguage, EnglishLanguage};
    return codes;
}

QString languageName(const QString &code)
{
    return code == EnglishLanguage ? QStringLiteral("English") : QStringLiteral("Русский");
}

QString systemLanguage()
{
    const QString code = QLocale::languageToCode(QLocale::system().language());
    return languageCodes().contains(code) ? code : RussianLanguage;
}

QString chosenLanguage(const QString &setting)
{
    return languageCodes().contains(setting) ? setting : systemLanguage();
}

void applyLanguage(const QString &code)
{
    const QString language = code == EnglishLanguage ? EnglishLanguage : RussianLanguage;
    QTranslator *program = programTranslator();
    QTranslator *qt = qtTranslator();
    QCoreApplication::removeTranslator(program);
    QCoreApplication::removeTranslator(qt);
    // Russian is the source language: no program translator. Qt's own texts
    // are English at the source, so English needs none of Qt's.
    bool haveProgram = false;
    bool haveQt = false;
    if (language == EnglishLanguage)
        haveProgram = program->load(QStringLiteral(":/i18n/quiverleaf_en.qm"));
    else
        haveQt = qt->load(localeOf(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    QLocale::setDefault(localeOf(language));
    g_current = language;
    if (haveProgram)
        QCoreApplication::installTranslator(program);
    if (haveQt)
        QCoreApplication::installTranslator(qt);
    // Without a translator to install, Qt would send nothing; the texts of
    // the language left behind must still go.
    if (!haveProgram && !haveQt) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
}

QString currentLanguage()
{
    return g_current;
}

} // namespace ql
