#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

#include <atomic>

class cLEDWidget;

// A bar of separate lamps as one meter: a table of rising level thresholds says how many lamps a
// level lights. A meter driver wrapper links it to a meter source by object name; it draws
// nothing itself. Levels arrive on the syscall thread and go straight to the lamps, which only
// store their state and ask for a repaint when it changed, so a steady level costs at most one
// comparison per lamp and no repaint.
class cCompStripLEDWidgetDriver : public cMeterWidgetBase
{
    Q_OBJECT

public:
    static constexpr UBYTE kMostLEDs = 127;

    // leds: count lamps, lamp k lit by the level reaching thresholds[k + 1]; thresholds holds
    // count + 1 rising levels (entry 0 is not read). Both are the caller's and outlive the
    // driver. noBallistics: fed with the source's values as they come.
    cCompStripLEDWidgetDriver(cLEDWidget* const* leds, UBYTE count, const SWORD* thresholds, bool noBallistics,
                              QWidget* parent);
    ~cCompStripLEDWidgetDriver() override;

    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool) override {}
    void NewMeterValueLog(SWORD level, SWORD peak) override;
    bool UseDisplayValueNoBallistics() override { return mNoBallistics; }

    void UpdateMeter();
    // The number of lamps the stored level lights, 0 to the count.
    int GetLEDIndex() const;
    int GetLEDCount() const { return mCount; }
    SWORD GetLevel() const { return mLevel; }

private:
    static int LitFor(SWORD level, const SWORD* thresholds, int count);
    void ShowLevel(SWORD level);

    cLEDWidget* const* mLEDs;
    int mCount;
    const SWORD* mThresholds;
    bool mNoBallistics;
    std::atomic<SWORD> mLevel{0};
};
