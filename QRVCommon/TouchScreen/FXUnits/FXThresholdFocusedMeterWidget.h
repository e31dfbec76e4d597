#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXLevelBarMeterBase.h"

// A thin bar of how close a band's signal is to its threshold: it shows the level minus the
// threshold. Base size 4 x 34.
class cFXThresholdFocusedMeterWidget : public cFXLevelBarMeterBase
{
    Q_OBJECT

public:
    cFXThresholdFocusedMeterWidget(SWORD minimum, SWORD maximum, QWidget* parent = nullptr);
    ~cFXThresholdFocusedMeterWidget() override;

    // The threshold as a level, no offset.
    void SetThreshold(SWORD level);

protected:
    int BarValue() const override { return int(mMeterLevel) - int(mThresholdLevel); }
    QRect BarStripColumns() const override { return QRect(0, 0, width(), 1); }
    const char* KeyPrefix() const override { return "SQUARE_THRESHOLD_FOCUSED_METER"; }
};
