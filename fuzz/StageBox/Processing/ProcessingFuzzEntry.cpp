#include "fuzz/StageBox/Processing/ProcessingFuzzEntry.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/QueuedDelivery.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/AudioSource.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/Hardware/DSPM5637x.h"
#include "StageBox/Core/Hardware/FPGADelayUnit.h"
#include "StageBox/Core/Hardware/FPGADynProc.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/MixEngine/PFLDelayDriver.h"
#include "StageBox/Core/Processing/Delay.h"
#include "StageBox/Core/Processing/CompressorDriver.h"
#include "StageBox/Core/Processing/CompressorIntermediate.h"
#include "StageBox/Core/Processing/DelayDriver.h"
#include "StageBox/Core/Processing/DelayIntermediate.h"
#include "StageBox/Core/Processing/DelaySettings.h"
#include "StageBox/Core/Processing/DigitalAttenuatorDriver.h"
#include "StageBox/Core/Processing/DynamicsManager.h"
#include "StageBox/Core/Processing/DirectOutputDriver.h"
#include "StageBox/Core/Processing/DirectOutputGlobal.h"
#include "StageBox/Core/Processing/GateDriver.h"
#include "StageBox/Core/Processing/GateIntermediate.h"
#include "StageBox/Core/Processing/GlobalGainTrackingManager.h"
#include "StageBox/Core/Processing/HighPassFilterDriver.h"
#include "StageBox/Core/Processing/HighPassFilterIntermediate.h"
#include "StageBox/Core/Processing/PEQAttributesNetObject.h"
#include "StageBox/Core/Processing/ParametricEQDriver.h"
#include "StageBox/Core/Processing/ParametricEqIntermediate.h"
#include "StageBox/Core/Processing/PreampModelDriver.h"
#include "StageBox/Core/Processing/PreampModelIntermediate.h"
#include "StageBox/Core/Processing/ProcessingOrderingSelectDriver.h"
#include "StageBox/Core/Processing/SignalGeneratorDriver.h"
#include "StageBox/Core/Processing/SignalGeneratorManager.h"
#include "StageBox/Core/Processing/StereoImageDriver.h"
#include "StageBox/Core/Processing/StereoImageIntermediate.h"

#include <cstdio>
#include <cstring>
#include <vector>

// Named, not anonymous: the rack's parts below hold these types.
namespace ProcessingFuzz {

constexpr ULONG kProcessingFuzzDeliveryLimit = 100000;
constexpr int kProcessingFuzzInputs = 128;

// Stands in for the input mixer the direct outputs follow, and takes the answers to store
// requests.
class cProcessingFuzzPeer : public cNetObject
{
public:
    cProcessingFuzzPeer(const char* name, UWORD numberOfParameters)
        : cNetObject(name, numberOfParameters, false, false)
    {
    }
    ~cProcessingFuzzPeer() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod == M_REPLY_OK) {
            const UBYTE* bytes = message.GetDataBufferPointer();
            mLastReply.assign(bytes, bytes + message.GetLength());
            return;
        }
        if (message.mMethod == M_REPLY_FAIL || IsOwnParameter(message.mMethod))
            return;
        cNetObject::EntrypointMessage(message);
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD) override
    {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(0x8000, 0);
        AddressMessageTo(connectionId, handle, destinationMethod);
        SyscallSendMessage(mMessage);
    }

    std::vector<UBYTE> mLastReply;
};

void DeliverEverything()
{
    DeliverQueuedUntilSettled(kProcessingFuzzDeliveryLimit);
}

} // namespace ProcessingFuzz

using namespace ProcessingFuzz;

