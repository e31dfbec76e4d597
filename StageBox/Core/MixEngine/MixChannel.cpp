#include "StageBox/Core/MixEngine/MixChannel.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/NameColourManager.h"
#include "QRVCommon/StageBox/MixSceneSafeRecallFilter.h"
#include "StageBox/Core/Hardware/FPGAMixProc.h"
#include "StageBox/Core/Processing/CompressorDriver.h"
#include "StageBox/Core/Processing/DelayDriver.h"
#include "StageBox/Core/Processing/DigitalAttenuatorDriver.h"
#include "StageBox/Core/Processing/GraphicEQDriver.h"
#include "StageBox/Core/Processing/InsertDriver.h"
#include "StageBox/Core/Processing/ParametricEQDriver.h"
#include "StageBox/Core/Processing/SideChainSelectDriver.h"

#include <cstdio>

namespace {

constexpr UBYTE kMixChannelKind = 2;
// The compressor side chain's bits in a mix's flag word.
constexpr UWORD kSideChainStereoFlag = 0;
constexpr UWORD kSideChainInternalFlag = 1;

// A unit name from its block's text, the bus's type, its number within the type (1-based) and
// its side, which is empty on a mono bus.
class cMixUnitName
{
public:
    cMixUnitName(const char* block, const char* typeName, UBYTE typeNumber, const char* sideText)
    {
        std::snprintf(mText, sizeof mText, "%s, %s Channel %02d %s", block, typeName, typeNumber + 1, sideText);
    }
    operator const char*() const { return mText; }

private:
    char mText[96];
};

} // namespace

cMixChannel::cMixChannel(UBYTE bus, cNameColourManager* nameStore, cNonVolatileStorageManager& storage,
                         UBYTE typeNumber, const char* typeName, cFPGAMixProc* processor, cFPGADelayUnit* delayUnit,
                         cChannelMapper& mapper, UBYTE resetFrom, const char* sideText)
    : mBus(bus)
    , mTypeNumber(typeNumber)
    , mNameStore(nameStore)
{
    if (bus >= kNumberOfMixes) {
        DebugErrTrace(TRACE_HERE, "Mix channel out of range: %d", int(bus));
        return;
    }
    if (typeName == nullptr)
        typeName = "";
    if (sideText == nullptr)
        sideText = "";
    const bool reset = bus >= resetFrom;

    mDigitalAttenuator = std::make_unique<cDigitalAttenuatorDriver>(
        cMixUnitName("Digital Attenuator", typeName, typeNumber, sideText), nullptr, 0, storage, processor,
        cFPGAMixProc::GetExternalInputTrimCoefficientAddress(bus), reset);

    sParametricEQSetup eq;
    eq.mCoefficientBase = cFPGAMixProc::GetPEQCoeffBase(bus);
    eq.mFPGA = processor;
    eq.mLoadDefaults = reset;
    mParametricEQ = std::make_unique<cParametricEQDriver>(cMixUnitName("Parametric EQ", typeName, typeNumber, sideText),
                                                          storage, eq);
    mGraphicEQ = std::make_unique<cGraphicEQDriver>(
        cMixUnitName("Graphic EQ", typeName, typeNumber, sideText), processor, cFPGAMixProc::GetGEQCoeffBase(bus),
        cFPGAMixProc::GetGEQDryBypassParamAddress(bus), cFPGAMixProc::GetGEQWetBypassParamAddress(bus), storage,
        reset);
    mCompressor = std::make_unique<cCompressorDriver>(cMixUnitName("Compressor", typeName, typeNumber, sideText),
                                                      storage, processor, cFPGAMixProc::GetCompParameterBase(bus),
                                                      cFPGAMixProc::GetCompSideChainPEQAddress(bus), bus, reset);
    mCompressorSideChainSource = std::make_unique<cSideChainSelectDriver>(
        cMixUnitName("Compressor side chain source", typeName, typeNumber, sideText), mapper, kMixChannelKind, bus,
        true, storage, processor, kSideChainStereoFlag, kSideChainInternalFlag, reset);
    mInsert = std::make_unique<cInsertDriver>(cMixUnitName("Insert", typeName, typeNumber, sideText), storage,
                                              processor, cFPGAMixProc::GetInsertSendAddress(bus),
                                              cFPGAMixProc::GetInsertReturnAddress(bus),
                                              cFPGAMixProc::GetInsertBypassAddress(bus), reset);
    mDelay = std::make_unique<cMixDelayDriver>(cMixUnitName("Mix Delay", typeName, typeNumber, sideText), bus, storage,
                                               delayUnit, reset);
    if (processor != nullptr)
        processor->USBStart();
}

cMixChannel::~cMixChannel()
{
    mParametricEQ.reset();
    mGraphicEQ.reset();
    mCompressor.reset();
    mCompressorSideChainSource.reset();
    mInsert.reset();
    mDigitalAttenuator.reset();
    mDelay.reset();
}

void cMixChannel::Reset()
{
    if (!IsBuilt())
        return;
    mDigitalAttenuator->Reset();
    mParametricEQ->Reset();
    mGraphicEQ->Reset();
    mCompressor->Reset();
    mCompressorSideChainSource->Reset();
    mInsert->Reset();
    mDelay->Reset();
}

void cMixChannel::NewInputStereoConfiguration()
{
    if (IsBuilt())
        mCompressorSideChainSource->RefreshSource();
}

void cMixChannel::RecallFilterChanged(const sMixSceneSafeRecallFilter& filter)
{
    if (!IsBuilt())
        return;
    mParametricEQ->SetRecallFilter(filter.mPEQ);
    mDigitalAttenuator->SetRecallFilter(filter.mExternalInputTrim);
    mGraphicEQ->SetRecallFilter(filter.mGEQ);
    mCompressor->SetRecallFilter(filter.mComp);
    mCompressorSideChainSource->SetRecallFilter(filter.mComp);
    mInsert->SetRecallFilter(filter.mInsert);
    mDelay->SetRecallFilter(filter.mDelay);
    if (mNameStore != nullptr)
        mNameStore->SetChannelRecallFilter(mTypeNumber, filter.mNameColour);
}

void cMixChannel::AssignInsert(bool assigned, bool internalReturn)
{
    if (IsBuilt())
        mInsert->AssignInsert(assigned, internalReturn);
}

void cMixChannel::MuteExternalInput(SWORD gain)
{
    if (IsBuilt())
        mDigitalAttenuator->Mute(gain);
}

void cMixChannel::UnMuteExternalInput()
{
    if (IsBuilt())
        mDigitalAttenuator->UnMute();
}

void cMixChannel::TemporarilySetToZerodBExternalInput()
{
    if (IsBuilt())
        mDigitalAttenuator->TemporarilySetToZerodB();
}

void cMixChannel::SetOffline(bool offline)
{
    if (IsBuilt())
        mGraphicEQ->SetOffline(offline);
}
