#pragma once

#include "app/appstate.h"

#include <QWidget>

#include <functional>

class QTimer;

namespace ql {

class ResurceFreeer;

// The main window: owns the application state for the whole run.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 840;
    static constexpr int ClientHeight = 558;

    explicit TForm1(const Environment &env, QWidget *parent = nullptr);
    ~TForm1() override;

    AppState &state() { return m_state; }
    const AppState &state() const { return m_state; }

    QString settingsPath() const;

    // The caption-and-icon task runs this every 10 ms while it is started.
    void setLabelsManagerTask(std::function<void()> task) { m_labelsTask = std::move(task); }
    QTimer *labelsManager() const { return m_lm; }
    ResurceFreeer *resourceFreeer() const { return m_freeer; }

    // The close handler's work; runs once.
    void Shutdown();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void CentreOnScreen();

    AppState m_state;
    ResurceFreeer *m_freeer = nullptr;
    QTimer *m_lm = nullptr;
    std::function<void()> m_labelsTask;
    bool m_shutDown = false;
};

} // namespace ql
