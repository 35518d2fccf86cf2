/*
 * A tool button whose icon is a swatch of the current colour, with conversions between QColor and
 * a packed colour. A click opens the dialog, and an accepted choice goes through setColor(), which
 * redraws the swatch before it emits colorChanged.
 */
#include "graphic_dialog/colorbutton.h"

#include "platform/errorroute.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

namespace ql {

QColor toQColor(std::uint32_t color)
{
    // 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
    return QColor(int(color & 0xFFu), int((color >> 8) & 0xFFu), int((color >> 16) & 0xFFu));
}

std::uint32_t fromQColor(const QColor &color)
{
    return std::uint32_t(color.red()) | std::uint32_t(color.green()) << 8 | std::uint32_t(color.blue()) << 16;
}

ColorButton::ColorButton(const char *name, QWidget *parent) : QToolButton(parent)
{
    setObjectName(QLatin1String(name));
    setIconSize(QSize(40, 14));
    showColor();
    connect(this, &QToolButton::clicked, this, guarded(this, &ColorButton::choose));
}

void ColorButton::setColor(std::uint32_t color)
{
    // Bits above the three colour bytes are dropped first, so 0xFF0000FF and 0x000000FF count as
    // one colour and raise no second signal.
    color &= 0xFFFFFFu;
    if (color == m_color)
        return;
    m_color = color;
    showColor();
    emit colorChanged(color);
}

void ColorButton::choose()
{
    // Qt's own dialog rather than the platform's, so that it is the same
    // everywhere and scripts can drive it.
    QColorDialog dialog(toQColor(m_color), this);
    dialog.setObjectName(QStringLiteral("SolidColorDialog"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() == QDialog::Accepted)
        setColor(fromQColor(dialog.selectedColor()));
}

void ColorButton::showColor()
{
    QPixmap swatch(iconSize());
    swatch.fill(toQColor(m_color));
    QPainter(&swatch).drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    setIcon(QIcon(swatch));
}

} // namespace ql
