#include "StageBox/Core/Processing/SideChainSelect.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/Processing/SideChainSelectDriver.h"

namespace {

constexpr UWORD kSideChainSelectStartSentinel = 275;
constexpr UWORD kSideChainSelectEndSentinel = 5168;
constexpr UBYTE kSideChainInputChannels = 128;

bool IsSideChainFXStrip(ULONG type)
{
    return type == CST_MONO_FX_SEND || type == CST_STEREO_FX_SEND || type == CST_FX_RETURN;
}

// The mix strips the mapper can key from: groups, auxes, mains and matrices.
bool IsSideChainPatchableMixStrip(ULONG type)
{
    switch (type) {
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MAIN:
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        return true;
    default:
        return false;
    }
}

// The rack's configurations as they stand; empty ones before the rack identity exists.
const sMixerConfigurationSettings& SideChainMixerConfiguration()
{
    static const sMixerConfigurationSettings kNone{};
    return gRKIdentification != nullptr ? gRKIdentification->GetMixerConfiguration() : kNone;
}

sChannelStripKey SideChainKey(ULONG type, UBYTE number)
{
    sChannelStripKey key;
    key.mChannelStripType = eChannelStripType(type);
    key.mChannelStripTypeNumber = number;
    return key;
}

bool SideChainInputPairIsStereo(UBYTE input)
{
    return gRKIdentification != nullptr && input < kSideChainInputChannels
        && gRKIdentification->GetInputStereoConfiguration().mIsStereo[input / 2] != 0;
}

} // namespace

cSideChainSelect::cSideChainSelect(const char* name, cSideChainSelectDriver& driver, cChannelMapper& mapper,
                                   UBYTE ownKind, UBYTE ownNumber, bool compressor,
                                   cNonVolatileStorageManager& storage, bool loadDefaults)
    : cSingleRecordObject(name, 1, false, kEveryStoreMethod)
    , mDriver(driver)
    , mMapper(mapper)
    , mOwnKind(ownKind)
    , mOwnNumber(ownNumber)
    , mCompressor(compressor)
    , mSentinels(kSideChainSelectStartSentinel, kSideChainSelectEndSentinel)
{
    mSentinels.PlaceFirst(storage);
    mSourceType.Place(storage);
    mSourceNumber.Place(storage);
    mSentinels.PlaceSecond(storage);
    if (loadDefaults || !mSentinels.AreCorrect(storage)) {
        mSafe = false;
        IdentifySelf();
        LoadDefaults();
        mSentinels.Write();
    } else {
        IdentifySelf();
        RefreshSource();
    }
    mSafe = false;
    mTrackingChanges = false;
    mChanged = false;
}

cSideChainSelect::~cSideChainSelect()
{
    Unregister();
}

void cSideChainSelect::StoreSource(ULONG type, UBYTE number)
{
    mSourceType.Set(type);
    mSourceNumber.Set(number);
}

void cSideChainSelect::InformSource()
{
    PrepareOwnParameterMessage(kSourceMethod, 2);
    mMessage.SetDataBufferUBYTE(UBYTE(mSourceType.Get()), 0);
    mMessage.SetDataBufferUBYTE(mSourceNumber.Get(), 1);
    InformOtherObjects(mMessage);
}

void cSideChainSelect::IdentifySelf()
{
    mOwnSourceType = CST_NONE;
    mOwnSourceNumber = 0;
    mOwnStereo = false;
    if (mOwnKind == cChannelMapper::kInputChannelKind && mOwnNumber < kSideChainInputChannels) {
        mOwnSourceType = CST_INPUT;
        mOwnSourceNumber = mOwnNumber;
        mOwnStereo = SideChainInputPairIsStereo(mOwnNumber);
    } else if (mOwnKind == cChannelMapper::kMixChannelKind) {
        const sMixerConfigurationSettings& configuration = SideChainMixerConfiguration();
        const sChannelStripKey own = configuration.GetChannelStripKeyFromMixNumber(mOwnNumber);
        mOwnSourceType = own.mChannelStripType;
        mOwnSourceNumber = own.mChannelStripTypeNumber;
        mOwnStereo = configuration.IsMixChannelStereo(mOwnNumber);
    } else {
        DebugErrTrace(TRACE_HERE, "Unhandled eAudioChannelType: %d", int(mOwnKind));
    }
    mFirstOfPair = !mOwnStereo || mOwnNumber % 2 == 0;
}

