#pragma once

#include <QIcon>

namespace ql {

// The command bar's pictures, drawn in code so they stay crisp at any scale.
enum class CommandIcon { Settings, About, Create, Load, Next, Return, Save, Close };

QIcon MakeCommandIcon(CommandIcon which);

} // namespace ql
