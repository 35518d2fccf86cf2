#pragma once

#include "model/catalogue.h"
#include "model/element.h"

#include <QStringList>

namespace ql {

class Tokenizer;

// The skin being edited: one definition line per catalogue object, always 27,
// only ever replaced whole.
class ObjectTable {
public:
    ObjectTable() { FillDefaultTable(); }

    void FillDefaultTable();

    // Index 0 to 26; anything else raises ql::Error.
    const QString &LineAt(int index) const;
    void PutLine(int index, const QString &line);

    const QStringList &lines() const { return m_lines; }

private:
    QStringList m_lines;
};

// The first element of an object's current line, picked by object name
// ("StatusBarPanel", "GroupOpen", ...; any other name picks line 0). Only for
// lines whose element starts at field 2.
TElement ReadFirstElement(const ObjectTable &table, const QString &objectName);

// The line index ReadFirstElement reads for a name.
int firstElementLine(const QString &objectName);

} // namespace ql
