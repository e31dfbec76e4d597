#pragma once

#include "QRVCommon/USBDriverBase.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class cQRVMultiContinuousControllerDriver;
class cRotaryDriver;
class cRotaryWithDeltaAndInformWatchDriver;
class cRotaryWithDeltaDriver;
class cSurfaceHardwareDiscoveryBase;
class cSwitchLEDUSBDriver;

// The rotary encoders of a control surface. The board reports per encoder the detents turned
// since it was last read, into a delta image of 66 signed bytes that the USB side fills and the
// syscall thread reads and clears, each byte atomically. Every encoder is the hardware end of a
// "Control Surface … Rotary" controller: the channel rotaries (seven functions each, chosen by
// the encoder function keys), the processing and parametric EQ rotaries, the soft rotaries and
// the two touch-screen rotaries.
class cRotaryUSBDriver : public cUSBDriverBase
{
public:
    static constexpr int kNumberOfEncoders = 66;
    static constexpr UBYTE kOrderKey = 32;
    static constexpr UBYTE kKickPeriod = 1;

    cRotaryUSBDriver(const cSurfaceHardwareDiscoveryBase& discovery, cUSBManager& manager, cSwitchLEDUSBDriver& switches);
    ~cRotaryUSBDriver() override;

    bool USBSetup() override;
    void USBReturn() override {}

    // Reads and clears the detents of an encoder; 0 above 65.
    SBYTE GetRotaryDelta(UBYTE encoder);
    void ResetRotaryDelta(UBYTE encoder);
    // What the USB side does with the detents the board reported: added, held within a byte,
    // and told to the encoder's readers.
    void AddRotaryDetents(UBYTE encoder, int detents);
    // Who reads an encoder is told when detents arrive for it, on the thread that added them, so
    // that its controller rests between turns. A reader joins as it is made and leaves as it goes.
    void AddEncoderReader(UBYTE encoder, const void* reader, std::function<void()> detentsArrived);
    void RemoveEncoderReader(UBYTE encoder, const void* reader);

    void EnablePreAmpGainControl(bool enabled);
    void EnablePreAmpTrimControl(bool enabled);
    void EnableHPFControls(bool enabled);
    void EnableLPFControls(bool enabled);
    void EnablePEQControls(bool enabled);
    void EnablePEQLFWidthControl(bool enabled);
    void EnablePEQHFWidthControl(bool enabled);
    void EnablePEQLFGainControl(bool enabled);
    void EnablePEQHFGainControl(bool enabled);
    void SetSurfaceLock(bool locked) { mSurfaceLocked = locked; }
    bool IsSurfaceLocked() const { return mSurfaceLocked; }
    bool GetIsNimo() const { return mNimo; }

    UBYTE GetNumberOfStrips() const { return mNumberOfStrips; }
    cQRVMultiContinuousControllerDriver* GetChannelRotary(UBYTE strip) const;

private:
    enum eProcessingRotary { PREAMP_GAIN, PREAMP_TRIM, HPF, LPF, LF_GAIN, LM_GAIN, HM_GAIN, HF_GAIN };
    enum eBand { LF, LM, HM, HF };

    void CreateChannelRotaries(const UBYTE* encoders);
    void CreateProcessingRotaries();
    void CreateSoftRotaries(const UBYTE* encoders);
    // Enables the frequency (function 0) or width (function 1) of a band, on either family.
    void EnableBandControl(eBand band, UBYTE function, bool enabled);
    void EnableProcessingRotary(eProcessingRotary rotary, bool enabled);

    bool mSurfaceLocked = false;
    bool mNimo = false;
    UBYTE mNumberOfStrips = 0;
    std::atomic<SBYTE> mDeltas[kNumberOfEncoders];
    struct sEncoderReader
    {
        const void* mReader;
        std::function<void()> mDetentsArrived;
    };
    // Readers come and go on the building thread while the USB side may add detents.
    std::mutex mReadersMutex;
    std::vector<sEncoderReader> mEncoderReaders[kNumberOfEncoders];
    std::vector<std::unique_ptr<cQRVMultiContinuousControllerDriver>> mChannelRotaries;
    std::vector<std::unique_ptr<cRotaryDriver>> mProcessingRotaries;
    // Full-size: frequency then width of each band; Nimo: none (the multi rotaries below).
    std::vector<std::unique_ptr<cRotaryDriver>> mBandRotaries;
    std::vector<std::unique_ptr<cQRVMultiContinuousControllerDriver>> mNimoBandRotaries;
    std::vector<std::unique_ptr<cRotaryWithDeltaDriver>> mSoftRotaries;
    std::vector<std::unique_ptr<cRotaryWithDeltaAndInformWatchDriver>> mScreenRotaries;
};
