#pragma once

#include <QIdentityProxyModel>

namespace ql {

// Sits over the file dialog's own model. That model words a folder's type
// ("Folder"), sizes and dates in the system's locale whatever the program
// speaks; these come back in the program's language and locale.
class FileListModel : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    enum Column { NameColumn, SizeColumn, TypeColumn, DateColumn };
};

} // namespace ql
