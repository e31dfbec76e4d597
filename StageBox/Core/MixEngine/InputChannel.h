#pragma once

#include "KVNet/Core/KVTypes.h"

#include <memory>

class cChannelMapper;
class cCompressorDriver;
class cDigitalAttenuatorDriver;
class cDirectOutputDriver;
class cFPGADelayUnit;
class cFPGAInputProc;
class cGateDriver;
class cHighPassFilterDriver;
class cInputDelayDriver;
class cInsertDriver;
class cNonVolatileStorageManager;
class cParametricEQDriver;
class cPreampModelDriver;
class cProcessingOrderingSelectDriver;
class cSideChainSelectDriver;
class cStereoImageDriver;
struct sInputSceneSafeRecallFilter;

// The processing of one input channel: its drivers, created in signal-chain order under names
// that follow from the input's number ("Gate, Input Channel 05"), so that the intermediates,
// surfaces and remote links find the units by name. It forwards the operations the audio core
// applies to a whole channel and deletes the drivers, each of which deletes its unit.
class cInputChannel
{
public:
    static constexpr UBYTE kNumberOfInputs = 128;

    // An input of 128 or more is refused with a trace; such a channel builds nothing and every
    // operation does nothing.
    cInputChannel(UBYTE input, cNonVolatileStorageManager& storage, cFPGAInputProc* processor,
                  cFPGADelayUnit* delayUnit, cChannelMapper& mapper);
    virtual ~cInputChannel();

    cInputChannel(const cInputChannel&) = delete;
    cInputChannel& operator=(const cInputChannel&) = delete;

    // Loads every unit's defaults except the two side-chain sources, whose selection stays.
    void Reset();
    // True resets both side-chain sources; false asks the compressor's, then the gate's, to
    // identify themselves and refresh their source.
    void UpdateSidecChainSources(bool reset);
    // The switch of the units whose changes a stereo pair reports once, from its left input;
    // the others always report.
    void SetAudioObjectsAllowInformOtherObjects(bool allow);
    void RecallFilterChanged(const sInputSceneSafeRecallFilter& filter);
    void NewInputStereoConfiguration();
    void NewMixerConfiguration();
    void AssignInsert1(bool assigned, bool internalReturn);
    void AssignInsert2(bool assigned, bool internalReturn);
    void SetOffline(bool offline);

    bool IsBuilt() const { return mPreampModel != nullptr; }
    UBYTE GetInput() const { return mInput; }

    cPreampModelDriver* GetPreampModelDriver() const { return mPreampModel.get(); }
    cStereoImageDriver* GetStereoImageDriver() const { return mStereoImage.get(); }
    cDigitalAttenuatorDriver* GetDigitalAttenuatorDriver() const { return mDigitalAttenuator.get(); }
    cHighPassFilterDriver* GetHighPassFilterDriver() const { return mHighPassFilter.get(); }
    cParametricEQDriver* GetLowPassFilterDriver() const { return mLowPassFilter.get(); }
    cParametricEQDriver* GetGateSideChainFilterDriver() const { return mGateSideChainFilter.get(); }
    cGateDriver* GetGateDriver() const { return mGate.get(); }
    cParametricEQDriver* GetParametricEQDriver() const { return mParametricEQ.get(); }
    cCompressorDriver* GetCompressorDriver() const { return mCompressor.get(); }
    cDirectOutputDriver* GetDirectOutputDriver() const { return mDirectOutput.get(); }
    cInsertDriver* GetInsert1Driver() const { return mInsert1.get(); }
    cInsertDriver* GetInsert2Driver() const { return mInsert2.get(); }
    cSideChainSelectDriver* GetGateSideChainSourceDriver() const { return mGateSideChainSource.get(); }
    cSideChainSelectDriver* GetCompressorSideChainSourceDriver() const { return mCompressorSideChainSource.get(); }
    cProcessingOrderingSelectDriver* GetProcessingOrderingSelectDriver() const { return mProcessingOrdering.get(); }
    cInputDelayDriver* GetDelayDriver() const { return mDelay.get(); }

private:
    UBYTE mInput;
    std::unique_ptr<cPreampModelDriver> mPreampModel;
    std::unique_ptr<cStereoImageDriver> mStereoImage;
    std::unique_ptr<cDigitalAttenuatorDriver> mDigitalAttenuator;
    std::unique_ptr<cHighPassFilterDriver> mHighPassFilter;
    std::unique_ptr<cParametricEQDriver> mLowPassFilter;
    std::unique_ptr<cParametricEQDriver> mGateSideChainFilter;
    std::unique_ptr<cGateDriver> mGate;
    std::unique_ptr<cParametricEQDriver> mParametricEQ;
    std::unique_ptr<cCompressorDriver> mCompressor;
    std::unique_ptr<cDirectOutputDriver> mDirectOutput;
    std::unique_ptr<cInsertDriver> mInsert1;
    std::unique_ptr<cInsertDriver> mInsert2;
    std::unique_ptr<cSideChainSelectDriver> mGateSideChainSource;
    std::unique_ptr<cSideChainSelectDriver> mCompressorSideChainSource;
    std::unique_ptr<cProcessingOrderingSelectDriver> mProcessingOrdering;
    std::unique_ptr<cInputDelayDriver> mDelay;
};
