#pragma once

#include <QString>
#include <QStringList>

namespace ql {

// The program's own looks, in the order the settings dialog lists them.
const QStringList &appearanceNames();

// Gives every window of the program the named look at once. A name that is
// none of ours (an old settings file) gets the standard look.
void applyAppearance(const QString &name);

} // namespace ql
