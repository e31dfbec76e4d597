#pragma once

#include "QRVCommon/Surface/Discovery/ChannelMapperDiscovery.h"

#include <memory>

class cBankSwitcherManager;
class cChannelSelectorLite;
class cSurfaceChannels;
class cZerodBInput;

// The surface's channel-mapper mirror: on every patch change it re-links the strips' and the
// channel selector's preamp controls to the new sources, has the bank switcher manager repatch
// the surface channels, and resets the mic pre behind a newly patched insert return to the
// values of its zero-dB reference, "Surace Zero dB Input".
class cVexaChannelMapperDiscovery : public cChannelMapperDiscovery
{
public:
    static constexpr const char* kZerodBInputName = "Surace Zero dB Input";

    // The bank switcher manager may be null: nothing is repatched then.
    cVexaChannelMapperDiscovery(const cStageBoxDiscoveryObjectBase* rackDiscovery,
                                const cQSnakeStatusManager* surfaceManager, const cQSnakeStatusManager* rackManager,
                                const cQSnakeStatusManager* const surfacePortManagers[2],
                                const cQSnakeStatusManager* const rackPortManagers[3],
                                cBankSwitcherManager* bankSwitcherManager);
    ~cVexaChannelMapperDiscovery() override;

    void SetChannelSelector(cChannelSelectorLite* selector) { mChannelSelector = selector; }

    void FarEndVeloxIdChanged(eVeloxConnection connection) override;
    void FarEndVeloxIdChanging(eVeloxConnection previous);
    void NewIPChannelPatch() override;
    void NewIOModule1Patch() override { IOModulePatched(2); }
    void NewIOModule2Patch() override { IOModulePatched(3); }
    void NewIOModule3Patch() override { IOModulePatched(4); }
    void NewLocalOutputPatch() override;
    void NewVLXOutputPatch() override;
    void NewQSnake1OutputPatch() override;
    void NewQSnake2OutputPatch() override;
    void NewAuvoOutputPatch() override;
    void VirtualSoundCheckUpdated() override;
    void VirtualSoundCheckUpdated(UBYTE channel) override;
    void AboutToChangeSource(ePatchEvent event, const sAudioSource* table, UWORD index, eChannelStripType strip) override;
    void HaveChangedSource(ePatchEvent event, const sAudioSource* table, UWORD index, eChannelStripType strip) override;

    void NewMixerConfiguration() { CopyMixerConfiguration(); }
    void NewInputStereoConfiguration() { CopyInputStereoConfiguration(); }
    void LinkInputMicPre(UBYTE channel, UBYTE remove);
    void LinkExternalInput(UBYTE mixNumber, UBYTE remove);
    // Queues the three links from the zero-dB reference to the source's preamp, when it is one of
    // the surface's own inputs and both objects exist.
    static void LinkMicPreToZerodB(const sAudioSource& source, UBYTE remove);

private:
    void IOModulePatched(ULONG farEnd);
    void LinkMixExternalInputs(eChannelStripType strip, UWORD index, UBYTE remove);
    void ResetToZerodB(const sAudioSource& source);
    cSurfaceChannels* Channels() const;

    cBankSwitcherManager* mBankSwitcherManager;
    cChannelSelectorLite* mChannelSelector = nullptr;
    std::unique_ptr<cZerodBInput> mZerodBInput;
};
