#include "designer/picturenames.h"

#include "model/objectline.h"
#include "model/objecttable.h"

namespace ql {

QStringList pictureNamesInUse(const ObjectTable &table, const EditorState &state, int slot)
{
    QStringList names;
    for (int k = 1; k <= SlotCount; ++k)
        if (k != slot)
            names << state.slotElements[static_cast<size_t>(k - 1)].FileName;
    // The loaded object's line is about to be written from the editor.
    const int loaded = state.loadedKey.isEmpty() ? -1 : indexOfKey(state.loadedKey);
    for (int index = 0; index < ObjectCount; ++index) {
        if (index == loaded)
            continue;
        const Fields fields = SplitFields(table.LineAt(index));
        const int first = layoutOf(index).firstElement;
        for (int k = 0; k < elementCount(index); ++k) {
            const int field = first + 7 * k + 1;
            if (field >= MaxFields)
                continue;
            // A fragment's field names its atlas with a rectangle after it.
            TElement named;
            setPictureField(named, fields[static_cast<size_t>(field)]);
            names << named.FileName;
        }
    }
    names.removeAll(NoPicture.toString());
    names.removeDuplicates();
    return names;
}

} // namespace ql
