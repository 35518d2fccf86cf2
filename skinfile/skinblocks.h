#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace ql {

// The three lists of the [ModernSkin] section. Selector texts are kept
// without their "@" + number + "=" prefix, which only the whole file numbers.
struct SkinBlocks {
    QStringList glyphs;
    QStringList selectors;
    QStringList buttons;
    // Per selector, the file line of a loaded skin's selector it writes
    // again; -1 for one the program makes.
    QList<int> selectorFrom;
    // A loaded glyph's name -> the name it is written under since the user
    // renamed its object.
    QHash<QString, QString> renamed;
};

// How a loaded object's states stood in its file: its line as loading left
// it, and per element the selector the host read for it as the reader
// holds it (without "@" + number + "="), empty where the file gave none,
// with that selector's file line.
struct AuthorObject {
    QString line;
    QStringList selectors;
    QList<int> fileLines;
};

// Field 0 of a definition line less its class suffix, chosen by the last two
// letters in any case: "...in" loses 5 (":Main"), "...on" 8 (":MButton"),
// "...cl" 3 (":CL"); any other head stays whole.
QString objectName(const QString &head);

// The window background has no check box: it is written as soon as its line
// names a picture or a solid colour.
bool windowBackgroundIncluded(const QString &line);

// Appends the glyph, selector and button lines of the object at catalogue
// index `index`, whose definition line is `line`. Field texts are copied as
// the splitter gives them, never converted or checked.
void appendObjectBlocks(int index, const QString &line, SkinBlocks &blocks);

// The same for an object of a loaded skin. A state the file gave keeps its
// glyph name and its selector as the author wrote them (another name only
// when the user renamed the object, or when two states that shared a glyph
// now differ), and is written while its element is as loaded even where a
// new skin would leave it out. A state the file did not give is left out
// when it has neither picture nor colour and the file gave others of the
// object; the names the program makes for the rest avoid every name in
// `fileNames`.
void appendLoadedObjectBlocks(int index, const QString &line, const AuthorObject &author,
                              const QSet<QString> &fileNames, SkinBlocks &blocks);

} // namespace ql
