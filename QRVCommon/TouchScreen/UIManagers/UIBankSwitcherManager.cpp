#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <QMetaType>

#include <algorithm>

namespace {

constexpr int kBytesPerStripAndLayers = 2 * cChannelStripAssignments::kNumberOfLayers;

QByteArray SurfacePrefix()
{
    const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return surface != nullptr ? QByteArray(surface->GetUnitPrefix()) : QByteArray();
}

const cSurfaceHardwareDiscoveryBase& SurfaceHardware(const cSurfaceHardwareDiscoveryBase* given)
{
    static const cSurfaceHardwareDiscoveryBase sNone;
    if (given != nullptr)
        return *given;
    const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    if (surface == nullptr) {
        DebugErrTrace(TRACE_HERE, "No surface discovery object: the bank switcher client has no banks");
        return sNone;
    }
    return surface->GetSurfaceHardware();
}

} // namespace

cChannelStripAssignments::cChannelStripAssignments(eBank bank, UBYTE numberOfStrips)
    : mBank(bank)
    , mNumberOfStrips(numberOfStrips)
{
    for (std::vector<sChannelStripKey>& layer : mLayers)
        layer.assign(numberOfStrips, sChannelStripKey());
}

const sChannelStripKey& cChannelStripAssignments::GetChannelStripKey(UBYTE layer, UBYTE strip) const
{
    if (layer >= kNumberOfLayers) {
        DebugErrTrace(TRACE_HERE, "Invalid Layer %d", int(layer));
        return mFallback;
    }
    if (strip >= mNumberOfStrips) {
        DebugErrTrace(TRACE_HERE, "Invalid Strip %d", int(strip));
        return mFallback;
    }
    return mLayers[layer][strip];
}

void cChannelStripAssignments::SetChannelStripKey(UBYTE layer, UBYTE strip, const sChannelStripKey& key)
{
    if (layer >= kNumberOfLayers) {
        DebugErrTrace(TRACE_HERE, "Invalid Layer %d", int(layer));
        return;
    }
    if (strip >= mNumberOfStrips) {
        DebugErrTrace(TRACE_HERE, "Invalid Strip %d", int(strip));
        return;
    }
    mLayers[layer][strip] = key;
}

cUIBankSwitcherManager::cUIBankSwitcherManager(const cSurfaceHardwareDiscoveryBase* hardware, const char* name)
    : QObject(nullptr)
    , cNetObject(name, kNumberOfParameters, true, false)
{
    // Its signals are emitted on the thread that delivers its messages and reach the window's
    // objects queued, which Qt drops unless it knows the arguments' types.
    qRegisterMetaType<eBank>("eBank");
    qRegisterMetaType<UBYTE>("UBYTE");
    const cSurfaceHardwareDiscoveryBase& surface = SurfaceHardware(hardware);
    for (eBank bank : surface.GetBankList()) {
        const UBYTE strips = surface.GetNumberOfStripsForBank(bank);
        mBankIndex.insert(bank, int(mBanks.size()));
        mBanks.push_back(bank);
        mAssigned.emplace_back(bank, strips);
        mVisible.emplace_back(bank, strips);
        mSpill.emplace_back(bank, strips);
        mSendMarks.push_back(false);
    }
    for (UBYTE bank = 0; bank < NUMBER_OF_BANKS; ++bank)
        mLayerDeselected.insert(eBank(bank), false);
    connect(this, &cUIBankSwitcherManager::NewNoSendsOnFaders, this, &cUIBankSwitcherManager::NewNoSendsOnFadersSlot);
    CreateStaticAssignments(surface);
}

cUIBankSwitcherManager::~cUIBankSwitcherManager()
{
    Unregister();
}

void cUIBankSwitcherManager::InstallInUIManagerHolder()
{
    // Made and destroyed under the messages-poll lock, as every net object off the syscall thread.
    cUIManagerHolder::SetBankSwitcherManagerMaker([] {
        cMessagesPollLocker lock;
        return std::shared_ptr<cUIBankSwitcherManager>(new cUIBankSwitcherManager, [](cUIBankSwitcherManager* client) {
            cMessagesPollLocker deleting;
            delete client;
        });
    });
}

