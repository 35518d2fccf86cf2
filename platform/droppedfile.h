#pragma once

#include <QString>

class QMimeData;

namespace ql {

// The picture a drag from a file manager carries: its full path when the
// data holds exactly one URL, a local file that is a PNG or TGA file by its name,
// as the file dialogs offer them; otherwise empty, and the drop is refused.
// Whether the file decodes is left to the import, which says so.
QString droppedPictureFile(const QMimeData *data);

} // namespace ql
