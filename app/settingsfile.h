#pragma once

#include "app/appstate.h"

namespace ql {

inline const QString SettingsFileName = QStringLiteral("Settings.ops");

// Reads section "Main" over the given start values; a missing file, section
// or key keeps them. "Work Dir" is never read back. The recent skins come
// from section "Recent" of their own, the language from "Quiverleaf".
Settings readSettings(const QString &path, const Settings &start);

// Writes the six keys of section "Main" in their fixed order, then the
// chosen language (section "Quiverleaf", only once one was chosen), the
// recent skins and the pickers' last folder (section "Quiverleaf", only
// once there was one).
void writeSettings(const QString &path, const Settings &settings, const QString &workFolder);

// `path` put first in `recent`, once, the oldest dropped past RecentSkinCount.
QStringList withRecentSkin(QStringList recent, const QString &path);

} // namespace ql
