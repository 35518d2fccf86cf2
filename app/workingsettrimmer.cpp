#include "app/workingsettrimmer.h"

#include "platform/workingset.h"

namespace ql {

WorkingSetTrimmer::WorkingSetTrimmer(QObject *parent) : QThread(parent)
{
    setObjectName(QStringLiteral("ResurceFreeer"));
}

WorkingSetTrimmer::~WorkingSetTrimmer()
{
    // Destroying a running thread would abort the process.
    requestStop();
    wait();
}

void WorkingSetTrimmer::run()
{
    while (!stopRequested()) {
        trimWorkingSet();
        m_passes.fetch_add(1);
        msleep(10);
    }
}

} // namespace ql
