#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

#include <atomic>

// Compares the compressor's input level with its threshold and reports three lamp states: below
// (green), near (orange, only with the soft knee: 6 dB either side of the threshold) and above
// (red). A hidden 1 x 1 meter widget that a meter driver wrapper feeds; its three signals drive
// the SetLED(bool) slots of lamps, queued when the level arrives on the syscall thread. Every
// update emits all three, green, orange, red, in that order.
class cCompThresholdMeterWidget : public cMeterWidgetBase
{
    Q_OBJECT

public:
    // 6 dB in 1/256 dB: half the knee's width.
    static constexpr int kKneeHalfWidth = 1536;
    // The threshold control's 0 dB stands for a level of -18 dB.
    static constexpr int kThresholdOffset = 4608;

    explicit cCompThresholdMeterWidget(QWidget* parent);
    ~cCompThresholdMeterWidget() override;

    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool) override {}
    void NewMeterValueLog(SWORD level, SWORD peak) override;
    bool UseDisplayValueNoBallistics() override { return false; }
    void SetDisplayStateToggle(bool) override {}

    // The threshold control's gain in 1/256 dB; compared as a level 18 dB lower.
    void SetThreshold(SWORD thresholdGain);
    void UpdateMeter();

    SWORD GetThreshold() const { return mThreshold; }
    bool GetKnee() const { return mKnee; }

public Q_SLOTS:
    void SetKnee(UBYTE State);

Q_SIGNALS:
    void GreenLEDState(bool State);
    void OrangeLEDState(bool State);
    void RedLEDState(bool State);

private:
    std::atomic<SWORD> mThreshold{0};
    std::atomic<SWORD> mLevel{0};
    std::atomic<bool> mKnee{false};
};
