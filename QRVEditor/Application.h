#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/Application/ApplicationBase.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/ApplicationStageboxInterface.h"
#include "QRVCommon/TouchScreen/UIManagers/ApplicationStates.h"
#include "QRVCommon/TouchScreen/UIManagers/ApplicationSurfaceInterface.h"
#include "QRVCommon/UserPermissions.h"
#include "QRVEditor/FileLocations.h"

#include <QAbstractSocket>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <atomic>
#include <memory>
#include <vector>
#include <string>

class cEditorMeteringRepeater;
class cHistogramManager;
class cIPCtlrStageBoxManagerHolder;
class cKVNetTCPServer;
class cKorvoSceneHeaderGetter;
class QQmlComponent;
class cQQuickWidgetWithOwnContext;
class cRKBox;
class cRemoteConnectionManager;
class cSurface;
class cSurfaceQmlBackEnd;
class cUSBHotPlugFileManager;
class cUserInterfaceDialog;
class cUserProfile;

// The editor's application object, one per pass of the launcher. It builds the rack side and the
// surface side in this process through their roots, connects the local rack discovery to both,
// starts the syscall thread, the KVNet TCP server and the 20 ms ticks, and shows the touch-screen
// dialog and the main QML view in the launcher's main window; once both sides have answered
// their initial enquiry it loads the main QML. It carries the application's two state machines,
// whose changes are queued to the main thread. Offline the servers listen on loopback only;
// while the editor mirrors a live system they listen on every IPv4 address.
class cApplication : public cApplicationBase,
                     public cApplicationStageboxInterface,
                     public cApplicationSurfaceInterface,
                     public cSurfaceApplicationInterface
{
    Q_OBJECT
    Q_PROPERTY(cSurfaceQmlBackEnd* surfaceQmlBackEnd READ surfaceQmlBackEnd NOTIFY surfaceQmlBackEndChanged)
    Q_PROPERTY(float widthScalingFactor READ widthScalingFactor WRITE setWidthScalingFactor NOTIFY
                   widthScalingFactorChanged)
    Q_PROPERTY(float heightScalingFactor READ heightScalingFactor WRITE setHeightScalingFactor NOTIFY
                   heightScalingFactorChanged)
    Q_PROPERTY(float maxButtonSizeMM READ maxButtonSizeMM CONSTANT)
    Q_PROPERTY(bool windowedTouchScreen READ windowedTouchScreen NOTIFY windowedTouchScreenChanged)
    Q_PROPERTY(float windowedTouchScreenSize READ windowedTouchScreenSize NOTIFY windowedTouchScreenSizeChanged)

public:
    static constexpr const char* kFirmwareHistoryText = "V1.71 - Rev. 41944";
    static constexpr const char* kProductName = "Orvex Vantor";
    static constexpr int kHostNameLength = 16;
    static constexpr UWORD kKVNetPort = 51321;

    // The instance of the pass, or null.
    static QObject* Instance();
    static cApplication* Get();
    // Refused with "Application already created!" while one exists.
    static void CreateInstance();
    static void DeleteInstance();

    ~cApplication() override;

    // Both sides, the threads and servers, the touch-screen dialog and the empty main view.
    void StartApplication(QWidget* mainWindow, cRemoteConnectionManager* manager);
    // The windows and views go; the launcher calls it after the event loop.
    void StopApplication();
    // For a process that ends after this pass without its teardown (the program's last pass):
    // the touch screen's window place is stored, the ticks and the syscall thread stop, a show
    // file being packed or unpacked (for a recall or an import) is finished and both sides'
    // battery-backed memories are synced. Nothing
    // is deleted: the process's end takes back the views, the sides and their memory at once.
    void StopForExit();
    // Both sides answered: the UI managers, the main QML, the main window shown.
    void InitialEnquiryComplete();

    cRKBox* GetRKBox() const { return mRKBox.get(); }
    cSurface* GetSurfaceModel() override { return mSurface.get(); }
    // The rack's files where the program keeps them; MIDI over TCP listens where the unit's own
    // messaging does.
    sRKBoxSettings GetRackSettings() const override;
    // The surface's files where the program keeps them.
    sSurfaceSettings GetSurfaceSettings() const override;
    cSurfaceApplicationInterface* GetSurfaceApplication() override { return this; }
    cUserInterfaceDialog* GetUserInterfaceDialog() const { return mUserInterfaceDialog; }
    cUserInterfaceDialog* GetSettingsUserInterfaceDialog() const { return GetUserInterfaceDialog(); }
    cUserInterfaceDialog* GetExternalUserInterfaceDialog() const { return nullptr; }
    QWidget* GetMainWindow() const { return mMainWindow; }
    QWidget* GetTouchScreenWindow() const { return mTouchScreenWindow; }
    cQQuickWidgetWithOwnContext* GetMainQmlView() const { return mMainQmlView; }
    cQQuickWidgetWithOwnContext* GetLeftPanelView() const { return mLeftPanelView; }
    cQQuickWidgetWithOwnContext* GetRightPanelView() const { return mRightPanelView; }
    cKVNetTCPServer* GetTCPServer() const { return mTCPServer; }
    cEditorMeteringRepeater* GetMeteringRepeater() const { return mMeteringRepeater.get(); }
    cUSBHotPlugFileManager* GetUSBHotPlugFileManager() const { return mUSBHotPlugFileManager; }
    cHistogramManager* GetHistogramManager() const { return mHistogramManager.get(); }
    eAppType GetAppType() const { return mAppType; }

    const cUserProfile* GetCurrentUserProfile() const;
    bool GetCurrentUserPermission(eUserPermissions permission) const;
    UBYTE GetCurrentRoleID() const;
    void DisableScreenTransition(bool disable);

    // The two machines (queued requests, applied in the main thread's event loop).
    eSurfaceApplicationState GetSurfaceApplicationState() const { return mSurfaceApplicationState; }
    eTouchScreenApplicationState GetTouchscreenApplicationState() const { return mTouchscreenApplicationState; }
    eTouchScreenConnectionFailedSubTypes GetConnectionFailedSubType() const { return mConnectionFailedSubType; }
    bool GetSurfaceReportsLostComms() const { return mSurfaceReportsLostComms; }
    bool GetSurfaceLostCommsReported() const { return mSurfaceLostCommsReported; }
    bool GetStageboxLostCommsReported() const { return mStageboxLostCommsReported; }
    bool GetQuitOnShutdown() const { return mQuitOnShutdown; }
    UWORD GetSurfaceConnectionId() const { return mSurfaceConnectionId; }
    UWORD GetStageboxConnectionId() const { return mStageboxConnectionId; }
    void SetSurfaceConnectionId(UWORD connectionId) { mSurfaceConnectionId = connectionId; }
    void SetStageboxConnectionId(UWORD connectionId) { mStageboxConnectionId = connectionId; }

    // A safe shutdown: the pass's threads stopped, the application object deleted, and the loop
    // quit when asked. The launcher asks whether its own teardown still has them to stop.
    static void SafeShutDown(bool quit);
    static bool WasSafelyShutDown();
    static void ClearSafeShutDown();

    // Requests from a surface identification, with the connection they came over: obeyed when
    // they come from this process or from the live unit the editor is connected to.
    bool IsTrustedRequester(UWORD requesterConnectionId) const override;
    void ShutDownRequested(bool quit, UWORD requesterConnectionId) override;
    using cApplicationBase::StageboxConnectionCancelRequested;
    void StageboxConnectionCancelRequested(UWORD requesterConnectionId) override;
    // The touch screen's choice of a target surface: at most 16 host-name characters (letters,
    // digits, '-' and '.'); anything else is refused with a trace and changes nothing.
    bool SetTargetSurfaceHostName(const char* hostName);
    const char* GetTargetSurfaceHostName() const { return mTargetSurfaceHostName; }
    void ReadSurfaceNameFromFile();
    void WriteSurfaceHostNameToFile();
    void LoadSurfaceHostName();
    void CheckFirmwareVersionCompatibility();

    // Reports of the rack discovery object (on the syscall thread).
    void NewMixerConfiguration(bool showRecall, bool changed) override;
    void NewInputConfiguration() override;
    void StageBoxConnectionTimeout() override;
    void StageBoxInitialEnquiryComplete() override;
    void StageBoxVersionMissmatch() override;
    void StageBoxUnitTypeInvalid() override;
    // Reports of the surface discovery object (on the syscall thread).
    void SurfaceInitialEnquiryComplete() override;
    void SurfaceConnectionTimeout() override;
    void SurfaceVersionMissmatch() override;
    void SurfaceUnitTypeInvalid() override;
    void SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType) override;
    void SurfacePAFLNumberChanged(UBYTE paflNumber) override;

    void TickEvent() override {}
    void QSnakeDeviceStatusChanging(eQSnakeLocation location, eQSnakeDevice device, eQSnakeUnitType type) override;
    void QSnakeDeviceStatusChanged(eQSnakeLocation location, eQSnakeDevice device, eQSnakeUnitType type) override;

    // The screen scaling: the primary screen's height P, the touch screen's required height
    // T = P x 0.67333984375, R = the default screen's height / 844, the size fraction f from the
    // setting "Windowed Touchscreen Size" (default from T), and s = min(R, max(0.5, (R - 0.5) f
    // + 0.5)). SetScreenScalingFactor quantises s to 1/50 and sets the factor, the I/O cell size,
    // the fonts and the QML engine's scaling.
    static float GetScreenScalingFactor();
    static void SetScreenScalingFactor();
    static int GetPrimaryScreenAvailableHeight();
    static float GetRequiredTouchScreenHeight();
    static float MapTouchScreenSizeFractionToScreenScaling(float fraction);
    static float MapScreenScalingToTouchScreenSizeFraction(float factor);

    void CreateTouchScreen();
    void RecreateTouchScreen(bool windowedChanged, bool sizeChanged);
    // Raises the embedded dialog over the main QML or lowers it below, and lets the widgets'
    // and meters' repaint requests through exactly while it is raised.
    void RaiseEmbeddedTouchScreen(bool raise);

    cSurfaceQmlBackEnd* surfaceQmlBackEnd() const { return mSurfaceQmlBackEnd; }
    float widthScalingFactor() const { return mWidthScalingFactor; }
    void setWidthScalingFactor(float factor);
    float heightScalingFactor() const { return mHeightScalingFactor; }
    void setHeightScalingFactor(float factor);
    float maxButtonSizeMM() const { return 15.0f; }
    bool windowedTouchScreen() const { return mWindowedTouchScreen; }
    float windowedTouchScreenSize() const { return mWindowedTouchScreenSize; }

    Q_INVOKABLE void setTouchscreenSettings(bool Windowed, float Size);
    Q_INVOKABLE void openHelpManual();
    Q_INVOKABLE void openAboutDialog();
    // The about box's title and text.
    static QString AboutTitle();
    static QString AboutText();

