#include "QRVCommon/StageBox/QSnakeStatusManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/UnitConversions.h"

namespace {

constexpr UWORD kDeviceStatusBase = 0x1015;

bool IsAnalogueInputType(UBYTE type)
{
    return type == 1 || type == 5 || type == 9 || type == 10;
}

const char* RackName(eQSnakeLocation location)
{
    static const char* const kNames[] = {"Stagebox QSnake Status Manager", "Stagebox PortB QSnake Status Manager, 1",
                                         "Stagebox PortB QSnake Status Manager, 2",
                                         "Stagebox PortB QSnake Status Manager, 3"};
    return location < 4 ? kNames[location] : "Surface QSnake Status Manager";
}

} // namespace

UBYTE cQSnakeStatusManager::VeloxConnection = 0;

cQSnakeStatusManager::cQSnakeStatusManager(cQSnakeStatusManagerParent* parent, eQSnakeLocation location,
                                           const char* name, UWORD parameters)
    : cNetObject(name, parameters, false, false)
    , mParent(parent)
    , mLocation(location)
{
}

cQSnakeStatusManager::cQSnakeStatusManager(eQSnakeLocation location)
    : cQSnakeStatusManager(nullptr, location, RackName(location),
                           kNumberOfParameters)
{
}

cQSnakeStatusManager::~cQSnakeStatusManager()
{
    Unregister();
}

void cQSnakeStatusManager::CreateAssignments(const char* netObjectName)
{
    if (gSystemBuilder == nullptr || netObjectName == nullptr)
        return;
    // The records are the expanders' status as that object reports it.
    FollowLinkedSources(PARAMETER_BASE, kNumberOfDevices);
    for (UWORD position = 0; position < kNumberOfDevices; ++position) {
        const sParameterLinkingCommand command = CreateLinkingCommand(
            netObjectName, UWORD(kDeviceStatusBase + position), GetName(), UWORD(PARAMETER_BASE + position), false, 0, 1);
        gSystemBuilder->AddLinkCommandToList(command, false);
    }
}