struct cProcessingFuzzRack::sParts
{
    explicit sParts(const QString& storagePath)
        : mStorage(storagePath, 1 << 20, false, true)
        , mInputMixer("Input Mixer", 0x3200)
        , mRequester("Processing Fuzz Requester", 1)
    {
        mPreviousIdentity = gRKIdentification;
        sIPStereoConfigurationData pairs{};
        pairs.mIsStereo[0] = 1;
        mIdentity.SetInputStereoConfiguration(pairs);
        gRKIdentification = &mIdentity;

        char name[64];
        for (int c = 0; c < kProcessingFuzzInputs; ++c) {
            std::snprintf(name, sizeof(name), "Digital Attenuator Input Channel %02d", c + 1);
            mTrims.push_back(std::make_unique<cDigitalAttenuatorDriver>(
                name, nullptr, 0, mStorage, &mInputProc, cFPGAInputProc::GetInputTrimCoefficientAddress(UBYTE(c))));
            std::snprintf(name, sizeof(name), "Direct Output, Input Channel %02d", c + 1);
            mDirectOutputs.push_back(std::make_unique<cDirectOutputDriver>(
                name, UBYTE(c), mStorage, &mInputProc, cFPGAInputProc::GetDirectOutTrimAddress(UBYTE(c))));
        }
        mDSPTrim = std::make_unique<cDigitalAttenuatorDriver>("Talkback Digital Attenuator", &mMonitorDSPs[1], 2239,
                                                              mStorage, nullptr, 0);
        mInputDelay = std::make_unique<cInputDelayDriver>("Delay, Input Channel 01", 0, mStorage, &mDelayUnit);
        mRightDelay = std::make_unique<cInputDelayDriver>("Delay, Input Channel 02", 1, mStorage, &mDelayUnit);
        mPFLDelay = std::make_unique<cPFLDelayDriver>(0, 0, &mMonitorDSPs[0], mStorage);
        mDelaySettings = std::make_unique<cDelaySettings>(mStorage);
        mGlobalDirectOutputs = std::make_unique<cDirectOutputGlobal>(mStorage);
        mPreampModel = std::make_unique<cPreampModelDriver>("Preamp Model Input Channel 01", &mInputProc,
                                                            cFPGAInputProc::GetPreAmpModelParameterList(0), mStorage);
        mRightPreampModel = std::make_unique<cPreampModelDriver>(
            "Preamp Model Input Channel 02", &mInputProc, cFPGAInputProc::GetPreAmpModelParameterList(1), mStorage);
        for (UBYTE c = 0; c < 2; ++c) {
            std::snprintf(name, sizeof(name), "Stereo Image Input Channel %02d", c + 1);
            mStereoImages[c] = std::make_unique<cStereoImageDriver>(
                name, c == 0, mStorage, c, &mInputProc, cFPGAInputProc::GetStereoImageInputCoeffAddress(c),
                cFPGAInputProc::GetStereoImageStereoContributionCoeffAddress(c));
        }
        mProcessingOrder = std::make_unique<cProcessingOrderingSelectDriver>(
            "Processing Ordering Select, Input Channel 01", mStorage, &mInputProc,
            cFPGAInputProc::GetInputFlagAddressList(), 0);
        mSignalGenerator = std::make_unique<cSignalGeneratorDriver>(&mMonitorDSPs[1], mStorage);
        mGainTracking = std::make_unique<cGlobalGainTrackingManager>();
        mStereoImageIntermediate =
            std::make_unique<cStereoImageIntermediate>("Stereo Image Input Channel 01 - Intermediate", 1);
        mDelayIntermediate = std::make_unique<cDelayIntermediate>(
            "Delay, Input Channel 01 - Intermediate", "Delay, Input Channel 01", "Delay, Input Channel 02");
        mPreampModelIntermediate = std::make_unique<cPreampModelIntermediate>(
            "Preamp Model Input Channel 01 - Intermediate", "Preamp Model Input Channel 01",
            "Preamp Model Input Channel 02");
        BuildFilters();
        BuildDynamics();
        DeliverEverything();
    }

    // The insert A sends of inputs 1 and 2 (a stereo pair) patched into dynamics units 1 and 2.
    void BuildDynamics()
    {
        mChannelMapper = std::make_unique<cChannelMapper>(mStorage, nullptr, nullptr,
                                                          std::array<cQSnakeStatusManager*, 3>{}, mUpdateFilter);
        mDynamics = std::make_unique<cDynamicsManager>(mDynProc, mChannelMapper.get(), mStorage);
        DeliverEverything();
        cKVNetMessage patch(UWORD(3 * cDynamicsManager::kNumberOfUnits));
        patch.mConnectionId = LOCAL_CONNECTION_ID;
        patch.mDestination = mChannelMapper->GetHandle();
        patch.mSource = INVALID_HANDLE;
        patch.mMethod = cChannelMapper::kDynamicsUnitPatchMethod;
        for (UBYTE unit = 0; unit < cDynamicsManager::kNumberOfUnits; ++unit) {
            sAudioSource source;
            if (unit < 2)
                source = {SOURCE_INSERT_A_SEND, unit};
            WriteAudioSource(patch, source, UWORD(3 * unit));
        }
        SyscallSendMessage(patch);
        DeliverEverything();
    }

