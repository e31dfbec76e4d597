#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace {

// One strip type's entries: their count, the client's own name and colour blocks, the owning
// object and its name and colour blocks.
struct sStripTypeBlock
{
    eChannelStripType mType;
    UBYTE mCount;
    UWORD mOwnName;
    UWORD mOwnColour;
    bool mOnSurface;
    const char* mObject;
    UWORD mObjectName;
    UWORD mObjectColour;
};

constexpr std::array<sStripTypeBlock, 15> kBlocks = {{
    {CST_INPUT, 128, 0x1000, 0x1080, false, "Input Channel Name Colour Manager", 0x1000, 0x1080},
    {CST_MONO_GROUP, 64, 0x1100, 0x1140, false, "Mono Group Channel Name Colour Manager", 0x1000, 0x1040},
    {CST_STEREO_GROUP, 32, 0x1180, 0x11A0, false, "Stereo Group Channel Name Colour Manager", 0x1000, 0x1020},
    {CST_MONO_AUX, 64, 0x11C0, 0x1200, false, "Mono Aux Channel Name Colour Manager", 0x1000, 0x1040},
    {CST_STEREO_AUX, 32, 0x1240, 0x1260, false, "Stereo Aux Channel Name Colour Manager", 0x1000, 0x1020},
    {CST_MONO_FX_SEND, 16, 0x1280, 0x1290, false, "Mono FX Send Channel Name Colour Manager", 0x1000, 0x1010},
    {CST_STEREO_FX_SEND, 16, 0x12A0, 0x12B0, false, "Stereo FX Send Channel Name Colour Manager", 0x1000, 0x1010},
    {CST_MAIN, 6, 0x12C0, 0x12C6, false, "Main Channel Name Colour Manager", 0x1000, 0x1006},
    {CST_MONO_MATRIX, 64, 0x12CC, 0x130C, false, "Mono Matrix Channel Name Colour Manager", 0x1000, 0x1040},
    {CST_STEREO_MATRIX, 32, 0x134C, 0x136C, false, "Stereo Matrix Channel Name Colour Manager", 0x1000, 0x1020},
    {CST_FX_RETURN, 16, 0x138C, 0x139C, false, "FX Return Channel Name Colour Manager", 0x1000, 0x1010},
    {CST_DCA, 24, 0x13AC, 0x13C4, false, "DCA Channel Name Colour Manager", 0x1000, 0x1018},
    {CST_MONO_WEDGE, 1, 0x13DC, 0x13DE, false, "Monitor Channel Name Colour Manager", 0x1000, 0x1002},
    {CST_STEREO_IEM, 1, 0x13DD, 0x13DF, false, "Monitor Channel Name Colour Manager", 0x1001, 0x1003},
    {CST_MIDI_STRIP, 32, 0x13E0, 0x1400, true, "MIDI Strip Name Colour Manager", 0x1000, 0x1020},
}};

// The block of a strip type and the index of its first entry, null for a type without entries.
const sStripTypeBlock* Block(eChannelStripType type, int* firstEntry = nullptr)
{
    int first = 0;
    for (const sStripTypeBlock& block : kBlocks) {
        if (block.mType == type) {
            if (firstEntry != nullptr)
                *firstEntry = first;
            return &block;
        }
        first += block.mCount;
    }
    return nullptr;
}

constexpr int TotalEntries()
{
    int total = 0;
    for (const sStripTypeBlock& block : kBlocks)
        total += block.mCount;
    return total;
}

// The key an own parameter stands for, and whether it carries a name; type 0 when none.
sChannelStripKey KeyOfParameter(UWORD method, bool& isName)
{
    for (const sStripTypeBlock& block : kBlocks) {
        if (method >= block.mOwnName && method < block.mOwnName + block.mCount) {
            isName = true;
            return {block.mType, UBYTE(method - block.mOwnName)};
        }
        if (method >= block.mOwnColour && method < block.mOwnColour + block.mCount) {
            isName = false;
            return {block.mType, UBYTE(method - block.mOwnColour)};
        }
    }
    return {};
}

