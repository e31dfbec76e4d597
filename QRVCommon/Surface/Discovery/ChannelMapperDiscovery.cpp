#include "QRVCommon/Surface/Discovery/ChannelMapperDiscovery.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"

#include <cstdio>
#include <cstring>

namespace {

enum eTable : UBYTE {
    TABLE_INPUT,
    TABLE_VIRTUAL,
    TABLE_INSERT_A,
    TABLE_INSERT_B,
    TABLE_LOCAL_OUTPUTS,
    TABLE_IO_PORT,
    TABLE_VLX,
    TABLE_QSNAKE,
    TABLE_AUVO,
    TABLE_MIX_INSERT,
    TABLE_MIX_EXTERNAL,
};

constexpr UWORD kRackVirtualInputActive = 0x1006;
constexpr UWORD kRackVirtualSoundCheckMode = 0x1086;
constexpr const char* kRackChannelMapper = "Channel Mapper";
// The high-capacity link's output patch, the largest table the rack sends.
constexpr UWORD kLongestTableEntries = NUMBER_OF_PATCH_VLX_OUTPUTS;

} // namespace

// The table is held as its byte: a member of a file-local type would give the class's nested
// type internal linkage.
struct cChannelMapperDiscovery::sTableParameter
{
    UWORD mMirror;
    UWORD mRack;
    UBYTE mTable;
    UBYTE mIndex;
    ePatchEvent mEvent;
};

namespace {


// In the order the links are queued; the insert and external input tables of the seven bus
// kinds follow in their own loop.
constexpr struct
{
    UWORD mMirror;
    UWORD mRack;
    eTable mTable;
    UBYTE mIndex;
    ePatchEvent mEvent;
} kTables[] = {
    {0x1000, 0x1000, TABLE_INPUT, 0, PATCH_EVENT_INPUT_CHANNEL},
    {0x1001, 0x1001, TABLE_VIRTUAL, 0, PATCH_EVENT_VIRTUAL_SOUNDCHECK},
    {0x1086, 0x1089, TABLE_INSERT_A, 0, PATCH_EVENT_INSERT_RETURN_1},
    {0x1087, 0x108A, TABLE_INSERT_B, 0, PATCH_EVENT_INSERT_RETURN_2},
    {0x1085, 0x1088, TABLE_LOCAL_OUTPUTS, 0, PATCH_EVENT_LOCAL_OUTPUTS},
    {0x108B, 0x108E, TABLE_VLX, 0, PATCH_EVENT_VLX_OUTPUTS},
    {0x108C, 0x108F, TABLE_QSNAKE, 0, PATCH_EVENT_QSNAKE_1_OUTPUTS},
    {0x108D, 0x1090, TABLE_QSNAKE, 1, PATCH_EVENT_QSNAKE_2_OUTPUTS},
    {0x108E, 0x1091, TABLE_AUVO, 0, PATCH_EVENT_AUVO_OUTPUTS},
    {0x108F, 0x1099, TABLE_MIX_INSERT, 0, PATCH_EVENT_MIX_INSERT_RETURNS},
    {0x1090, 0x109A, TABLE_MIX_INSERT, 1, PATCH_EVENT_MIX_INSERT_RETURNS},
    {0x1091, 0x109B, TABLE_MIX_INSERT, 2, PATCH_EVENT_MIX_INSERT_RETURNS},
    {0x1092, 0x109C, TABLE_MIX_INSERT, 3, PATCH_EVENT_MIX_INSERT_RETURNS},
    {0x1093, 0x109D, TABLE_MIX_INSERT, 4, PATCH_EVENT_MIX_INSERT_RETURNS},
    {0x1094, 0x109E, TABLE_MIX_INSERT, 5, PATCH_EVENT_MIX_INSERT_RETURNS},
    {0x1095, 0x109F, TABLE_MIX_INSERT, 6, PATCH_EVENT_MIX_INSERT_RETURNS},
    {0x1096, 0x1092, TABLE_MIX_EXTERNAL, 0, PATCH_EVENT_MIX_EXTERNAL_INPUTS},
    {0x1097, 0x1093, TABLE_MIX_EXTERNAL, 1, PATCH_EVENT_MIX_EXTERNAL_INPUTS},
    {0x1098, 0x1094, TABLE_MIX_EXTERNAL, 2, PATCH_EVENT_MIX_EXTERNAL_INPUTS},
    {0x1099, 0x1095, TABLE_MIX_EXTERNAL, 3, PATCH_EVENT_MIX_EXTERNAL_INPUTS},
    {0x109A, 0x1096, TABLE_MIX_EXTERNAL, 4, PATCH_EVENT_MIX_EXTERNAL_INPUTS},
    {0x109B, 0x1097, TABLE_MIX_EXTERNAL, 5, PATCH_EVENT_MIX_EXTERNAL_INPUTS},
    {0x109C, 0x1098, TABLE_MIX_EXTERNAL, 6, PATCH_EVENT_MIX_EXTERNAL_INPUTS},
    {0x1088, 0x108B, TABLE_IO_PORT, 0, PATCH_EVENT_NONE},
    {0x1089, 0x108C, TABLE_IO_PORT, 1, PATCH_EVENT_NONE},
    {0x108A, 0x108D, TABLE_IO_PORT, 2, PATCH_EVENT_NONE},
};

UWORD TableSize(eTable table, UBYTE index)
{
    switch (table) {
    case TABLE_LOCAL_OUTPUTS:
        return NUMBER_OF_PATCH_LOCAL_OUTPUTS;
    case TABLE_IO_PORT:
        return NUMBER_OF_PATCH_IO_PORT_OUTPUTS;
    case TABLE_VLX:
        return NUMBER_OF_PATCH_VLX_OUTPUTS;
    case TABLE_QSNAKE:
        return NUMBER_OF_PATCH_QSNAKE_OUTPUTS;
    case TABLE_AUVO:
        return NUMBER_OF_PATCH_AUVO_OUTPUTS;
    case TABLE_MIX_INSERT:
    case TABLE_MIX_EXTERNAL:
        return GetMixPatchKindInfo(eMixPatchKind(index)).mTableSize;
    default:
        return NUMBER_OF_PATCH_INPUT_CHANNELS;
    }
}

} // namespace