    void BuildFilters()
    {
        sParametricEQSetup eq;
        eq.mFPGA = &mInputProc;
        for (UBYTE c = 0; c < 2; ++c) {
            eq.mCoefficientBase = cFPGAInputProc::GetPEQCoeffBase(c);
            mEQs[c] = std::make_unique<cParametricEQDriver>(c == 0 ? "Parametric EQ, Input Channel 01"
                                                                   : "Parametric EQ, Input Channel 02",
                                                            mStorage, eq);
        }
        sParametricEQSetup lowPass = eq;
        lowPass.mNumberOfBands = 1;
        lowPass.mCoefficientBase = cFPGAInputProc::GetLPFCoeffBase(0);
        lowPass.mLowPassMode = true;
        lowPass.mFlags = cFPGAInputProc::GetInputFlagAddressList();
        mLowPass = std::make_unique<cParametricEQDriver>("Lowpass Filter Input Channel 01", mStorage, lowPass);
        sParametricEQSetup fxReturn;
        fxReturn.mDivisor = 8.0;
        fxReturn.mPeriod = 1.0 / 48000.0;
        fxReturn.mRate = 48000.0;
        fxReturn.mScale = 0x7FFFFF;
        fxReturn.mCoefficientBase = 2624;
        fxReturn.mDSP = &mMonitorDSPs[0];
        fxReturn.mDSPMailbox = 2816;
        mFXReturnEQ = std::make_unique<cParametricEQDriver>("Parametric EQ, FX Return Left 01", mStorage, fxReturn);
        mPEQAttributes = std::make_unique<cPEQAttributesNetObject>("Input Type PEQ Attributes", mStorage, false);
        sParametricEqIntermediateSetup intermediate;
        intermediate.mUnitName = "Parametric EQ, Input Channel 01";
        intermediate.mSecondUnitName = "Parametric EQ, Input Channel 02";
        intermediate.mAttributesName = "Input Type PEQ Attributes";
        mEQIntermediate = std::make_unique<cParametricEqIntermediate>(
            "Parametric EQ, Input Channel 01 - Intermediate", intermediate);
        for (UBYTE c = 0; c < 2; ++c)
            mHighPassFilters[c] = std::make_unique<cHighPassFilterDriver>(
                c == 0 ? "Highpass Filter Input Channel 01" : "Highpass Filter Input Channel 02", mStorage, &mInputProc,
                cFPGAInputProc::GetHPFCoeffBase(c), cFPGAInputProc::GetInputFlagAddressList(), c);
        mHighPassFilterIntermediate = std::make_unique<cHighPassFilterIntermediate>(
            "Highpass Filter Input Channel 01 - Intermediate", "Highpass Filter Input Channel 01",
            "Highpass Filter Input Channel 02", 1.0);
        for (UBYTE c = 0; c < 2; ++c)
            mGates[c] = std::make_unique<cGateDriver>(c == 0 ? "Gate, Input Channel 01" : "Gate, Input Channel 02",
                                                      mStorage, &mInputProc, cFPGAInputProc::GetGateParameterList(c));
        mGateIntermediate = std::make_unique<cGateIntermediate>("Gate, Input Channel 01 - Intermediate",
                                                                "Gate, Input Channel 01", "Gate, Input Channel 02");
        for (UBYTE c = 0; c < 2; ++c)
            mCompressors[c] = std::make_unique<cCompressorDriver>(
                c == 0 ? "Compressor, Input Channel 01" : "Compressor, Input Channel 02", mStorage, &mInputProc,
                cFPGAInputProc::GetCompParameterList(c), cFPGAInputProc::GetCompSideChainPEQAddress(c), c, false);
        mCompressorIntermediate = std::make_unique<cCompressorIntermediate>(
            "Compressor, Input Channel 01 - Intermediate", "Compressor, Input Channel 01",
            "Compressor, Input Channel 02");
    }

    void DestroyFilters()
    {
        mCompressorIntermediate.reset();
        for (auto& compressor : mCompressors)
            compressor.reset();
        mGateIntermediate.reset();
        for (auto& gate : mGates)
            gate.reset();
        mHighPassFilterIntermediate.reset();
        for (auto& filter : mHighPassFilters)
            filter.reset();
        mEQIntermediate.reset();
        mPEQAttributes.reset();
        mFXReturnEQ.reset();
        mLowPass.reset();
        for (auto& eq : mEQs)
            eq.reset();
    }