void cQSnakeStatusManager::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    if (message.mMethod >= PARAMETER_BASE && message.mMethod < PARAMETER_BASE + kNumberOfDevices) {
        ApplyRecord(UBYTE(message.mMethod - PARAMETER_BASE), message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cQSnakeStatusManager::ApplyRecord(UBYTE position, const cKVNetMessage& message)
{
    if (message.GetLength() < kRecordLength) {
        DebugErrTrace(TRACE_HERE, "Expander record of %d bytes refused by \"%s\"", int(message.GetLength()), GetName());
        return;
    }
    sQSnakeDeviceStatus& device = mDevices[position];
    const bool present = message.GetDataBufferUBYTE(9) != 0;
    UBYTE cards[4];
    bool cardsChanged = false;
    for (int slot = 0; slot < 4; ++slot) {
        cards[slot] = message.GetDataBufferUBYTE(22 + slot);
        cardsChanged = cardsChanged || cards[slot] != device.mCardTypes[slot];
    }
    const bool deviceChange = present != device.mPresent || cardsChanged;
    const eQSnakeDevice which = GetQSnakeDeviceFromDeviceID(position);
    if (deviceChange && mParent != nullptr)
        mParent->QSnakeDeviceStatusChanging(mLocation, which, GetQSnakeUnitTypeFromBoardId(device.mBoardId));

    auto update = [&](auto& field, auto value, void (cQSnakeStatusManager::*inform)(UBYTE)) {
        if (field != value) {
            field = value;
            (this->*inform)(position);
        }
    };
    update(device.mPresent, present, &cQSnakeStatusManager::InformPresentChanged);
    update(device.mBoardId, message.GetDataBufferUBYTE(10), &cQSnakeStatusManager::InformBoardIdChanged);
    update(device.mUpdateState, eUpdateState(message.GetDataBufferUBYTE(14)), &cQSnakeStatusManager::InformUpdateStateChanged);
    update(device.mLocked, message.GetDataBufferUBYTE(15) != 0, &cQSnakeStatusManager::InformLockedChanged);
    update(device.mPSU1Good, message.GetDataBufferUBYTE(16) != 0, &cQSnakeStatusManager::InformPSU1GoodChanged);
    update(device.mPSU2Good, message.GetDataBufferUBYTE(17) != 0, &cQSnakeStatusManager::InformPSU2GoodChanged);
    update(device.mLinkA, message.GetDataBufferUBYTE(18) != 0, &cQSnakeStatusManager::InformLinkAChanged);
    update(device.mLinkB, message.GetDataBufferUBYTE(19) != 0, &cQSnakeStatusManager::InformLinkBChanged);
    if (cardsChanged) {
        for (int slot = 0; slot < 4; ++slot)
            device.mCardTypes[slot] = cards[slot];
        InformIOCardsChanged(position);
    }
    update(device.mThruMode, message.GetDataBufferUBYTE(26) != 0, &cQSnakeStatusManager::InformThruModeChanged);

    if (deviceChange && mParent != nullptr)
        mParent->QSnakeDeviceStatusChanged(mLocation, which, GetQSnakeUnitTypeFromBoardId(device.mBoardId));
}

bool cQSnakeStatusManager::IsDeviceIdValid(UBYTE deviceId) const
{
    if (deviceId < kNumberOfDevices)
        return true;
    DebugErrTrace(TRACE_HERE, "DeviceID out of range: %d >= %d", int(deviceId), int(kNumberOfDevices));
    return false;
}

bool cQSnakeStatusManager::IsSlotValid(UBYTE slot) const
{
    if (slot < kNumberOfSlots)
        return true;
    DebugErrTrace(TRACE_HERE, "SlotNumber out of range: %d >= %d", int(slot), int(kNumberOfSlots));
    return false;
}

void cQSnakeStatusManager::SetDeviceConnected(UBYTE deviceId, bool connected)
{
    if (!IsDeviceIdValid(deviceId))
        return;
    mDevices[deviceId].mPresent = connected;
    if (connected && mDevices[deviceId].mBoardId == 0xFF)
        mDevices[deviceId].mBoardId = 1;
}

void cQSnakeStatusManager::SetCard(UBYTE deviceId, UBYTE slot, eCardKind kind)
{
    if (!IsDeviceIdValid(deviceId) || !IsSlotValid(slot))
        return;
    static const UBYTE kTypes[] = {0, 1, 3, 2};
    mDevices[deviceId].mCardTypes[slot] = kind < 4 ? kTypes[kind] : UBYTE(0);
}

eQSnakeDevice cQSnakeStatusManager::GetQSnakeDeviceFromDeviceID(UBYTE id)
{
    if (id < kNumberOfDevices)
        return eQSnakeDevice(id);
    DebugErrTrace(TRACE_HERE, "Unknown Device ID %d", int(id));
    return QSNAKE_DEVICE_UNKNOWN;
}

UBYTE cQSnakeStatusManager::GetQSnakeDeviceIDFromDevice(eQSnakeDevice device)
{
    if (device < kNumberOfDevices)
        return UBYTE(device);
    DebugErrTrace(TRACE_HERE, "Unknown Device %d", int(device));
    return 0;
}

eQSnakeUnitType cQSnakeStatusManager::GetQSnakeUnitTypeFromBoardId(UBYTE boardId)
{
    switch (boardId) {
    case 0:
    case 1:
        return QSNAKE_UNIT_FOUR_SLOTS;
    case 4:
    case 16:
        return QSNAKE_UNIT_TWO_SLOTS;
    case 12:
    case 20:
    case 24:
    case 32:
    case 36:
        return QSNAKE_UNIT_TWO_SLOTS_COMPACT;
    case 8:
    case 9:
    case 29:
    case 255:
        return QSNAKE_UNIT_NO_SLOTS;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled BoardId %d", int(boardId));
        return QSNAKE_UNIT_NO_SLOTS;
    }
}

eQSnakeUnitType cQSnakeStatusManager::GetQSnakeUnitType(UBYTE deviceId) const
{
    if (!IsDeviceIdValid(deviceId))
        return QSNAKE_UNIT_NO_SLOTS;
    return GetQSnakeUnitTypeFromBoardId(mDevices[deviceId].mBoardId);
}

UBYTE cQSnakeStatusManager::GetNumberOfIOCardsForUnitType(eQSnakeUnitType type)
{
    switch (type) {
    case QSNAKE_UNIT_FOUR_SLOTS:
        return 4;
    case QSNAKE_UNIT_TWO_SLOTS:
    case QSNAKE_UNIT_TWO_SLOTS_COMPACT:
        return 2;
    case QSNAKE_UNIT_NO_SLOTS:
        return 0;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled QSnakeDevice %d", int(type));
        return 0;
    }
}

bool cQSnakeStatusManager::IsDeviceConnected(UBYTE deviceId) const
{
    return IsDeviceIdValid(deviceId) && mDevices[deviceId].mPresent;
}

eQSnakeUnitType cQSnakeStatusManager::GetQSnakeUnitType(eQSnakeDevice device) const
{
    return GetQSnakeUnitType(GetQSnakeDeviceIDFromDevice(device));
}

bool cQSnakeStatusManager::IsAnalogueInputCard(eQSnakeDevice device, UBYTE slot) const
{
    return IsAnalogueInputCard(GetQSnakeDeviceIDFromDevice(device), slot);
}

bool cQSnakeStatusManager::IsDigitalInputCard(eQSnakeDevice device, UBYTE slot) const
{
    return IsDigitalInputCard(GetQSnakeDeviceIDFromDevice(device), slot);
}

bool cQSnakeStatusManager::IsCardFitted(UBYTE deviceId, UBYTE slot) const
{
    return IsDeviceIdValid(deviceId) && IsSlotValid(slot) && mDevices[deviceId].mCardTypes[slot] != 0;
}

bool cQSnakeStatusManager::IsAnalogueInputCard(UBYTE deviceId, UBYTE slot) const
{
    return IsDeviceIdValid(deviceId) && IsSlotValid(slot) && IsAnalogueInputType(mDevices[deviceId].mCardTypes[slot]);
}

bool cQSnakeStatusManager::IsDigitalInputCard(UBYTE deviceId, UBYTE slot) const
{
    return IsDeviceIdValid(deviceId) && IsSlotValid(slot) && mDevices[deviceId].mCardTypes[slot] == 3;
}

bool cQSnakeStatusManager::UnitOfSource(const sAudioSource& source, UBYTE& position, UBYTE& channel)
{
    const UWORD n = source.mSourceNumber;
    switch (source.mSourceType) {
    case SOURCE_VLX_INPUT:
        if (n >= 12 && n < 44) {
            position = 0;
            channel = UBYTE(n - 12);
        } else if (n >= 44 && n < 172) {
            position = UBYTE(2 * ((n - 44) / 32));
            channel = UBYTE((n - 44) % 32);
        } else if (n >= 172 && n < 300) {
            position = UBYTE(2 * ((n - 172) / 32));
            channel = UBYTE((n - 172) % 32);
        } else {
            return false;
        }
        return true;
    case SOURCE_IO_PORT_1_INPUT:
    case SOURCE_IO_PORT_2_INPUT:
    case SOURCE_IO_PORT_3_INPUT:
        if (VeloxConnection == UBYTE(source.mSourceType)) {
            if (n < 12 || n >= 44)
                return false;
            position = 0;
            channel = UBYTE(n - 12);
            return true;
        }
        // Four units of 32 channels behind a port B expander card.
        if (n >= 128)
            return false;
        position = UBYTE(2 * (n / 32));
        channel = UBYTE(n % 32);
        return true;
    case SOURCE_QSNAKE_1_INPUT:
    case SOURCE_QSNAKE_2_INPUT:
        if (n >= 32)
            return false;
        position = source.mSourceType == SOURCE_QSNAKE_1_INPUT ? 0 : 4;
        channel = UBYTE(n);
        return true;
    default:
        return false;
    }
}

bool cQSnakeStatusManager::IsDeviceConnected(const sAudioSource& source) const
{
    UBYTE p = 0;
    UBYTE c = 0;
    if (!UnitOfSource(source, p, c))
        return false;
    if (c < 16)
        return mDevices[p].mPresent;
    if (mDevices[p + 1].mPresent)
        return true;
    if (!mDevices[p].mPresent)
        return false;
    return c / 8 < GetNumberOfIOCardsForUnitType(GetQSnakeUnitTypeFromBoardId(mDevices[p].mBoardId));
}

bool cQSnakeStatusManager::IsAnalogueInputCard(const sAudioSource& source) const
{
    return IsInputCardOfType(source, [this](UBYTE id, UBYTE slot) { return IsAnalogueInputCard(id, slot); });
}

bool cQSnakeStatusManager::IsDigitalInputCard(const sAudioSource& source) const
{
    return IsInputCardOfType(source, [this](UBYTE id, UBYTE slot) { return IsDigitalInputCard(id, slot); });
}

bool cQSnakeStatusManager::IsAudioSourcedFromQSnakeLocation(eQSnakeLocation location, const sAudioSource& source)
{
    const UWORD n = source.mSourceNumber;
    switch (source.mSourceType) {
    case SOURCE_VLX_INPUT:
        return (location == QSNAKE_LOCATION_SURFACE && n >= 12 && n - 12 < 32) ||
               (location == QSNAKE_LOCATION_SURFACE_IO_PORT_4 && n >= 44 && n - 44 < 128) ||
               (location == QSNAKE_LOCATION_SURFACE_IO_PORT_5 && n >= 172 && n - 172 < 128);
    case SOURCE_IO_PORT_1_INPUT:
    case SOURCE_IO_PORT_2_INPUT:
    case SOURCE_IO_PORT_3_INPUT: {
        const UBYTE port = UBYTE(source.mSourceType - SOURCE_IO_PORT_1_INPUT + 1);
        return (location == eQSnakeLocation(port) && VeloxConnection < 2) ||
               (location == QSNAKE_LOCATION_SURFACE && VeloxConnection == port + 1);
    }
    case SOURCE_QSNAKE_1_INPUT:
    case SOURCE_QSNAKE_2_INPUT:
        return location == QSNAKE_LOCATION_RACK;
    default:
        return false;
    }
}

bool cQSnakeStatusManager::IsSurfaceAudioSource(const sAudioSource& source)
{
    return VeloxConnection >= 1 && VeloxConnection <= 4 && UBYTE(source.mSourceType) == VeloxConnection;
}
