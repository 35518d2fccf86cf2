#include "platform/desktop/accessiblenames.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace ql {

namespace {

QString visibleText(QWidget *w)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return g->title();
    return {};
}

} // namespace

void nameForAccessibility(QWidget *root)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_") || !w->accessibleName().isEmpty())
            continue;
        // A label's own text is its accessible name, also after it changes;
        // a picture label has none and is named like any other control.
        if (auto *label = qobject_cast<QLabel *>(w); label != nullptr && !label->text().isEmpty())
            continue;
        QString name = visibleText(w).trimmed();
        name.remove(u'&');
        if (name.isEmpty())
            name = w->toolTip();
        if (name.isEmpty())
            name = w->objectName();
        w->setAccessibleName(name);
    }
}

} // namespace ql
