#include "TouchScreen/Forms/Processing/Compressor/CompThresholdMeterWidget.h"

cCompThresholdMeterWidget::cCompThresholdMeterWidget(QWidget* parent)
    : cMeterWidgetBase(parent)
{
    resize(1, 1);
    setStyleSheet("background-color: rgb(50, 250, 50);");
    setAttribute(Qt::WA_OpaquePaintEvent);
    UpdateMeter();
    mSetUp = true;
}

cCompThresholdMeterWidget::~cCompThresholdMeterWidget()
{
    SignalDeletion();
}

void cCompThresholdMeterWidget::SetThreshold(SWORD thresholdGain)
{
    // In 16 bits, as the level it is compared with travels.
    const SWORD threshold = SWORD(thresholdGain - kThresholdOffset);
    if (mThreshold.exchange(threshold) != threshold)
        UpdateMeter();
}

void cCompThresholdMeterWidget::SetKnee(UBYTE State)
{
    const bool knee = State != 0;
    if (mKnee.exchange(knee) != knee)
        UpdateMeter();
}

void cCompThresholdMeterWidget::NewMeterValueLog(SWORD level, SWORD)
{
    mLevel = level;
    UpdateMeter();
}

void cCompThresholdMeterWidget::SetConnected(bool connected)
{
    if (connected) {
        UpdateMeter();
        return;
    }
    Q_EMIT GreenLEDState(false);
    Q_EMIT OrangeLEDState(false);
    Q_EMIT RedLEDState(false);
}

void cCompThresholdMeterWidget::UpdateMeter()
{
    // The bounds in full width: a threshold near either end of the 16-bit range must not wrap.
    const int level = mLevel;
    const int threshold = mThreshold;
    bool green = false;
    bool orange = false;
    if (!mKnee) {
        green = level <= threshold;
    } else if (level <= threshold - kKneeHalfWidth) {
        green = true;
    } else {
        orange = level < threshold + kKneeHalfWidth;
    }
    Q_EMIT GreenLEDState(green);
    Q_EMIT OrangeLEDState(orange);
    Q_EMIT RedLEDState(!green && !orange);
}

#include "moc_CompThresholdMeterWidget.cpp"
