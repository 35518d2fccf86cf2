#pragma once

#include <QString>
#include <QStringList>

namespace ql {

// The caption of every help box.
QString helpCaption();

// The object names of the design page's help buttons.
QStringList helpButtonNames();

// The fixed text a help button shows, lines joined with LF CR; empty for a
// name that is no help button.
QString helpText(const QString &button);

} // namespace ql
