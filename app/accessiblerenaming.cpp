/*
 * Each pass clears the names on the last pass's list, then lists the widgets still nameless; a
 * window must set its own names before the first pass.
 */
#include "app/accessiblerenaming.h"

#include "platform/desktop/accessiblenames.h"

#include <QWidget>

namespace ql {

void AccessibleRenaming::name(QWidget *root)
{
    for (const QPointer<QWidget> &w : std::as_const(m_given))
        if (w)
            w->setAccessibleName(QString());
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    m_given.clear();
    for (QWidget *w : widgets)
        if (w->accessibleName().isEmpty())
            m_given << w;
    nameForAccessibility(root);
}

} // namespace ql