bool HasNumberedDefaultName(eChannelStripType type)
{
    return (type >= CST_INPUT && type <= CST_MAIN) || (type >= CST_MONO_MATRIX && type <= CST_DCA) ||
           type == CST_MIDI_STRIP;
}

bool IsMuteGroup(const sChannelStripKey& key)
{
    return key.mChannelStripType == CST_DCA && key.mChannelStripTypeNumber > 23;
}

template <class tKey>
void AppendOnce(std::vector<tKey>& list, const tKey& key)
{
    if (std::find(list.begin(), list.end(), key) == list.end())
        list.push_back(key);
}

QByteArray HostPrefix(bool surface)
{
    if (surface) {
        const cSurfaceDiscoveryObject* object = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        return object != nullptr ? QByteArray(object->GetUnitPrefix()) : QByteArray();
    }
    const cStageBoxDiscoveryObject* object = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return object != nullptr ? QByteArray(object->GetUnitPrefix()) : QByteArray();
}

std::atomic<cUINameColourManager::tDisplayColour> sDisplayColour{nullptr};
std::atomic<cUINameColourManager::tDefaultColour> sDefaultColour{nullptr};

} // namespace

void cUINameColourManager::SetDisplayColourLookup(tDisplayColour lookup)
{
    sDisplayColour = lookup;
}

QColor cUINameColourManager::DisplayColour(eLCDBacklightColours colour) const
{
    const tDisplayColour lookup = sDisplayColour.load();
    return lookup != nullptr ? lookup(colour) : QColor();
}

void cUINameColourManager::SetDefaultColourLookup(tDefaultColour lookup)
{
    sDefaultColour = lookup;
}

cUINameColourManager::sUINCMColourTask::sUINCMColourTask(const sChannelStripKey& key)
    : mKey(key)
{
    const tDefaultColour lookup = sDefaultColour.load();
    if (lookup != nullptr)
        mColour = lookup(key.mChannelStripType);
}

cUINameColourManager::sUINCMNameTask::sUINCMNameTask(const sChannelStripKey& key)
    : mKey(key)
    , mName(HasNumberedDefaultName(key.mChannelStripType) ? QString::number(key.mChannelStripTypeNumber + 1)
                                                          : QStringLiteral("NoName"))
{
}

cUINameColourManager::cUINameColourManager(const char* name)
    : QObject(nullptr)
    , cNetObject(name, kNumberOfParameters, true, false)
    , mNameEntries(TotalEntries(), QStringLiteral("NoName"))
    , mColourEntries(TotalEntries(), LCD_BACKLIGHT_UNLIT)
    , mNameListeners(TotalEntries())
    , mColourListeners(TotalEntries())
{
    // Every strip's name and colour are the rack's (the surface's for the MIDI strips): a change
    // counts only from the objects linked to them.
    FollowLinkedSources(PARAMETER_BASE, kNumberOfParameters);
    CreateAssignments();
}

cUINameColourManager::~cUINameColourManager()
{
    Unregister();
}

void cUINameColourManager::InstallInUIManagerHolder()
{
    // Made and destroyed under the messages-poll lock, as every net object off the syscall thread.
    // The channels read their names and colours from it while it exists.
    cUIManagerHolder::SetNameColourManagerMaker([] {
        cMessagesPollLocker lock;
        std::shared_ptr<cUINameColourManager> client(new cUINameColourManager, [](cUINameColourManager* made) {
            if (cChannel::GetNameSource() == made)
                cChannel::SetNameSource(nullptr);
            cMessagesPollLocker deleting;
            delete made;
        });
        cChannel::SetNameSource(client.get());
        return client;
    });
}

