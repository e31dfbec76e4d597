#include "TouchScreen/Forms/Metering/MeterStripStyle.h"

sChannelStripWidgetStyle MeterStripStyle()
{
    sChannelStripWidgetStyle style;
    style.mOutlined = false;
    style.mFixedHeight = false;
    style.mShowTypeShortName = true;
    style.mTwoLineLabel = true;
    // A horizontal name needs twice the strip's width: 24 strips a row would overlap.
    style.mNameOrientation = Qt::Vertical;
    return style;
}
