#include "QRVCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"

#include <QByteArray>

bool sCustomRotaryDefinition::operator==(const sCustomRotaryDefinition& other) const
{
    if (mMode != other.mMode)
        return false;
    switch (mMode) {
    case CUSTOM_ROTARY_MODE_DIRECT_OUT:
    case CUSTOM_ROTARY_MODE_HPF_FREQUENCY:
    case CUSTOM_ROTARY_MODE_COMPRESSOR_THRESHOLD:
    case CUSTOM_ROTARY_MODE_AMM_PRIORITY:
        return mColour == other.mColour;
    case CUSTOM_ROTARY_MODE_SEND_LEVEL:
        return mSendStrip == other.mSendStrip;
    default:
        return true;
    }
}

cUICustomRotaryManager::cUICustomRotaryManager(const char* name)
    : QObject(nullptr)
    , cNetObject(name, NUMBER_OF_CUSTOM_ROTARIES, true, false)
{
    qRegisterMetaType<eCustomRotaryId>("eCustomRotaryId");
    qRegisterMetaType<sCustomRotaryDefinition>("sCustomRotaryDefinition");
    const QByteArray manager = QByteArray(SurfaceUnitPrefix()) + kSurfaceManagerName;
    // The rotaries' definitions are the surface's.
    FollowLinkedSources(PARAMETER_BASE, NUMBER_OF_CUSTOM_ROTARIES);
    for (UWORD rotary = 0; rotary < NUMBER_OF_CUSTOM_ROTARIES; ++rotary)
        CreateAssignmentsUtility(manager.constData(), UWORD(kSurfaceParameter + rotary), GetName(),
                                 UWORD(PARAMETER_BASE + rotary), true, 0, 1);
}

cUICustomRotaryManager::~cUICustomRotaryManager()
{
    Unregister();
}

bool cUICustomRotaryManager::IsKnown(eCustomRotaryId rotary)
{
    if (rotary < NUMBER_OF_CUSTOM_ROTARIES)
        return true;
    DebugErrTrace(TRACE_HERE, "Unknown Custom Rotary ID %d", int(rotary));
    return false;
}

sCustomRotaryDefinition cUICustomRotaryManager::GetCustomRotarySetting(eCustomRotaryId rotary) const
{
    if (!IsKnown(rotary))
        return sCustomRotaryDefinition();
    std::lock_guard<std::mutex> lock(mDefinitionsMutex);
    return mDefinitions[rotary];
}

void cUICustomRotaryManager::SetCustomRotarySetting(eCustomRotaryId rotary, const sCustomRotaryDefinition& setting)
{
    if (!IsKnown(rotary))
        return;
    {
        std::lock_guard<std::mutex> lock(mDefinitionsMutex);
        if (setting == mDefinitions[rotary])
            return;
        mDefinitions[rotary] = setting;
        MarkForSending(rotary);
    }
    Q_EMIT CustomRotarySettingChanged(rotary, setting);
}

void cUICustomRotaryManager::SignalChangesToNetwork(eCustomRotaryId rotary)
{
    if (!IsKnown(rotary))
        return;
    std::lock_guard<std::mutex> lock(mDefinitionsMutex);
    MarkForSending(rotary);
}

void cUICustomRotaryManager::MarkForSending(eCustomRotaryId rotary)
{
    std::lock_guard<std::mutex> send(mSendMutex);
    mSendMarks[rotary] = true;
    mToSend = true;
    WakeForTicksFromAnyThread();
}

void cUICustomRotaryManager::SendCustomRotarySettingMessage(eCustomRotaryId rotary)
{
    if (IsKnown(rotary))
        Send(rotary, GetCustomRotarySetting(rotary));
}

void cUICustomRotaryManager::Send(eCustomRotaryId rotary, const sCustomRotaryDefinition& setting)
{
    cKVNetMessage message(kMessageLength);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = GetHandle();
    message.mMethod = UWORD(PARAMETER_BASE + rotary);
    message.SetDataBufferUBYTE(UBYTE(setting.mMode), 0);
    message.SetDataBufferUBYTE(UBYTE(setting.mSendStrip.mChannelStripType), 1);
    message.SetDataBufferUBYTE(setting.mSendStrip.mChannelStripTypeNumber, 2);
    message.SetDataBufferUBYTE(UBYTE(setting.mColour), 3);
    InformOtherObjects(message);
}

void cUICustomRotaryManager::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    if (!IsOwnParameter(message.mMethod)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const eCustomRotaryId rotary = eCustomRotaryId(message.mMethod - PARAMETER_BASE);
    if (message.GetLength() != kMessageLength) {
        DebugErrTrace(TRACE_HERE, "Custom rotary %d: unexpected message length %d", int(rotary),
                      int(message.GetLength()));
        return;
    }
    sCustomRotaryDefinition received;
    received.mMode = eCustomRotaryMode(message.GetDataBufferUBYTE(0));
    received.mSendStrip.mChannelStripType = eChannelStripType(message.GetDataBufferUBYTE(1));
    received.mSendStrip.mChannelStripTypeNumber = message.GetDataBufferUBYTE(2);
    received.mColour = eRGBLEDColours(message.GetDataBufferUBYTE(3));
    bool changed = false;
    {
        std::lock_guard<std::mutex> lock(mDefinitionsMutex);
        changed = received != mDefinitions[rotary];
        // Stored in any case: the fields the mode ignores are kept for when the mode changes.
        mDefinitions[rotary] = received;
    }
    if (changed)
        Q_EMIT CustomRotarySettingChanged(rotary, received);
    InformOtherObjects(message);
}

// Rests while nothing is marked; a mark wakes it.
void cUICustomRotaryManager::ActionTick()
{
    if (!mToSend) {
        RestFromTicks();
        return;
    }
    // A consistent copy of what is marked, taken under both locks in the setters' order, so that
    // a change made meanwhile stays marked for the next tick instead of being lost.
    std::array<bool, NUMBER_OF_CUSTOM_ROTARIES> marked{};
    std::array<sCustomRotaryDefinition, NUMBER_OF_CUSTOM_ROTARIES> definitions;
    {
        std::lock_guard<std::mutex> lock(mDefinitionsMutex);
        std::unique_lock<std::mutex> send(mSendMutex, std::try_to_lock);
        if (!send.owns_lock())
            return;
        marked = mSendMarks;
        mSendMarks.fill(false);
        definitions = mDefinitions;
        mToSend = false;
    }
    for (UBYTE rotary = 0; rotary < NUMBER_OF_CUSTOM_ROTARIES; ++rotary) {
        if (marked[rotary])
            Send(eCustomRotaryId(rotary), definitions[rotary]);
    }
}

#include "moc_UICustomRotaryManager.cpp"