Q_SIGNALS:
    void SetSurfaceApplicationState(eSurfaceApplicationState ApplicationState,
                                    eSurfaceConnectionFailedSubTypes ConnectionFailedSubType = SCFST_INVALID_STATE);
    void SetTouchscreenApplicationState(eTouchScreenApplicationState ApplicationState,
                                        eTouchScreenConnectionFailedSubTypes ConnectionFailedSubType = TSCFST_INVALID_STATE);
    void widthScalingFactorChanged();
    void heightScalingFactorChanged();
    void windowedTouchScreenChanged();
    void windowedTouchScreenSizeChanged();
    void UserInterfaceDialogChanged();
    void surfaceQmlBackEndChanged();

public Q_SLOTS:
    void SurfaceApplicationStateSlot(eSurfaceApplicationState ApplicationState,
                                     eSurfaceConnectionFailedSubTypes ConnectionFailedSubType);
    void TouchscreenApplicationStateSlot(eTouchScreenApplicationState ApplicationState,
                                         eTouchScreenConnectionFailedSubTypes ConnectionFailedSubType);
    void LostComms(UWORD ConnectionId, std::string HostName);
    void ConnectionDisconnected(UWORD ConnectionId, std::string HostName, bool ErrorOccured,
                                QAbstractSocket::SocketError Error);
    void CloseApplication();
    void SetTopLevelFocus();
    void UpdateWindowedTouchScreenVisibility();