void cUIBankSwitcherManager::CreateStaticAssignments(const cSurfaceHardwareDiscoveryBase& hardware)
{
    const QByteArray prefix = SurfacePrefix();
    // What each bank shows is its bank switcher's, the layer links the surface manager's; a layer
    // key's press and the home key are the surface's keys, a person's.
    for (eBank bank : mBanks) {
        for (UWORD parameter : {GetBankStripSettingsParameter(bank), GetBankStripSettingsWithFreezeParameter(bank),
                                GetBankLayerParameter(bank), GetBankLayerDeselectedParameter(bank),
                                GetBankSpiltParameter(bank), GetBankStripSpillSettingsParameter(bank)})
            FollowLinkedSources(parameter);
    }
    FollowLinkedSources(P_LAYER_LINKS);
    FollowLinkedSources(P_NO_SENDS_ON_FADERS);
    for (eBank bank : mBanks) {
        const QByteArray path = prefix + hardware.GetBankSwitcherName(bank);
        const char* switcher = path.constData();
        CreateAssignmentsUtility(switcher, 0x1001, GetName(), GetBankStripSettingsParameter(bank), true, 0, 1);
        CreateAssignmentsUtility(switcher, 0x1004, GetName(), GetBankLayerParameter(bank), true, 0, 1);
        CreateAssignmentsUtility(switcher, 0x1006, GetName(), GetBankLayerPressedParameter(bank), false, 0, 0);
        CreateAssignmentsUtility(switcher, 0x1005, GetName(), GetBankLayerDeselectedParameter(bank), false, 0, 1);
        CreateAssignmentsUtility(switcher, 0x15BD, GetName(), GetBankSpiltParameter(bank), false, 0, 1);
        CreateAssignmentsUtility(switcher, 0x15BE, GetName(), GetBankStripSpillSettingsParameter(bank), false, 0, 1);
    }
    const QByteArray manager = prefix + kSurfaceManagerName;
    CreateAssignmentsUtility(manager.constData(), 0x1012, GetName(), P_LAYER_LINKS, true, 0, 1);
    CreateAssignmentsUtility(manager.constData(), 0x1013, GetName(), P_NO_SENDS_ON_FADERS, false, 0, 1);
    for (eBank bank : mBanks) {
        const QByteArray path = prefix + hardware.GetBankSwitcherName(bank);
        CreateAssignmentsUtility(path.constData(), 0x15B0, GetName(), GetBankStripSettingsWithFreezeParameter(bank),
                                 false, 0, 1);
    }
    const QByteArray home = prefix + kHomeSwitchName;
    CreateAssignmentsUtility(home.constData(), 0x1000, GetName(), P_HOME, false, 0, 0);
}

int cUIBankSwitcherManager::GetBankIndexForBank(eBank bank) const
{
    const auto found = mBankIndex.constFind(bank);
    if (found == mBankIndex.constEnd()) {
        DebugErrTrace(TRACE_HERE, "No Index Bank %d", int(bank));
        return -1;
    }
    return found.value();
}

const std::vector<cChannelStripAssignments>& cUIBankSwitcherManager::Kind(eKind kind) const
{
    return kind == eKind::ASSIGNED ? mAssigned : kind == eKind::VISIBLE ? mVisible : mSpill;
}

std::vector<cChannelStripAssignments>& cUIBankSwitcherManager::Kind(eKind kind)
{
    return kind == eKind::ASSIGNED ? mAssigned : kind == eKind::VISIBLE ? mVisible : mSpill;
}

const cChannelStripAssignments* cUIBankSwitcherManager::Assignments(eKind kind, eBank bank) const
{
    const int index = GetBankIndexForBank(bank);
    return index >= 0 ? &Kind(kind)[size_t(index)] : nullptr;
}

