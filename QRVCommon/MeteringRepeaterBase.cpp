#include "QRVCommon/MeteringRepeaterBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/MixerConfigurationSettings.h"

#include <algorithm>

cMeteringRepeaterBase::cMeteringRepeaterBase(const char* name, bool ownBallistics, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, false, false)
    , mLinked(numberOfParameters, false)
    , mRTASummaryMessage(kRTASummaryLength)
{
    if (ownBallistics) {
        mOwnAttack = std::make_unique<SWORD>(kDefaultAttack);
        mOwnDecay = std::make_unique<SWORD>(kDefaultDecay);
        mOwnHold = std::make_unique<UWORD>(kDefaultHold);
        mAttack = mOwnAttack.get();
        mDecay = mOwnDecay.get();
        mHold = mOwnHold.get();
        LoadDefaults();
    }
    mRTASummaryMessage.mConnectionId = INVALID_CONNECTION_ID;
    mRTASummaryMessage.mDestination = INVALID_HANDLE;
    mRTASummaryMessage.mMethod = kRTASummaryParam;
    // The largest publication is the store record; sized once so that no cycle allocates.
    mMessage.SetLength(kStoreRecordLength);
    // Every meter, peak indicator and summary published carries its whole value, so a peer that
    // falls behind is sent the newest of each rather than every cycle's (the raw blocks, the
    // channel selection and the settings are left as they are).
    const UWORD lastPublished = std::min<UWORD>(kSilenceFlagParam, UWORD(PARAMETER_BASE + numberOfParameters - 1));
    for (UWORD param = kDynamicsBlock2 + 1; param <= lastPublished; ++param) {
        if (param != kChannelSelectParam)
            MarkWholeValueParameter(param);
    }
}

cMeteringRepeaterBase::~cMeteringRepeaterBase()
{
    Unregister();
}

UBYTE cMeteringRepeaterBase::SecondTablePAFLIndex(UBYTE paflNumber, const sMixerConfigurationSettings& configuration)
{
    UBYTE index = configuration.mNumberOfMonoGroups;
    index += configuration.mNumberOfMonoFXSends;
    index += configuration.mNumberOfMonoAuxes;
    index += UBYTE(2 * (configuration.mNumberOfStereoGroups + configuration.mNumberOfStereoFXSends
                        + configuration.mNumberOfStereoAuxes));
    index += configuration.GetNumberOfMainMixChannels();
    index += UBYTE(2 * paflNumber);
    return index;
}

void cMeteringRepeaterBase::LoadDefaults()
{
    *mAttack = kDefaultAttack;
    *mDecay = kDefaultDecay;
    *mHold = kDefaultHold;
    MeterDisplayPeakReset();
}

void cMeteringRepeaterBase::CreateAssignments(const char* sourcePath, UBYTE remove, bool dataGram)
{
    if (gSystemBuilder == nullptr) {
        DebugErrTrace(TRACE_HERE, "No system builder: the metering links of \"%s\" are not made", GetName());
        return;
    }
    for (UWORD block = 0; block < kNumberOfBlocks; ++block) {
        sParameterLinkingCommand command = CreateLinkingCommand(sourcePath, UWORD(PARAMETER_BASE + 1 + block),
                                                                GetName(), UWORD(kInputBlock1 + block), false, remove, 0);
        command.mDataGram = dataGram ? 0xFF : 0;
        gSystemBuilder->AddLinkCommandToList(command, false);
    }
}

void cMeteringRepeaterBase::MeterDisplayPeakReset()
{
    const auto resetAll = [](auto& arrays) {
        for (auto& meters : arrays) {
            for (sMeteringData& meter : meters)
                meter.mPeak = GAIN_OFF;
        }
    };
    resetAll(mInputMeters);
    resetAll(mMixMeters);
    resetAll(mFXMeters);
    resetAll(mDynamicsMeters);
    for (sMeteringData& meter : mMonitorMeters)
        meter.mPeak = GAIN_OFF;
    for (sMeteringData& meter : mRTALeft)
        meter.mPeak = GAIN_OFF;
    for (sMeteringData& meter : mRTARight)
        meter.mPeak = GAIN_OFF;
}

void cMeteringRepeaterBase::InformOtherObjectsOfMeteringBallisctics()
{
    PrepareOwnParameterMessage(kAttackParam, 2);
    mMessage.SetDataBufferUWORD(GainToUWORD(*mAttack), 0);
    InformOtherObjects(mMessage);
    PrepareOwnParameterMessage(kDecayParam, 2);
    mMessage.SetDataBufferUWORD(GainToUWORD(*mDecay), 0);
    InformOtherObjects(mMessage);
    PrepareOwnParameterMessage(kHoldParam, 2);
    mMessage.SetDataBufferUWORD(*mHold, 0);
    InformOtherObjects(mMessage);
}

