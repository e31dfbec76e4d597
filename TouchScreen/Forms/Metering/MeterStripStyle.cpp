#include "TouchScreen/Forms/Metering/MeterStripStyle.h"

sChannelStripWidgetStyle MeterStripStyle()
{
    sChannelStripWidgetStyle style;
    style.mOutlined = false;
    style.mFixedHeight = false;
    style.mShowTypeShortName = true;
    style.mTwoLineLabel = true;
    return style;
}
