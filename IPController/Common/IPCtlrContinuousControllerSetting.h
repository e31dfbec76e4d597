#pragma once

#include "IPController/Common/IPCtlrContinuousControllerFunction.h"
#include "QRVCommon/ChannelStripKey.h"

#include <memory>

class cKVNetMessage;

// What one rotary or fader of a remote controller does on one layer: its function, the channel
// strip (and for sends the mix) it works on and the range the unit is given.
class cIPCtlrContinuousControllerSetting
{
public:
    static constexpr UBYTE kMessageVersion = 4;
    static constexpr UWORD kMessageLength = 13;
    static constexpr UWORD kStoredLength = 12;

    cIPCtlrContinuousControllerSetting() = default;
    cIPCtlrContinuousControllerSetting(eIPCtlrContinuousControllerFunction function, sChannelStripKey strip,
                                       sChannelStripKey secondStrip, UWORD minimum, UWORD maximum,
                                       bool useAudioTaper, UBYTE sourceSelector, bool useAudioLevel);
    virtual ~cIPCtlrContinuousControllerSetting() = default;

    virtual bool operator==(const cIPCtlrContinuousControllerSetting& other) const;
    virtual bool operator!=(const cIPCtlrContinuousControllerSetting& other) const { return !(*this == other); }

    std::unique_ptr<cIPCtlrContinuousControllerSetting> CreateNewCopy() const;
    UWORD GetSizeofData() const { return kMessageLength; }
    // Length 13, packed from offset 0.
    void SetLengthAndPackMessage(cKVNetMessage& message) const;
    void PackMessage(cKVNetMessage& message, UWORD& offset) const;
    // Clears length bytes from the offset, then writes the 12-byte stored form there.
    void WriteToBBSRAM(UBYTE* image, UWORD& offset, size_t length) const;

    eIPCtlrContinuousControllerFunction GetFunction() const { return mFunction; }
    sChannelStripKey GetChannelStripKey() const { return mStrip; }
    sChannelStripKey GetSecondChannelStripKey() const { return mSecondStrip; }
    UWORD GetMinimum() const { return mMinimum; }
    UWORD GetMaximum() const { return mMaximum; }
    bool GetUseAudioTaper() const { return mUseAudioTaper; }
    UBYTE GetSourceSelector() const { return mSourceSelector; }
    bool GetUseAudioLevel() const { return mUseAudioLevel; }

private:
    eIPCtlrContinuousControllerFunction mFunction = CCF_UNUSED;
    sChannelStripKey mStrip;
    sChannelStripKey mSecondStrip;
    UWORD mMinimum = 0;
    UWORD mMaximum = 0xFFFF;
    bool mUseAudioTaper = false;
    UBYTE mSourceSelector = 0;
    bool mUseAudioLevel = false;
};

// Makes controller settings from the message and stored forms.
class cIPCtlrCCSettingUtility
{
public:
    // Reads at the running offset; a record that does not lie inside the message is refused
    // (null, with a trace) and the offset is left where it was.
    static std::unique_ptr<cIPCtlrContinuousControllerSetting> FromKVNetMessage(const cKVNetMessage& message,
                                                                                UWORD& offset);
    // The 12-byte stored form at the image's start.
    static std::unique_ptr<cIPCtlrContinuousControllerSetting> FromBBSRAM(const UBYTE* image);
};