// The readers take the assignments mutex: the syscall thread rewrites the tables as the surface's
// strip settings arrive while forms on the GUI thread set visible and spill keys, so an unlocked
// read could see a key half written or a table being replaced.
sChannelStripKey cUIBankSwitcherManager::GetAssignedChannelStripKey(eBank bank, UBYTE layer, UBYTE strip) const
{
    std::lock_guard<std::mutex> lock(mAssignmentsMutex);
    const cChannelStripAssignments* assignments = Assignments(eKind::ASSIGNED, bank);
    if (assignments == nullptr || layer >= cChannelStripAssignments::kNumberOfLayers ||
        strip >= assignments->GetNumberOfStrips()) {
        DebugErrTrace(TRACE_HERE, "Invalid Layer and Strip parameters passed into GetAssignedChannelStripKey");
        return sChannelStripKey();
    }
    return assignments->GetChannelStripKey(layer, strip);
}

sChannelStripKey cUIBankSwitcherManager::GetVisibleChannelStripKey(eBank bank, UBYTE layer, UBYTE strip) const
{
    std::lock_guard<std::mutex> lock(mAssignmentsMutex);
    const cChannelStripAssignments* assignments = Assignments(eKind::VISIBLE, bank);
    if (assignments == nullptr || layer >= cChannelStripAssignments::kNumberOfLayers ||
        strip >= assignments->GetNumberOfStrips()) {
        DebugErrTrace(TRACE_HERE, "Invalid Layer and Strip parameters passed into GetVisibleChannelStripKey");
        return sChannelStripKey();
    }
    return assignments->GetChannelStripKey(layer, strip);
}

QList<sChannelStripKey> cUIBankSwitcherManager::Keys(eKind kind, eBank bank, UBYTE layer) const
{
    QList<sChannelStripKey> keys;
    std::lock_guard<std::mutex> lock(mAssignmentsMutex);
    const cChannelStripAssignments* assignments = Assignments(kind, bank);
    if (assignments == nullptr || layer >= cChannelStripAssignments::kNumberOfLayers) {
        DebugErrTrace(TRACE_HERE, "Invalid Layer %d", int(layer));
        return keys;
    }
    for (UBYTE strip = 0; strip < assignments->GetNumberOfStrips(); ++strip)
        keys.append(assignments->GetChannelStripKey(layer, strip));
    return keys;
}

QList<sChannelStripKey> cUIBankSwitcherManager::GetAssignedChannelStripKeys(eBank bank, UBYTE layer) const
{
    return Keys(eKind::ASSIGNED, bank, layer);
}

QList<QList<sChannelStripKey>> cUIBankSwitcherManager::GetAssignedChannelStripKeys(eBank bank) const
{
    QList<QList<sChannelStripKey>> layers;
    for (UBYTE layer = 0; layer < cChannelStripAssignments::kNumberOfLayers; ++layer)
        layers.append(Keys(eKind::ASSIGNED, bank, layer));
    return layers;
}

QList<sChannelStripKey> cUIBankSwitcherManager::GetVisibleChannelStripKeys(eBank bank, UBYTE layer) const
{
    return Keys(eKind::VISIBLE, bank, layer);
}

QList<sChannelStripKey> cUIBankSwitcherManager::GetSpillChannelStripKeys(eBank bank, UBYTE layer) const
{
    return Keys(eKind::SPILL, bank, layer);
}

bool cUIBankSwitcherManager::GetBankSpilt(eBank bank) const
{
    std::lock_guard<std::mutex> lock(mAssignmentsMutex);
    return ULONG(bank) < NUMBER_OF_BANKS && mSpilt[bank];
}

bool cUIBankSwitcherManager::GetBankLayerLinked(UBYTE bank) const
{
    if (bank >= NUMBER_OF_BANKS) {
        DebugErrTrace(TRACE_HERE, "Invalid bank %d", int(bank));
        return false;
    }
    // The links are set both by forms on the GUI thread and by the surface's messages on the
    // syscall thread.
    std::lock_guard<std::mutex> lock(mLayerLinkMutex);
    return mLayerLinks[bank];
}

bool cUIBankSwitcherManager::GetBankLayerDeselected(eBank bank) const
{
    std::lock_guard<std::mutex> lock(mLayerLinkMutex);
    return mLayerDeselected.value(bank, false);
}

