#include "StageBox/Core/MixEngine/ChannelGangingBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/MixEngine/InputMixer.h"
#include "StageBox/Core/MixEngine/MixMixer.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/AudioObjects/StoreMessageReading.h"

namespace {

using tChannelGangingAttribute = bool sChannelGang::sAttributes::*;

// The attributes in record order.
constexpr tChannelGangingAttribute kChannelGangingAttributeOrder[cChannelGangingBase::kNumberOfAttributes] = {
    &sChannelGang::sAttributes::mTrim,   &sChannelGang::sAttributes::mPolarity, &sChannelGang::sAttributes::mFilter,
    &sChannelGang::sAttributes::mGate,   &sChannelGang::sAttributes::mPEQ,      &sChannelGang::sAttributes::mCompressor,
    &sChannelGang::sAttributes::mGEQ,    &sChannelGang::sAttributes::mUnused,   &sChannelGang::sAttributes::mDelay,
    &sChannelGang::sAttributes::mFader,  &sChannelGang::sAttributes::mMute,     &sChannelGang::sAttributes::mPans,
    &sChannelGang::sAttributes::mRouting,
};

constexpr int kChannelGangingMembersOffset = 1;
constexpr int kChannelGangingAttributesOffset = 1 + sChannelGang::kNumberOfMembers;
constexpr UBYTE kChannelGangingNumberOfInputs = 128;

// The strip types a mix gang can be of.
bool ChannelGangingIsMixType(eChannelStripType type)
{
    switch (type) {
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MAIN:
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX: return true;
    default: return false;
    }
}

UBYTE ChannelGangingInputOf(UBYTE member)
{
    return UBYTE(member & ~sChannelGang::kMemberFlag);
}

} // namespace

cChannelGangingBase::cChannelGangingBase(const sMixerConfigurationSettings& mixerConfiguration)
    : cSingleRecordObject("Channel Ganging", kNumberOfGangs, false, false, true)
    , mMixerConfiguration(mixerConfiguration)
    , mInputMixer(nullptr)
    , mMixMixer(nullptr)
    , mPreventLinking(false)
{
    for (sChannelGang& gang : mGangs)
        SetDefaultGang(gang);
}

cChannelGangingBase::~cChannelGangingBase()
{
    Unregister();
}

void cChannelGangingBase::SetDefaultGang(sChannelGang& gang)
{
    gang = sChannelGang{};
    gang.mChannelStripType = CST_NONE;
    for (UBYTE& member : gang.mMembers)
        member = sChannelGang::kEmptyMember;
    gang.mAttributes.mFader = true;
    gang.mAttributes.mMute = true;
}

// --- Messages ------------------------------------------------------------------------------------

void cChannelGangingBase::EntrypointMessage(cKVNetMessage& message)
{
    if (IsOwnParameter(message.mMethod)) {
        HandleGangMessage(message);
        return;
    }
    if (!HandleStoreRequest(message))
        cNetObject::EntrypointMessage(message);
}

void cChannelGangingBase::HandleGangMessage(cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, kGangRecordLength))
        return;
    mChanged = true;
    NewChannelGang(UBYTE(message.mMethod - kGangMethodBase), ReadGangRecord(message, 0));
    InformOtherObjects(message);
}

void cChannelGangingBase::NewChannelGang(UBYTE gang, const sChannelGang& record)
{
    LinkGang(gang, kRemoveLinks);
    sChannelGang corrected = record;
    const bool removed = corrected.mChannelStripType == CST_INPUT && RemoveStereoRightLegs(corrected);
    StoreGang(gang, corrected);
    LinkGang(gang, kMakeLinks);
    // The sender gets the corrected record only; the others get it before the received one.
    if (removed)
        InformOtherObjectsOfNewGangSettings(gang);
}

void cChannelGangingBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(kGangRecordLength);
    WriteGangRecord(mMessage, 0, mGangs[sourceMethod - kGangMethodBase]);
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}

void cChannelGangingBase::InformOtherObjectsOfNewGangSettings(UBYTE gang)
{
    PrepareOwnParameterMessage(UWORD(kGangMethodBase + gang), kGangRecordLength);
    WriteGangRecord(mMessage, 0, mGangs[gang]);
    InformOtherObjects(mMessage);
}

// --- Records -------------------------------------------------------------------------------------

