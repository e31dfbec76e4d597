#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/NetObject.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>
#include <atomic>

// "Preferences Manager Client": the touch screen's mirror of the surface's twenty on/off
// preferences, which forms read and change, and of its notice that a blocked control was
// touched, shown as a short popup. A value from the surface is stored and announced, never sent
// back; a value set here is stored, announced and sent once.
//
// Threads: the setters on the GUI thread (they take the messages-poll lock around the send), the
// messages on the syscall thread; the signals reach the forms queued.
class cPreferencesManagerClient : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "Preferences Manager Client";
    static constexpr const char* kSurfaceObjectName = "Preferences Manager";
    static constexpr UWORD kNumberOfPreferences = 20;
    static constexpr UWORD kNumberOfParameters = 21;
    static constexpr UWORD P_CONTROL_BLOCKED = 0x1014;
    static constexpr int kControlBlockedPopupMs = 2000;
    static constexpr int kControlBlockedPopupID = 0;

    // Parameter 0x1000 + n carries preference n.
    enum ePreference : UWORD
    {
        kAutoPlayNextUSBAudioTrack,
        kAutoRepeatCurrentUSBAudioTrack,
        kDisplayAllUSBAudioTracks,
        kDisplayPlaybackUSBAudioTracks,
        kDisplayRecordUSBAudioTracks,
        kFillPEQGraphSeparateCurves,
        kSyncStripAssignsLayersWithSurface,
        kSceneStoreConifmration,
        kSceneRecallConifmration,
        kSceneDisplayLastRecalled,
        kSceneAutoUpdate,
        kSceneAutoIncrement,
        kSceneMoveCurrentWithEmbedded,
        kSceneGoOnTouch,
        kSceneDisableSurfaceControls,
        kSceneImportConfirmation,
        kIOConfirmReassign,
        kIOAssignMode,
        kIOFullscreen,
        kIORadioMode,
    };

    // The prefix is the surface's host name ("" for the surface of this process).
    explicit cPreferencesManagerClient(const QString& surfacePrefix = QString());
    ~cPreferencesManagerClient() override;

    bool GetPreference(ePreference preference) const { return mValues[preference]; }
    bool GetAutoPlayNextUSBAudioTrack() const { return GetPreference(kAutoPlayNextUSBAudioTrack); }
    bool GetAutoRepeatCurrentUSBAudioTrack() const { return GetPreference(kAutoRepeatCurrentUSBAudioTrack); }
    bool GetDisplayAllUSBAudioTracks() const { return GetPreference(kDisplayAllUSBAudioTracks); }
    bool GetDisplayPlaybackUSBAudioTracks() const { return GetPreference(kDisplayPlaybackUSBAudioTracks); }
    bool GetDisplayRecordUSBAudioTracks() const { return GetPreference(kDisplayRecordUSBAudioTracks); }
    bool GetFillPEQGraphSeparateCurves() const { return GetPreference(kFillPEQGraphSeparateCurves); }
    bool GetSyncStripAssignsLayersWithSurface() const { return GetPreference(kSyncStripAssignsLayersWithSurface); }
    bool GetSceneStoreConifmration() const { return GetPreference(kSceneStoreConifmration); }
    bool GetSceneRecallConifmration() const { return GetPreference(kSceneRecallConifmration); }
    bool GetSceneDisplayLastRecalled() const { return GetPreference(kSceneDisplayLastRecalled); }
    bool GetSceneAutoUpdate() const { return GetPreference(kSceneAutoUpdate); }
    bool GetSceneAutoIncrement() const { return GetPreference(kSceneAutoIncrement); }
    bool GetSceneMoveCurrentWithEmbedded() const { return GetPreference(kSceneMoveCurrentWithEmbedded); }
    bool GetSceneGoOnTouch() const { return GetPreference(kSceneGoOnTouch); }
    bool GetSceneDisableSurfaceControls() const { return GetPreference(kSceneDisableSurfaceControls); }
    bool GetSceneImportConfirmation() const { return GetPreference(kSceneImportConfirmation); }
    bool GetIOConfirmReassign() const { return GetPreference(kIOConfirmReassign); }
    bool GetIOAssignMode() const { return GetPreference(kIOAssignMode); }
    bool GetIOFullscreen() const { return GetPreference(kIOFullscreen); }
    bool GetIORadioMode() const { return GetPreference(kIORadioMode); }

    // The USB audio player's track preferences: a change is stored, told and sent as 0 or 1.
    void SetAutoPlayNextUSBAudioTrack(bool on) { SetUSBAudioTrackPreference(kAutoPlayNextUSBAudioTrack, on); }
    void SetAutoRepeatCurrentUSBAudioTrack(bool on) { SetUSBAudioTrackPreference(kAutoRepeatCurrentUSBAudioTrack, on); }
    void SetDisplayAllUSBAudioTracks(bool on) { SetUSBAudioTrackPreference(kDisplayAllUSBAudioTracks, on); }
    void SetDisplayPlaybackUSBAudioTracks(bool on) { SetUSBAudioTrackPreference(kDisplayPlaybackUSBAudioTracks, on); }
    void SetDisplayRecordUSBAudioTracks(bool on) { SetUSBAudioTrackPreference(kDisplayRecordUSBAudioTracks, on); }

    // Sends a message of one byte, the value, on the preference's parameter to the surface.
    void SendPreference(UBYTE value, UWORD method);
    // Stores the message's first byte as a bool; true when that changed it.
    static bool SetPreference(std::atomic<bool>& preference, const cKVNetMessage& message);
    void ControlBlocked();

    void EntrypointMessage(cKVNetMessage& message) override;