QList<cUIBankSwitcherManager::sUIStripAssignmentEvent>
cUIBankSwitcherManager::PerformStripAssignTask(const sUIStripAssignmentEvent& event,
                                               cBankConfigurationChangeListener* caller)
{
    return PerformStripAssignTasks({event}, caller);
}

QList<cUIBankSwitcherManager::sUIStripAssignmentEvent>
cUIBankSwitcherManager::PerformStripAssignTasks(const QList<sUIStripAssignmentEvent>& events,
                                                cBankConfigurationChangeListener* caller)
{
    QList<sUIStripAssignmentEvent> applied;
    QList<sUIStripAssignmentEvent> undo;
    {
        std::lock_guard<std::mutex> lock(mAssignmentsMutex);
        std::vector<bool> changed(mBanks.size(), false);
        for (const sUIStripAssignmentEvent& event : events) {
            const auto found = mBankIndex.constFind(event.mBank);
            const int position = found != mBankIndex.constEnd() ? found.value() : -1;
            if (position < 0 || event.mLayer >= cChannelStripAssignments::kNumberOfLayers ||
                event.mStrip >= mAssigned[size_t(position)].GetNumberOfStrips()) {
                DebugErrTrace(TRACE_HERE, "Invalid Layer and Strip parameters passed into PerformStripAssignTasks");
                continue;
            }
            cChannelStripAssignments& assignments = mAssigned[size_t(position)];
            const sChannelStripKey old = assignments.GetChannelStripKey(event.mLayer, event.mStrip);
            if (old == event.mKey)
                continue;
            applied.append(event);
            sUIStripAssignmentEvent back = event;
            back.mKey = old;
            undo.append(back);
            assignments.SetChannelStripKey(event.mLayer, event.mStrip, event.mKey);
            changed[size_t(position)] = true;
        }
        if (!applied.isEmpty()) {
            std::lock_guard<std::mutex> network(mNetworkMutex);
            for (size_t i = 0; i < changed.size(); ++i)
                mSendMarks[i] = mSendMarks[i] || changed[i];
            mWaiting = true;
            WakeForTicksFromAnyThread();
        }
    }
    if (!applied.isEmpty())
        Tell(applied, caller);
    return undo;
}

void cUIBankSwitcherManager::Tell(const QList<sUIStripAssignmentEvent>& events,
                                  cBankConfigurationChangeListener* except)
{
    QList<cBankConfigurationChangeListener*> listeners;
    {
        std::lock_guard<std::mutex> lock(mListenerMutex);
        listeners = mListeners;
    }
    listeners.removeAll(except);
    for (cBankConfigurationChangeListener* listener : listeners)
        listener->BankConfigurationChanged(events);
}

void cUIBankSwitcherManager::ListenToBankConfigurationChanges(cBankConfigurationChangeListener* listener)
{
    std::lock_guard<std::mutex> lock(mListenerMutex);
    if (listener != nullptr && !mListeners.contains(listener))
        mListeners.append(listener);
}

void cUIBankSwitcherManager::StopListeningToBankConfigurationChanges(cBankConfigurationChangeListener* listener)
{
    std::lock_guard<std::mutex> lock(mListenerMutex);
    mListeners.removeAll(listener);
}

void cUIBankSwitcherManager::SetBankLayerLinked(UBYTE bank, bool linked)
{
    if (bank >= NUMBER_OF_BANKS) {
        DebugErrTrace(TRACE_HERE, "Invalid bank %d", int(bank));
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mLayerLinkMutex);
        mLayerLinks[bank] = linked;
    }
    {
        std::lock_guard<std::mutex> network(mNetworkMutex);
        mLayerLinksWaiting = true;
        mWaiting = true;
        WakeForTicksFromAnyThread();
    }
    Q_EMIT LayerLinkChanged(bank, linked);
}

