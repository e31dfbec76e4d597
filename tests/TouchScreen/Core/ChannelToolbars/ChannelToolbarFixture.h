#pragma once

#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <vector>

// The corner toolbars' form, the size of a north-west corner, on the suite's offline system and
// dialog. The toolbars and popups are each case's own; what a case changes of the system is put
// back after it: the channels' names and colours, the selected, mix and spill channels and the
// screen's scaling factor.
class ChannelToolbarTest : public cOfflineFormSuiteTest
{
protected:
    ChannelToolbarTest()
        : cOfflineFormSuiteTest(QSize(112, 55))
        , mSelected(Holder().GetCurrentlySelectedChannel())
        , mMix(Holder().GetCurrentMixChannel())
        , mSpill(Holder().GetCurrentSpillChannel())
        , mScaling(cScreenScaling::GetScalingFactor())
    {
        for (int type = CST_NONE; type <= int(CST_MIDI_STRIP); ++type)
            for (cChannel* channel : Holder().GetChannelManager()->GetChannels(eChannelStripType(type)))
                mLooks.push_back({channel, channel->GetName(), channel->GetColour()});
    }
    ~ChannelToolbarTest() override
    {
        cScreenScaling::SetScalingFactor(mScaling);
        for (const sLook& look : mLooks) {
            if (look.mChannel->GetName() != look.mName)
                look.mChannel->SetName(look.mName);
            if (look.mChannel->GetColour() != look.mColour)
                look.mChannel->SetColour(look.mColour);
        }
        Holder().SetCurrentSpillChannel(mSpill);
        Holder().SetCurrentMixChannel(mMix);
        Select(mSelected);
    }

private:
    struct sLook
    {
        cChannel* mChannel;
        QString mName;
        eLCDBacklightColours mColour;
    };
    std::vector<sLook> mLooks;
    cChannel* const mSelected;
    cChannel* const mMix;
    cChannel* const mSpill;
    const double mScaling;
};
