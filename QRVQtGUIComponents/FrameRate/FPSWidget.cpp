#include "QRVQtGUIComponents/FrameRate/FPSWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/LayeredParent.h"

#include <QMutexLocker>
#include <QPainter>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMillisecondsPerDay = 24 * 60 * 60 * 1000;
const QRect kGeometry(0, 0, 200, 10);

int LocalTimeOfDay()
{
    const QTime now = QTime::currentTime();
    return now.isValid() ? now.msecsSinceStartOfDay() : 0;
}

} // namespace

cFPSNetObject::cFPSNetObject(const char* name, cFPSWidget* widget)
    : cNetObject(name, 0, true, false)
    , mWidget(widget)
{
}

cFPSNetObject::~cFPSNetObject()
{
    Unregister();
}

void cFPSNetObject::ActionTick()
{
    mWidget->Tick();
}

cFPSWidget::cFPSWidget(const char* name, bool onGlobalLayer, cLayeredParent* window)
    : QWidget(nullptr)
    , mOnGlobalLayer(onGlobalLayer)
    , mWindow(window)
    , mClock(&LocalTimeOfDay)
{
    setObjectName(QString::fromLatin1(name));
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    mLastMeasurement = Now();
    if (!mOnGlobalLayer)
        setGeometry(kGeometry);
    else if (mWindow == nullptr)
        DebugErrTrace(TRACE_HERE, "Request to AddToGlobalLayer when user interface dialog is NULL");
    else
        mWindow->AddToGlobalLayer(this, kGeometry, static_cast<eUILayer>(kLayer), false);
    cMessagesPollLocker locker;
    mNetObject = std::make_unique<cFPSNetObject>(name, this);
}

cFPSWidget::~cFPSWidget()
{
    if (mOnGlobalLayer) {
        if (mWindow == nullptr)
            DebugErrTrace(TRACE_HERE, "Request to RemoveFromGlobalLayer when user interface dialog is NULL");
        else
            mWindow->RemoveFromGlobalLayer(this);
    }
    cMessagesPollLocker locker;
    mNetObject.reset();
}

void cFPSWidget::SetClock(tClock clock)
{
    mClock = clock ? std::move(clock) : tClock(&LocalTimeOfDay);
    mLastMeasurement = Now();
}

int cFPSWidget::Now() const
{
    return mClock();
}

void cFPSWidget::Tick()
{
    {
        QMutexLocker locker(&mTickTimesLock);
        mTickTimes.append(Now());
    }
    ++mTicksSinceMeasurement;
    if (mVisible)
        ++mPendingTicks;
    cDrawingUtility::Update(this);
}

double cFPSWidget::CalcStdDev(const QList<int>& values)
{
    if (values.isEmpty())
        return 0.0;
    double sum = 0.0;
    double squares = 0.0;
    for (int value : values) {
        sum += value;
        squares += double(value) * value;
    }
    const double mean = sum / values.size();
    // Rounding can leave the difference a hair below zero for equal values.
    return std::sqrt(std::max(0.0, squares / values.size() - mean * mean));
}

double cFPSWidget::GetFrameRate() const
{
    const int total = mPaints + mMissedTicks;
    return total > 0 ? double(kTicksPerSecond) * mPaints / total : 0.0;
}

void cFPSWidget::Measure()
{
    const int ticks = mTicksSinceMeasurement.exchange(0);
    int elapsed = Now() - mLastMeasurement;
    if (elapsed < 0)
        elapsed += kMillisecondsPerDay; // past midnight
    mAverageTickInterval = ticks > 0 ? double(elapsed / ticks) : 0.0;
    mLastMeasurement = Now();
    QList<int> times;
    {
        QMutexLocker locker(&mTickTimesLock);
        times.swap(mTickTimes);
    }
    QList<int> intervals;
    int longest = 0;
    for (int index = 1; index < times.size(); ++index) {
        const int interval = times[index] - times[index - 1];
        intervals.append(interval);
        longest = std::max(longest, interval);
    }
    mLongestInterval = longest;
    mIntervalDeviation = CalcStdDev(intervals);
}

QString cFPSWidget::GetText() const
{
    return QStringLiteral("FPS: %1, AT: %2, %3, %4, M: %5, C: %6")
        .arg(GetFrameRate(), 0, 'f', 1)
        .arg(mAverageTickInterval, 0, 'f', 1)
        .arg(mIntervalDeviation, 4, 'f', 1)
        .arg(mLongestInterval, 0, 'f', 1)
        .arg(mMissedTicks)
        .arg(mPaints);
}

void cFPSWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(240, 50, 60));
    painter.setFont(QFont(QStringLiteral("Arial"), 7));
    painter.setPen(Qt::black);

    // This paint answers one tick; the others were merged into it.
    const int merged = std::max(mPendingTicks.load() - 1, 0);
    ++mPaints;
    mMissedTicks += merged;
    if (mTicksSinceMeasurement >= kTicksPerMeasurement)
        Measure();
    painter.drawText(QPoint(2, 8), GetText());
    mPendingTicks = 0;
}

void cFPSWidget::showEvent(QShowEvent* event)
{
    mVisible = true;
    QWidget::showEvent(event);
}

void cFPSWidget::hideEvent(QHideEvent* event)
{
    mVisible = false;
    QWidget::hideEvent(event);
}

#include "moc_FPSWidget.cpp"