void cUIBankSwitcherManager::ChangeBankSwitcherLayerIfNotSpilt(eBank Bank, UBYTE Layer)
{
    if (Layer >= cChannelStripAssignments::kNumberOfLayers || GetBankSpilt(Bank))
        return;
    cMessagesPollLocker lock;
    cKVNetMessage message(1);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = GetHandle();
    message.mMethod = GetBankLayerParameter(Bank);
    message.SetDataBufferUBYTE(Layer, 0);
    InformOtherObjects(message);
}

void cUIBankSwitcherManager::NewNoSendsOnFadersSlot(bool NoSendsOnFaders)
{
    if (NoSendsOnFaders == mNoSendsOnFaders)
        return;
    mNoSendsOnFaders = NoSendsOnFaders;
    Q_EMIT NoSendsOnFadersChanged();
}

void cUIBankSwitcherManager::SetVisibleChannelStripKeys(eBank bank, UBYTE layer, const QList<sChannelStripKey>& keys)
{
    bool changed = false;
    {
        std::lock_guard<std::mutex> lock(mAssignmentsMutex);
        const int index = GetBankIndexForBank(bank);
        if (index < 0 || layer >= cChannelStripAssignments::kNumberOfLayers ||
            keys.size() != mVisible[size_t(index)].GetNumberOfStrips()) {
            DebugErrTrace(TRACE_HERE, "Size mismatch: bank %d layer %d has no room for %d keys", int(bank), int(layer),
                          keys.size());
            return;
        }
        for (int strip = 0; strip < keys.size(); ++strip) {
            if (mVisible[size_t(index)].GetChannelStripKey(layer, UBYTE(strip)) != keys[strip]) {
                mVisible[size_t(index)].SetChannelStripKey(layer, UBYTE(strip), keys[strip]);
                changed = true;
            }
        }
    }
    if (changed)
        Q_EMIT VisibleChannelStripsAssignmentsChanged();
}

void cUIBankSwitcherManager::SetSpillChannelStripKeys(eBank bank, UBYTE layer, const QList<sChannelStripKey>& keys)
{
    bool changed = false;
    {
        std::lock_guard<std::mutex> lock(mAssignmentsMutex);
        const int index = GetBankIndexForBank(bank);
        if (index < 0 || layer >= cChannelStripAssignments::kNumberOfLayers ||
            keys.size() != mSpill[size_t(index)].GetNumberOfStrips()) {
            DebugErrTrace(TRACE_HERE, "Size mismatch: bank %d layer %d has no room for %d keys", int(bank), int(layer),
                          keys.size());
            return;
        }
        for (int strip = 0; strip < keys.size(); ++strip) {
            if (mSpill[size_t(index)].GetChannelStripKey(layer, UBYTE(strip)) != keys[strip]) {
                mSpill[size_t(index)].SetChannelStripKey(layer, UBYTE(strip), keys[strip]);
                changed = true;
            }
        }
    }
    if (changed)
        Q_EMIT BankSpillConfigurationChanged(bank);
}

void cUIBankSwitcherManager::SetBankSpilt(eBank bank, bool spilt)
{
    {
        std::lock_guard<std::mutex> lock(mAssignmentsMutex);
        if (ULONG(bank) >= NUMBER_OF_BANKS || mSpilt[bank] == spilt)
            return;
        mSpilt[bank] = spilt;
    }
    Q_EMIT BankSpiltChanged(bank);
}

bool cUIBankSwitcherManager::BankOf(UWORD method, UWORD base, eBank& bank)
{
    if (method < base || method >= base + NUMBER_OF_BANKS)
        return false;
    bank = eBank(method - base);
    return true;
}

