#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTreeView>
#include <QWidget>

// Every text a window shows or tells a screen reader, one "where<TAB>kind<TAB>text"
// line each, sorted: its title, and for each visible control its text, items,
// tooltip, accessible name and description, and placeholder. `where` is the
// control's objectName, or its class for an unnamed one. Lines break into
// "\n" so a text's lines stay one entry.
inline QStringList shownTexts(QWidget *window)
{
    QStringList lines;
    const auto add = [&lines](const QWidget *w, const char *kind, QString text) {
        if (text.trimmed().isEmpty())
            return;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
        text.replace(u'\n', QStringLiteral("\\n"));
        text.replace(u'\r', QStringLiteral("\\n"));
        const QString where =
            w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        lines << where + u'\t' + QLatin1String(kind) + u'\t' + text;
    };
    add(window, "title", window->windowTitle());
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : std::as_const(widgets)) {
        if (w != window && !w->isVisibleTo(window))
            continue;
        add(w, "tooltip", w->toolTip());
        add(w, "accessible", w->accessibleName());
        add(w, "description", w->accessibleDescription());
        if (auto *l = qobject_cast<QLabel *>(w))
            add(w, "text", l->text());
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            add(w, "text", b->text());
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            add(w, "text", g->title());
        else if (auto *c = qobject_cast<QComboBox *>(w)) {
            for (int k = 0; k < c->count(); ++k)
                add(w, "item", c->itemText(k));
        } else if (auto *e = qobject_cast<QLineEdit *>(w))
            add(w, "placeholder", e->placeholderText());
        else if (auto *t = qobject_cast<QTabWidget *>(w)) {
            for (int k = 0; k < t->count(); ++k)
                add(w, "tab", t->tabText(k));
        } else if (auto *v = qobject_cast<QAbstractItemView *>(w); v && v->model()) {
            const QAbstractItemModel *m = v->model();
            // Hidden columns are not shown: a folder tree's dates would make
            // the texts differ from run to run.
            auto *tree = qobject_cast<QTreeView *>(v);
            auto *table = qobject_cast<QTableView *>(v);
            for (int r = 0; r < m->rowCount(v->rootIndex()); ++r)
                for (int c = 0; c < m->columnCount(v->rootIndex()); ++c)
                    if (!(tree && tree->isColumnHidden(c)) && !(table && table->isColumnHidden(c)))
                        add(w, "item", m->index(r, c, v->rootIndex()).data().toString());
        } else if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
            if (p->isReadOnly())
                add(w, "text", p->toPlainText());
        } else if (auto *x = qobject_cast<QTextEdit *>(w)) {
            if (x->isReadOnly())
                add(w, "text", x->toPlainText());
        }
    }
    lines.sort();
    lines.removeDuplicates();
    return lines;
}
