#include "StageBox/Core/MixEngine/InputChannel.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/StageBox/InputSceneSafeRecallFilter.h"
#include "StageBox/Core/AudioObjects/AudioObject.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"
#include "StageBox/Core/Processing/Compressor.h"
#include "StageBox/Core/Processing/CompressorDriver.h"
#include "StageBox/Core/Processing/Delay.h"
#include "StageBox/Core/Processing/DelayDriver.h"
#include "StageBox/Core/Processing/DigitalAttenuator.h"
#include "StageBox/Core/Processing/DigitalAttenuatorDriver.h"
#include "StageBox/Core/Processing/DirectOutputDriver.h"
#include "StageBox/Core/Processing/Gate.h"
#include "StageBox/Core/Processing/GateDriver.h"
#include "StageBox/Core/Processing/HighPassFilter.h"
#include "StageBox/Core/Processing/HighPassFilterDriver.h"
#include "StageBox/Core/Processing/InsertDriver.h"
#include "StageBox/Core/Processing/ParametricEQ.h"
#include "StageBox/Core/Processing/ParametricEQDriver.h"
#include "StageBox/Core/Processing/PreampModelDriver.h"
#include "StageBox/Core/Processing/ProcessingOrderingSelectDriver.h"
#include "StageBox/Core/Processing/SideChainSelectDriver.h"
#include "StageBox/Core/Processing/StereoImageDriver.h"

#include <cstdio>

namespace {

constexpr UBYTE kInputChannelKind = 0;

// A unit name with the input's number (1-based) in the format's one "%02d".
class cInputUnitName
{
public:
    cInputUnitName(const char* format, UBYTE input) { std::snprintf(mText, sizeof mText, format, input + 1); }
    operator const char*() const { return mText; }

private:
    char mText[80];
};

sParametricEQSetup InputEQSetup(UBYTE bands, cFPGAInputProc* processor, ULONG coefficientBase)
{
    sParametricEQSetup setup;
    setup.mNumberOfBands = bands;
    setup.mCoefficientBase = coefficientBase;
    setup.mFPGA = processor;
    return setup;
}

void AllowInform(cAudioObject* unit, bool allow)
{
    if (unit != nullptr)
        unit->mAllowInformOtherObjects = allow;
}

} // namespace