std::vector<cUIBankSwitcherManager::sUIStripAssignmentEvent>
cUIBankSwitcherManager::ReadStripSettings(eKind kind, eBank bank, const cKVNetMessage& message)
{
    std::vector<sUIStripAssignmentEvent> events;
    const int index = GetBankIndexForBank(bank);
    if (index < 0)
        return events;
    cChannelStripAssignments& assignments = Kind(kind)[size_t(index)];
    const int strips = assignments.GetNumberOfStrips();
    const int length = strips * kBytesPerStripAndLayers;
    if (kind == eKind::SPILL && message.GetLength() != length) {
        DebugErrTrace(TRACE_HERE, "Unexpected message length");
        return events;
    }
    // A shorter table would be read past the end of its payload.
    if (message.GetLength() < length) {
        DebugErrTrace(TRACE_HERE, "Short strip settings message %d for bank %d", int(message.GetLength()), int(bank));
        return events;
    }
    int offset = 0;
    for (UBYTE layer = 0; layer < cChannelStripAssignments::kNumberOfLayers; ++layer) {
        for (UBYTE strip = 0; strip < strips; ++strip, offset += 2) {
            const UBYTE type = message.GetDataBufferUBYTE(offset);
            // A key of a type the system does not have is left as it was.
            if (type >= NUMBER_OF_CHANNEL_STRIP_TYPES)
                continue;
            const sChannelStripKey key{eChannelStripType(type), message.GetDataBufferUBYTE(offset + 1)};
            if (assignments.GetChannelStripKey(layer, strip) == key)
                continue;
            assignments.SetChannelStripKey(layer, strip, key);
            events.push_back({bank, layer, strip, key});
        }
    }
    return events;
}

void cUIBankSwitcherManager::StripSettingsMessage(const cKVNetMessage& message, eBank bank)
{
    std::vector<sUIStripAssignmentEvent> events;
    {
        std::lock_guard<std::mutex> lock(mAssignmentsMutex);
        events = ReadStripSettings(eKind::ASSIGNED, bank, message);
    }
    if (!events.empty())
        Tell(QList<sUIStripAssignmentEvent>(events.begin(), events.end()), nullptr);
}

void cUIBankSwitcherManager::VisibleSettingsMessage(const cKVNetMessage& message, eBank bank)
{
    bool changed = false;
    {
        std::lock_guard<std::mutex> lock(mAssignmentsMutex);
        changed = !ReadStripSettings(eKind::VISIBLE, bank, message).empty();
    }
    if (changed)
        Q_EMIT VisibleChannelStripsAssignmentsChanged();
}

void cUIBankSwitcherManager::SpillSettingsMessage(const cKVNetMessage& message, eBank bank)
{
    bool changed = false;
    {
        std::lock_guard<std::mutex> lock(mAssignmentsMutex);
        const int index = GetBankIndexForBank(bank);
        if (index < 0)
            return;
        if (message.GetLength() == 0) {
            // No spill: every spill key is none.
            cChannelStripAssignments& spill = mSpill[size_t(index)];
            for (UBYTE layer = 0; layer < cChannelStripAssignments::kNumberOfLayers; ++layer) {
                for (UBYTE strip = 0; strip < spill.GetNumberOfStrips(); ++strip) {
                    if (spill.GetChannelStripKey(layer, strip) != sChannelStripKey()) {
                        spill.SetChannelStripKey(layer, strip, sChannelStripKey());
                        changed = true;
                    }
                }
            }
        } else {
            changed = !ReadStripSettings(eKind::SPILL, bank, message).empty();
        }
    }
    if (changed)
        Q_EMIT BankSpillConfigurationChanged(bank);
}

void cUIBankSwitcherManager::LayerLinksMessage(const cKVNetMessage& message)
{
    std::vector<std::pair<UBYTE, bool>> changes;
    {
        std::lock_guard<std::mutex> lock(mLayerLinkMutex);
        for (UBYTE bank = 0; bank < NUMBER_OF_BANKS && bank < message.GetLength(); ++bank) {
            const bool linked = message.GetDataBufferUBYTE(bank) != 0;
            if (linked != mLayerLinks[bank]) {
                mLayerLinks[bank] = linked;
                changes.emplace_back(bank, linked);
            }
        }
    }
    for (const auto& change : changes)
        Q_EMIT LayerLinkChanged(change.first, change.second);
}

