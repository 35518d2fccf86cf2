#pragma once

#include "designer/previewlayout.h"

#include <QGroupBox>
#include <QSpinBox>

#include <array>

class QCheckBox;
class QLabel;

namespace ql {

// A client-area margin box. Its arrows, arrow keys and wheel do not step the
// value themselves: they ask, and the design page steps by its own rules.
// A typed number outside the range counts as the nearer bound at once and
// is shown so when the box loses the focus; an empty box reads as 0.
class MarginBox : public QSpinBox {
    Q_OBJECT
public:
    MarginBox(const char *objectName, int maximum, int value, QWidget *parent = nullptr);

    void stepBy(int steps) override;

signals:
    // +1 per step up, -1 per step down.
    void stepRequested(int direction);

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    int valueFromText(const QString &text) const override;
};

// "Пространство списка контактов:": the four margin boxes and the box that
// shows the margin guides on the mock-up.
class MarginsPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit MarginsPanel(QWidget *parent = nullptr);

    MarginBox *top = nullptr;    // TopFreeSpace
    MarginBox *left = nullptr;   // LeftFreeSpace
    MarginBox *right = nullptr;  // RightFreeSpace
    MarginBox *bottom = nullptr; // BottomFreeSpace
    QCheckBox *showGrid = nullptr;

    ClientMargins margins() const;
    void setMargins(const ClientMargins &margins);

    // Sets every text in the current language.
    void retranslate();

protected:
    void changeEvent(QEvent *event) override;

private:
    std::array<QLabel *, 4> m_labels{}; // top, left, bottom, right
};

} // namespace ql