cInputChannel::cInputChannel(UBYTE input, cNonVolatileStorageManager& storage, cFPGAInputProc* processor,
                             cFPGADelayUnit* delayUnit, cChannelMapper& mapper)
    : mInput(input)
{
    if (input >= kNumberOfInputs) {
        DebugErrTrace(TRACE_HERE, "Input channel out of range: %d", int(input));
        return;
    }
    const sInputFlagAddressList flags = cFPGAInputProc::GetInputFlagAddressList();

    mPreampModel = std::make_unique<cPreampModelDriver>(cInputUnitName("Preamp Model Input Channel %02d", input),
                                                        processor, cFPGAInputProc::GetPreAmpModelParameterList(input),
                                                        storage);
    mStereoImage = std::make_unique<cStereoImageDriver>(
        cInputUnitName("Stereo Image Input Channel %02d", input), input % 2 == 0, storage, input, processor,
        cFPGAInputProc::GetStereoImageInputCoeffAddress(input),
        cFPGAInputProc::GetStereoImageStereoContributionCoeffAddress(input));
    mDigitalAttenuator = std::make_unique<cDigitalAttenuatorDriver>(
        cInputUnitName("Digital Attenuator Input Channel %02d", input), nullptr, 0, storage, processor,
        cFPGAInputProc::GetInputTrimCoefficientAddress(input), false);
    mHighPassFilter = std::make_unique<cHighPassFilterDriver>(cInputUnitName("Highpass Filter Input Channel %02d", input),
                                                              storage, processor,
                                                              cFPGAInputProc::GetHPFCoeffBase(input), flags, input);

    sParametricEQSetup lowPass = InputEQSetup(1, processor, cFPGAInputProc::GetLPFCoeffBase(input));
    lowPass.mLowPassMode = true;
    lowPass.mFlags = flags;
    lowPass.mChannel = input;
    mLowPassFilter = std::make_unique<cParametricEQDriver>(cInputUnitName("Lowpass Filter Input Channel %02d", input),
                                                           storage, lowPass);
    mGateSideChainFilter = std::make_unique<cParametricEQDriver>(
        cInputUnitName("SCF Gate, Input Channel %02d", input), storage,
        InputEQSetup(2, processor, cFPGAInputProc::GetGateSideChainPEQAddress(input)));
    mGate = std::make_unique<cGateDriver>(cInputUnitName("Gate, Input Channel %02d", input), storage, processor,
                                          cFPGAInputProc::GetGateParameterList(input));
    mParametricEQ = std::make_unique<cParametricEQDriver>(
        cInputUnitName("Parametric EQ, Input Channel %02d", input), storage,
        InputEQSetup(4, processor, cFPGAInputProc::GetPEQCoeffBase(input)));
    mCompressor = std::make_unique<cCompressorDriver>(
        cInputUnitName("Compressor, Input Channel %02d", input), storage, processor,
        cFPGAInputProc::GetCompParameterList(input), cFPGAInputProc::GetCompSideChainPEQAddress(input), input, false);
    mDirectOutput = std::make_unique<cDirectOutputDriver>(cInputUnitName("Direct Output, Input Channel %02d", input),
                                                          input, storage, processor,
                                                          cFPGAInputProc::GetDirectOutTrimAddress(input));
    mInsert1 = std::make_unique<cInsertDriver>(
        cInputUnitName("Insert 1, Input Channel %02d", input), storage, processor,
        cFPGAInputProc::GetInsert1SendAddress(input), cFPGAInputProc::GetInsert1ReturnAddress(input),
        cFPGAInputProc::GetInsert1BypassAddress(input), false);
    mInsert2 = std::make_unique<cInsertDriver>(
        cInputUnitName("Insert 2, Input Channel %02d", input), storage, processor,
        cFPGAInputProc::GetInsert2SendAddress(input), cFPGAInputProc::GetInsert2ReturnAddress(input),
        cFPGAInputProc::GetInsert2BypassAddress(input), false);
    mGateSideChainSource = std::make_unique<cSideChainSelectDriver>(
        cInputUnitName("Gate side chain source, Input Channel %02d", input), mapper, kInputChannelKind, input, false,
        storage, processor, flags.mGateSideChainStereo, flags.mGateSideChainInternal, false);
    mCompressorSideChainSource = std::make_unique<cSideChainSelectDriver>(
        cInputUnitName("Compressor side chain source, Input Channel %02d", input), mapper, kInputChannelKind, input,
        true, storage, processor, flags.mCompressorSideChainStereo, flags.mCompressorSideChainInternal, false);
    mProcessingOrdering = std::make_unique<cProcessingOrderingSelectDriver>(
        cInputUnitName("Processing Ordering Select, Input Channel %02d", input), storage, processor, flags, input);
    mDelay = std::make_unique<cInputDelayDriver>(cInputUnitName("Delay, Input Channel %02d", input), input, storage,
                                                 delayUnit, false);
    // The coefficients the drivers wrote go out now, not at the next transfer someone else starts.
    if (processor != nullptr)
        processor->USBStart();
}

cInputChannel::~cInputChannel()
{
    mPreampModel.reset();
    mStereoImage.reset();
    mHighPassFilter.reset();
    mLowPassFilter.reset();
    mGateSideChainFilter.reset();
    mGate.reset();
    mParametricEQ.reset();
    mCompressor.reset();
    mDigitalAttenuator.reset();
    mDirectOutput.reset();
    mGateSideChainSource.reset();
    mCompressorSideChainSource.reset();
    mProcessingOrdering.reset();
    mInsert1.reset();
    mInsert2.reset();
    mDelay.reset();
}

