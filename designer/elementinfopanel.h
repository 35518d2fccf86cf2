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

    // Sets every text in the current language, the element's graph type too.
    void retranslate();

protected:
    void changeEvent(QEvent *event) override;

private:
    enum class GraphKind { None, Solid, BuiltIn, Fragment, Picture };
    void showGraphKind(GraphKind kind);

    GraphKind m_graphKind = GraphKind::None;
    bool m_elementShown = false; // the method shown is the element's word, not ours
    QLabel *m_graphTypeCaption = nullptr;
    QLabel *m_alphaCaption = nullptr;
    QLabel *m_methodCaption = nullptr;
    QLabel *m_colourCaption = nullptr;
    QLabel *m_marginsCaption = nullptr;
};

// The colour of an element's `Color` (red in the low byte).
QColor elementColour(const TElement &element);

} // namespace ql