bool cSideChainSelect::DecideInternal()
{
    const sChannelStripKey source = SideChainKey(mSourceType.Get(), mSourceNumber.Get());
    const sChannelStripKey ownSource = SideChainKey(mOwnSourceType, mOwnSourceNumber);
    const bool ownOrNone = source == ownSource || source.mChannelStripType == CST_NONE;
    const sMixerConfigurationSettings& configuration = SideChainMixerConfiguration();
    const ULONG own = mOwnSourceType;
    bool internal = ownOrNone;
    if (own == CST_NONE || IsSideChainFXStrip(own)) {
        internal = true;
    } else if (own == CST_INPUT) {
        if (mOwnStereo && !mFirstOfPair && !ownOrNone)
            internal = source.mChannelStripType == CST_INPUT && source.mChannelStripTypeNumber == mOwnNumber - 1;
    } else if (IsSideChainPatchableMixStrip(own)) {
        internal = ownOrNone || !configuration.DoesMixChannelExist(ownSource);
    }
    if (internal)
        return true;
    if (IsSideChainFXStrip(source.mChannelStripType))
        return true;
    if (IsSideChainPatchableMixStrip(source.mChannelStripType) && !configuration.DoesMixChannelExist(source))
        return true;
    // A key the mapper refuses leaves the detector on the channel's own signal rather than on a
    // side-chain route that nothing feeds or that still carries the previous key.
    return !SetChannelMapperForSource();
}

void cSideChainSelect::RefreshSource()
{
    mInternal = DecideInternal();
    mDriver.SetSource(mOwnStereo, mInternal);
}

bool cSideChainSelect::SetChannelMapperForSource()
{
    if (mSourceType.Get() == CST_UNUSED)
        mSourceType.Set(CST_MAIN);
    const sChannelStripKey source = SideChainKey(mSourceType.Get(), mSourceNumber.Get());
    if (IsSideChainPatchableMixStrip(source.mChannelStripType)) {
        const sMixerConfigurationSettings& configuration = SideChainMixerConfiguration();
        if (!configuration.DoesMixChannelExist(source))
            return false;
        const UBYTE mix = configuration.GetNumberOfMixChannel(source);
        return mMapper.SetSideChainSelect(mCompressor, mOwnKind, mOwnNumber, configuration.IsMixChannelStereo(mix),
                                          cChannelMapper::kMixChannelKind, mix);
    }
    if (source.mChannelStripType == CST_INPUT) {
        const UBYTE input = source.mChannelStripTypeNumber;
        if (input >= kSideChainInputChannels) {
            DebugErrTrace(TRACE_HERE, "ChannelNumber out-of-range: %d", int(input));
            return false;
        }
        const bool stereo = SideChainInputPairIsStereo(input);
        return mMapper.SetSideChainSelect(mCompressor, mOwnKind, mOwnNumber, stereo,
                                          cChannelMapper::kInputChannelKind, stereo ? UBYTE(input & ~1u) : input);
    }
    DebugErrTrace(TRACE_HERE, "Unhandled eChannelStripType: %d", int(source.mChannelStripType));
    return false;
}

void cSideChainSelect::LoadDefaults()
{
    mChanged = true;
    StoreSource(mOwnSourceType, mOwnSourceNumber);
    RefreshSource();
    InformSource();
}

void cSideChainSelect::Reset()
{
    mSafe = false;
    IdentifySelf();
    LoadDefaults();
}

void cSideChainSelect::IdentifyAndRefresh()
{
    IdentifySelf();
    RefreshSource();
}

void cSideChainSelect::SetSource(UBYTE type, UBYTE number)
{
    mChanged = true;
    StoreSource(type, number);
    RefreshSource();
}

void cSideChainSelect::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == kSourceMethod) {
        if (!CheckParameterPayloadLength(*this, message, 2))
            return;
        mChanged = true;
        StoreSource(message.GetDataBufferUBYTE(0), message.GetDataBufferUBYTE(1));
        RefreshSource();
        InformOtherObjects(message);
        return;
    }
    if (!HandleStoreRequest(message))
        cNetObject::EntrypointMessage(message);
}

void cSideChainSelect::SetStatus(const cKVNetMessage& message)
{
    UBYTE version = 0;
    if (!ReadRecordVersion(*this, message, version))
        return;
    if (version != kStatusRecordVersion) {
        DebugErrTrace(TRACE_HERE, "Side chain select version mismatch: %d", int(version));
        return;
    }
    if (!ReadRecordOfLength(message, version, kStatusRecordLength))
        return;
    const UBYTE type = message.GetDataBufferUBYTE(1);
    const UBYTE number = message.GetDataBufferUBYTE(2);
    if (type != mSourceType.Get() || number != mSourceNumber.Get()) {
        StoreSource(type, number);
        RefreshSource();
        InformSource();
    }
    mChanged = true;
}

void cSideChainSelect::GetStatus(const cKVNetMessage& request)
{
    mMessage.SetLength(kStatusRecordLength);
    mMessage.SetDataBufferUBYTE(kStatusRecordVersion, 0);
    mMessage.SetDataBufferUBYTE(UBYTE(mSourceType.Get()), 1);
    mMessage.SetDataBufferUBYTE(mSourceNumber.Get(), 2);
    ReplyOK(request);
}

void cSideChainSelect::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != kSourceMethod) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(2);
    mMessage.SetDataBufferUBYTE(UBYTE(mSourceType.Get()), 0);
    mMessage.SetDataBufferUBYTE(mSourceNumber.Get(), 1);
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}