void cUINameColourManager::CreateAssignments()
{
    const QByteArray rack = HostPrefix(false);
    const QByteArray surface = HostPrefix(true);
    for (const sStripTypeBlock& block : kBlocks) {
        const QByteArray path = (block.mOnSurface ? surface : rack) + block.mObject;
        // The monitors' names are the rack's own: they only come this way.
        const bool nameBothWays = block.mType != CST_MONO_WEDGE && block.mType != CST_STEREO_IEM;
        for (UBYTE n = 0; n < block.mCount; ++n) {
            CreateAssignmentsUtility(path.constData(), UWORD(block.mObjectName + n), GetName(),
                                     UWORD(block.mOwnName + n), nameBothWays, 0, 1);
            CreateAssignmentsUtility(path.constData(), UWORD(block.mObjectColour + n), GetName(),
                                     UWORD(block.mOwnColour + n), true, 0, 1);
        }
    }
}

int cUINameColourManager::EntryIndex(const sChannelStripKey& key)
{
    int first = 0;
    const sStripTypeBlock* block = Block(key.mChannelStripType, &first);
    if (block == nullptr || key.mChannelStripTypeNumber >= block->mCount)
        return -1;
    return first + key.mChannelStripTypeNumber;
}

bool cUINameColourManager::IsStereoInputPair(UBYTE number) const
{
    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack != nullptr && number / 2 < NUMBER_OF_INPUT_PAIRS && rack->GetInputConfiguration().mIsStereo[number / 2] != 0;
}

int cUINameColourManager::ReadIndex(const sChannelStripKey& key) const
{
    if (key.mChannelStripType == CST_INPUT && (key.mChannelStripTypeNumber & 1) != 0 &&
        IsStereoInputPair(key.mChannelStripTypeNumber))
        return EntryIndex({CST_INPUT, UBYTE(key.mChannelStripTypeNumber - 1)});
    return EntryIndex(key);
}

QString cUINameColourManager::ReadName(const sChannelStripKey& key) const
{
    if (key.mChannelStripType == CST_NONE)
        return QStringLiteral("Unused");
    const int index = ReadIndex(key);
    if (index < 0) {
        DebugErrTrace(TRACE_HERE, "Unhandled channel strip type, %d, %d", int(key.mChannelStripType),
                      int(key.mChannelStripTypeNumber));
        return QStringLiteral("NoName");
    }
    return mNameEntries[index];
}

eLCDBacklightColours cUINameColourManager::ReadColour(const sChannelStripKey& key) const
{
    if (key.mChannelStripType == CST_NONE)
        return LCD_BACKLIGHT_UNLIT;
    const int index = ReadIndex(key);
    if (index < 0) {
        DebugErrTrace(TRACE_HERE, "Unhandeled channel strip type, %d, %d", int(key.mChannelStripType),
                      int(key.mChannelStripTypeNumber));
        return LCD_BACKLIGHT_UNLIT;
    }
    return mColourEntries[index];
}

QString cUINameColourManager::GetName(const sChannelStripKey& key) const
{
    // The lock keeps a reader on another thread off a name being replaced.
    std::lock_guard<std::mutex> lock(const_cast<std::mutex&>(mNames.mData));
    return ReadName(key);
}

eLCDBacklightColours cUINameColourManager::GetLCDBacklightColour(const sChannelStripKey& key) const
{
    std::lock_guard<std::mutex> lock(const_cast<std::mutex&>(mColours.mData));
    return ReadColour(key);
}

const QString* cUINameColourManager::GetNames(eChannelStripType type) const
{
    int first = 0;
    return Block(type, &first) != nullptr ? &mNameEntries[first] : nullptr;
}

const eLCDBacklightColours* cUINameColourManager::GetColours(eChannelStripType type) const
{
    int first = 0;
    return Block(type, &first) != nullptr ? &mColourEntries[first] : nullptr;
}

UWORD cUINameColourManager::NameParameter(const sChannelStripKey& key)
{
    const sStripTypeBlock* block = Block(key.mChannelStripType);
    return block != nullptr && key.mChannelStripTypeNumber < block->mCount
               ? UWORD(block->mOwnName + key.mChannelStripTypeNumber)
               : UWORD(0);
}

UWORD cUINameColourManager::ColourParameter(const sChannelStripKey& key)
{
    const sStripTypeBlock* block = Block(key.mChannelStripType);
    return block != nullptr && key.mChannelStripTypeNumber < block->mCount
               ? UWORD(block->mOwnColour + key.mChannelStripTypeNumber)
               : UWORD(0);
}

