/*
 * Moves a loaded skin into the designer. layOutLoadedSkin() copies the skin's lines into the
 * table, sets the margins, switches building on and then hands the rebuilt lines to
 * placeLoadedLines(), which writes them to the table and includes their objects on the page.
 * loadedRowControls() turns row flags into control names.
 */
#include "designer/loadedlayout.h"

#include "designer/designpage.h"
#include "model/catalogue.h"
#include "model/objecttable.h"
#include "skinfile/skinload.h"

namespace ql {

bool placeLoadedLines(DesignPage &page, ObjectTable &table, const QStringList &lines,
                      const std::function<void(int k)> &step)
{
    bool any = false;
    for (int k = 0; k < static_cast<int>(lines.size()); ++k) {
        if (step)
            step(k);
        // A line that names no catalogue object is passed over, yet its step has already run, so
        // progress still counts it.
        const int index = indexOfDefinitionLine(lines[k]);
        if (index < 0)
            continue;
        table.PutLine(index, lines[k]);
        page.includeLoadedObject(index);
        any = true;
    }
    return any;
}

bool layOutLoadedSkin(DesignPage &page, ObjectTable &table, const LoadedSkin &skin,
                      const std::function<void(int k)> &step)
{
    for (int k = 0; k < ObjectCount; ++k)
        table.PutLine(k, skin.table.LineAt(k));
    page.setMargins(withPendingMargins(page.margins(), skin.read.pendingMargins));
    page.setBuilding(true);
    // This must follow the table copy above, which would otherwise overwrite the rebuilt lines.
    bool any = placeLoadedLines(page, table, skin.rebuilt, step);
    for (const bool row : skin.rows)
        any = any || row;
    return any;
}

QStringList loadedRowControls(const std::array<bool, 4> &rows)
{
    // The order pairs with the flags by position: {true, false, false, true} gives OpenGroup and
    // CloseSubGroup.
    static const std::array<QString, 4> controls = {QStringLiteral("OpenGroup"), QStringLiteral("CloseGroup"),
                                                    QStringLiteral("OpenSubGroup"), QStringLiteral("CloseSubGroup")};
    QStringList out;
    for (size_t row = 0; row < rows.size(); ++row)
        if (rows[row])
            out << controls[row];
    return out;
}

} // namespace ql
