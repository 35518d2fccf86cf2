/*
 * Dresses the whole application in one of two looks, each a palette and a style sheet.
 * applyAppearance first makes sure of the common style, then picks the pair by name and sets both
 * on the application object, which must exist by then. The palette colours what the style draws,
 * while the sheet shapes the group boxes, the command bar and the status label.
 */
#include "app/appearance.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace ql {

namespace {

// Greys every disabled colour role towards the window, so that a disabled
// field or check box never shows the white of an editable one.
void greyDisabled(QPalette &p, const QColor &surface, const QColor &text)
{
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::AlternateBase})
        p.setColor(QPalette::Disabled, role, surface);
    for (QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText})
        p.setColor(QPalette::Disabled, role, text);
    p.setColor(QPalette::Disabled, QPalette::Light, surface);
    p.setColor(QPalette::Disabled, QPalette::Highlight, text);
}

// The standard look: neutral grey surfaces, steel-blue selection, square
// grey frames.
QPalette standardPalette()
{
    // Asks the style in force, so applyAppearance has to switch the style before it calls this.
    QPalette p = QApplication::style()->standardPalette();
    p.setColor(QPalette::Highlight, QColor(0x2f, 0x6f, 0xb5));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x2f, 0x6f, 0xb5));
    // Comes after the other colours: setColor without a group also writes the disabled one and
    // would undo the greys.
    greyDisabled(p, QColor(0xe4, 0xe4, 0xe4), QColor(0x98, 0x98, 0x98));
    return p;
}

// The margin above the frame makes room for the caption, which is placed in the margin. Its size
// is given in em, so it grows with the font. Names after # are object names: a widget renamed in
// code loses its rule here.
const char kStandardSheet[] = R"(
QGroupBox {
    border: 1px solid #b4b4b4;
    border-radius: 2px;
    margin-top: 0.55em;
    padding-top: 0.45em;
}
QGroupBox::title {
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 6px;
    padding: 0 2px;
    color: #27496d;
}
QGroupBox:disabled::title { color: #989898; }
#CommandBar {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f6f6f6, stop:1 #dedede);
    border-top: 1px solid #a8a8a8;
}
#StatusLabel { color: #27496d; }
)";

// The office look: pale blue surfaces, dark blue text, gold selection,
// rounded blue frames and a ribbon-like command bar.
QPalette officePalette()
{
    QPalette p;
    const QColor window(0xdf, 0xe8, 0xf6);
    const QColor base(0xff, 0xff, 0xff);
    const QColor text(0x15, 0x42, 0x8b);
    const QColor button(0xd0, 0xde, 0xf0);
    const QColor highlight(0xff, 0xc8, 0x4a);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(0xee, 0xf4, 0xfc));
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::ToolTipBase, QColor(0xf4, 0xf8, 0xfe));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Light, base);
    p.setColor(QPalette::Midlight, window.lighter(105));
    p.setColor(QPalette::Mid, button.darker(120));
    p.setColor(QPalette::Dark, button.darker(150));
    p.setColor(QPalette::Shadow, text.darker(150));
    p.setColor(QPalette::Link, text);
    // Last here too, since the calls above have written Base, Button and the text roles for
    // disabled widgets as well.
    greyDisabled(p, QColor(0xd4, 0xda, 0xe3), QColor(0x8a, 0x95, 0xa5));
    return p;
}

// Needs a rule for everything the standard sheet styles, because the two are exchanged and not
// laid over each other.
const char kOfficeSheet[] = R"(
QGroupBox {
    border: 1px solid #8db2e3;
    border-radius: 5px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f8fe, stop:1 #e2ecf8);
    margin-top: 0.55em;
    padding-top: 0.45em;
}
QGroupBox::title {
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 8px;
    padding: 0 3px;
    color: #15428b;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #dfe8f6, stop:1 #f4f8fe);
}
QGroupBox:disabled { border-color: #b9c4d3; }
QGroupBox:disabled::title { color: #8a95a5; }
#CommandBar {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
                                stop:0 #e3efff, stop:0.45 #c4ddff, stop:0.5 #add1ff, stop:1 #c0dcff);
    border: 1px solid #8db2e3;
    border-radius: 4px;
}
#StatusLabel { color: #15428b; font-weight: bold; }
)";

} // namespace

// The position counts: applyAppearance takes the second entry for the office look. The first is
// also the default written in Settings.
const QStringList &appearanceNames()
{
    static const QStringList names = {QStringLiteral("Standart QVL"), QStringLiteral("Office 2007")};
    return names;
}

void applyAppearance(const QString &name)
{
    // Both looks share one style so that sizes never change with the look.
    if (QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The comparison is exact, so a name that differs only in case gets the standard look.
    const bool office = name == appearanceNames()[1];
    QApplication::setPalette(office ? officePalette() : standardPalette());
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    // Replaces the former sheet as a whole, so no rule of the other look stays behind.
    app->setStyleSheet(QString::fromLatin1(office ? kOfficeSheet : kStandardSheet));
}

} // namespace ql
