#pragma once

#include "app/appstate.h"

namespace ql {

inline const QString SettingsFileName = QStringLiteral("Settings.ops");

// Reads section "Main" over the given start values; a missing file, section
// or key keeps them. "Work Dir" is never read back.
Settings readSettings(const QString &path, const Settings &start);

// Writes the six keys of section "Main" in their fixed order.
void writeSettings(const QString &path, const Settings &settings, const QString &workFolder);

} // namespace ql