void cInputChannel::Reset()
{
    if (!IsBuilt())
        return;
    mPreampModel->Reset();
    mStereoImage->Reset();
    mDigitalAttenuator->Reset();
    mHighPassFilter->Reset();
    mLowPassFilter->Reset();
    mGateSideChainFilter->Reset();
    mGate->Reset();
    mParametricEQ->Reset();
    mCompressor->Reset();
    mDirectOutput->Reset();
    mInsert1->Reset();
    mInsert2->Reset();
    mProcessingOrdering->Reset();
    mDelay->Reset();
}

void cInputChannel::UpdateSidecChainSources(bool reset)
{
    if (!IsBuilt())
        return;
    if (reset) {
        mGateSideChainSource->Reset();
        mCompressorSideChainSource->Reset();
    } else {
        mCompressorSideChainSource->IdentifyAndRefresh();
        mGateSideChainSource->IdentifyAndRefresh();
    }
}

void cInputChannel::SetAudioObjectsAllowInformOtherObjects(bool allow)
{
    if (!IsBuilt())
        return;
    AllowInform(mDigitalAttenuator->GetDigitalAttenuator(), allow);
    AllowInform(mHighPassFilter->GetHighPassFilter(), allow);
    AllowInform(mLowPassFilter->GetParametricEQ(), allow);
    AllowInform(mGateSideChainFilter->GetParametricEQ(), allow);
    AllowInform(mGate->GetGate(), allow);
    AllowInform(mParametricEQ->GetParametricEQ(), allow);
    AllowInform(mCompressor->GetCompressor(), allow);
    AllowInform(mDelay->GetDelay(), allow);
}

void cInputChannel::RecallFilterChanged(const sInputSceneSafeRecallFilter& filter)
{
    if (!IsBuilt())
        return;
    mParametricEQ->SetRecallFilter(filter.mPEQ);
    mStereoImage->SetRecallFilter(filter.mStereoImage);
    mPreampModel->SetRecallFilter(filter.mPreampModel);
    mDigitalAttenuator->SetRecallFilter(filter.mTrim);
    mHighPassFilter->SetRecallFilter(filter.mFilters);
    mLowPassFilter->SetRecallFilter(filter.mFilters);
    mGateSideChainFilter->SetRecallFilter(filter.mGate);
    mGate->SetRecallFilter(filter.mGate);
    mCompressor->SetRecallFilter(filter.mComp);
    mDirectOutput->SetRecallFilter(filter.mDirectOut);
    mGateSideChainSource->SetRecallFilter(filter.mGate);
    mCompressorSideChainSource->SetRecallFilter(filter.mComp);
    mInsert1->SetRecallFilter(filter.mInsert);
    mInsert2->SetRecallFilter(filter.mInsert);
    mDelay->SetRecallFilter(filter.mDelay);
}

void cInputChannel::NewInputStereoConfiguration()
{
    if (!IsBuilt())
        return;
    mDirectOutput->NewInputStereoConfiguration();
    mStereoImage->NewInputStereoConfiguration();
}

void cInputChannel::NewMixerConfiguration()
{
    if (!IsBuilt())
        return;
    mCompressorSideChainSource->RefreshSource();
    mGateSideChainSource->RefreshSource();
}

void cInputChannel::AssignInsert1(bool assigned, bool internalReturn)
{
    if (IsBuilt())
        mInsert1->AssignInsert(assigned, internalReturn);
}

void cInputChannel::AssignInsert2(bool assigned, bool internalReturn)
{
    if (IsBuilt())
        mInsert2->AssignInsert(assigned, internalReturn);
}

void cInputChannel::SetOffline(bool offline)
{
    if (IsBuilt())
        mProcessingOrdering->SetOffline(offline);
}
