#pragma once

#include "model/element.h"

#include <QGroupBox>

class QLabel;

namespace ql {

// A small square of one colour.
class ColorPatch : public QWidget {
    Q_OBJECT
public:
    explicit ColorPatch(QWidget *parent = nullptr);

    void setColour(const QColor &colour);
    QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour = Qt::black;
};

// "Информация:": what one element is made of.
class ElementInfoPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit ElementInfoPanel(QWidget *parent = nullptr);

    QLabel *graphType = nullptr;     // GraphTypeLabel
    QLabel *alpha = nullptr;         // AlphaLabel
    QLabel *stretchMethod = nullptr; // StretchMethodLabel
    ColorPatch *colour = nullptr;    // SolidColor
    QLabel *left = nullptr;          // StrechLeftLabel
    QLabel *top = nullptr;           // StrechTopLabel
    QLabel *right = nullptr;         // StrechRightLabel
    QLabel *bottom = nullptr;        // StrechBottomLabel

    void showElement(const TElement &element);
    void showMargins(const TElement &element);
};

// The colour of an element's `Color` (red in the low byte).
QColor elementColour(const TElement &element);

} // namespace ql
