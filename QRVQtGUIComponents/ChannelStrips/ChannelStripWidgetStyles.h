#pragma once

#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidget.h"

#include <memory>
#include <utility>

// The channel strip looks that screens share, each made by its user on first need. A look holds
// the font table's fonts and the scale's sizes, so the touch-screen font manager's Cleanup
// empties every slot before the fonts go, and the next use makes the look again at the new
// scale. GUI thread only.
class cChannelStripWidgetStyles
{
public:
    static std::unique_ptr<sChannelStripWidgetStyle> mDefaultChannelStripWidgetStyle;
    static std::unique_ptr<sChannelStripWidgetStyle> mAMMChannelStripWidgetStyle;
    static std::unique_ptr<sChannelStripWidgetStyle> mUSBAudioChannelStripWidgetStyle;
    static std::unique_ptr<sChannelStripWidgetStyle> mGangMemberChannelStripWidgetStyle;
    static std::unique_ptr<sChannelStripWidgetStyle> mChannelStripWithMetersChannelStripWidgetStyle;
    static std::unique_ptr<sChannelStripWidgetStyle> mStripLayoutTargetSlotChannelStripWidgetStyle;

    // The slot's look, made first with make() when the slot is empty.
    template <typename tMake>
    static const sChannelStripWidgetStyle& Get(std::unique_ptr<sChannelStripWidgetStyle>& slot, tMake make)
    {
        if (!slot)
            slot = std::make_unique<sChannelStripWidgetStyle>(make());
        return *slot;
    }

    // The AMM screen's strips: 34 x 90 (scaled), outlined, the name upright on two lines.
    static const sChannelStripWidgetStyle& GetAMMChannelStripWidgetStyle();

    // Empties every slot.
    static void Reset();
};