public Q_SLOTS:
    // 0 is off, anything else on (a byte other than 1 traced); a change is stored, told and the
    // byte sent as it came.
    void SetFillPEQGraphSeparateCurves(UBYTE State) { SetPreferenceByte(kFillPEQGraphSeparateCurves, State); }
    void SetSyncStripAssignsLayersWithSurface(UBYTE State) { SetPreferenceByte(kSyncStripAssignsLayersWithSurface, State); }
    void SetSceneStoreConifmration(UBYTE State) { SetPreferenceByte(kSceneStoreConifmration, State); }
    void SetSceneRecallConifmration(UBYTE State) { SetPreferenceByte(kSceneRecallConifmration, State); }
    void SetSceneDisplayLastRecalled(UBYTE State) { SetPreferenceByte(kSceneDisplayLastRecalled, State); }
    void SetSceneAutoUpdate(UBYTE State) { SetPreferenceByte(kSceneAutoUpdate, State); }
    void SetSceneAutoIncrement(UBYTE State) { SetPreferenceByte(kSceneAutoIncrement, State); }
    void SetSceneMoveCurrentWithEmbedded(UBYTE State) { SetPreferenceByte(kSceneMoveCurrentWithEmbedded, State); }
    void SetSceneGoOnTouch(UBYTE State) { SetPreferenceByte(kSceneGoOnTouch, State); }
    void SetSceneDisableSurfaceControls(UBYTE State) { SetPreferenceByte(kSceneDisableSurfaceControls, State); }
    void SetSceneImportConfirmation(UBYTE State) { SetPreferenceByte(kSceneImportConfirmation, State); }
    void SetIOConfirmReassign(UBYTE State) { SetPreferenceByte(kIOConfirmReassign, State); }
    void SetIOAssignMode(UBYTE State) { SetPreferenceByte(kIOAssignMode, State); }
    void SetIOFullscreen(UBYTE State) { SetPreferenceByte(kIOFullscreen, State); }
    void SetIORadioMode(UBYTE State) { SetPreferenceByte(kIORadioMode, State); }

Q_SIGNALS:
    void USBAudioTrackPrefChange();
    void FillPEQGraphSeparateCurvesPrefChange(bool FillCurves);
    void SyncStripAssignsLayersWithSurfacePrefChange(bool SyncLayers);
    void SceneStoreConifmrationChange(bool State);
    void SceneRecallConifmrationChange(bool State);
    void SceneDisplayLastRecalledChange(bool State);
    void SceneAutoUpdateChange(bool Value);
    void SceneAutoIncrementChange(bool Value);
    void SceneMoveCurrentWithEmbeddedChange(bool Value);
    void SceneGoOnTouchChange(bool Value);
    void SceneDisableSurfaceControlsChange(bool Value);
    void SceneImportConfirmationChange(bool Value);
    void IOConfirmReassignChanged(bool NewValue);
    void IOAssignModeChanged(bool NewValue);
    void IOFullscreenChanged(bool NewValue);
    void IORadioModeChanged(bool NewValue);

private:
    void CreateAssignments();
    void SetUSBAudioTrackPreference(ePreference preference, bool on);
    void SetPreferenceByte(ePreference preference, UBYTE state);
    void Announce(ePreference preference);

    QByteArray mSurfacePrefix;
    std::array<std::atomic<bool>, kNumberOfPreferences> mValues;
};
