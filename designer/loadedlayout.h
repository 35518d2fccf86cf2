#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace ql {

class DesignPage;
class ObjectTable;
struct LoadedSkin;

// Lays a loaded skin's rebuilt lines out on the design page: each line that
// names a catalogue object replaces that object's line (a later one wins)
// and includes it. `step(k)` runs before line k. True when any line did.
bool placeLoadedLines(DesignPage &page, ObjectTable &table, const QStringList &lines,
                      const std::function<void(int k)> &step = {});

// Lays out a skin as loadSkinFile() gave it, the same for the program and
// the command line: the table takes the skin's lines, the margin boxes the
// margins it gives, and each object it names is included; building is on
// afterwards. True when the skin has any object the page shows.
bool layOutLoadedSkin(DesignPage &page, ObjectTable &table, const LoadedSkin &skin,
                      const std::function<void(int k)> &step = {});

// The include boxes of the group rows a load put into the table, given one
// flag per row: open group, closed group, open subgroup, closed subgroup.
QStringList loadedRowControls(const std::array<bool, 4> &rows);

} // namespace ql