    ~sParts()
    {
        DeliverEverything();
        mDynamics.reset();
        mChannelMapper.reset();
        DestroyFilters();
        mPreampModelIntermediate.reset();
        mDelayIntermediate.reset();
        mStereoImageIntermediate.reset();
        mGainTracking.reset();
        mSignalGenerator.reset();
        mProcessingOrder.reset();
        for (auto& image : mStereoImages)
            image.reset();
        mRightPreampModel.reset();
        mPreampModel.reset();
        mGlobalDirectOutputs.reset();
        mDelaySettings.reset();
        mPFLDelay.reset();
        mRightDelay.reset();
        mInputDelay.reset();
        mDSPTrim.reset();
        mDirectOutputs.clear();
        mTrims.clear();
        DeliverEverything();
        gRKIdentification = mPreviousIdentity;
    }

    cNetObject* Target(int target) const
    {
        switch (target) {
        case PFT_INPUT_DELAY:
            return mInputDelay->GetDelay();
        case PFT_PFL_DELAY:
            return mPFLDelay->GetDelay();
        case PFT_DELAY_SETTINGS:
            return mDelaySettings.get();
        case PFT_FPGA_TRIM:
            return mTrims[0]->GetAudioObject();
        case PFT_DSP_TRIM:
            return mDSPTrim->GetAudioObject();
        case PFT_DIRECT_OUTPUT:
            return mDirectOutputs[0]->GetAudioObject();
        case PFT_GLOBAL_DIRECT_OUTPUTS:
            return mGlobalDirectOutputs.get();
        case PFT_PREAMP_MODEL:
            return mPreampModel->GetAudioObject();
        case PFT_LEFT_STEREO_IMAGE:
            return mStereoImages[0]->GetAudioObject();
        case PFT_RIGHT_STEREO_IMAGE:
            return mStereoImages[1]->GetAudioObject();
        case PFT_STEREO_IMAGE_INTERMEDIATE:
            return mStereoImageIntermediate.get();
        case PFT_DELAY_INTERMEDIATE:
            return mDelayIntermediate.get();
        case PFT_PREAMP_MODEL_INTERMEDIATE:
            return mPreampModelIntermediate.get();
        case PFT_PROCESSING_ORDER:
            return mProcessingOrder->GetAudioObject();
        case PFT_SIGNAL_GENERATOR:
            return mSignalGenerator->GetManager();
        case PFT_PARAMETRIC_EQ:
            return mEQs[0]->GetAudioObject();
        case PFT_LOW_PASS_FILTER:
            return mLowPass->GetAudioObject();
        case PFT_FX_RETURN_EQ:
            return mFXReturnEQ->GetAudioObject();
        case PFT_PARAMETRIC_EQ_INTERMEDIATE:
            return mEQIntermediate.get();
        case PFT_PEQ_ATTRIBUTES:
            return mPEQAttributes.get();
        case PFT_HIGH_PASS_FILTER:
            return mHighPassFilters[0]->GetAudioObject();
        case PFT_HIGH_PASS_FILTER_INTERMEDIATE:
            return mHighPassFilterIntermediate.get();
        case PFT_GATE:
            return mGates[0]->GetAudioObject();
        case PFT_GATE_INTERMEDIATE:
            return mGateIntermediate.get();
        case PFT_COMPRESSOR:
            return mCompressors[0]->GetAudioObject();
        case PFT_RIGHT_COMPRESSOR:
            return mCompressors[1]->GetAudioObject();
        case PFT_COMPRESSOR_INTERMEDIATE:
            return mCompressorIntermediate.get();
        case PFT_DYNAMICS_UNIT:
            return mDynamics->GetUnit(0);
        case PFT_RIGHT_DYNAMICS_UNIT:
            return mDynamics->GetUnit(1);
        case PFT_MONO_DYNAMICS_UNIT:
            return mDynamics->GetUnit(2);
        default:
            return mGainTracking.get();
        }
    }

    void ForgetWrites()
    {
        mInputProc.ClearCoefficientWrites();
        mDynProc.ClearCoefficientWrites();
        for (cDSPM5637x& dsp : mMonitorDSPs)
            dsp.ClearWrites();
    }

