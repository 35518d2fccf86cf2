#include "app/appearance.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace ql {

namespace {

// The bluish office look: pale blue surfaces, dark blue text and selection.
QPalette officePalette()
{
    QPalette p;
    const QColor window(0xdf, 0xe8, 0xf6);
    const QColor base(0xff, 0xff, 0xff);
    const QColor text(0x15, 0x42, 0x8b);
    const QColor button(0xd0, 0xde, 0xf0);
    const QColor highlight(0xff, 0xd3, 0x6a);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Light, base);
    p.setColor(QPalette::Midlight, window.lighter(105));
    p.setColor(QPalette::Mid, button.darker(120));
    p.setColor(QPalette::Dark, button.darker(150));
    p.setColor(QPalette::Shadow, text.darker(150));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x8d, 0x9c, 0xb3));
    return p;
}

} // namespace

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
    QApplication::setPalette(name == appearanceNames()[1] ? officePalette() : QApplication::style()->standardPalette());
}

} // namespace ql
