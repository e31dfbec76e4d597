#include "QRVCommon/Diagnostics/EventThreadPing.h"

cEventThreadPing::cEventThreadPing(const QTime& now)
    : mSentMs(now.msecsSinceStartOfDay())
    , mCaughtMs(now.msecsSinceStartOfDay())
{
}

void cEventThreadPing::Catch(const QTime& now)
{
    mCaughtMs.store(now.msecsSinceStartOfDay());
    mCaught.store(true);
}

int cEventThreadPing::TakeSlowDelivery()
{
    if (!mCaught.load())
        return -1;
    mCaught.store(false);
    mOutstanding.store(false);
    const int delivery = mCaughtMs.load() - mSentMs.load();
    return delivery >= kSlowDeliveryMs ? delivery : -1;
}

bool cEventThreadPing::Send(const QTime& now)
{
    if (mOutstanding.load())
        return false;
    mSentMs.store(now.msecsSinceStartOfDay());
    mOutstanding.store(true);
    return true;
}

int cEventThreadPing::ElapsedMs(const QTime& now) const
{
    const int until = IsActive() ? now.msecsSinceStartOfDay() : mCaughtMs.load();
    return until - mSentMs.load();
}
