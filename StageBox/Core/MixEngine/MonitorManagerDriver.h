#pragma once

#include "KVNet/Core/AudioDriver.h"
#include "KVNet/Core/KVTypes.h"
#include "StageBox/Core/MixEngine/MonitorSourcePoint.h"

class cDSPManager;
class cFPGADynProc;
class cFPGAInputProc;
class cFPGAMixProc;
class cFPGAMixer;
class cFXMixerDriver;
class cFXSendMixerDriver;
class cInputMixer;
class cMixMixer;
class cMonitorManager;

// The engine end of the "Monitor Manager": it creates and owns the manager and turns a listen
// point of PAFL bus 0 or 1 into writes to the FPGA processors (which channel or dynamics unit is
// tapped, and where), to the FPGA mixer (which processor feeds the bus's two listen channels) and,
// for an effect tap, to the FX DSP that runs the effect. Every part may be null; nothing is then
// written to it.
class cMonitorManagerDriver : public cAudioDriver
{
public:
    static constexpr UBYTE kNumberOfListenPointBuses = 2;
    static constexpr UBYTE kNumberOfFXUnits = 16;
    // Y memory of an FX DSP: the tap switches of its even and odd effects unit, four per bus.
    static constexpr ULONG kEvenUnitTapBase = 0x800;
    static constexpr ULONG kOddUnitTapBase = 0x890;
    static constexpr ULONG kTapOn = 0x7FFFFF;

    cMonitorManagerDriver(cInputMixer* inputMixer, cFXMixerDriver* fxReturnMixerDriver, cMixMixer* mixMixer,
                          cFXSendMixerDriver* fxSendMixerDriver, cFPGAInputProc* fpgaInputProc,
                          cFPGAMixProc* fpgaMixProc, cFPGADynProc* fpgaDynProc, cFPGAMixer* fpgaMixer,
                          cDSPManager* dspManager);
    ~cMonitorManagerDriver() override;

    cMonitorManager* GetMonitorManager() const { return mMonitorManager; }

    // Routes the listen channels of the bus to the point: channels a and b for a channel point
    // of an input (type 0) or mix (type 2), dynamics units a and b for a band point, the effects
    // unit for an effect tap; MSP_NONE takes the listen channels off.
    void NewMonitorSettings(eAudioChannelType type, UBYTE a, UBYTE b, UBYTE effectUnit, eMonitorSourcePoint point,
                            UBYTE paflBus);
    // Switches the effect tap of the bus off.
    void ClearFXMonitorSettings(UBYTE effectUnit, eMonitorSourcePoint point, UBYTE paflBus);
    // Takes the bus's listen channels off the FPGA processors.
    void ClearFPGAProcessorListenPoints(UBYTE paflBus);

    // The listen-unit word of a channel or dynamics unit number.
    static UWORD ChannelWord(UBYTE channel);
    // The tap word of the effect point for the bus: four words per bus from the unit's base.
    static ULONG FXTapAddress(UBYTE effectUnit, eMonitorSourcePoint point, UBYTE paflBus);

private:
    // False, with a trace, for a bus without listen channels; the first of the bus's two.
    bool GetListenChannels(UBYTE paflBus, UBYTE& first) const;
    void WriteChannelPoint(eAudioChannelType type, eMonitorSourcePoint point, UBYTE firstListenChannel);

    cFPGAInputProc* mFPGAInputProc;
    cFPGAMixProc* mFPGAMixProc;
    cFPGADynProc* mFPGADynProc;
    cFPGAMixer* mFPGAMixer;
    cDSPManager* mDSPManager;
    cMonitorManager* mMonitorManager = nullptr;
};
