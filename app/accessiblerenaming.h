#pragma once

#include <QList>
#include <QPointer>

class QWidget;

namespace ql {

// nameForAccessibility once more after a language change: the names it gave
// are taken back and given anew from the new captions; names a window set
// itself stay its own.
class AccessibleRenaming {
public:
    void name(QWidget *root);

private:
    QList<QPointer<QWidget>> m_given;
};

} // namespace ql