void cUINameColourManager::Changed(sSide& side, const sChannelStripKey& key)
{
    if (side.mTrackingForUI)
        AppendOnce(side.mChangedForUI, key);
    if (side.mTrackingForNetwork)
        AppendOnce(side.mChangedForNetwork, key);
}

void cUINameColourManager::ChangedName(const sChannelStripKey& key)
{
    Changed(mNames, key);
}

void cUINameColourManager::QueueForNetwork(sSide& side)
{
    std::lock_guard<std::mutex> lock(side.mToNetwork);
    side.mToSend.insert(side.mToSend.end(), side.mChangedForNetwork.begin(), side.mChangedForNetwork.end());
    side.mChangedForNetwork.clear();
    side.mTrackingForNetwork = false;
    side.mWaiting = true;
}

std::vector<sChannelStripKey> cUINameColourManager::TakeChangedForUI(sSide& side, const char* notTracking)
{
    if (!side.mTrackingForUI)
        DebugErrTrace(TRACE_HERE, "%s", notTracking);
    std::vector<sChannelStripKey> keys;
    keys.swap(side.mChangedForUI);
    for (size_t i = 0; i < keys.size(); ++i) {
        const sChannelStripKey key = keys[i];
        if (key.mChannelStripType == CST_INPUT && (key.mChannelStripTypeNumber & 1) == 0 &&
            IsStereoInputPair(key.mChannelStripTypeNumber))
            AppendOnce(keys, sChannelStripKey{CST_INPUT, UBYTE(key.mChannelStripTypeNumber + 1)});
    }
    side.mTrackingForUI = false;
    return keys;
}

std::vector<cUINameColourManager::sNameChangeEvent> cUINameColourManager::CreateNameChangeEvents()
{
    std::lock_guard<std::mutex> lock(mNames.mListeners);
    std::vector<sNameChangeEvent> events;
    for (const sChannelStripKey& key : TakeChangedForUI(mNames, "Not tracking name changes")) {
        const int index = EntryIndex(key);
        if (index < 0)
            continue;
        const QString name = ReadName(key);
        for (cNameChangeListener* listener : mNameListeners[index])
            events.push_back({listener, key, name});
    }
    return events;
}

std::vector<cUINameColourManager::sColourChangeEvent> cUINameColourManager::CreateColourChangeEvents()
{
    std::lock_guard<std::mutex> lock(mColours.mListeners);
    std::vector<sColourChangeEvent> events;
    for (const sChannelStripKey& key : TakeChangedForUI(mColours, "Not tracking colour changes")) {
        const int index = EntryIndex(key);
        if (index < 0)
            continue;
        const eLCDBacklightColours colour = ReadColour(key);
        for (cColourChangeListener* listener : mColourListeners[index])
            events.push_back({listener, key, colour});
    }
    return events;
}

void cUINameColourManager::Deliver(const std::vector<sNameChangeEvent>& events)
{
    for (const sNameChangeEvent& event : events)
        event.mListener->NameChanged(event.mKey, event.mName);
}

void cUINameColourManager::Deliver(const std::vector<sColourChangeEvent>& events)
{
    for (const sColourChangeEvent& event : events)
        event.mListener->ColourChanged(event.mKey, event.mColour);
}

bool cUINameColourManager::ActionNameTask(const sUINCMNameTask& task)
{
    const sChannelStripKey& key = task.mKey;
    // The monitors' names are the rack's own.
    if (key.mChannelStripType == CST_MONO_WEDGE || key.mChannelStripType == CST_STEREO_IEM)
        return false;
    const int index = EntryIndex(key);
    if (index < 0 || mNameEntries[index] == task.mName)
        return false;
    mNameEntries[index] = task.mName;
    ChangedName(key);
    return true;
}

bool cUINameColourManager::ActionColourTask(const sUINCMColourTask& task)
{
    const int index = EntryIndex(task.mKey);
    if (index < 0 || mColourEntries[index] == task.mColour)
        return false;
    mColourEntries[index] = task.mColour;
    Changed(mColours, task.mKey);
    return true;
}

