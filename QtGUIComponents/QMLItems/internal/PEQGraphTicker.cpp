#include "QtGUIComponents/QMLItems/internal/PEQGraphTicker.h"

#include "QtGUIComponents/QMLItems/PEQQmlBackEnd.h"

#include <QThread>

#include <algorithm>

cPEQGraphTicker& cPEQGraphTicker::Instance()
{
    static cPEQGraphTicker ticker;
    return ticker;
}

cPEQGraphTicker::cPEQGraphTicker()
{
    mTimer.setInterval(cPEQQmlBackEnd::kTickIntervalMs);
    connect(&mTimer, &QTimer::timeout, this, &cPEQGraphTicker::Tick);
}

void cPEQGraphTicker::Add(cPEQQmlBackEnd* graph)
{
    if (Ticks(graph))
        return;
    mGraphs.push_back(graph);
    if (!mTimer.isActive())
        mTimer.start();
}

void cPEQGraphTicker::Remove(cPEQQmlBackEnd* graph)
{
    const auto found = std::find(mGraphs.begin(), mGraphs.end(), graph);
    if (found == mGraphs.end())
        return;
    const size_t index = size_t(found - mGraphs.begin());
    mGraphs.erase(found);
    // The walk goes on with the graph that took the removed one's place.
    if (mWalking && index <= mWalk)
        --mWalk;
    if (mGraphs.empty())
        mTimer.stop();
}

bool cPEQGraphTicker::Ticks(const cPEQQmlBackEnd* graph) const
{
    return std::find(mGraphs.begin(), mGraphs.end(), graph) != mGraphs.end();
}

void cPEQGraphTicker::Wake(const cPEQQmlBackEnd* graph)
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, graph] { Wake(graph); }, Qt::QueuedConnection);
        return;
    }
    if (!mTimer.isActive() && Ticks(graph))
        mTimer.start();
}

void cPEQGraphTicker::Tick()
{
    mWalking = true;
    // A removal at or before the walk steps it back, past zero at the first graph: unsigned, the
    // step forward brings it to zero again.
    for (mWalk = 0; mWalk < mGraphs.size(); ++mWalk)
        mGraphs[mWalk]->InternalActionTick();
    mWalking = false;
    const auto hasWork = [](const cPEQQmlBackEnd* graph) { return graph->HasWork(); };
    if (std::none_of(mGraphs.begin(), mGraphs.end(), hasWork))
        mTimer.stop();
}

#include "moc_PEQGraphTicker.cpp"
