#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace ql {

class DesignPage;
class ObjectTable;

// Lays a loaded skin's rebuilt lines out on the design page: each line that
// names a catalogue object replaces that object's line (a later one wins)
// and includes it. `step(k)` runs before line k. True when any line did.
bool placeLoadedLines(DesignPage &page, ObjectTable &table, const QStringList &lines,
                      const std::function<void(int k)> &step = {});

// The include boxes of the group rows a load put into the table, given one
// flag per row: open group, closed group, open subgroup, closed subgroup.
QStringList loadedRowControls(const std::array<bool, 4> &rows);

} // namespace ql
