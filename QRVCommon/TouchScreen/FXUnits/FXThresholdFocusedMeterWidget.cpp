#include "QRVCommon/TouchScreen/FXUnits/FXThresholdFocusedMeterWidget.h"

cFXThresholdFocusedMeterWidget::cFXThresholdFocusedMeterWidget(SWORD minimum, SWORD maximum, QWidget* parent)
    : cFXLevelBarMeterBase(minimum, maximum, QSize(4, 34), parent)
{
    FinishSetUp();
}

cFXThresholdFocusedMeterWidget::~cFXThresholdFocusedMeterWidget() = default;

void cFXThresholdFocusedMeterWidget::SetThreshold(SWORD level)
{
    if (level == mThresholdLevel)
        return;
    mThresholdLevel = level;
    UpdateMeter();
}

#include "moc_FXThresholdFocusedMeterWidget.cpp"
