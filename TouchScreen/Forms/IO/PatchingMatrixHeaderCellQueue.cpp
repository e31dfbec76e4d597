#include "TouchScreen/Forms/IO/PatchingMatrixHeaderCellQueue.h"

#include "TouchScreen/Forms/IO/PatchingMatrixHeaderRegion.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimerEvent>

#include <algorithm>

cPatchingMatrixHeaderCellQueue::cPatchingMatrixHeaderCellQueue(QObject* parent)
    : QObject(parent)
{
}

cPatchingMatrixHeaderCellQueue* cPatchingMatrixHeaderCellQueue::Instance()
{
    static QPointer<cPatchingMatrixHeaderCellQueue> queue;
    if (queue.isNull())
        queue = new cPatchingMatrixHeaderCellQueue(QCoreApplication::instance());
    return queue;
}

void cPatchingMatrixHeaderCellQueue::Enqueue(cPatchingMatrixHeaderRegion* region)
{
    if (region == nullptr || std::find(mRegions.begin(), mRegions.end(), region) != mRegions.end())
        return;
    mRegions.emplace_back(region);
    // Interval 0: a turn on every pass of the event loop, between the frames.
    if (!mTimer.isActive())
        mTimer.start(0, Qt::CoarseTimer, this);
}

void cPatchingMatrixHeaderCellQueue::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != mTimer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    QElapsedTimer slice;
    slice.start();
    while (!mRegions.empty() && !slice.hasExpired(kSliceMilliseconds)) {
        const QPointer<cPatchingMatrixHeaderRegion> region = mRegions.front();
        if (region.isNull() || !region->MakeNextWaitingCell())
            mRegions.pop_front();
    }
    if (mRegions.empty())
        mTimer.stop();
}

#include "moc_PatchingMatrixHeaderCellQueue.cpp"
