#include "TouchScreen/Forms/IO/PatchingMatrixHeaderCellQueue.h"

#include "QtGUIComponents/QMLItems/ViewVisibility.h"
#include "TouchScreen/Forms/IO/PatchingMatrixHeaderRegion.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTimerEvent>

#include <algorithm>

namespace {

// A region has turns while its view is seen; one gone is taken out of the queue at its turn.
bool MayHaveTurn(const QPointer<cPatchingMatrixHeaderRegion>& region)
{
    return region.isNull() || cViewVisibility::IsShown(region->window());
}

} // namespace

cPatchingMatrixHeaderCellQueue::cPatchingMatrixHeaderCellQueue(QObject* parent)
    : QObject(parent)
{
    connect(cViewVisibility::Instance(), &cViewVisibility::ShownChanged, this, [this](QQuickWindow*, bool shown) {
        if (shown)
            Start();
    });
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
    Start();
}

void cPatchingMatrixHeaderCellQueue::Start()
{
    // Interval 0: a turn on every pass of the event loop, between the frames.
    if (!mRegions.empty() && !mTimer.isActive())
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
    while (!slice.hasExpired(kSliceMilliseconds)) {
        const auto next = std::find_if(mRegions.begin(), mRegions.end(), MayHaveTurn);
        if (next == mRegions.end()) {
            // Nothing left, or only regions of views not seen: the next show starts the turns again.
            mTimer.stop();
            return;
        }
        const QPointer<cPatchingMatrixHeaderRegion> region = *next;
        if (region.isNull() || !region->MakeNextWaitingCell())
            mRegions.erase(next);
    }
}

#include "moc_PatchingMatrixHeaderCellQueue.cpp"
