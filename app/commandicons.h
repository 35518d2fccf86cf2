#pragma once

#include <QIcon>

namespace ql {

// The command bar's pictures, drawn in code so they stay crisp at any scale.
enum class CommandIcon { Settings, About, Create, loadSkin, Next, Return, savePng, Undo, Redo, Close };

// Drawn on first use and kept while the application runs.
QIcon makeCommandIcon(CommandIcon which);

} // namespace ql
