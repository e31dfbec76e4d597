#include "QRVCommon/StageBox/QSnakeStatusManager.h"

#include "KVNet/Core/DebugTrace.h"

namespace {

// Inputs per expander input card.
constexpr UWORD kQSnakeInputsPerCard = 8;

} // namespace

cQSnakeStatusManager::cQSnakeStatusManager(UBYTE location)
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

int cQSnakeStatusManager::SlotOfSource(const sAudioSource& source) const
{
    const bool rackLink = mLocation == 0
        && (source.mSourceType == SOURCE_QSNAKE_1_INPUT || source.mSourceType == SOURCE_QSNAKE_2_INPUT);
    const bool portLink = mLocation >= 1 && mLocation <= 3
        && source.mSourceType == eAudioSourceType(SOURCE_IO_PORT_1_INPUT + mLocation - 1);
    if (!rackLink && !portLink)
        return -1;
    const int slot = source.mSourceNumber / kQSnakeInputsPerCard;
    return slot < kNumberOfSlots ? slot : -1;
}

bool cQSnakeStatusManager::IsAudioSourcedFromQSnakeLocation(UBYTE location, const sAudioSource& source) const
{
    mQuestions.push_back("IsAudioSourcedFromQSnakeLocation");
    return location == mLocation && mConnected[0] && SlotOfSource(source) >= 0;
}

bool cQSnakeStatusManager::IsAnalogueInputCard(const sAudioSource& source) const
{
    mQuestions.push_back("IsAnalogueInputCard");
    const int slot = SlotOfSource(source);
    return slot >= 0 && mCards[0][slot] == CARD_ANALOGUE_INPUT;
}

bool cQSnakeStatusManager::IsDigitalInputCard(const sAudioSource& source) const
{
    mQuestions.push_back("IsDigitalInputCard");
    const int slot = SlotOfSource(source);
    return slot >= 0 && mCards[0][slot] == CARD_DIGITAL_INPUT;
}
