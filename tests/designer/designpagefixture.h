#pragma once

// One design page on its own object table, work folder and scripted desktop,
// driven through real events, with helpers shared by the designer tests.

#include "designer/designpage.h"
#include "designer/picturecontrol.h"
#include "document/skindocument.h"
#include "model/catalogue.h"
#include "model/objecttable.h"
#include "platform/desktop/fakedesktop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMap>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace ql::testing {

inline const QString kNone = QStringLiteral("StretchBoth,none.png,0,0,0,0,255");

inline QString Solid(int r, int g, int b)
{
    return QStringLiteral("Solid,none.png,0,%1,%2,%3,255").arg(r).arg(g).arg(b);
}

// The default line of `key` with some fields replaced.
inline QString lineWith(const QString &key, const QMap<int, QString> &fields)
{
    QStringList parts = defaultLine(indexOfKey(key)).split(u',');
    for (auto it = fields.begin(); it != fields.end(); ++it)
        parts[it.key()] = it.value();
    return parts.join(u',');
}

// A button line's Left..Bottom and binding field (push: 4..8, switch: 6..10).
inline QString placeFields(const QString &line, int first)
{
    return line.split(u',').mid(first, 5).join(u',');
}

struct Page {
    QTemporaryDir dir;
    SkinDocument document;
    ObjectTable &table = document.table();
    FakeDesktop desktop;
    QString workSub; // a folder inside `dir` to work in, ending with "/"; empty: `dir` itself
    QString editorPath = QStringLiteral("/opt/editor/paint");
    QString calculatorPath = QStringLiteral("/opt/calc/calculator");
    bool groupIcons = false;
    bool selectionIcons = false;
    QStringList carriedPictures;
    DesignPage page{document,
                    {.workFolder = [this] { return dir.path() + u'/' + workSub; },
                     .editorPath = [this] { return editorPath; },
                     .groupIcons = [this] { return groupIcons; },
                     .selectionIcons = [this] { return selectionIcons; },
                     .calculatorPath = [this] { return calculatorPath; },
                     .carriedPictures = [this] { return carriedPictures; }},
                    desktop};

    Page()
    {
        page.show();
        if (!QTest::qWaitForWindowExposed(&page))
            qWarning("design page not exposed");
    }

    template <typename T = QWidget> T *find(const QString &name)
    {
        T *w = page.findChild<T *>(name);
        if (w == nullptr)
            qFatal("no control %s", qPrintable(name));
        return w;
    }

    PictureControl *control(const QString &name) { return find<PictureControl>(name); }
    QComboBox *selector() { return find<QComboBox>(QStringLiteral("ObjectSelector")); }
    QSpinBox *box(const char *name) { return find<QSpinBox>(QString::fromLatin1(name)); }
    QString line(const QString &key) { return table.LineAt(indexOfKey(key)); }

    // Clicks an include box as a user would: its band opened and the box
    // scrolled into view first.
    void tick(const QString &control)
    {
        auto *box = find<QCheckBox>(QStringLiteral("CheckBox_") + control);
        QWidget *body = box->parentWidget();
        while (body != nullptr && !body->objectName().endsWith(u"Body"))
            body = body->parentWidget();
        if (body != nullptr && !body->isVisible()) {
            const QString header = body->objectName().chopped(4);
            QTest::mouseClick(find<QToolButton>(header), Qt::LeftButton);
        }
        QCoreApplication::processEvents();
        find<QScrollArea>(QStringLiteral("ElementsScrollBox"))->ensureWidgetVisible(box);
        QCoreApplication::processEvents();
        // On the box itself: the label's row is wider than its text.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }

    QStringList selectorItems()
    {
        QStringList items;
        for (int i = 0; i < selector()->count(); ++i)
            items << selector()->itemText(i);
        return items;
    }

    QRect boxes()
    {
        return {box("LeftPos")->value(), box("TopPos")->value(), box("WidthSize")->value(), box("HeightSize")->value()};
    }

    // Replaces a spin box's text by typing, as a user would.
    void typeInto(QSpinBox *spin, const QString &text)
    {
        spin->setFocus();
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, text);
    }

    void typeInto(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
    }

    QRgb pixel(const QString &control) { return this->control(control)->picture().pixel(5, 5); }
};

} // namespace ql::testing