cChannelMapperDiscovery::cChannelMapperDiscovery(const char* name, const cStageBoxDiscoveryObjectBase* rackDiscovery,
                                                 const cQSnakeStatusManager* surfaceManager,
                                                 const cQSnakeStatusManager* rackManager,
                                                 const cQSnakeStatusManager* const surfacePortManagers[2],
                                                 const cQSnakeStatusManager* const rackPortManagers[3])
    : cChannelMapperBase(name, kNumberOfParameters, false)
    , mRackDiscovery(rackDiscovery)
    , mSurfaceManager(surfaceManager)
    , mRackManager(rackManager)
    , mSurfacePortManagers{surfacePortManagers != nullptr ? surfacePortManagers[0] : nullptr,
                           surfacePortManagers != nullptr ? surfacePortManagers[1] : nullptr}
    , mRackPortManagers{rackPortManagers != nullptr ? rackPortManagers[0] : nullptr,
                        rackPortManagers != nullptr ? rackPortManagers[1] : nullptr,
                        rackPortManagers != nullptr ? rackPortManagers[2] : nullptr}
{
    for (UWORD i = 0; i < NUMBER_OF_PATCH_INPUT_CHANNELS; ++i) {
        mVirtualOutputTable[i].mSourceType = SOURCE_INPUT_CHANNEL_FEED;
        mVirtualOutputTable[i].mSourceNumber = i;
        mVirtualInputFlags[i] = true;
    }
    mInputPatch = mInputTable;
    mVirtualInputPatch = mVirtualTable;
    mInsertAReturns = mInsertATable;
    mInsertBReturns = mInsertBTable;
    for (UBYTE kind = 0; kind < NUMBER_OF_MIX_PATCH_KINDS; ++kind) {
        mMixExternalInputs[kind] = mMixExternalTables[kind];
        mMixInsertReturns[kind] = mMixInsertTables[kind];
    }
    mLocalOutputs = mLocalOutputTable;
    for (UBYTE port = 0; port < NUMBER_OF_PATCH_IO_PORTS; ++port)
        mIOPortOutputs[port] = mIOPortTables[port];
    mVLXOutputs = mVLXTable;
    for (UBYTE link = 0; link < NUMBER_OF_PATCH_QSNAKE_LINKS; ++link)
        mQSnakeOutputs[link] = mQSnakeTables[link];
    mAuvoOutputs = mAuvoTable;
    mVirtualSoundCheckOutputs = mVirtualOutputTable;
    mVirtualSoundCheckPort = &mVirtualSoundCheckPortByte;
    mVirtualInputActive = mVirtualInputFlags;
    mVirtualOutputActive = mVirtualOutputFlags;
    mVirtualSoundCheckRangeStart = &mRangeStart;
    mVirtualSoundCheckRangeEnd = &mRangeEnd;
    mVirtualSoundCheckMode = &mMode;
    CopyMixerConfiguration();
    CopyInputStereoConfiguration();
    CreateAssignments();
}

