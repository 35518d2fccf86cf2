#pragma once

#include "designer/editorstate.h"

#include <QStringList>

namespace ql {

class ObjectTable;

// The picture names that elements other than slot `slot` (1 to 6) of the
// loaded object still use: the other slots in the editor, and every element
// of the other objects' lines. A picture named here must not be deleted.
QStringList pictureNamesInUse(const ObjectTable &table, const EditorState &state, int slot);

} // namespace ql