void cUINameColourManager::SetName(const sChannelStripKey& key, const QString& name)
{
    PerformNameTask(sUINCMNameTask(key, name));
}

void cUINameColourManager::ResetName(const sChannelStripKey& key)
{
    PerformNameTask(sUINCMNameTask(key));
}

void cUINameColourManager::PerformNameTask(const sUINCMNameTask& task)
{
    PerformNameTasks({task});
}

void cUINameColourManager::PerformNameTasks(const QList<sUINCMNameTask>& tasks)
{
    std::vector<sNameChangeEvent> events;
    {
        std::lock_guard<std::mutex> lock(mNames.mData);
        mNames.mTrackingForUI = true;
        mNames.mTrackingForNetwork = true;
        for (const sUINCMNameTask& task : tasks)
            ActionNameTask(task);
        QueueForNetwork(mNames);
        WakeForTicksFromAnyThread();
        events = CreateNameChangeEvents();
    }
    Deliver(events);
}

void cUINameColourManager::SetColour(const sChannelStripKey& key, eLCDBacklightColours colour)
{
    PerformColourTask({key, colour});
}

void cUINameColourManager::PerformColourTask(const sUINCMColourTask& task)
{
    PerformColourTasks({task});
}

void cUINameColourManager::PerformColourTasks(const QList<sUINCMColourTask>& tasks)
{
    std::vector<sColourChangeEvent> events;
    {
        std::lock_guard<std::mutex> lock(mColours.mData);
        mColours.mTrackingForUI = true;
        mColours.mTrackingForNetwork = true;
        for (const sUINCMColourTask& task : tasks)
            ActionColourTask(task);
        QueueForNetwork(mColours);
        WakeForTicksFromAnyThread();
        events = CreateColourChangeEvents();
    }
    Deliver(events);
}

void cUINameColourManager::ListenToNameChanges(cNameChangeListener* listener, const sChannelStripKey& key)
{
    if (IsMuteGroup(key)) {
        DebugErrTrace(TRACE_HERE, "Cannot Listen to name changes for Mute Groups");
        return;
    }
    const int index = EntryIndex(key);
    if (index < 0 || listener == nullptr)
        return;
    std::lock_guard<std::mutex> lock(mNames.mListeners);
    AppendOnce(mNameListeners[index], listener);
}

void cUINameColourManager::StopListeningToNameChanges(cNameChangeListener* listener, const sChannelStripKey& key)
{
    if (IsMuteGroup(key)) {
        DebugErrTrace(TRACE_HERE, "Cannot stop listening to name changes for Mute Groups");
        return;
    }
    const int index = EntryIndex(key);
    if (index < 0)
        return;
    std::lock_guard<std::mutex> lock(mNames.mListeners);
    std::vector<cNameChangeListener*>& listeners = mNameListeners[index];
    const auto found = std::find(listeners.begin(), listeners.end(), listener);
    if (found != listeners.end())
        listeners.erase(found);
}

void cUINameColourManager::ListenToColourChanged(cColourChangeListener* listener, const sChannelStripKey& key)
{
    if (IsMuteGroup(key)) {
        DebugErrTrace(TRACE_HERE, "Cannot Listen to colour changes for Mute Groups");
        return;
    }
    const int index = EntryIndex(key);
    if (index < 0 || listener == nullptr)
        return;
    std::lock_guard<std::mutex> lock(mColours.mListeners);
    AppendOnce(mColourListeners[index], listener);
}

void cUINameColourManager::StopListeningToColourChanged(cColourChangeListener* listener, const sChannelStripKey& key)
{
    if (IsMuteGroup(key)) {
        DebugErrTrace(TRACE_HERE, "Cannot stop listening to colour changes for Mute Groups");
        return;
    }
    const int index = EntryIndex(key);
    if (index < 0)
        return;
    std::lock_guard<std::mutex> lock(mColours.mListeners);
    std::vector<cColourChangeListener*>& listeners = mColourListeners[index];
    const auto found = std::find(listeners.begin(), listeners.end(), listener);
    if (found != listeners.end())
        listeners.erase(found);
}

