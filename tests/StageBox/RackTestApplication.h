#pragma once

#include "QRVCommon/Application/ApplicationBase.h"
#include "QRVCommon/StageBox/RackSettings.h"
#include "StageBox/Core/AudioCore/AudioCoreDM.h"
#include "StageBox/Core/Root/RKBox.h"

// The application as a rack root sees it: it names the rack's files and hardware, and hands the
// expander status managers' news to its rack's audio core, as the program's application does.
class cRackTestApplication : public cApplicationBase
{
public:
    sRKBoxSettings GetRackSettings() const override { return mSettings; }
    void TickEvent() override {}

    void QSnakeDeviceStatusChanging(eQSnakeLocation location, eQSnakeDevice device, eQSnakeUnitType type) override
    {
        if (mListener != nullptr)
            mListener->QSnakeDeviceStatusChanging(location, device, type);
        if (cAudioCoreDM* core = AudioCore())
            core->QSnakeDeviceStatusChanging(location, device, type);
    }
    void QSnakeDeviceStatusChanged(eQSnakeLocation location, eQSnakeDevice device, eQSnakeUnitType type) override
    {
        if (mListener != nullptr)
            mListener->QSnakeDeviceStatusChanged(location, device, type);
        if (cAudioCoreDM* core = AudioCore())
            core->QSnakeDeviceStatusChanged(location, device, type);
    }

    sRKBoxSettings mSettings;
    // The rack built with this application, once its root is made.
    const cRKBox* mRack = nullptr;
    // A test's own ear for the expander news, told before the audio core.
    cQSnakeStatusManagerParent* mListener = nullptr;

private:
    cAudioCoreDM* AudioCore() const;
};
