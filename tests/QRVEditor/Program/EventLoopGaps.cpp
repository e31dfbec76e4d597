#include "tests/QRVEditor/Program/EventLoopGaps.h"

cEventLoopGaps::cEventLoopGaps()
{
    mTimer.setTimerType(Qt::PreciseTimer);
    mTimer.setInterval(10);
    QObject::connect(&mTimer, &QTimer::timeout, [this] { Tick(); });
}

void cEventLoopGaps::Start()
{
    mLastMs = 0;
    mLongestMs = 0;
    mLongestEndedAtMs = 0;
    mClock.start();
    mTimer.start();
}

void cEventLoopGaps::Stop()
{
    if (!mTimer.isActive())
        return;
    Tick();
    mTimer.stop();
}

void cEventLoopGaps::Tick()
{
    const qint64 now = mClock.elapsed();
    if (now - mLastMs > mLongestMs) {
        mLongestMs = now - mLastMs;
        mLongestEndedAtMs = now;
    }
    mLastMs = now;
}