void cUIBankSwitcherManager::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    const UWORD method = message.mMethod;
    const bool hasByte = message.GetLength() >= 1;
    const UBYTE byte = hasByte ? message.GetDataBufferUBYTE(0) : UBYTE(0);
    eBank bank = BANK_LEFT;
    if (BankOf(method, 0x1000, bank)) {
        StripSettingsMessage(message, bank);
        InformOtherObjects(message);
    } else if (BankOf(method, 0x1005, bank)) {
        VisibleSettingsMessage(message, bank);
        InformOtherObjects(message);
    } else if (BankOf(method, 0x1015, bank)) {
        SpillSettingsMessage(message, bank);
        InformOtherObjects(message);
    } else if (method == P_LAYER_LINKS) {
        LayerLinksMessage(message);
    } else if (method == P_NO_SENDS_ON_FADERS) {
        if (hasByte)
            Q_EMIT NewNoSendsOnFaders(byte != 0);
    } else if (BankOf(method, 0x1008, bank)) {
        if (hasByte)
            Q_EMIT BankSwitcherLayerChange(bank, byte);
    } else if (BankOf(method, 0x100B, bank)) {
        if (hasByte)
            Q_EMIT BankSwitcherLayerPressed(bank, byte, GetBankSpilt(bank));
    } else if (method == P_HOME) {
        if (hasByte)
            Q_EMIT HomePressed(byte);
    } else if (BankOf(method, 0x100F, bank)) {
        if (hasByte) {
            std::lock_guard<std::mutex> lock(mLayerLinkMutex);
            mLayerDeselected.insert(bank, byte != 0);
        }
    } else if (BankOf(method, 0x1012, bank)) {
        if (hasByte)
            SetBankSpilt(bank, byte != 0);
    } else {
        cNetObject::EntrypointMessage(message);
    }
}

// Rests while nothing waits to go out; a change marked wakes it.
void cUIBankSwitcherManager::ActionTick()
{
    if (!mWaiting.load()) {
        RestFromTicks();
        return;
    }
    if (!mNetworkMutex.try_lock())
        return;
    // The marks are taken under the network mutex and the banks read after it, since a task
    // holds the assignments mutex before the network one.
    std::vector<size_t> banks;
    for (size_t position = 0; position < mSendMarks.size(); ++position) {
        if (mSendMarks[position])
            banks.push_back(position);
        mSendMarks[position] = false;
    }
    const bool layerLinks = mLayerLinksWaiting;
    mLayerLinksWaiting = false;
    mWaiting = false;
    mNetworkMutex.unlock();
    std::sort(banks.begin(), banks.end(), [this](size_t a, size_t b) { return mBanks[a] < mBanks[b]; });
    for (size_t position : banks)
        SendStripSettings(position);
    if (layerLinks)
        SendLayerLinks();
}

void cUIBankSwitcherManager::SendStripSettings(size_t position)
{
    std::lock_guard<std::mutex> lock(mAssignmentsMutex);
    const cChannelStripAssignments& assignments = mAssigned[position];
    const int strips = assignments.GetNumberOfStrips();
    PrepareOwnParameterMessage(GetBankStripSettingsParameter(mBanks[position]), UWORD(strips * kBytesPerStripAndLayers));
    int offset = 0;
    for (UBYTE layer = 0; layer < cChannelStripAssignments::kNumberOfLayers; ++layer) {
        for (UBYTE strip = 0; strip < strips; ++strip) {
            const sChannelStripKey& key = assignments.GetChannelStripKey(layer, strip);
            mMessage.SetDataBufferUBYTE(UBYTE(key.mChannelStripType), offset++);
            mMessage.SetDataBufferUBYTE(key.mChannelStripTypeNumber, offset++);
        }
    }
    InformOtherObjects(mMessage);
}

void cUIBankSwitcherManager::SendLayerLinks()
{
    PrepareOwnParameterMessage(P_LAYER_LINKS, NUMBER_OF_BANKS);
    std::lock_guard<std::mutex> lock(mLayerLinkMutex);
    for (UBYTE bank = 0; bank < NUMBER_OF_BANKS; ++bank)
        mMessage.SetDataBufferUBYTE(mLayerLinks[bank] ? 1 : 0, bank);
    InformOtherObjects(mMessage);
}

#include "moc_UIBankSwitcherManager.cpp"
