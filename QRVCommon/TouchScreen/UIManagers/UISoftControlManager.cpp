#include "QRVCommon/TouchScreen/UIManagers/UISoftControlManager.h"

#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"

#include <QByteArray>

#include <algorithm>

cUISoftControlManager::cUISoftControlManager(const char* name)
    : QObject(nullptr)
    , cNetObject(name, 2 * kNumberOfSoftKeys, true, false)
{
    qRegisterMetaType<UWORD>("UWORD");
    for (tSettings& settings : mSettings) {
        for (std::unique_ptr<cSoftSetting>& setting : settings)
            setting = std::make_unique<cUnusedSoftSetting>();
    }
    const QByteArray surface = QByteArray(SurfaceUnitPrefix()) + kSurfaceObjectName;
    // The keys' settings are the surface's.
    FollowLinkedSources(P_SWITCH_SETTING, 2 * kNumberOfSoftKeys);
    for (UWORD key = 0; key < kNumberOfSoftKeys; ++key) {
        CreateAssignmentsUtility(surface.constData(), UWORD(kSurfaceSwitchSetting + key), GetName(),
                                 MethodOf(SWITCH, key), true, 0, 1);
        CreateAssignmentsUtility(surface.constData(), UWORD(kSurfaceLEDSetting + key), GetName(), MethodOf(LED, key),
                                 true, 0, 1);
    }
}

cUISoftControlManager::~cUISoftControlManager()
{
    Unregister();
}

bool cUISoftControlManager::IsKnownIndex(eKind kind, UWORD index) const
{
    if (index < kNumberOfSoftKeys)
        return true;
    DebugErrTrace(TRACE_HERE,
                  kind == SWITCH ? "Soft switch index %d greater than total number of soft switches %d"
                                 : "Soft LED index %d greater than total number of soft switches %d",
                  int(index), int(kNumberOfSoftKeys));
    return false;
}

std::unique_ptr<cSoftSetting> cUISoftControlManager::Get(eKind kind, UWORD index) const
{
    // Both getters report with the switch text.
    if (!IsKnownIndex(SWITCH, index))
        return nullptr;
    std::lock_guard<std::mutex> lock(mSettingsMutex);
    return mSettings[kind][index]->CreateNewCopy();
}

std::unique_ptr<cSoftSetting> cUISoftControlManager::GetSoftSwitchSetting(UWORD index) const
{
    return Get(SWITCH, index);
}

std::unique_ptr<cSoftSetting> cUISoftControlManager::GetSoftLEDSetting(UWORD index) const
{
    return Get(LED, index);
}

void cUISoftControlManager::Set(eKind kind, UWORD index, const cSoftSetting* setting)
{
    if (!IsKnownIndex(kind, index))
        return;
    if (setting == nullptr) {
        DebugErrTrace(TRACE_HERE, "No soft setting given for key %d", int(index));
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mSettingsMutex);
        std::unique_ptr<cSoftSetting>& stored = mSettings[kind][index];
        if (*setting == *stored)
            return;
        stored = setting->CreateNewCopy();
        Mark(kind, index);
    }
    Announce(kind, index);
}

void cUISoftControlManager::SetSoftSwitchSetting(UWORD index, const cSoftSetting* setting)
{
    Set(SWITCH, index, setting);
}

void cUISoftControlManager::SetSoftLEDSetting(UWORD index, const cSoftSetting* setting)
{
    Set(LED, index, setting);
}

void cUISoftControlManager::Mark(eKind kind, UWORD index)
{
    std::lock_guard<std::mutex> send(mSendMutex);
    std::vector<UWORD>& list = mSendLists[kind];
    if (std::find(list.begin(), list.end(), index) == list.end())
        list.push_back(index);
    mToSend = true;
    WakeForTicksFromAnyThread();
}

void cUISoftControlManager::Announce(eKind kind, UWORD index)
{
    if (kind == SWITCH)
        Q_EMIT SwitchSettingChanged(index);
    else
        Q_EMIT LEDSettingChanged(index);
}

void cUISoftControlManager::SignalSwitchSettingChangesToNetwork(UWORD index)
{
    if (!IsKnownIndex(SWITCH, index))
        return;
    std::lock_guard<std::mutex> lock(mSettingsMutex);
    Mark(SWITCH, index);
}

void cUISoftControlManager::SignalLEDSettingChangesToNetwork(UWORD index)
{
    if (!IsKnownIndex(LED, index))
        return;
    std::lock_guard<std::mutex> lock(mSettingsMutex);
    Mark(LED, index);
}

void cUISoftControlManager::SendNow(eKind kind, UWORD index)
{
    if (!IsKnownIndex(kind, index))
        return;
    std::unique_ptr<cSoftSetting> copy;
    {
        std::lock_guard<std::mutex> lock(mSettingsMutex);
        copy = mSettings[kind][index]->CreateNewCopy();
    }
    Send(MethodOf(kind, index), *copy);
}

void cUISoftControlManager::SendSoftSwitchSettingMessage(UWORD index)
{
    SendNow(SWITCH, index);
}

void cUISoftControlManager::SendSoftLEDSettingMessage(UWORD index)
{
    SendNow(LED, index);
}

void cUISoftControlManager::Send(UWORD method, const cSoftSetting& setting)
{
    cKVNetMessage message;
    setting.SetLengthAndPackMessage(message);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = GetHandle();
    message.mMethod = method;
    InformOtherObjects(message);
}

void cUISoftControlManager::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    if (!IsOwnParameter(message.mMethod)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const UWORD parameter = UWORD(message.mMethod - P_SWITCH_SETTING);
    const eKind kind = parameter < kNumberOfSoftKeys ? SWITCH : LED;
    const UWORD index = UWORD(parameter % kNumberOfSoftKeys);
    std::unique_ptr<cSoftSetting> received = mFactory.FromKVNetMessage(message);
    if (received == nullptr) {
        // A setting the factory cannot read is refused whole: nothing stored, nothing passed on.
        DebugErrTrace(TRACE_HERE, "Soft %s setting %d refused (length %d)", kind == SWITCH ? "switch" : "LED",
                      int(index), int(message.GetLength()));
        return;
    }
    bool changed = false;
    {
        std::lock_guard<std::mutex> lock(mSettingsMutex);
        std::unique_ptr<cSoftSetting>& stored = mSettings[kind][index];
        if (*received != *stored) {
            stored = std::move(received);
            changed = true;
        }
    }
    if (changed)
        Announce(kind, index);
    InformOtherObjects(message);
}

// Rests while nothing is queued; a queued setting wakes it.
void cUISoftControlManager::ActionTick()
{
    if (!mToSend) {
        RestFromTicks();
        return;
    }
    // Copies of the queued settings, taken under both locks in the setters' order: a setter on
    // the GUI thread may replace and free a stored setting the moment the lock is released.
    std::vector<sQueued> queued;
    {
        std::lock_guard<std::mutex> lock(mSettingsMutex);
        std::unique_lock<std::mutex> send(mSendMutex, std::try_to_lock);
        if (!send.owns_lock())
            return;
        for (const eKind kind : {SWITCH, LED}) {
            for (const UWORD index : mSendLists[kind])
                queued.push_back({MethodOf(kind, index), mSettings[kind][index]->CreateNewCopy()});
            mSendLists[kind].clear();
        }
        mToSend = false;
    }
    for (const sQueued& entry : queued)
        Send(entry.mMethod, *entry.mSetting);
}

#include "moc_UISoftControlManager.cpp"
