#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QGroupBox;
class QLabel;
class QProgressBar;

namespace ql {

// The loading progress window. Shown without blocking the main window; it
// closes itself once the bar reaches its maximum.
class LoadProgressDialog : public QDialog {
    Q_OBJECT
public:
    explicit LoadProgressDialog(QWidget *parent = nullptr);

    // Bar at 0, its own percentage text hidden, centred on the main window.
    void showProgress();
    void setMaximum(int maximum);
    void setPosition(int position);
    // Repaints at once, so the window keeps up while loading blocks the loop.
    void setLabelText(const QString &text);

    QString labelText() const;
    int position() const;
    int maximum() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QGroupBox *m_current = nullptr;
    QGroupBox *m_overall = nullptr;
    QLabel *m_label = nullptr;
    QProgressBar *m_bar = nullptr;
    static constexpr int RepaintMs = 16;
    QElapsedTimer m_sinceRepaint; // since the last repaint of a label
    QElapsedTimer m_sinceBar;     // since the bar last took a value
    int m_position = 0;           // the last value given, shown or not yet
};

} // namespace ql