cChannelMapperDiscovery::~cChannelMapperDiscovery()
{
    Unregister();
}

void cChannelMapperDiscovery::CopyMixerConfiguration()
{
    if (mRackDiscovery != nullptr)
        mMixerConfiguration = mRackDiscovery->GetMixerConfiguration();
}

void cChannelMapperDiscovery::CopyInputStereoConfiguration()
{
    if (mRackDiscovery != nullptr)
        std::memcpy(mInputStereoConfiguration.mIsStereo, mRackDiscovery->GetInputConfiguration().mIsStereo,
                    NUMBER_OF_INPUT_PAIRS);
}

void cChannelMapperDiscovery::CreateAssignments()
{
    char rack[sParameterLinkingCommand::kPathSize];
    std::snprintf(rack, sizeof(rack), "%s%s", mRackDiscovery != nullptr ? mRackDiscovery->GetUnitPrefix() : "",
                  kRackChannelMapper);
    // The mirror holds the rack's channel mapper's tables.
    auto link = [&](UWORD rackParameter, UWORD mirrorParameter) {
        FollowLinkedSources(mirrorParameter);
        CreateAssignmentsUtility(rack, rackParameter, GetName(), mirrorParameter, true, 0, 1);
    };
    for (UWORD p = 0; p < 4; ++p)
        link(UWORD(PARAMETER_BASE + p), UWORD(PARAMETER_BASE + p));
    for (UWORD c = 0; c < NUMBER_OF_PATCH_INPUT_CHANNELS; ++c)
        link(UWORD(kRackVirtualInputActive + c), UWORD(kVirtualInputActive + c));
    link(kRackVirtualSoundCheckMode, kVirtualSoundCheckMode);
    for (const auto& table : kTables) {
        if (table.mTable != TABLE_INPUT && table.mTable != TABLE_VIRTUAL)
            link(table.mRack, table.mMirror);
    }
}

sAudioSource* cChannelMapperDiscovery::TableOf(const sTableParameter& parameter) const
{
    auto* self = const_cast<cChannelMapperDiscovery*>(this);
    switch (eTable(parameter.mTable)) {
    case TABLE_INPUT:
        return self->mInputTable;
    case TABLE_VIRTUAL:
        return self->mVirtualTable;
    case TABLE_INSERT_A:
        return self->mInsertATable;
    case TABLE_INSERT_B:
        return self->mInsertBTable;
    case TABLE_LOCAL_OUTPUTS:
        return self->mLocalOutputTable;
    case TABLE_IO_PORT:
        return self->mIOPortTables[parameter.mIndex];
    case TABLE_VLX:
        return self->mVLXTable;
    case TABLE_QSNAKE:
        return self->mQSnakeTables[parameter.mIndex];
    case TABLE_AUVO:
        return self->mAuvoTable;
    case TABLE_MIX_INSERT:
        return self->mMixInsertTables[parameter.mIndex];
    case TABLE_MIX_EXTERNAL:
        return self->mMixExternalTables[parameter.mIndex];
    }
    return nullptr;
}

// The whole table or nothing: a short message would leave the mirror half the old patch and
// half the new one, and one longer than the largest table is no patch table of the rack's.
bool cChannelMapperDiscovery::ApplyTable(const sTableParameter& parameter, const cKVNetMessage& message)
{
    const UWORD size = TableSize(eTable(parameter.mTable), parameter.mIndex);
    if (!message.IsInPayload(0, size * AUDIO_SOURCE_WIRE_LENGTH)
        || message.GetLength() > kLongestTableEntries * AUDIO_SOURCE_WIRE_LENGTH) {
        DebugErrTrace(TRACE_HERE, "%s - patch table 0x%X refused: %d bytes for %d entries", GetName(),
                      unsigned(parameter.mMirror), int(message.GetLength()), int(size));
        return false;
    }
    sAudioSource* table = TableOf(parameter);
    const bool hooked = parameter.mEvent != PATCH_EVENT_NONE;
    const eChannelStripType strip = parameter.mTable == TABLE_MIX_INSERT || parameter.mTable == TABLE_MIX_EXTERNAL
        ? GetMixPatchKindInfo(eMixPatchKind(parameter.mIndex)).mStripType
        : CST_NONE;
    for (UWORD i = 0; i < size; ++i) {
        const sAudioSource source = ReadAudioSource(message, UWORD(i * AUDIO_SOURCE_WIRE_LENGTH));
        if (source == table[i])
            continue;
        if (hooked)
            AboutToChangeSource(parameter.mEvent, table, i, strip);
        table[i] = source;
        if (hooked)
            HaveChangedSource(parameter.mEvent, table, i, strip);
        if (parameter.mEvent == PATCH_EVENT_VIRTUAL_SOUNDCHECK)
            VirtualSoundCheckUpdated(UBYTE(i));
    }
    return true;
}

