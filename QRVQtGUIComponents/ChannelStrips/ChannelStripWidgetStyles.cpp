#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidgetStyles.h"

#include "QRVQtGUIComponents/QRVScreenScaling.h"

std::unique_ptr<sChannelStripWidgetStyle> cChannelStripWidgetStyles::mDefaultChannelStripWidgetStyle;
std::unique_ptr<sChannelStripWidgetStyle> cChannelStripWidgetStyles::mAMMChannelStripWidgetStyle;
std::unique_ptr<sChannelStripWidgetStyle> cChannelStripWidgetStyles::mUSBAudioChannelStripWidgetStyle;
std::unique_ptr<sChannelStripWidgetStyle> cChannelStripWidgetStyles::mGangMemberChannelStripWidgetStyle;
std::unique_ptr<sChannelStripWidgetStyle> cChannelStripWidgetStyles::mChannelStripWithMetersChannelStripWidgetStyle;
std::unique_ptr<sChannelStripWidgetStyle> cChannelStripWidgetStyles::mStripLayoutTargetSlotChannelStripWidgetStyle;

const sChannelStripWidgetStyle& cChannelStripWidgetStyles::GetAMMChannelStripWidgetStyle()
{
    return Get(mAMMChannelStripWidgetStyle, [] {
        sChannelStripWidgetStyle style;
        style.mOutlined = true;
        style.mTwoLineLabel = true;
        style.mNameOrientation = Qt::Vertical;
        style.mMinimumWidth = cQRVScreenScaling::Truncated(34);
        style.mHeight = cQRVScreenScaling::Truncated(90);
        style.mLabelWidth = cQRVScreenScaling::Truncated(36);
        style.mLabelHeight = cQRVScreenScaling::Truncated(30);
        style.mNameLength = cQRVScreenScaling::Truncated(50);
        style.mNameThickness = cQRVScreenScaling::Truncated(19);
        style.mCornerRadius = cQRVScreenScaling::Truncated(5);
        style.mPanelMargins = QMargins(cQRVScreenScaling::Truncated(3), cQRVScreenScaling::Truncated(2),
                                       cQRVScreenScaling::Truncated(3), cQRVScreenScaling::Truncated(4));
        style.mPanelStyle = QStringLiteral("AMM_CHANNEL_STRIP_PANEL");
        style.mNamePanelStyle = QStringLiteral("AMM_STRIP_NAME_PANEL");
        return style;
    });
}

void cChannelStripWidgetStyles::Reset()
{
    for (std::unique_ptr<sChannelStripWidgetStyle>* slot :
         {&mDefaultChannelStripWidgetStyle, &mAMMChannelStripWidgetStyle, &mUSBAudioChannelStripWidgetStyle,
          &mGangMemberChannelStripWidgetStyle, &mChannelStripWithMetersChannelStripWidgetStyle,
          &mStripLayoutTargetSlotChannelStripWidgetStyle})
        slot->reset();
}
