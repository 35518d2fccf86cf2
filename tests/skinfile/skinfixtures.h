#pragma once

#include "model/objecttable.h"
#include "skinfile/skinwriter.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace qltest {

inline QString skinFixture(const QString &name)
{
    return QStringLiteral(QL_SKINFILE_FIXTURES "/") + name;
}

inline QDateTime exampleClock()
{
    return QDateTime(QDate(2009, 3, 5), QTime(7, 4, 9));
}

// A new skin on the default table with no object ticked.
inline ql::SkinWriterInput emptyNewSkin()
{
    ql::SkinWriterInput input;
    input.tableLines = ql::ObjectTable().lines();
    input.newSkin = true;
    input.clock = exampleClock();
    return input;
}

// "My Skin" in folder MySkin: the status bar with bar.png, the main-menu
// button with default elements, the open group with a solid Normal state.
inline ql::SkinWriterInput mySkinExample()
{
    ql::SkinWriterInput input = emptyNewSkin();
    input.description.name = QStringLiteral("My Skin");
    input.description.skinFolder = QStringLiteral("MySkin");
    input.tableLines[1] = QStringLiteral("$StatusBarPanel:Main,ID=StatusBar,StretchBoth,bar.png,2,2,2,2,255");
    input.tableLines[23] = QStringLiteral("$GroupOpen:CL,ID=Row,Solid,none.png,0,40,60,90,200,"
                                          "StretchBoth,none.png,0,0,0,0,255,StretchBoth,none.png,0,0,0,0,255");
    input.included[1] = true;
    input.included[10] = true;
    input.included[23] = true;
    return input;
}

} // namespace qltest
