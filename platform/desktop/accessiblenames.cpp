#include "platform/desktop/accessiblenames.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHash>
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

// Help buttons carry these object names; they explain the group they sit in.
bool isHelpButton(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) != nullptr && w->objectName().startsWith(u"Info");
}

QString enclosingGroupTitle(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p != nullptr && !p->isWindow(); p = p->parentWidget())
        if (auto *group = qobject_cast<const QGroupBox *>(p); group != nullptr && !group->title().isEmpty())
            return group->title();
    return {};
}

} // namespace

QString captionAsName(const QString &caption)
{
    QString name = caption;
    name.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    name.remove(u'&');
    name.replace(u'\x01', u'&');
    name = name.trimmed();
    while (name.endsWith(u':') || name.endsWith(u'.') || name.endsWith(u'…'))
        name.chop(1);
    return name.trimmed();
}

void nameForAccessibility(QWidget *root, const std::function<QString(const QString &subject)> &helpName)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);

    // The label that stands for a field names it, as a reader of the form would.
    QHash<const QWidget *, QString> labelled;
    for (QWidget *w : widgets)
        if (auto *label = qobject_cast<QLabel *>(w); label != nullptr && label->buddy() && !label->text().isEmpty())
            labelled.insert(label->buddy(), captionAsName(label->text()));

    for (QWidget *w : widgets) {
        if (!w->accessibleName().isEmpty())
            continue;
        if (w->isWindow() && !w->windowTitle().isEmpty()) {
            w->setAccessibleName(w->windowTitle());
            continue;
        }
        if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"))
            continue;
        // A label's own text is its accessible name, also after it changes;
        // a picture label has none and is named like any other control.
        if (auto *label = qobject_cast<QLabel *>(w); label != nullptr && !label->text().isEmpty())
            continue;
        QString name;
        if (helpName && isHelpButton(w) && w->toolTip().isEmpty()) {
            if (const QString group = enclosingGroupTitle(w); !group.isEmpty())
                name = helpName(group);
        }
        if (name.isEmpty())
            name = captionAsName(visibleText(w));
        // A button's own hint says what it does; a field's label says what it holds.
        const bool button = qobject_cast<QAbstractButton *>(w) != nullptr;
        if (name.isEmpty())
            name = button ? w->toolTip() : labelled.value(w);
        if (name.isEmpty())
            name = button ? labelled.value(w) : w->toolTip();
        if (name.isEmpty())
            name = w->objectName();
        w->setAccessibleName(name);
    }
}

} // namespace ql