void cUINameColourManager::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    bool isName = false;
    const sChannelStripKey key = KeyOfParameter(message.mMethod, isName);
    if (key.mChannelStripType == CST_NONE) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (isName)
        NewName(message, key);
    else
        NewColour(message, key);
    InformOtherObjects(message);
}

void cUINameColourManager::NewName(const cKVNetMessage& message, const sChannelStripKey& key)
{
    // The name ends at its terminating zero, read inside the payload only; one without a zero
    // ends at the payload or at 8 characters.
    const int length = int(message.GetLength());
    const char* bytes = reinterpret_cast<const char*>(message.GetDataBufferPointer());
    const int terminated = bytes != nullptr ? int(strnlen(bytes, size_t(length))) : 0;
    const int textLength = terminated < length ? terminated : std::min(terminated, kNameLength);
    const QString name = QString::fromUtf8(bytes, textLength);
    std::vector<sNameChangeEvent> events;
    {
        std::lock_guard<std::mutex> lock(mNames.mData);
        const int index = EntryIndex(key);
        if (index < 0 || mNameEntries[index] == name)
            return;
        mNames.mTrackingForUI = true;
        mNameEntries[index] = name;
        ChangedName(key);
        events = CreateNameChangeEvents();
    }
    Deliver(events);
}

void cUINameColourManager::NewColour(const cKVNetMessage& message, const sChannelStripKey& key)
{
    if (message.GetLength() < 1)
        return;
    const eLCDBacklightColours colour = eLCDBacklightColours(message.GetDataBufferUBYTE(0));
    std::vector<sColourChangeEvent> events;
    {
        std::lock_guard<std::mutex> lock(mColours.mData);
        const int index = EntryIndex(key);
        if (index < 0 || mColourEntries[index] == colour)
            return;
        mColours.mTrackingForUI = true;
        mColourEntries[index] = colour;
        Changed(mColours, key);
        events = CreateColourChangeEvents();
    }
    Deliver(events);
}

void cUINameColourManager::ActionTick()
{
    // The keys are taken under the to-network mutex and sent after it, as reading a name takes
    // the names mutex, which a task holds before the to-network one.
    std::vector<sChannelStripKey> names = TakeToSend(mNames);
    for (const sChannelStripKey& key : names)
        CreateNameMessage(key);
    std::vector<sChannelStripKey> colours = TakeToSend(mColours);
    for (const sChannelStripKey& key : colours)
        CreateColourMessage(key);
    // Queued keys wake it again; keys it could not take yet keep it awake.
    if (!mNames.mWaiting.load() && !mColours.mWaiting.load())
        RestFromTicks();
}

std::vector<sChannelStripKey> cUINameColourManager::TakeToSend(sSide& side)
{
    std::vector<sChannelStripKey> keys;
    if (!side.mWaiting.load() || !side.mToNetwork.try_lock())
        return keys;
    side.mWaiting = false;
    keys.swap(side.mToSend);
    side.mToNetwork.unlock();
    return keys;
}

void cUINameColourManager::CreateNameMessage(const sChannelStripKey& key)
{
    const UWORD method = NameParameter(key);
    if (method == 0)
        return;
    const QByteArray text = GetName(key).toLocal8Bit().left(kNameLength);
    PrepareOwnParameterMessage(method, kNameLength + 1);
    for (int i = 0; i <= kNameLength; ++i)
        mMessage.SetDataBufferUBYTE(i < text.size() ? UBYTE(text[i]) : UBYTE(0), i);
    InformOtherObjects(mMessage);
}

void cUINameColourManager::CreateColourMessage(const sChannelStripKey& key)
{
    const UWORD method = ColourParameter(key);
    if (method == 0)
        return;
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(UBYTE(GetLCDBacklightColour(key)), 0);
    InformOtherObjects(mMessage);
}

#include "moc_UINameColourManager.cpp"