protected:

private:
    // Deletes a widget whose QML made drivers under the messages-poll lock, so that the tick
    // thread walks none of them while they go.
    static void DeleteQmlOwner(QObject* owner);
    // Deletes at once what the window's teardown asked to go later.
    static void DeliverDeferredDeletes();
    void StoreTouchScreenWindowPlace();
    // Lets repaint requests through while the person can see the touch screen: in its own
    // window, or embedded and raised, not by the windowed setting alone, under which a pressed
    // key or a gain set on the rack kept its old look on the raised touch screen until a resize.
    // Lowered, it is painted whole again when raised or grabbed.
    void ApplyRepaintGate();
    struct sDisconnection
    {
        bool mReported = false;
        bool mErrorOccurred = false;
        QAbstractSocket::SocketError mError = QAbstractSocket::UnknownSocketError;
    };

    explicit cApplication(eAppType type);

    void CreateSides();
    void ConnectionFailed(eTouchScreenConnectionFailedSubTypes subType);
    void EnterTouchscreenState(eTouchScreenApplicationState state, eTouchScreenConnectionFailedSubTypes subType);
    void ConnectTouchScreenDialog();
    // The touch-screen dialog's part of a completed enquiry, shared by the first one and by a
    // re-created touch screen: the dialog is told, the remote connection manager follows it and
    // hears of the restart, and the queued on-screen links are made.
    void DialogInitialEnquiryComplete();
    void SetPanelSources();
    bool IsLive() const;
    // The rack's IP remote controllers; null without a rack in this process.
    cIPCtlrStageBoxManagerHolder* RackIPControllers() const;

    static QMutex SingletonMutex;
    static QObject* Application;

    std::unique_ptr<cKorvoSceneHeaderGetter> mSceneHeaderGetter;
    cKVNetTCPServer* mTCPServer = nullptr;
    std::unique_ptr<cHistogramManager> mHistogramManager;
    eSurfaceApplicationState mSurfaceApplicationState = SAS_INITIALISING;
    eTouchScreenApplicationState mTouchscreenApplicationState = TSAS_INITIALISING;
    bool mQuitOnShutdown = false;
    char mTargetSurfaceHostName[kHostNameLength + 1] = {};
    eTouchScreenConnectionFailedSubTypes mConnectionFailedSubType = TSCFST_INVALID_STATE;
    // Written by the discovery objects' reports on the syscall thread, read in the main thread.
    std::atomic<bool> mSurfaceReportsLostComms{false};
    bool mSurfaceLostCommsReported = false;
    bool mStageboxLostCommsReported = false;
    std::unique_ptr<cEditorMeteringRepeater> mMeteringRepeater;
    eAppType mAppType;
    std::atomic<UWORD> mSurfaceConnectionId{INVALID_CONNECTION_ID};
    std::atomic<UWORD> mStageboxConnectionId{INVALID_CONNECTION_ID};
    std::string mSurfaceLostCommsHostName;
    std::string mStageboxLostCommsHostName;
    sDisconnection mSurfaceDisconnection;
    sDisconnection mStageboxDisconnection;
    std::unique_ptr<cRKBox> mRKBox;
    std::unique_ptr<cSurface> mSurface;
    // The input pairing the surface's strips were last built for.
    sInputConfigurationSettings mInputPairs;
    bool mInputPairsHeard = false;
    // A show recall changed the mixer configuration: the surface's strips, and the touch screen's
    // models that wait out a show's restore, are rebuilt once the recall's pairing is reported.
    bool mRecallAwaitsPairing = false;
    QPointer<QWidget> mMainWindow;
    cQQuickWidgetWithOwnContext* mMainQmlView = nullptr;
    // The main QML compiled on the QML loader thread while the rack and surface answer their
    // enquiry: the view's own load then finds it ready. Dropped once the view has loaded.
    std::unique_ptr<QQmlComponent> mMainQmlPreload;
    // The QML of the forms slowest to build, read on the QML loader thread once the window is up,
    // so that a form's first showing builds it without reading it first. Kept while the views are.
    std::vector<std::unique_ptr<QQmlComponent>> mFormQmlReadAhead;
    cUserInterfaceDialog* mUserInterfaceDialog = nullptr;
    QWidget* mTouchScreenWindow = nullptr;
    cQQuickWidgetWithOwnContext* mLeftPanelView = nullptr;
    cQQuickWidgetWithOwnContext* mRightPanelView = nullptr;
    cUSBHotPlugFileManager* mUSBHotPlugFileManager = nullptr;
    cSurfaceQmlBackEnd* mSurfaceQmlBackEnd = nullptr;
    QPointer<cRemoteConnectionManager> mRemoteConnectionManager;
    float mWidthScalingFactor = 1.0f;
    float mHeightScalingFactor = 1.0f;
    bool mWindowedTouchScreen = false;
    bool mEmbeddedTouchScreenRaised = false;
    float mWindowedTouchScreenSize = 0.0f;
};
