#pragma once

#include <QThread>

#include <atomic>

namespace ql {

// Asks the operating system every 10 ms to trim the process's working set.
// Touches no program data.
class WorkingSetTrimmer : public QThread {
    Q_OBJECT
public:
    explicit WorkingSetTrimmer(QObject *parent = nullptr);
    ~WorkingSetTrimmer() override;

    // Ends the loop within one pause; does not wait.
    void requestStop() { m_stop.store(true); }
    bool stopRequested() const { return m_stop.load(); }

    int passes() const { return m_passes.load(); }

protected:
    void run() override;

private:
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_passes{0};
};

} // namespace ql