void cMeteringRepeaterBase::GetStatus(const cKVNetMessage& request)
{
    mMessage.SetLength(kStoreRecordLength);
    mMessage.SetDataBufferUBYTE(kStoreVersion, 0);
    mMessage.SetDataBufferUWORD(GainToUWORD(*mAttack), 1);
    mMessage.SetDataBufferUWORD(GainToUWORD(*mDecay), 3);
    mMessage.SetDataBufferUWORD(*mHold, 5);
    ReplyOK(request);
}

void cMeteringRepeaterBase::SetStatus(const cKVNetMessage& message)
{
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) != kStoreVersion) {
        DebugErrTrace(TRACE_HERE, "Surface Metering Repeater - Mismatch version numbers");
        return;
    }
    if (message.GetLength() < kStoreRecordLength) {
        DebugErrTrace(TRACE_HERE, "Metering repeater store record of %d bytes refused, %d expected",
                      int(message.GetLength()), int(kStoreRecordLength));
        return;
    }
    *mAttack = UWORDToGain(message.GetDataBufferUWORD(1));
    *mDecay = UWORDToGain(message.GetDataBufferUWORD(3));
    *mHold = message.GetDataBufferUWORD(5);
    MeterDisplayPeakReset();
    InformOtherObjectsOfMeteringBallisctics();
}

void cMeteringRepeaterBase::LoadDefaultsAndInform()
{
    LoadDefaults();
    InformOtherObjectsOfMeteringBallisctics();
}

bool cMeteringRepeaterBase::IsSheddingBlocks() const
{
    return mOverload || gRegistryRouter->QueuedMessageCount() > kBlockSheddingQueue;
}

bool cMeteringRepeaterBase::IsBlockWhole(const cKVNetMessage& message)
{
    const int block = message.mMethod - kInputBlock1;
    const UWORD expected = kBlockLengths[block];
    if (message.GetLength() == expected && message.GetDataBufferPointer() != nullptr) {
        mBlockRefused[block] = false;
        return true;
    }
    // Traced once until the block comes whole again: a peer sending the wrong size sends it 50
    // times a second.
    if (!mBlockRefused[block])
        DebugErrTrace(TRACE_HERE, "Metering block 0x%X of %d bytes dropped, %d expected", unsigned(message.mMethod),
                      int(message.GetLength()), int(expected));
    mBlockRefused[block] = true;
    return false;
}

void cMeteringRepeaterBase::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= kInputBlock1 && method <= kDynamicsBlock2) {
        if (!IsBlockWhole(message))
            return;
        switch (method) {
        case kInputBlock1:
            mOverload = gRegistryRouter->QueuedMessageCount() > kCycleSheddingQueue;
            RepeatMeteringInputMetering1(message);
            InformOtherObjects(message);
            break;
        case kInputBlock2:
            RepeatMeteringInputMetering2(message);
            InformOtherObjects(message);
            ProcessInputPeakMetering();
            break;
        case kMixBlock:
            RepeatMeteringMixMetering(message);
            InformOtherObjects(message);
            ProcessMixPeakMetering();
            PublishPair(kSilenceMeterParam, GAIN_OFF, GAIN_OFF);
            PublishFlag(kSilenceFlagParam, false);
            break;
        case kMonitorRTAFXBlock:
            RepeatMeteringMonitorDSPAndFX(message);
            InformOtherObjects(message);
            ProcessFxPeakMetering();
            break;
        case kDynamicsBlock1:
            RepeatMeteringDynamicsMetering1(message);
            InformOtherObjects(message);
            break;
        default:
            RepeatMeteringDynamicsMetering2(message);
            InformOtherObjects(message);
            ProcessSelectedChannelMetering();
            break;
        }
        return;
    }

    mRestingFeeds.WakeAll();
    switch (method) {
    case M_ALL_SET_CURRENT_STORE: SetStatus(message); return;
    case M_ALL_GET_CURRENT_STORE: GetStatus(message); return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE: LoadDefaultsAndInform(); return;
    case kChannelSelectParam: ChannelSelectSwitchPressed(message); return;
    case kPeakResetParam:
        MeterDisplayPeakReset();
        InformOtherObjects(message);
        return;
    case kPAFLNumberParam:
        if (message.GetLength() >= 1)
            SetPAFLNumber(message.GetDataBufferUBYTE(0));
        return;
    default: break;
    }

    if (method == kAttackParam || method == kDecayParam || method == kHoldParam) {
        if (message.GetLength() < 2) {
            DebugErrTrace(TRACE_HERE, "Metering ballistics 0x%X of %d bytes refused", unsigned(method),
                          int(message.GetLength()));
            return;
        }
        const UWORD value = message.GetDataBufferUWORD(0);
        if (method == kAttackParam)
            *mAttack = UWORDToGain(value);
        else if (method == kDecayParam)
            *mDecay = UWORDToGain(value);
        else
            *mHold = value;
        InformOtherObjects(message);
        if (method == kHoldParam)
            MeterDisplayPeakReset();
        return;
    }
    cNetObject::EntrypointMessage(message);
    if (method < PARAMETER_BASE)
        FollowLinkChange(message);
}

