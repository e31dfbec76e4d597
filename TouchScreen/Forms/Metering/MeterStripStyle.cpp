#include "TouchScreen/Forms/Metering/MeterStripStyle.h"

#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidgetStyles.h"

const sChannelStripWidgetStyle& MeterStripStyle()
{
    return cChannelStripWidgetStyles::Get(cChannelStripWidgetStyles::mChannelStripWithMetersChannelStripWidgetStyle, [] {
        sChannelStripWidgetStyle style;
        style.mOutlined = false;
        style.mFixedHeight = false;
        style.mShowTypeShortName = true;
        style.mTwoLineLabel = true;
        style.mNameOrientation = Qt::Vertical;
        return style;
    });
}
