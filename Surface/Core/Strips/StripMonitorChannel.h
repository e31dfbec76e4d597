#pragma once

#include "Surface/Core/Strips/ChannelStripControl.h"

class cChannelMapperBase;

// The strip of the mono wedge or the stereo IEM monitor mix: its fader and mute on the rack's
// monitor mixer, its name, colour and meters, the socket it feeds, and its level on a channel
// level custom rotary. It has no mix function and refuses PAFL and scene safe presses.
class cStripMonitorChannel : public cChannelStripControl
{
public:
    cStripMonitorChannel(const char* name, const sStripConfig& config, cBankSwitcherManager* manager,
                         const cStageBoxDiscoveryObjectBase* rackDiscovery, const cChannelMapperBase* channelMapper);
    ~cStripMonitorChannel() override;

    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE index) override;
    void RotaryFunctionChange() override;
    void NewRotaryMode(eCustomRotaryId rotary) override;
    void NewOutputPatch() override { SetSocketIDString(); }
    void SurfacePAFL(bool on, cChannelListener* source) override;
    void SurfaceSceneSafe(bool on, cChannelListener* source) override;

    void SetSocketIDString();
    const char* GetSocketText() const { return mSocketText; }

private:
    void ShowRotaryFunction(cChannelListener* only);
    void ShowKeys(cChannelListener* listener);

    const cChannelMapperBase* mChannelMapperDiscovery;
};

// "Surface Strip, Unused Channel": what an empty strip position shows. It shows nothing, sends
// nothing and refuses mute and PAFL presses.
class cStripUnusedChannel : public cChannelStripControl
{
public:
    static constexpr const char* kName = "Surface Strip, Unused Channel";

    cStripUnusedChannel(cBankSwitcherManager* manager, const cStageBoxDiscoveryObjectBase* rackDiscovery);
    ~cStripUnusedChannel() override;

    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE index) override;
    void SurfaceMute(bool on, cChannelListener* source) override;
    void SurfacePAFL(bool on, cChannelListener* source) override;

private:
    void ShowNothing(cChannelListener* listener);
};