void cChannelMapperDiscovery::TableApplied(ePatchEvent event, UWORD method)
{
    switch (event) {
    case PATCH_EVENT_INPUT_CHANNEL:
        NewIPChannelPatch();
        return;
    case PATCH_EVENT_LOCAL_OUTPUTS:
        NewLocalOutputPatch();
        return;
    case PATCH_EVENT_VLX_OUTPUTS:
        NewVLXOutputPatch();
        return;
    case PATCH_EVENT_QSNAKE_1_OUTPUTS:
        NewQSnake1OutputPatch();
        return;
    case PATCH_EVENT_QSNAKE_2_OUTPUTS:
        NewQSnake2OutputPatch();
        return;
    case PATCH_EVENT_AUVO_OUTPUTS:
        NewAuvoOutputPatch();
        return;
    case PATCH_EVENT_NONE:
        if (method == 0x1088)
            NewIOModule1Patch();
        else if (method == 0x1089)
            NewIOModule2Patch();
        else
            NewIOModule3Patch();
        return;
    default:
        return;
    }
}

void cChannelMapperDiscovery::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    const UWORD method = message.mMethod;
    for (const auto& entry : kTables) {
        if (entry.mMirror != method)
            continue;
        const sTableParameter parameter{entry.mMirror, entry.mRack, entry.mTable, entry.mIndex, entry.mEvent};
        if (!ApplyTable(parameter, message))
            return;
        TableApplied(entry.mEvent, method);
        InformOtherObjects(message);
        return;
    }
    if (method == kRangeStart || method == kRangeEnd || method == kVirtualSoundCheckMode) {
        if (!CheckParameterPayloadLength(*this, message, method == kVirtualSoundCheckMode ? 1 : 2))
            return;
        if (method == kRangeStart)
            mRangeStart = UBYTE(message.GetDataBufferUWORD(0) - 1);
        else if (method == kRangeEnd)
            mRangeEnd = UBYTE(message.GetDataBufferUWORD(0));
        else
            mMode = eVirtualSoundCheckMode(message.GetDataBufferUBYTE(0));
        VirtualSoundCheckUpdated();
        InformOtherObjects(message);
        return;
    }
    if (method >= kVirtualInputActive && method < kVirtualSoundCheckMode) {
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        const UBYTE channel = UBYTE(method - kVirtualInputActive);
        mVirtualInputFlags[channel] = message.GetDataBufferUBYTE(0) != 0;
        VirtualSoundCheckUpdated(channel);
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cChannelMapperDiscovery::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (sourceMethod != kFarEnd)
        return;
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(UBYTE(mFarEnd), 0);
    SyscallSendMessage(mMessage);
}

void cChannelMapperDiscovery::FarEndVeloxIdChanged(eVeloxConnection connection)
{
    mFarEnd = connection;
    PrepareOwnParameterMessage(kFarEnd, 1);
    mMessage.SetDataBufferUBYTE(UBYTE(connection), 0);
    InformOtherObjects(mMessage);
}

void cChannelMapperDiscovery::SetInputChannelSource(UBYTE channel, const sAudioSource& source)
{
    if (channel >= NUMBER_OF_PATCH_INPUT_CHANNELS) {
        DebugErrTrace(TRACE_HERE, "ChannelNumber out-of-range");
        return;
    }
    mInputTable[channel] = source;
    PrepareOwnParameterMessage(kInputPatch, NUMBER_OF_PATCH_INPUT_CHANNELS * AUDIO_SOURCE_WIRE_LENGTH);
    for (UWORD i = 0; i < NUMBER_OF_PATCH_INPUT_CHANNELS; ++i)
        WriteAudioSource(mMessage, mInputTable[i], UWORD(i * AUDIO_SOURCE_WIRE_LENGTH));
    InformOtherObjects(mMessage);
}

