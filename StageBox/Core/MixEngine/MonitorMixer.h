#pragma once

#include "KVNet/Core/NetObject.h"

#include <memory>

class cDCALevelsAndMutes;
class cMonitorMixerDriver;
class cNonVolatileStorageManager;

// The rack's "Monitor Mixer": the levels and mutes of the mono wedge and stereo IEM monitor
// outputs, the PFL trims of PAFL buses 0 and 1 and the dimming of PAFL while talkback is on,
// kept in non-volatile storage. The trim of a bus counts only while a pre-fade listen is active
// on it, as the DCA object decides. Talkback active follows the channel mapper through a link.
// A listen on PAFL bus 0 switches the wedge and IEM outputs to follow the listened channel.
class cMonitorMixer : public cNetObject
{
public:
    static constexpr UWORD kWedgeGainMethod = 0x1000;
    static constexpr UWORD kWedgeMuteMethod = 0x1001;
    static constexpr UWORD kIEMGainMethod = 0x1002;
    static constexpr UWORD kIEMMuteMethod = 0x1003;
    static constexpr UWORD kPFLTrimBaseMethod = 0x1004; // + PAFL bus 0 or 1
    static constexpr UWORD kDimPAFLOnTalkbackMethod = 0x1006;
    static constexpr UWORD kTalkbackActiveMethod = 0x1007;
    static constexpr UWORD kNumberOfParameters = 8;
    static constexpr UBYTE kNumberOfTrimmedPAFLBuses = 2;

    static constexpr UWORD kStartSentinel = 0x5412;
    static constexpr UWORD kEndSentinel = 0xFAB2;
    // PAFL is dimmed by 20 dB while talkback is on.
    static constexpr GAIN kTalkbackDim = 5120;

    // Loads the stored values (the defaults when the block is new or damaged), links itself into
    // the DCA object, writes both outputs and both trims, and asks for the talkback link.
    cMonitorMixer(cNonVolatileStorageManager& storage, cMonitorMixerDriver* driver, cDCALevelsAndMutes* dcaLevelsAndMutes);
    ~cMonitorMixer() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Each output gets off while muted, else its gain.
    void SetWedgeAndIEMGains();
    // Applies the trim of the bus; PAFL buses 2 to 9 have none and are left alone.
    void SetPFLTrim(UBYTE paflBus);
    // A channel with these wedge and IEM switches started to listen on PAFL bus 0: the outputs it
    // listens through are unmuted and the other is muted (both clear: nothing changes).
    void ControlMonitorChannels(bool wedge, bool iem);
    // The stored values to their defaults; nothing is sent or written.
    void Reset();

    // Handlers, one per parameter.
    void WedgeGain(GAIN gain);
    void WedgeMute(bool mute);
    void IEMGain(GAIN gain);
    void IEMMute(bool mute);
    void PFLTrim(UBYTE paflBus, GAIN trim);
    void DimPAFLonTalkBack(bool dim);
    void TalkbackActive(bool active);

    GAIN GetWedgeGain() const { return mStored->mWedgeGain; }
    bool GetWedgeMute() const { return mStored->mWedgeMute; }
    GAIN GetIEMGain() const { return mStored->mIEMGain; }
    bool GetIEMMute() const { return mStored->mIEMMute; }
    // Off for a bus without a trim.
    GAIN GetPFLTrim(UBYTE paflBus) const;
    bool GetDimPAFLOnTalkback() const { return mStored->mDimPAFLOnTalkback; }
    bool IsTalkbackActive() const { return mTalkbackActive; }

private:
    // The storage image, in this order.
    struct sStoredSettings
    {
        UWORD mStartSentinel;
        GAIN mWedgeGain;
        bool mWedgeMute;
        GAIN mIEMGain;
        bool mIEMMute;
        GAIN mPFLTrim[kNumberOfTrimmedPAFLBuses];
        bool mDimPAFLOnTalkback;
        UWORD mEndSentinel;
    };

    bool HandleParameter(const cKVNetMessage& message);
    void SetWedgeMuteAndInform(bool mute);
    void SetIEMMuteAndInform(bool mute);
    void SendUBYTE(UWORD method, UBYTE value);

    cMonitorMixerDriver* mDriver;
    cDCALevelsAndMutes* mDCALevelsAndMutes;
    sStoredSettings* mStored = nullptr;
    // Holds the values only when the storage could give no aligned block.
    std::unique_ptr<sStoredSettings> mUnalignedFallback;
    bool mTalkbackActive = false;
};
