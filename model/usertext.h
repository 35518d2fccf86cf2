#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringView>

namespace ql {

// The context of the names the model's tables hold for the user to see.
inline constexpr char UserTextContext[] = "ql::ModelTexts";

// A name from a model table that a window shows: the Russian source text,
// marked with QT_TRANSLATE_NOOP(UserTextContext, ...) where it is written,
// translated by the window that shows it, never at start-up.
struct UserText {
    const char *source = ""; // UTF-8

    QString toString() const { return QString::fromUtf8(source); }
    QString translated() const { return QCoreApplication::translate(UserTextContext, source); }
    bool isEmpty() const { return *source == '\0'; }

    friend bool operator==(const UserText &a, QStringView b) { return a.toString() == b; }
};

} // namespace ql