sChannelGang cChannelGangingBase::ReadGangRecord(const cKVNetMessage& message, int offset)
{
    sChannelGang gang{};
    gang.mChannelStripType = eChannelStripType(message.GetDataBufferUBYTE(offset));
    for (int slot = 0; slot < sChannelGang::kNumberOfMembers; ++slot)
        gang.mMembers[slot] = message.GetDataBufferUBYTE(offset + kChannelGangingMembersOffset + slot);
    for (int a = 0; a < kNumberOfAttributes; ++a)
        gang.mAttributes.*kChannelGangingAttributeOrder[a] =
            UBYTEToBool(message.GetDataBufferUBYTE(offset + kChannelGangingAttributesOffset + a));
    return gang;
}

void cChannelGangingBase::WriteGangRecord(cKVNetMessage& message, int offset, const sChannelGang& gang)
{
    message.SetDataBufferUBYTE(UBYTE(gang.mChannelStripType), offset);
    for (int slot = 0; slot < sChannelGang::kNumberOfMembers; ++slot)
        message.SetDataBufferUBYTE(gang.mMembers[slot], offset + kChannelGangingMembersOffset + slot);
    for (int a = 0; a < kNumberOfAttributes; ++a)
        message.SetDataBufferUBYTE(BoolToUBYTE(gang.mAttributes.*kChannelGangingAttributeOrder[a]),
                                   offset + kChannelGangingAttributesOffset + a);
}

bool cChannelGangingBase::AreGangsEqual(const sChannelGang& first, const sChannelGang& second)
{
    if (first.mChannelStripType != second.mChannelStripType)
        return false;
    for (int slot = 0; slot < sChannelGang::kNumberOfMembers; ++slot) {
        if (first.mMembers[slot] != second.mMembers[slot])
            return false;
    }
    for (tChannelGangingAttribute attribute : kChannelGangingAttributeOrder) {
        if (first.mAttributes.*attribute != second.mAttributes.*attribute)
            return false;
    }
    return true;
}

bool cChannelGangingBase::RemoveStereoRightLegs(sChannelGang& gang)
{
    if (gRKIdentification == nullptr) {
        DebugErrTrace(TRACE_HERE, "No rack identity to take the input stereo configuration from");
        return false;
    }
    bool removed = false;
    for (UBYTE& member : gang.mMembers) {
        // Flagged members (and empty slots) are not input numbers of their own.
        if (member >= kChannelGangingNumberOfInputs || (member & 1) == 0)
            continue;
        if (gRKIdentification->IsInputPairStereo(UBYTE(member / 2))) {
            member = sChannelGang::kEmptyMember;
            removed = true;
        }
    }
    return removed;
}

void cChannelGangingBase::StoreGang(UBYTE gang, const sChannelGang& record)
{
    mGangs[gang] = record;
    GangStored(gang);
}

void cChannelGangingBase::SetStatus(const cKVNetMessage& message)
{
    UBYTE version = 0;
    if (!ReadRecordVersion(*this, message, version))
        return;
    if (version != kStatusRecordVersion) {
        DebugErrTrace(TRACE_HERE, "Mismatched version numbers, V: %d != CHANNEL_GANGING_VERSION: %d", int(version),
                      int(kStatusRecordVersion));
        return;
    }
    if (message.GetLength() < kStatusRecordLength) {
        DebugErrTrace(TRACE_HERE, "Record of \"%s\" refused: %d bytes, expected %d", GetName(),
                      int(message.GetLength()), int(kStatusRecordLength));
        return;
    }
    sChannelGang records[kNumberOfGangs];
    bool differs[kNumberOfGangs];
    for (UBYTE g = 0; g < kNumberOfGangs; ++g) {
        records[g] = ReadGangRecord(message, 1 + g * kGangRecordLength);
        if (records[g].mChannelStripType == CST_INPUT)
            RemoveStereoRightLegs(records[g]);
        differs[g] = !AreGangsEqual(records[g], mGangs[g]);
    }
    for (UBYTE g = 0; g < kNumberOfGangs; ++g) {
        if (differs[g])
            LinkGang(g, kRemoveLinks);
    }
    for (UBYTE g = 0; g < kNumberOfGangs; ++g) {
        if (!differs[g])
            continue;
        StoreGang(g, records[g]);
        LinkGang(g, kMakeLinks);
        InformOtherObjectsOfNewGangSettings(g);
    }
    mChanged = true;
}

