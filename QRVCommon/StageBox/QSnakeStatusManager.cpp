#include "QRVCommon/StageBox/QSnakeStatusManager.h"

#include "KVNet/Core/DebugTrace.h"

cQSnakeStatusManager::cQSnakeStatusManager(eQSnakeLocation location)
    : mLocation(location)
{
}

cQSnakeStatusManager::~cQSnakeStatusManager() = default;

bool cQSnakeStatusManager::IsDeviceIdValid(UBYTE deviceId) const
{
    if (deviceId < kNumberOfDevices)
        return true;
    DebugErrTrace(TRACE_HERE, "DeviceID out of range: %d >= %d", int(deviceId), int(kNumberOfDevices));
    return false;
}

void cQSnakeStatusManager::SetDeviceConnected(UBYTE deviceId, bool connected)
{
    if (IsDeviceIdValid(deviceId))
        mConnected[deviceId] = connected;
}

void cQSnakeStatusManager::SetCard(UBYTE deviceId, UBYTE slot, eCardKind kind)
{
    if (!IsDeviceIdValid(deviceId))
        return;
    if (slot >= kNumberOfSlots) {
        DebugErrTrace(TRACE_HERE, "SlotNumber out of range: %d >= %d", int(slot), int(kNumberOfSlots));
        return;
    }
    mCards[deviceId][slot] = kind;
}

bool cQSnakeStatusManager::IsDeviceConnected(UBYTE deviceId) const
{
    mQuestions.push_back("IsDeviceConnected");
    return IsDeviceIdValid(deviceId) && mConnected[deviceId];
}

bool cQSnakeStatusManager::IsAnalogueInputCard(UBYTE deviceId, UBYTE slot) const
{
    mQuestions.push_back("IsAnalogueInputCard");
    if (!IsDeviceIdValid(deviceId))
        return false;
    if (slot >= kNumberOfSlots) {
        DebugErrTrace(TRACE_HERE, "SlotNumber out of range: %d >= %d", int(slot), int(kNumberOfSlots));
        return false;
    }
    return mCards[deviceId][slot] == CARD_ANALOGUE_INPUT;
}

bool cQSnakeStatusManager::CardOfSource(const sAudioSource& source, UBYTE& deviceId, UBYTE& slot) const
{
    const UWORD n = source.mSourceNumber;
    UWORD k = 0;
    if (mLocation == QSNAKE_LOCATION_RACK) {
        if (source.mSourceType != SOURCE_QSNAKE_1_INPUT && source.mSourceType != SOURCE_QSNAKE_2_INPUT)
            return false;
        if (n >= 32)
            return false;
        k = n;
        deviceId = UBYTE((source.mSourceType == SOURCE_QSNAKE_2_INPUT ? 4 : 0) + k / 16);
    } else {
        if (source.mSourceType != eAudioSourceType(SOURCE_IO_PORT_1_INPUT + mLocation - 1) || n >= 128)
            return false;
        k = n % 32;
        deviceId = UBYTE(2 * (n / 32) + k / 16);
    }
    slot = UBYTE((k % 16) / 8);
    return true;
}

bool cQSnakeStatusManager::IsAudioSourcedFromQSnakeLocation(eQSnakeLocation location, const sAudioSource& source) const
{
    mQuestions.push_back("IsAudioSourcedFromQSnakeLocation");
    UBYTE deviceId = 0;
    UBYTE slot = 0;
    return location == mLocation && CardOfSource(source, deviceId, slot) && mConnected[deviceId];
}

bool cQSnakeStatusManager::IsAnalogueInputCard(const sAudioSource& source) const
{
    mQuestions.push_back("IsAnalogueInputCard");
    UBYTE deviceId = 0;
    UBYTE slot = 0;
    return CardOfSource(source, deviceId, slot) && mCards[deviceId][slot] == CARD_ANALOGUE_INPUT;
}

bool cQSnakeStatusManager::IsDigitalInputCard(const sAudioSource& source) const
{
    mQuestions.push_back("IsDigitalInputCard");
    UBYTE deviceId = 0;
    UBYTE slot = 0;
    return CardOfSource(source, deviceId, slot) && mCards[deviceId][slot] == CARD_DIGITAL_INPUT;
}

UBYTE cQSnakeStatusManager::GetQSnakeDeviceIDFromDevice(eQSnakeDevice device)
{
    if (device < kNumberOfDevices)
        return UBYTE(device);
    DebugErrTrace(TRACE_HERE, "Unknown Device %d", int(device));
    return 0;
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
        DebugErrTrace(TRACE_HERE, "Unknown QSnake unit type %d", int(type));
        return 0;
    }
}