bool cChannelMapperDiscovery::AskManager(const cQSnakeStatusManager* manager, const sAudioSource& source, bool analogue)
{
    if (manager == nullptr)
        return false;
    return analogue ? manager->IsAnalogueInputCard(source) : manager->IsDigitalInputCard(source);
}

bool cChannelMapperDiscovery::AskSurfaceManagers(const sAudioSource& source, bool analogue) const
{
    const UWORD number = source.mSourceNumber;
    if (number >= 12 && number <= 43)
        return AskManager(mSurfaceManager, source, analogue);
    if (number >= 44 && number <= 171)
        return AskManager(mSurfacePortManagers[0], source, analogue);
    if (number >= 172 && number <= 299)
        return AskManager(mSurfacePortManagers[1], source, analogue);
    return false;
}

bool cChannelMapperDiscovery::HasGotSurfaceMicPre(const sAudioSource& source) const
{
    return source.mSourceNumber <= 7 || AskSurfaceManagers(source, true);
}

bool cChannelMapperDiscovery::HasAudioSourceGotMicPre(const sAudioSource& source) const
{
    switch (source.mSourceType) {
    case SOURCE_LOCAL_INPUT:
        return source.mSourceNumber < 64;
    case SOURCE_VLX_INPUT:
        return mFarEnd == 1 && HasGotSurfaceMicPre(source);
    case SOURCE_IO_PORT_1_INPUT:
    case SOURCE_IO_PORT_2_INPUT:
    case SOURCE_IO_PORT_3_INPUT:
        if (ULONG(mFarEnd) == ULONG(source.mSourceType))
            return HasGotSurfaceMicPre(source);
        return AskManager(mRackPortManagers[source.mSourceType - SOURCE_IO_PORT_1_INPUT], source, true);
    case SOURCE_QSNAKE_1_INPUT:
    case SOURCE_QSNAKE_2_INPUT:
        return AskManager(mRackManager, source, true);
    default:
        return false;
    }
}

bool cChannelMapperDiscovery::HasChannelGotMicPre(UBYTE channelKind, UBYTE number) const
{
    if (channelKind == kInputChannel) {
        if (number >= NUMBER_OF_PATCH_INPUT_CHANNELS || VirtualInputActive(number))
            return false;
        return HasAudioSourceGotMicPre(mInputTable[number]);
    }
    if (channelKind == kMixChannel)
        return HasAudioSourceGotMicPre(GetExternalAudioSourceFromMixNumber(number));
    return false;
}

bool cChannelMapperDiscovery::HasAudioSourceGotTrim(const sAudioSource& source) const
{
    return source.mSourceType != SOURCE_MUTED_CHANNEL;
}

bool cChannelMapperDiscovery::HasChannelGotTrim(UBYTE channelKind, UBYTE number) const
{
    if (channelKind == kMixChannel)
        return HasAudioSourceGotTrim(GetExternalAudioSourceFromMixNumber(number));
    if (channelKind != kInputChannel || number >= NUMBER_OF_PATCH_INPUT_CHANNELS)
        return false;
    return HasAudioSourceGotTrim(mVirtualInputFlags[number] ? mInputTable[number] : mVirtualTable[number]);
}

bool cChannelMapperDiscovery::HasAudioSourceGotSRCBypass(const sAudioSource& source) const
{
    switch (source.mSourceType) {
    case SOURCE_VLX_INPUT:
        return AskSurfaceManagers(source, false);
    case SOURCE_IO_PORT_1_INPUT:
    case SOURCE_IO_PORT_2_INPUT:
    case SOURCE_IO_PORT_3_INPUT:
        return AskManager(mRackPortManagers[source.mSourceType - SOURCE_IO_PORT_1_INPUT], source, false);
    case SOURCE_QSNAKE_1_INPUT:
    case SOURCE_QSNAKE_2_INPUT:
        return AskManager(mRackManager, source, false);
    default:
        return false;
    }
}

bool cChannelMapperDiscovery::HasChannelGotSRCBypass(UBYTE channelKind, UBYTE number) const
{
    if (channelKind == kInputChannel)
        return number < NUMBER_OF_PATCH_INPUT_CHANNELS && HasAudioSourceGotSRCBypass(mInputTable[number]);
    if (channelKind == kMixChannel)
        return HasAudioSourceGotSRCBypass(GetExternalAudioSourceFromMixNumber(number));
    return false;
}
