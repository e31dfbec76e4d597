#pragma once

#include "KVNet/Core/NetObject.h"

#include <QList>
#include <QMutex>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

class cFPSWidget;
class cLayeredParent;

// Ticks its overlay on every action tick of the messaging system.
class cFPSNetObject : public cNetObject
{
public:
    cFPSNetObject(const char* name, cFPSWidget* widget);
    ~cFPSNetObject() override;

    void ActionTick() override;

private:
    cFPSWidget* mWidget;
};

// The frame-rate overlay: a red strip at the window's top-left corner telling how smoothly the
// window repaints. Every 20 ms action tick asks for a repaint; it counts the paints (C) and the
// ticks merged into a later paint (M), and once a second of ticks measures their spacing. The
// rate shown, 50 x C / (C + M), is the average since the overlay was made.
//
// Tick runs on the syscall thread; painting on the GUI thread. The tick times are shared under
// the widget's mutex, the counters are atomic.
class cFPSWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kTicksPerMeasurement = 50;
    static constexpr int kTicksPerSecond = 50;
    static constexpr int kLayer = 17;

    // On the global layer: put on the window's global layer at (0, 0), 200 x 10, and taken off it
    // again when destroyed; without a window that is traced. Otherwise placed at (0, 0), 200 x 10.
    cFPSWidget(const char* name, bool onGlobalLayer, cLayeredParent* window = nullptr);
    ~cFPSWidget() override;

    // The time of day in milliseconds since midnight; the default reads the local clock.
    using tClock = std::function<int()>;
    void SetClock(tClock clock);

    void Tick();
    static double CalcStdDev(const QList<int>& values);

    int GetPaints() const { return mPaints; }
    int GetMissedTicks() const { return mMissedTicks; }
    double GetFrameRate() const;
    double GetAverageTickInterval() const { return mAverageTickInterval; }
    double GetIntervalDeviation() const { return mIntervalDeviation; }
    double GetLongestInterval() const { return mLongestInterval; }
    QString GetText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Measure();
    int Now() const;

    bool mOnGlobalLayer;
    cLayeredParent* mWindow;
    std::unique_ptr<cFPSNetObject> mNetObject;
    int mPaints = 0;
    int mMissedTicks = 0;
    int mLastMeasurement = 0;
    double mAverageTickInterval = 0.0;
    std::atomic<int> mPendingTicks{0};
    std::atomic<int> mTicksSinceMeasurement{0};
    std::atomic<bool> mVisible{false};
    QMutex mTickTimesLock;
    QList<int> mTickTimes;
    double mIntervalDeviation = 0.0;
    double mLongestInterval = 0.0;
    tClock mClock;
};
