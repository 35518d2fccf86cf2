#pragma once

#include <QToolButton>

#include <cstdint>

namespace ql {

// The colour picker button: shows its colour and, when clicked, offers the
// colour dialog. Colours are element colours: red in the low byte.
class ColorButton : public QToolButton {
    Q_OBJECT
public:
    ColorButton(const char *name, QWidget *parent = nullptr);

    std::uint32_t color() const { return m_color; }
    // Raises colorChanged when the colour differs.
    void setColor(std::uint32_t color);

signals:
    void colorChanged(std::uint32_t color);

private:
    void choose();
    void showColor();

    std::uint32_t m_color = 0;
};

QColor toQColor(std::uint32_t color);
std::uint32_t fromQColor(const QColor &color);

} // namespace ql
