#pragma once

#include <QString>
#include <QStringList>

namespace ql {

// The three lists of the [ModernSkin] section. Selector texts are kept
// without their "@" + number + "=" prefix, which only the whole file numbers.
struct SkinBlocks {
    QStringList glyphs;
    QStringList selectors;
    QStringList buttons;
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

} // namespace ql