void cChannelGangingBase::GetStatus(const cKVNetMessage& request)
{
    mMessage.SetLength(kStatusRecordLength);
    mMessage.SetDataBufferUBYTE(kStatusRecordVersion, 0);
    for (UBYTE g = 0; g < kNumberOfGangs; ++g)
        WriteGangRecord(mMessage, 1 + g * kGangRecordLength, mGangs[g]);
    ReplyOK(request);
}

// --- The mixers' questions -----------------------------------------------------------------------

bool cChannelGangingBase::IsInputInGang(UBYTE input) const
{
    if (mPreventLinking)
        return false;
    for (const sChannelGang& gang : mGangs) {
        if (gang.mChannelStripType != CST_INPUT)
            continue;
        for (UBYTE member : gang.mMembers) {
            if (member == input)
                return true;
        }
    }
    return false;
}

UBYTE cChannelGangingBase::GetInputGangNumber(UBYTE input) const
{
    for (UBYTE g = 0; g < kNumberOfGangs; ++g) {
        if (mGangs[g].mChannelStripType != CST_INPUT)
            continue;
        for (UBYTE member : mGangs[g].mMembers) {
            if (member == input)
                return g;
        }
    }
    DebugErrTrace(TRACE_HERE, "Channel is not in an input gang");
    return 0;
}

const sChannelGang* cChannelGangingBase::GetGang(UBYTE gang) const
{
    if (gang >= kNumberOfGangs) {
        DebugErrTrace(TRACE_HERE, "GangNumber - out-of-bounds");
        return nullptr;
    }
    return &mGangs[gang];
}

const sChannelGang* cChannelGangingBase::GetGang(UBYTE gang)
{
    return static_cast<const cChannelGangingBase*>(this)->GetGang(gang);
}

int cChannelGangingBase::FindMixGang(UBYTE mix) const
{
    if (mix >= cMixMixer::kNumberOfMixes) {
        DebugErrTrace(TRACE_HERE, "Mix %d out of range", int(mix));
        return -1;
    }
    const eChannelStripType type = mMixerConfiguration.GetChannelStripTypeFromMixNumber(mix);
    if (!ChannelGangingIsMixType(type))
        return -1;
    const UBYTE number = mMixerConfiguration.GetChannelStripTypeNumberFromMixNumber(mix);
    for (UBYTE g = 0; g < kNumberOfGangs; ++g) {
        if (mGangs[g].mChannelStripType != type)
            continue;
        for (UBYTE member : mGangs[g].mMembers) {
            if (member == number)
                return g;
        }
    }
    return -1;
}

bool cChannelGangingBase::IsMixInGang(UBYTE mix)
{
    return !mPreventLinking && FindMixGang(mix) >= 0;
}

UBYTE cChannelGangingBase::GetMixGangNumber(UBYTE mix)
{
    const int gang = FindMixGang(mix);
    if (gang >= 0)
        return UBYTE(gang);
    DebugErrTrace(TRACE_HERE, "Channel is not in an Mix gang");
    return 0;
}

// --- Linking -------------------------------------------------------------------------------------

void cChannelGangingBase::LinkGang(UBYTE gang, UBYTE remove)
{
    if (mPreventLinking)
        return;
    if (gang >= kNumberOfGangs) {
        DebugErrTrace(TRACE_HERE, "GangNumber - out-of-bounds");
        return;
    }
    const sChannelGang& record = mGangs[gang];
    const eChannelStripType type = record.mChannelStripType;
    const bool input = type == CST_INPUT;
    const bool mix = ChannelGangingIsMixType(type);
    bool haveLeader = false;
    UBYTE leader = 0;
    for (UBYTE member : record.mMembers) {
        if (member == sChannelGang::kEmptyMember)
            continue;
        if (input)
            member = ChannelGangingInputOf(member);
        else if (mix && !mMixerConfiguration.DoesMixChannelExist(type, member))
            continue;
        if (!haveLeader) {
            leader = member;
            haveLeader = true;
            continue;
        }
        LinkProcessing(remove, gang, leader, member);
        if (remove != kMakeLinks)
            continue;
        if (input)
            CopyInputSettings(record, leader, member);
        else if (mix)
            CopyMixSettings(record, leader, member);
    }
}