namespace {

template <typename Meters>
bool AllOff(const Meters& meters)
{
    return std::all_of(meters.begin(), meters.end(), [](const cMeteringRepeaterBase::sMeteringData& meter) {
        return meter.mLevel == GAIN_OFF && meter.mPeak == GAIN_OFF;
    });
}

template <typename Arrays>
bool AllArraysOff(const Arrays& arrays)
{
    return std::all_of(arrays.begin(), arrays.end(), [](const auto& meters) { return AllOff(meters); });
}

} // namespace

bool cMeteringRepeaterBase::IsSettledAtSilence() const
{
    if (mOverload || std::find(mLinked.begin(), mLinked.end(), true) != mLinked.end())
        return false;
    return AllArraysOff(mInputMeters) && AllArraysOff(mMixMeters) && AllOff(mMonitorMeters) && AllOff(mRTALeft)
        && AllOff(mRTARight) && AllArraysOff(mFXMeters) && AllArraysOff(mDynamicsMeters);
}

void cMeteringRepeaterBase::ConnectionTerminated(UWORD connectionId, bool lostComms)
{
    cNetObject::ConnectionTerminated(connectionId, lostComms);
    RefreshLinkedParameters();
}

void cMeteringRepeaterBase::FollowLinkChange(const cKVNetMessage& message)
{
    switch (message.mMethod) {
    case M_OBJECT_ADD_TO_INFORM_LIST:
    case M_OBJECT_REMOVE_FROM_INFORM_LIST: {
        // The source parameter of the link; a refused request leaves the flag as the list says.
        const UWORD param = message.GetLength() >= 8 ? message.GetDataBufferUWORD(6) : 0;
        if (IsOwnParameter(param))
            mLinked[param - PARAMETER_BASE] = GetNumberOfInformListItems(param) > 0;
        break;
    }
    // A deleted object's links go from every parameter it was linked to.
    case M_OBJECT_DELETED: RefreshLinkedParameters(); break;
    default: break;
    }
}

void cMeteringRepeaterBase::RefreshLinkedParameters()
{
    // Called when links go (an object deleted, a connection ended), never when one is made, so
    // only a linked parameter can change: a teardown that deletes thousands of linked objects
    // then costs one pass over the few linked meters each, not over every meter.
    for (UWORD index = 0; index < mLinked.size(); ++index) {
        if (mLinked[index])
            mLinked[index] = GetNumberOfInformListItems(UWORD(PARAMETER_BASE + index)) > 0;
    }
}

void cMeteringRepeaterBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    if (sourceMethod == kAttackParam || sourceMethod == kDecayParam || sourceMethod == kHoldParam) {
        AddressMessageTo(connectionId, handle, destinationMethod);
        mMessage.SetLength(2);
        const UWORD value = sourceMethod == kAttackParam  ? GainToUWORD(*mAttack)
                            : sourceMethod == kDecayParam ? GainToUWORD(*mDecay)
                                                          : *mHold;
        mMessage.SetDataBufferUWORD(value, 0);
        SyscallSendMessage(mMessage);
        return;
    }
    if (sourceMethod >= kFirstInputPeakIndicatorParam && sourceMethod < kSilenceMeterParam) {
        AddressMessageTo(connectionId, handle, destinationMethod);
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mIndicators[sourceMethod - kFirstInputPeakIndicatorParam] ? 1 : 0, 0);
        SyscallSendMessage(mMessage);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

void cMeteringRepeaterBase::SendPair(UWORD param, SWORD level, SWORD peak)
{
    PrepareOwnParameterMessage(param, 4);
    mMessage.SetDataBufferSWORD(level, 0);
    mMessage.SetDataBufferSWORD(peak, 2);
    InformOtherObjects(mMessage);
}

void cMeteringRepeaterBase::SendPlain(UWORD param, SWORD value)
{
    PrepareOwnParameterMessage(param, 3);
    mMessage.SetDataBufferSWORD(value, 0);
    mMessage.SetDataBufferUBYTE(0, 2);
    InformOtherObjects(mMessage);
}

void cMeteringRepeaterBase::SendFlag(UWORD param, bool flag)
{
    PrepareOwnParameterMessage(param, 1);
    mMessage.SetDataBufferUBYTE(flag ? 1 : 0, 0);
    InformOtherObjects(mMessage);
}

void cMeteringRepeaterBase::SetIndicator(UWORD param, bool on)
{
    bool& stored = mIndicators[param - kFirstInputPeakIndicatorParam];
    if (stored == on)
        return;
    stored = on;
    PublishFlag(param, on);
}
