#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <utility>

namespace qltest {

// One condition of a selector: "Key=value" or "Key^value", blanks trimmed.
struct HostCondition {
    QString key;
    QString value;
    bool equal = true;        // "=", else "^"
    bool asksNothing = false; // a field with neither "=" nor "^"
    // Case does not count: key and value case-folded, once.
    QString foldedKey;
    QString foldedValue;
};

// One "@N=..." line as the host sorts and matches it.
struct HostSelector {
    qint64 number = 0;
    QString glyph;                   // "$Name", bound by exact name
    QString className;               // "Main", "CL", "MButton", ...
    QStringList fields;              // everything after the head: "ID=X" and the conditions
    QList<HostCondition> conditions; // the fields, read once
    QString foldedClass;
};

// What the host keeps of a skin file's [ModernSkin] section.
struct HostSkin {
    QHash<QString, QString> glyphs;             // "$Name" -> value
    QList<HostSelector> selectors;              // by number, ties in file order
    QList<std::pair<QString, QString>> buttons; // "id" of "#id" -> value, file order
    QList<std::pair<QString, QString>> texts;   // "tName" -> value, file order
    QList<std::pair<QString, QString>> fonts;   // "fName" -> value, file order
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

// Every request the host's list and frame code send -> what the host draws
// for it: "part Main/StatusBar", "row group-open Focused", "button mainmenu
// Pressed", "button popup On Pressed", "button-line mainmenu" for the "#"
// line itself, "list-row Group Open=True GroupPos=First Selected=True
// Hot=True Odd=False Indent=0 Index=0" and its "overlay ...", "bar-button
// ViewMode.Select Hovered=True Pressed=False", "text tName", "font fName".
// Buttons, texts and fonts that only the skins in `alsoAskedBy` name are
// asked too, so that two skins' drawings cover the same requests.
QMap<QString, QString> hostDrawing(const QStringList &skinLines, const QList<QStringList> &alsoAskedBy = {});

} // namespace qltest
