#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <utility>

namespace qltest {

// One "@N=..." line as the host sorts and matches it.
struct HostSelector {
    qint64 number = 0;
    QString glyph;      // "$Name", bound by exact name
    QString className;  // "Main", "CL", "MButton", ...
    QStringList fields; // everything after the head: "ID=X" and the conditions
};

// What the host keeps of a skin file's [ModernSkin] section.
struct HostSkin {
    QHash<QString, QString> glyphs;             // "$Name" -> value
    QList<HostSelector> selectors;              // by number, ties in file order
    QList<std::pair<QString, QString>> buttons; // "id" of "#id" -> value, file order
};

// What the host asks about one object in one state: a class and its values
// ("ID" -> "StatusBar", "Hot" -> "True", ...).
struct HostRequest {
    QString className;
    QList<std::pair<QString, QString>> values;
};

// The word for a state the host draws nothing in.
inline const QString HostNothing = QStringLiteral("nothing");

HostSkin readHostSkin(const QStringList &skinLines);

// The winning selector's glyph value, or HostNothing.
QString hostDraws(const HostSkin &skin, const HostRequest &request);

// Every object and state the mock-up shows -> what the host draws for it:
// "part Main/StatusBar", "row group-open Focused", "button mainmenu Pressed",
// "button popup On Pressed", and "button-line mainmenu" for the "#" line itself.
QMap<QString, QString> hostDrawing(const QStringList &skinLines);

} // namespace qltest
