#pragma once

#include <QElapsedTimer>
#include <QTimer>

// How long the thread that makes it goes without a turn of its event loop: a precise 10 ms timer
// ticks there, and the longest interval between two ticks is kept. A thread held by one long
// piece of work shows it as one long interval.
class cEventLoopGaps
{
public:
    cEventLoopGaps();

    void Start();
    // Counts the interval up to now too, so a hold that ends the measurement is not missed.
    void Stop();
    qint64 LongestMs() const { return mLongestMs; }
    // When the longest interval ended, from Start.
    qint64 LongestEndedAtMs() const { return mLongestEndedAtMs; }

private:
    void Tick();

    QTimer mTimer;
    QElapsedTimer mClock;
    qint64 mLastMs = 0;
    qint64 mLongestMs = 0;
    qint64 mLongestEndedAtMs = 0;
};
