#pragma once

#include <QString>
#include <QStringList>

namespace ql {

// The open dialog's one filter for skin files.
extern const QStringList SkinFileFilters;

// What the user is told when a chosen skin's picture folder is missing.
QString missingSkinFolderMessage(const QString &skinFileName, const QString &sourceFolder);

} // namespace ql