void cChannelGangingBase::LinkGangs()
{
    for (UBYTE g = 0; g < kNumberOfGangs; ++g)
        LinkGang(g, kMakeLinks);
}

void cChannelGangingBase::UnlinkGangs()
{
    for (UBYTE g = 0; g < kNumberOfGangs; ++g)
        LinkGang(g, kRemoveLinks);
}

void cChannelGangingBase::SetPreventGangLinking(bool prevent)
{
    if (prevent == mPreventLinking)
        return;
    if (!prevent) {
        mPreventLinking = false;
        LinkGangs();
        return;
    }
    UnlinkGangs();
    mPreventLinking = true;
}

void cChannelGangingBase::NewInputStereoConfiguration()
{
    for (UBYTE g = 0; g < kNumberOfGangs; ++g) {
        if (mGangs[g].mChannelStripType != CST_INPUT)
            continue;
        LinkGang(g, kRemoveLinks);
        sChannelGang gang = mGangs[g];
        if (RemoveStereoRightLegs(gang)) {
            StoreGang(g, gang);
            if (!mPreventLinking)
                InformOtherObjectsOfNewGangSettings(g);
        }
        LinkGang(g, kMakeLinks);
    }
}

void cChannelGangingBase::NewMixerConfiguration()
{
    if (gRKIdentification == nullptr) {
        DebugErrTrace(TRACE_HERE, "No rack identity to take the mixer configuration from");
        return;
    }
    mMixerConfiguration = gRKIdentification->GetMixerConfiguration();
    for (UBYTE g = 0; g < kNumberOfGangs; ++g) {
        if (mGangs[g].mChannelStripType != CST_INPUT)
            LinkGang(g, kMakeLinks);
    }
}

// --- Copies from the leader ----------------------------------------------------------------------

void cChannelGangingBase::CopyInputSettings(const sChannelGang& gang, UBYTE leader, UBYTE member)
{
    if (mInputMixer == nullptr)
        return;
    const sChannelGang::sAttributes& attributes = gang.mAttributes;
    if (attributes.mFader)
        mInputMixer->SyncMainGain(leader, member);
    if (attributes.mMute)
        mInputMixer->SyncMainMute(leader, member);
    if (attributes.mPans) {
        mInputMixer->SyncImageControl1(leader, member);
        mInputMixer->SyncImageControl2(leader, member);
        mInputMixer->SyncMainDivergence(leader, member);
        mInputMixer->SyncAuxPans(leader, member);
        mInputMixer->SyncMatrixPans(leader, member);
    }
    if (attributes.mRouting)
        mInputMixer->SyncMainRouting(leader, member);
}

void cChannelGangingBase::CopyMixSettings(const sChannelGang& gang, UBYTE leader, UBYTE member)
{
    if (mMixMixer == nullptr)
        return;
    const UBYTE from = mMixerConfiguration.GetNumberOfMixChannel(gang.mChannelStripType, leader);
    const UBYTE to = mMixerConfiguration.GetNumberOfMixChannel(gang.mChannelStripType, member);
    if (from >= cMixMixer::kNumberOfMixes || to >= cMixMixer::kNumberOfMixes) {
        DebugErrTrace(TRACE_HERE, "No mixes for members %d and %d of strip type %d", int(leader), int(member),
                      int(gang.mChannelStripType));
        return;
    }
    const sChannelGang::sAttributes& attributes = gang.mAttributes;
    const bool groups = gang.mChannelStripType == CST_MONO_GROUP || gang.mChannelStripType == CST_STEREO_GROUP;
    const bool matrices = gang.mChannelStripType == CST_MONO_MATRIX || gang.mChannelStripType == CST_STEREO_MATRIX;
    if (attributes.mFader)
        mMixMixer->SyncMainGain(from, to);
    if (attributes.mMute)
        mMixMixer->SyncMainMute(from, to);
    if (attributes.mPans) {
        if (groups) {
            mMixMixer->SyncImageControl1(from, to);
            mMixMixer->SyncImageControl2(from, to);
            mMixMixer->SyncMainDivergence(from, to);
        }
        mMixMixer->SyncAuxPans(from, to);
        if (!matrices)
            mMixMixer->SyncMatrixPans(from, to);
    }
    if (attributes.mRouting) {
        mMixMixer->SyncMainRouting(from, to);
        if (!matrices)
            mMixMixer->SyncMatrix(from, to);
    }
}
