#include "app/resurcefreeer.h"

#include "platform/workingset.h"

namespace ql {

ResurceFreeer::ResurceFreeer(QObject *parent) : QThread(parent)
{
    setObjectName(QStringLiteral("ResurceFreeer"));
}

ResurceFreeer::~ResurceFreeer()
{
    // Destroying a running thread would abort the process.
    requestStop();
    wait();
}

void ResurceFreeer::run()
{
    while (!stopRequested()) {
        TrimWorkingSet();
        m_passes.fetch_add(1);
        msleep(10);
    }
}

} // namespace ql
