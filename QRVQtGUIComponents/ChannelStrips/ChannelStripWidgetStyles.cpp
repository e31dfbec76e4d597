#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidgetStyles.h"

std::unique_ptr<sChannelStripWidgetStyle> cChannelStripWidgetStyles::mDefaultChannelStripWidgetStyle;
std::unique_ptr<sChannelStripWidgetStyle> cChannelStripWidgetStyles::mAMMChannelStripWidgetStyle;
std::unique_ptr<sChannelStripWidgetStyle> cChannelStripWidgetStyles::mUSBAudioChannelStripWidgetStyle;
std::unique_ptr<sChannelStripWidgetStyle> cChannelStripWidgetStyles::mGangMemberChannelStripWidgetStyle;
std::unique_ptr<sChannelStripWidgetStyle> cChannelStripWidgetStyles::mChannelStripWithMetersChannelStripWidgetStyle;
std::unique_ptr<sChannelStripWidgetStyle> cChannelStripWidgetStyles::mStripLayoutTargetSlotChannelStripWidgetStyle;

void cChannelStripWidgetStyles::Reset()
{
    for (std::unique_ptr<sChannelStripWidgetStyle>* slot :
         {&mDefaultChannelStripWidgetStyle, &mAMMChannelStripWidgetStyle, &mUSBAudioChannelStripWidgetStyle,
          &mGangMemberChannelStripWidgetStyle, &mChannelStripWithMetersChannelStripWidgetStyle,
          &mStripLayoutTargetSlotChannelStripWidgetStyle})
        slot->reset();
}
