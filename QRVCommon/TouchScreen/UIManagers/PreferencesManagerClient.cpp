#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <QCoreApplication>

namespace {

constexpr UBYTE kPreferenceLinkSync = 0xFF;
constexpr bool kDefaults[cPreferencesManagerClient::kNumberOfPreferences] = {false, false, true, false, false, true, true, false, false, false, false, true, false, false, false, true, false, false, false, true};

using tChangeSignal = void (cPreferencesManagerClient::*)(bool);
// The change signal of each preference; the USB audio ones share USBAudioTrackPrefChange.
const tChangeSignal kChangeSignals[cPreferencesManagerClient::kNumberOfPreferences] = {
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    &cPreferencesManagerClient::FillPEQGraphSeparateCurvesPrefChange,
    &cPreferencesManagerClient::SyncStripAssignsLayersWithSurfacePrefChange,
    &cPreferencesManagerClient::SceneStoreConifmrationChange,
    &cPreferencesManagerClient::SceneRecallConifmrationChange,
    &cPreferencesManagerClient::SceneDisplayLastRecalledChange,
    &cPreferencesManagerClient::SceneAutoUpdateChange,
    &cPreferencesManagerClient::SceneAutoIncrementChange,
    &cPreferencesManagerClient::SceneMoveCurrentWithEmbeddedChange,
    &cPreferencesManagerClient::SceneGoOnTouchChange,
    &cPreferencesManagerClient::SceneDisableSurfaceControlsChange,
    &cPreferencesManagerClient::SceneImportConfirmationChange,
    &cPreferencesManagerClient::IOConfirmReassignChanged,
    &cPreferencesManagerClient::IOAssignModeChanged,
    &cPreferencesManagerClient::IOFullscreenChanged,
    &cPreferencesManagerClient::IORadioModeChanged,
};

} // namespace

cPreferencesManagerClient::cPreferencesManagerClient(const QString& surfacePrefix)
    : QObject(nullptr)
    , cNetObject(kObjectName, kNumberOfParameters, false, false)
    , mSurfacePrefix(surfacePrefix.toLocal8Bit())
{
    for (UWORD i = 0; i < kNumberOfPreferences; ++i)
        mValues[i] = kDefaults[i];
    // The preferences are the surface's.
    FollowLinkedSources(PARAMETER_BASE, kNumberOfPreferences);
    FollowLinkedSources(P_CONTROL_BLOCKED);
    CreateAssignments();
}

cPreferencesManagerClient::~cPreferencesManagerClient()
{
    Unregister();
}

void cPreferencesManagerClient::CreateAssignments()
{
    const QByteArray surface = mSurfacePrefix + kSurfaceObjectName;
    for (UWORD i = 0; i < kNumberOfPreferences; ++i)
        CreateAssignmentsUtility(surface.constData(), UWORD(PARAMETER_BASE + i), GetName(), UWORD(PARAMETER_BASE + i),
                                 true, 0, kPreferenceLinkSync);
    CreateAssignmentsUtility(surface.constData(), P_CONTROL_BLOCKED, GetName(), P_CONTROL_BLOCKED, false, 0, 0);
}

void cPreferencesManagerClient::Announce(ePreference preference)
{
    if (kChangeSignals[preference] == nullptr)
        Q_EMIT USBAudioTrackPrefChange();
    else
        (this->*kChangeSignals[preference])(mValues[preference]);
}

void cPreferencesManagerClient::SetUSBAudioTrackPreference(ePreference preference, bool on)
{
    if (mValues[preference] == on)
        return;
    mValues[preference] = on;
    Announce(preference);
    SendPreference(BoolToUBYTE(on), UWORD(PARAMETER_BASE + preference));
}

void cPreferencesManagerClient::SetPreferenceByte(ePreference preference, UBYTE state)
{
    const bool on = UBYTEToBool(state);
    if (mValues[preference] == on)
        return;
    mValues[preference] = on;
    Announce(preference);
    SendPreference(state, UWORD(PARAMETER_BASE + preference));
}

void cPreferencesManagerClient::SendPreference(UBYTE value, UWORD method)
{
    cMessagesPollLocker lock;
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

bool cPreferencesManagerClient::SetPreference(std::atomic<bool>& preference, const cKVNetMessage& message)
{
    const bool on = UBYTEToBool(message.GetDataBufferUBYTE(0));
    return preference.exchange(on) != on;
}

void cPreferencesManagerClient::ControlBlocked()
{
    cNotificationPopupProxy* popups = cUIManagerHolder::Instance()->GetNotificationPopupProxy();
    if (popups == nullptr)
        return;
    popups->NewTimedPopup(QCoreApplication::translate("cPreferencesManagerClient", "Control Disabled"),
                          kControlBlockedPopupMs, kControlBlockedPopupID);
}

void cPreferencesManagerClient::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    const UWORD method = message.mMethod;
    if (method == P_CONTROL_BLOCKED) {
        ControlBlocked();
        return;
    }
    if (method < PARAMETER_BASE || method >= PARAMETER_BASE + kNumberOfPreferences) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // A preference is one byte: an empty message would be read past its payload, and a longer
    // one is not a preference, so neither changes the stored value.
    if (message.GetLength() != 1) {
        DebugErrTrace(TRACE_HERE, "Preference 0x%X message of %d bytes", int(method), int(message.GetLength()));
        return;
    }
    const auto preference = static_cast<ePreference>(method - PARAMETER_BASE);
    if (SetPreference(mValues[preference], message))
        Announce(preference);
}

#include "moc_PreferencesManagerClient.cpp"