    cRKIdentification mIdentity;
    cRKIdentification* mPreviousIdentity = nullptr;
    cNonVolatileStorageManager mStorage;
    cFPGAInputProc mInputProc;
    cFPGADelayUnit mDelayUnit;
    cDSPM5637x mMonitorDSPs[2];
    cProcessingFuzzPeer mInputMixer;
    cProcessingFuzzPeer mRequester;
    std::vector<std::unique_ptr<cDigitalAttenuatorDriver>> mTrims;
    std::vector<std::unique_ptr<cDirectOutputDriver>> mDirectOutputs;
    std::unique_ptr<cDigitalAttenuatorDriver> mDSPTrim;
    std::unique_ptr<cInputDelayDriver> mInputDelay;
    std::unique_ptr<cInputDelayDriver> mRightDelay;
    std::unique_ptr<cPFLDelayDriver> mPFLDelay;
    std::unique_ptr<cDelaySettings> mDelaySettings;
    std::unique_ptr<cDirectOutputGlobal> mGlobalDirectOutputs;
    std::unique_ptr<cPreampModelDriver> mPreampModel;
    std::unique_ptr<cPreampModelDriver> mRightPreampModel;
    std::unique_ptr<cStereoImageDriver> mStereoImages[2];
    std::unique_ptr<cProcessingOrderingSelectDriver> mProcessingOrder;
    std::unique_ptr<cSignalGeneratorDriver> mSignalGenerator;
    std::unique_ptr<cGlobalGainTrackingManager> mGainTracking;
    std::unique_ptr<cStereoImageIntermediate> mStereoImageIntermediate;
    std::unique_ptr<cDelayIntermediate> mDelayIntermediate;
    std::unique_ptr<cPreampModelIntermediate> mPreampModelIntermediate;
    std::unique_ptr<cParametricEQDriver> mEQs[2];
    std::unique_ptr<cParametricEQDriver> mLowPass;
    std::unique_ptr<cParametricEQDriver> mFXReturnEQ;
    std::unique_ptr<cPEQAttributesNetObject> mPEQAttributes;
    std::unique_ptr<cParametricEqIntermediate> mEQIntermediate;
    std::unique_ptr<cHighPassFilterDriver> mHighPassFilters[2];
    std::unique_ptr<cHighPassFilterIntermediate> mHighPassFilterIntermediate;
    std::unique_ptr<cGateDriver> mGates[2];
    std::unique_ptr<cGateIntermediate> mGateIntermediate;
    std::unique_ptr<cCompressorDriver> mCompressors[2];
    std::unique_ptr<cCompressorIntermediate> mCompressorIntermediate;
    cFPGADynProc mDynProc;
    cStageBoxSceneSafesOrRecallFilter mUpdateFilter;
    std::unique_ptr<cChannelMapper> mChannelMapper;
    std::unique_ptr<cDynamicsManager> mDynamics;
};

cProcessingFuzzRack::cProcessingFuzzRack(const QString& storagePath)
    : mParts(std::make_unique<sParts>(storagePath))
{
}

cProcessingFuzzRack::~cProcessingFuzzRack() = default;

sProcessingFuzzOutcome RunProcessingFuzzInput(cProcessingFuzzRack& rack, const UBYTE* data, size_t size)
{
    sProcessingFuzzOutcome outcome;
    if (size < 2 || size - 2 > 0xFFFF)
        return outcome;
    cProcessingFuzzRack::sParts& parts = rack.Parts();
    cNetObject& target = *parts.Target(data[0] % cProcessingFuzzRack::PFT_NUMBER_OF_TARGETS);
    const int parameters = target.GetNumberOfParameters();
    const int selector = data[1] % (2 + parameters + 3);
    UWORD method = 0;
    if (selector < 2)
        method = selector == 0 ? M_ALL_SET_CURRENT_STORE : M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED;
    else if (selector < 2 + parameters)
        method = UWORD(PARAMETER_BASE + selector - 2);
    else
        method = UWORD(NON_PARAMETER_BASE + selector - 2 - parameters);

    // A buffer of exactly the payload's length, so a read past it is caught.
    cKVNetMessage message(UWORD(size - 2));
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = target.GetHandle();
    message.mSource = parts.mRequester.GetHandle();
    message.mMethod = method;
    if (size > 2)
        message.SetDataBufferBytes(data + 2, int(size - 2), 0);
    {
        cMessagesPollLocker lock;
        target.EntrypointMessage(message);
    }
    DeliverEverything();

    if (method == M_ALL_SET_CURRENT_STORE) {
        parts.mRequester.mLastReply.clear();
        cKVNetMessage request(0);
        request.mConnectionId = LOCAL_CONNECTION_ID;
        request.mDestination = target.GetHandle();
        request.mSource = parts.mRequester.GetHandle();
        request.mMethod = M_ALL_GET_CURRENT_STORE;
        SyscallSendMessage(request);
        DeliverEverything();
        outcome.mRecordApplied = parts.mRequester.mLastReply == std::vector<UBYTE>(data + 2, data + size);
    }

    cKVNetMessage tick;
    MakeTickMessage(tick);
    for (int i = 0; i < 2; ++i) {
        SyscallSendMessage(tick);
        DeliverEverything();
    }
    parts.ForgetWrites();
    return outcome;
}
