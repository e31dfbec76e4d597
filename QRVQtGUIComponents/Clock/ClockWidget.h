#pragma once

#include <QTime>
#include <QWidget>

#include <functional>

class cStyledPanel;
class cTextDisplay;
class QTimer;

// The touch screen's digital clock: hours, minutes and seconds in a seven-segment font. It shows
// the rack's time through the UI managers' date-time client once that exists, and the local
// clock before. Refreshed twice a second; a field is written only when its value changes, so
// each display repaints at most once per change. GUI thread only.
class cClockWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kRefreshPeriodMs = 500;
    // The project font table's "Digital-7 Mono" 36-point style in (0, 204, 255).
    static constexpr int kDigitStyle = 136;

    // Where the time comes from; the default asks the date-time client, else the local clock.
    using tTimeSource = std::function<QTime()>;

    explicit cClockWidget(QWidget* parent = nullptr, tTimeSource source = tTimeSource());
    ~cClockWidget() override;

    // The date-time client's time while the UI managers have one, else the local clock's.
    static QTime CurrentTime();

    cTextDisplay* HoursField() const { return mHoursField; }
    cTextDisplay* MinutesField() const { return mMinutesField; }
    cTextDisplay* SecondsField() const { return mSecondsField; }

public Q_SLOTS:
    void UpdateTime();

private:
    void BuildLayout();
    static void ShowField(int value, int& shown, cTextDisplay* field);

    QTimer* mRefreshTimer = nullptr;
    int mShownHour = 25;
    int mShownMinute = 60;
    int mShownSecond = 60;
    tTimeSource mTimeSource;
    cStyledPanel* mFrame = nullptr;
    cStyledPanel* mHoursMinutesPanel = nullptr;
    cTextDisplay* mHoursField = nullptr;
    cTextDisplay* mSeparator = nullptr;
    cTextDisplay* mMinutesField = nullptr;
    cStyledPanel* mSecondsPanel = nullptr;
    cTextDisplay* mSecondsField = nullptr;
};
