#pragma once

class QCoreApplication;
class QTranslator;

namespace ql {

// Loads Qt's own Russian translations, so that the standard file, colour and
// message dialogs speak the program's language. Null when they are not
// installed; the dialogs then stay in English.
QTranslator *installQtTranslations(QCoreApplication &app);

} // namespace ql
