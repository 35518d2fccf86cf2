#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ql {

QTranslator *installQtTranslations(QCoreApplication &app)
{
    auto *qtbase = new QTranslator(&app);
    if (!qtbase->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qtbase;
        return nullptr;
    }
    QCoreApplication::installTranslator(qtbase);
    return qtbase;
}

} // namespace ql
