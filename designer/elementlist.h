#pragma once

#include "model/catalogue.h"

#include <QGroupBox>

#include <array>

class QCheckBox;
class QToolButton;

namespace ql {

// "Элементы": one include box per optional object, in three collapsible
// bands of which at most one is open.
class ElementList : public QGroupBox {
    Q_OBJECT
public:
    explicit ElementList(QWidget *parent = nullptr);

    // The include box of catalogue object `index`; nullptr for the window
    // background, which has none.
    QCheckBox *checkBox(int index) const { return m_boxes[static_cast<size_t>(index)]; }

    // Opens band 0 to 2 and closes the others; -1 closes all.
    void openBand(int band);
    int openBand() const { return m_open; }

    // Sets every text in the current language.
    void retranslate();

signals:
    // Programmatic ticks count too: a skin being loaded includes its objects
    // by ticking their boxes.
    void includeToggled(int index, bool checked);

protected:
    void changeEvent(QEvent *event) override;

private:
    QWidget *addBand(QWidget *content);

    std::array<QCheckBox *, ObjectCount> m_boxes{};
    std::array<QToolButton *, 3> m_headers{};
    std::array<QWidget *, 3> m_bodies{};
    QGroupBox *m_scrollGroup = nullptr;
    int m_open = -1;
};

} // namespace ql
