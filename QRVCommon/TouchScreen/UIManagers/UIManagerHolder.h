#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationLookAndFeel.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

class QObject;
// The screen-select keys' menus, defined with the touch-screen dialog above this layer.
enum eTFTSwitchStates : int;
class cChannel;
class cChannelManager;
class cCustomMeteringManagerClient;
class cIPCtlrUISetup;
class cDateTimeNTPClient;
class cPreferencesManagerClient;
class cSceneManagerIntermediateClient;
class cUIBankSwitcherManager;
class cUIChannelSelectListener;
class cUICopyPasteResetManager;
class cUIConfigurationNames;
class cUICustomRotaryManager;
class cUIListenManager;
class cUIUserProfileManager;
class cUIRoleManager;
class cNotificationPopupProxy;
class cNotificationWidgetState;
class cUIOptionCardManager;
class cSocketProxyManager;
class cSocketManager;
class cSocketContext;
class cPAFLManager;
class cSourceSelectorManager;
class cUINameColourManager;
class cUIChannelMapperListener;
class cAudioSendReceivePointManager;
class cChannelProxyManager;
class cPreampModelImages;
class cCompImages;
class cAMMImages;
class cRotaryImages;
class cFXImages;
class cDynamicsImages;
class cSystemBusyStatusClient;
class cShowRecallActivationClient;
class cShowManagerClient;
class cSceneImportManagerClient;
class cLibraryManagerClient;
class cQuickNameManagerClient;
class cFXRack;
class cRoutingManager;
class cDynamicsRack;

// The process's holder of the touch screen's UI managers, created on first use (one per pass
// of the program), and the meeting point of the selected channel, mix, spill channel and strip
// and of configuration changes. The user profile manager is null until the UI managers are
// created; it is held by a guarded pointer, so a manager deleted by its owner reads as none.
//
// The managers of the UI channel model live in libraries above this one: each installs a maker
// here, and InitialEnquiryComplete makes them in the start-up order.
class cUIManagerHolder : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "UIManagerHolder";

    // Any thread may ask; a second thread racing the creation gets the same holder.
    static cUIManagerHolder* Instance();
    static void DeleteInstance();

    // How often both sides' initial enquiry completed, so the program's start is seen to reach the
    // holder once per pass.
    int GetInitialEnquiryCount() const { return mInitialEnquiries; }
    // The touch screen was rebuilt at a new size: the image caches are made again, empty, and
    // draw at the new scaling on first use.
    void RecreateImageCaches();
    // Runs read with the image caches held: how a reader off the GUI thread (a QML image
    // provider, on Qt's image thread) keeps a cache from being replaced while it reads, as
    // RecreateImageCaches swaps them under the same lock. The caches guard what they share.
    void ReadImageCaches(const std::function<void(const cUIManagerHolder& caches)>& read) const;
    // The coloured rotaries' image sets, made by the installed maker (the cache draws with the
    // widget library, above this one); none without a maker.
    using tRotaryImagesMaker = std::function<std::shared_ptr<cRotaryImages>()>;
    static void SetRotaryImagesMaker(tRotaryImagesMaker maker);
    cRotaryImages* GetRotaryImages() const { return mRotaryImages.get(); }
    // The FX screens' picture cache, made by the installed maker like the rotaries' sets; none
    // without a maker.
    using tFXImagesMaker = std::function<std::shared_ptr<cFXImages>()>;
    static void SetFXImagesMaker(tFXImagesMaker maker);
    cFXImages* GetFXImages() const { return mFXImages.get(); }
    // The preamp model panels' pictures, made by the installed maker after the rotaries' sets.
    using tPreampModelImagesMaker = std::function<std::shared_ptr<cPreampModelImages>()>;
    static void SetPreampModelImagesMaker(tPreampModelImagesMaker maker);
    cPreampModelImages* GetPreampModelImages() const { return mPreampModelImages.get(); }

    using tCompImagesMaker = std::function<std::shared_ptr<cCompImages>()>;
    static void SetCompImagesMaker(tCompImagesMaker maker);
    cCompImages* GetCompImages() const { return mCompImages.get(); }

    using tAMMImagesMaker = std::function<std::shared_ptr<cAMMImages>()>;
    static void SetAMMImagesMaker(tAMMImagesMaker maker);
    cAMMImages* GetAMMImages() const { return mAMMImages.get(); }

    using tDynamicsImagesMaker = std::function<std::shared_ptr<cDynamicsImages>()>;
    static void SetDynamicsImagesMaker(tDynamicsImagesMaker maker);
    cDynamicsImages* GetDynamicsImages() const { return mDynamicsImages.get(); }

    // Out of line: the guarded pointers need the managers' whole types, which callers need not see.
    cUIUserProfileManager* GetUserProfileManager() const;
    void SetUserProfileManager(cUIUserProfileManager* manager);
    // The role's scene range, made at the start-up; none before.
    cUIRoleManager* GetRoleManager() const { return mRoleManager.get(); }
    // The scene client, null until made; guarded like the profile manager.
    cSceneManagerIntermediateClient* GetSceneManagerIntermediateClient() const;
    void SetSceneManagerIntermediateClient(cSceneManagerIntermediateClient* client);
    // The preferences client, null until made; guarded like the profile manager.
    cPreferencesManagerClient* GetPreferencesManagerClient() const;
    void SetPreferencesManagerClient(cPreferencesManagerClient* client);
    // The client that follows the rack's clock, null until made; guarded like the profile manager.
    cDateTimeNTPClient* GetDateTimeClient() const;
    void SetDateTimeClient(cDateTimeNTPClient* client);
    // The copy/paste/reset client, null until made; guarded like the profile manager.
    cUICopyPasteResetManager* GetCopyPasteResetManager() const;
    void SetCopyPasteResetManager(cUICopyPasteResetManager* manager);
    // The listen client, null until made; guarded like the profile manager.
    cUIListenManager* GetListenManager() const;
    void SetListenManager(cUIListenManager* manager);
    // The channel model and the channel the user has selected (null when none). The owner of the
    // channel manager clears the selection before it drops the channels.
    cChannelManager* GetChannelManager() const { return mChannelManager; }
    // The patching model's point manager "Audio Send Receive Point Manager" and the proxies the
    // views keep per strip key; made when the initial enquiry completes, none before.
    cAudioSendReceivePointManager* GetAudioSendReceivePointManager() const { return mPointManager.get(); }
    cChannelProxyManager* GetChannelProxyManager() const { return mChannelProxyManager.get(); }
    void SetChannelManager(cChannelManager* manager) { mChannelManager = manager; }
    cChannel* GetCurrentlySelectedChannel() const { return mSelectedChannel.load(); }
    cChannel* GetCurrentMixChannel() const { return mMixChannel.load(); }
    cChannel* GetCurrentSpillChannel() const { return mSpillChannel.load(); }
    // The right-hand channel of a stereo pair stands for its left-hand partner; a channel equal
    // to the one held changes nothing and emits nothing.
    void SetCurrentlySelectedChannel(cChannel* channel);
    void SetCurrentMixChannel(cChannel* channel);
    void SetCurrentSpillChannel(cChannel* channel);
    // Always stored and told.
    void SetCurrentlySelectedStrip(UBYTE strip, eBank bank, UBYTE layer);
    UBYTE GetSelectedStripNumber() const { return mSelectedStrip; }
    eBank GetSelectedStripBank() const { return mSelectedBank; }
    UBYTE GetSelectedStripLayer() const { return mSelectedLayer; }
    // The channel model answers a stereo channel's left-hand partner (the channel itself when it
    // is mono or the left hand); installed by the channel model's library, above this one.
    using tLeftHandChannelLookup = std::function<cChannel*(cChannel*)>;
    static void SetLeftHandChannelLookup(tLeftHandChannelLookup lookup);
    // From the channel mapper listener.
    void SetTalkbackState(bool on);

    // The frame-rate overlay "Global FPS Widget": made on the touch-screen window's global layer
    // when off, deleted when on. Alt+F anywhere in the program does the same. The shell, which
    // owns the window, installs the maker; without one a toggle is traced and does nothing.
    using tFPSWidgetMaker = std::function<QObject*(const char* name)>;
    static void SetFPSWidgetMaker(tFPSWidgetMaker maker);
    void ToggleFPSAnalysis();
    void RemoveFPS();
    // Nothing to clear on this platform.
    void ClearMACAddressUDEVRule() {}
    bool IsFPSAnalysisOn() const { return !mFPSWidget.isNull(); }
    // Installed on the application: F12 releases never reach the program, and Alt+F toggles the
    // frame-rate overlay wherever the keyboard focus is.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The configuration names the holder makes when it is first created and frees when it is
    // deleted; installed at start-up before the first Instance, kept by the caller.
    static void SetConfigurationNames(cUIConfigurationNames* names);

    // The rows of the start-up whose objects live in libraries above the holder (or are not
    // built yet): each is made by the maker its library installs, in its row, and deleted in its
    // tear-down group; none without a maker.
    enum eStartUpRow : int {
        START_UP_ROW_CUSTOM_ROTARY = 9,
        START_UP_ROW_SOFT_CONTROL = 10,
        START_UP_ROW_COPY_PASTE_RESET = 15,
        START_UP_ROW_EXTERNAL_DEVICE = 18,
        START_UP_ROW_LISTEN = 27,
        START_UP_ROW_VIRTUAL_SOUND_CHECK_RANGE = 30,
        START_UP_ROW_AUTO_MIC_MIXER = 31,
        // One object holding every expander status manager as its children, in their order.
        START_UP_ROW_EXPANDER_STATUS = 40,
    };
    static constexpr int kStartUpRows = 48;
    using tRowMaker = std::function<std::shared_ptr<QObject>(cUIManagerHolder*)>;
    static void SetRowMaker(eStartUpRow row, tRowMaker maker);
    QObject* GetRowObject(eStartUpRow row) const;
    // Row 19: the program's remote connection manager tells the holder of a rack or surface it is
    // already connected to and connects its connection signals; installed by the program.
    using tRemoteConnectionHookUp = std::function<void(cUIManagerHolder*)>;
    static void SetRemoteConnectionHookUp(tRemoteConnectionHookUp hookUp);
    // What the editor makes for a live rack or surface it has connected to: the unit's network
    // connection counter (a net object of the name given) and network settings manager, both
    // handed over, and its address text (the rack's sets the clock's time source). None (null
    // objects) when the unit is not connected.
    struct sRemoteUnitObjects
    {
        QObject* mCounter = nullptr;
        QObject* mSettingsManager = nullptr;
        QString mAddress;
    };
    static constexpr const char* kKorvoCounterName = "Korvo UI Unit Name Manager";
    static constexpr const char* kSurfaceCounterName = "Surface UI Unit Name Manager";
    using tRemoteUnitObjectsMaker = std::function<sRemoteUnitObjects(bool rack, const char* counterName)>;
    static void SetRemoteUnitObjectsMaker(tRemoteUnitObjectsMaker maker);
    // Told as each row of the start-up begins (inside its lock where it has one) and as each of
    // the four groups of the tear-down begins, so the order can be watched.
    using tStartUpObserver = std::function<void(int row)>;
    static void SetStartUpObserver(tStartUpObserver observer);
    using tTearDownObserver = std::function<void(int group)>;
    static void SetTearDownObserver(tTearDownObserver observer);
    // The rack has a new input or mixer configuration: the names follow it before the managers
    // are told. A new mixer configuration first announces that the channels change and drops the
    // selected channel, and tells its own signal last.
    void NewInputConfiguration();
    void NewMixerConfiguration(bool showRestore);

    // The UI channel model's clients, made by their installed makers when both sides have
    // answered the initial enquiry and kept until the holder goes (none without a maker). Their
    // makers take the messages-poll lock where the clients need it.
    using tNameColourManagerMaker = std::function<std::shared_ptr<cUINameColourManager>()>;
    static void SetNameColourManagerMaker(tNameColourManagerMaker maker);
    cUINameColourManager* GetNameColourManager() const { return mNameColourManager.get(); }
    using tBankSwitcherManagerMaker = std::function<std::shared_ptr<cUIBankSwitcherManager>()>;
    static void SetBankSwitcherManagerMaker(tBankSwitcherManagerMaker maker);
    // Makes the channel select listener and the channel mapper listener, in that order.
    struct sChannelListeners
    {
        std::shared_ptr<cUIChannelSelectListener> mSelect;
        std::shared_ptr<cUIChannelMapperListener> mMapper;
    };
    using tChannelListenersMaker = std::function<sChannelListeners(cUIManagerHolder*)>;
    static void SetChannelListenersMaker(tChannelListenersMaker maker);
    cUIChannelMapperListener* GetChannelMapperListener() const { return mChannelListeners.mMapper.get(); }
    // The models of the I/O port cards and the multi-channel DCA switches live above the holder:
    // the program installs their makers.
    using tOptionCardManagerMaker = std::function<std::shared_ptr<cUIOptionCardManager>()>;
    static void SetOptionCardManagerMaker(tOptionCardManagerMaker maker);
    using tDCADriverHolderMaker = std::function<std::shared_ptr<QObject>()>;
    static void SetDCADriverHolderMaker(tDCADriverHolderMaker maker);
    // Whether the surface is a compact one, with fewer connectors; full-sized without a lookup.
    using tCompactSurfaceLookup = std::function<bool()>;
    static void SetCompactSurfaceLookup(tCompactSurfaceLookup lookup);
    QObject* GetMultiChannelDCADriverHolder() const { return mDCADriverHolder.get(); }
    cPAFLManager* GetPAFLManager() const { return mPAFLManager.get(); }
    // The routing tables, made with the holder; the start-up reads the rack's main mix mode.
    cRoutingManager* GetRoutingManager() const { return mRoutingManager.get(); }
    // The UI's effects rack and dynamics rack, made after the net object clients; none before.
    cFXRack* GetFXRack() const { return mFXRack.get(); }
    cDynamicsRack* GetDynamicsRack() const { return mDynamicsRack.get(); }
    cSourceSelectorManager* GetSourceSelectorManager() const { return mSourceSelectorManager.get(); }

    // The editor's link to a live rack or surface: the network connection counters (net objects,
    // deleted under the messages-poll lock) and the network settings managers, each owned and
    // told by its signal when replaced; none while not connected.
    void SetKorvoNetworkConnectionCounter(QObject* counter);
    void SetSurfaceNetworkConnectionCounter(QObject* counter);
    void SetKorvoNetworkSettingsManager(QObject* manager);
    void SetSurfaceNetworkSettingsManager(QObject* manager);
    QObject* GetKorvoNetworkConnectionCounter() const { return mKorvoCounter.get(); }
    QObject* GetSurfaceNetworkConnectionCounter() const { return mSurfaceCounter.get(); }
    QObject* GetKorvoNetworkSettingsManager() const { return mKorvoSettings.get(); }
    QObject* GetSurfaceNetworkSettingsManager() const { return mSurfaceSettings.get(); }

public Q_SLOTS:
    // The rack and surface have answered the initial enquiry: the names follow both configurations,
    // then every UI manager is made in the 48 rows of the start-up order, rows 4 to 31 in one
    // messages-poll-lock span and row 37 in a second. A second pass makes nothing again.
    void InitialEnquiryComplete();
    // Emits RecallingShow.
    void NotifyRecallingShow();
    // The scene client's auto update and preview states, shown as lasting popups on every screen.
    void SceneAutoUpdateStatusChangedSlot(bool On);
    void ScenePreviewModeStatusChangedSlot(bool On);
    // A live rack or surface has connected: its counter is replaced (told with none, then with the
    // new one) under the messages-poll lock, then its settings manager; the rack's address becomes
    // the time source's. Nothing without an installed maker.
    void EditorRemoteKorvoConnected();
    void EditorRemoteSurfaceConnected();
    // The live rack or surface went: its objects are deleted and told, also when there were none,
    // and the time source forgets the rack's address.
    void EditorRemoteKorvoDisconnected();
    void EditorRemoteSurfaceDisconnected();

public:

    // The UI channel model's parts, none until they are made; their maker hands them in and takes
    // them back before it deletes them.
    cUIBankSwitcherManager* GetBankSwitcherManager() const { return mBankSwitcherManager; }
    void SetBankSwitcherManager(cUIBankSwitcherManager* manager) { mBankSwitcherManager = manager; }
    cUIChannelSelectListener* GetChannelSelectListener() const { return mChannelSelectListener; }
    void SetChannelSelectListener(cUIChannelSelectListener* listener) { mChannelSelectListener = listener; }
    cUICustomRotaryManager* GetCustomRotaryManager() const { return mCustomRotaryManager; }
    void SetCustomRotaryManager(cUICustomRotaryManager* manager) { mCustomRotaryManager = manager; }

    // The custom metering client, made by the installed maker when both sides have answered the
    // initial enquiry and kept until the holder goes; none before (or without a maker). The maker
    // lives with the client's library, above this one.
    using tCustomMeteringClientMaker = std::function<std::shared_ptr<cCustomMeteringManagerClient>()>;
    static void SetCustomMeteringClientMaker(tCustomMeteringClientMaker maker);
    cCustomMeteringManagerClient* GetCustomMeteringManagerClient() const { return mCustomMeteringClient.get(); }

    // The clients of the rack's busy report and show-recall handshake and of the surface's
    // library, show, scene import and quick name managers, made when both sides have answered
    // the initial enquiry and deleted with the holder; none before.
    cSystemBusyStatusClient* GetSystemBusyStatusClient() const { return mBusyStatusClient.get(); }
    cShowRecallActivationClient* GetShowRecallActivationClient() const { return mShowRecallClient.get(); }
    cLibraryManagerClient* GetLibraryManagerClient() const { return mLibraryClient.get(); }
    cShowManagerClient* GetShowManagerClient() const { return mShowManagerClient.get(); }
    cSceneImportManagerClient* GetSceneImportManagerClient() const { return mSceneImportClient.get(); }
    cQuickNameManagerClient* GetQuickNameManagerClient() const { return mQuickNameClient.get(); }
    // The scene-safes models' manager, made by the installed maker (the safes grids live in the
    // touch screen's forms, above this layer) after the channel proxies and the point manager's
    // links, and deleted after the net objects. The program installs it only for the application
    // types that show scene safes; the maker connects the holder's configuration signals.
    using tSafesModelManagerMaker = std::function<std::shared_ptr<QObject>(cUIManagerHolder*)>;
    static void SetSafesModelManagerMaker(tSafesModelManagerMaker maker);
    QObject* GetSafesModelManager() const { return mSafesModelManager.get(); }
    // The net object of the surface's Library key that the library popups connect to by name,
    // made by the installed maker (it belongs to the touch-screen shell, above this layer) after
    // the safes models, with the surface's host name and the holder as its Qt parent; deleted
    // with the holder, none before.
    using tLibraryFormIntermediateMaker = std::function<QObject*(cUIManagerHolder*, const QString& surfaceHostName)>;
    static void SetLibraryFormIntermediateMaker(tLibraryFormIntermediateMaker maker);
    QObject* GetLibraryFormIntermediate() const { return mLibraryFormIntermediate.get(); }
    // The prefix of the surface the surface clients address (its host name and "/"); the
    // surface discovery, above this layer, installs it. Without one, or while it answers
    // nothing, the surface is the one in this process.
    using tSurfaceHostNameLookup = std::function<QString()>;
    static void SetSurfaceHostNameLookup(tSurfaceHostNameLookup lookup);
    static QString GetSurfaceHostName();
    // The IP controller set-up (the two sides' mirrors and status managers), made and kept the
    // same way.
    using tIPCtlrUISetupMaker = std::function<std::shared_ptr<cIPCtlrUISetup>()>;
    static void SetIPCtlrUISetupMaker(tIPCtlrUISetupMaker maker);
    // The tear-down deletes the set-up's two mirrors well before its status managers: the set-up's
    // library installs how, beside its maker.
    using tIPCtlrUIManagersRelease = std::function<void(cIPCtlrUISetup&)>;
    static void SetIPCtlrUIManagersRelease(tIPCtlrUIManagersRelease release);
    cIPCtlrUISetup* GetIPCtlrUISetup() const { return mIPCtlrUISetup.get(); }
    // Notifications: the one popup hub every screen listens to (made when the initial enquiry
    // completes, null before) and the unread flags of the notification indicator (made with the
    // holder). The home screen form registers itself, so that nothing is flagged while it shows.
    cNotificationPopupProxy* GetNotificationPopupProxy() const { return mNotificationPopupProxy.get(); }
    cNotificationWidgetState* GetNotificationWidgetState() const { return mNotificationWidgetState.get(); }
    void SetHomeScreenForm(QObject* form);
    // Null when none registered or it has gone.
    QObject* GetHomeScreenForm() const { return mHomeScreenForm; }
    bool IsHomeScreenVisible() const;
    // The touch screen's north-west corner (a cNorthWestCornerForm, of the forms above this
    // layer), which the scenes form tells while it is on show; null when none or it has gone.
    void SetNorthWestCornerForm(QObject* form) { mNorthWestCornerForm = form; }
    QObject* GetNorthWestCornerForm() const { return mNorthWestCornerForm; }

    // The models of the I/O port cards, none until made; their maker hands them in and takes them
    // back before it deletes them.
    cUIOptionCardManager* GetUIOptionCardManager() const { return mOptionCardManager; }
    void SetUIOptionCardManager(cUIOptionCardManager* manager) { mOptionCardManager = manager; }
    // The patching model's topology of the high-capacity link, none until made; handed in alike.
    cSocketManager* GetSocketManager() const { return mSocketManager; }
    void SetSocketManager(cSocketManager* manager) { mSocketManager = manager; }
    cSocketProxyManager* GetSocketProxyManager() const { return mSocketProxyManager; }
    void SetSocketProxyManager(cSocketProxyManager* manager) { mSocketProxyManager = manager; }

Q_SIGNALS:
    void ChannelChanged(cChannel* Channel);
    void StripSelected(UBYTE StripNumber, eBank Bank, UBYTE Layer);
    void MixChannelChanged(cChannel* Channel);
    void SpillChannelChanged(cChannel* Channel);
    // A screen-select key was pressed or released: a meeting point the key managers connect to;
    // the holder itself never emits it.
    void TFTSwitchChanged(eTFTSwitchStates State, bool Pressed);
    void ChannelManagerAboutToChange();
    void MixerConfigurationChanged(bool ShowRestore);
    void InputConfigurationChanged();
    void TalkbackStateChanged(bool On);
    // Meeting points for the test harness's object map, the context help and the font-size
    // adjusters; the holder itself never emits them.
    void CreateSquishObjectMap();
    // The touch-screen window has built its user interface; the window emits it.
    void UserInterfaceDialogCreated();
    void RecallingShow();
    void ShowHelpInContext();
    void IncreaseFontSizeAdjuster();
    void DecreaseFontSizeAdjuster();
    void KorvoNetworkConnectionCounterChanged();
    void SurfaceNetworkConnectionCounterChanged();
    void KorvoNetworkSettingsManagerChanged();
    void SurfaceNetworkSettingsManagerChanged();

private:
    cUIManagerHolder();
    // Called once by Instance, outside the creation lock.
    void Init();
    ~cUIManagerHolder() override;

    // A stereo channel's left-hand partner, the channel itself otherwise.
    static cChannel* LeftHand(cChannel* channel);
    // Stores the channel in the slot and emits the signal when it differs.
    void Select(std::atomic<cChannel*>& slot, cChannel* channel, void (cUIManagerHolder::*changed)(cChannel*));
    // The rows of the start-up: 1 to 3 unlocked, 4 to 31 under the messages-poll lock, 32 to 48
    // unlocked but for 37.
    void MakeClockAndNames();
    void MakeLockedClients();
    void MakeChannelAndSocketModel();
    void MakeLastClients();
    // Tells the observer the row begins.
    static void Row(int row);
    void MakeRow(eStartUpRow row);
    void RemoteUnitConnected(bool rack);
    void DeleteRow(eStartUpRow row);
    // The four groups of the tear-down: the channel and socket model, the net objects (under the
    // messages-poll lock), the rest, the shared utilities and the clock.
    void DeleteChannelAndSocketModel();
    void DeleteNetObjects();
    void DeleteRemainingObjects();
    void DeleteClock();
    // The PAFL objects, the card models, the sockets and their proxies, in their start-up order.
    void MakeSocketModel();
    // Replaces an owned net object under the messages-poll lock.
    static void ReplaceNetObject(std::unique_ptr<QObject>& slot, QObject* object);

    QPointer<cUIUserProfileManager> mUserProfileManager;
    cUIBankSwitcherManager* mBankSwitcherManager = nullptr;
    cUIChannelSelectListener* mChannelSelectListener = nullptr;
    cUICustomRotaryManager* mCustomRotaryManager = nullptr;
    QPointer<cSceneManagerIntermediateClient> mSceneClient;
    QPointer<cPreferencesManagerClient> mPreferencesClient;
    QPointer<cDateTimeNTPClient> mDateTimeClient;
    // Made by their rows' makers, which hand them in, or handed in by a test.
    cUICopyPasteResetManager* mCopyPasteResetManager = nullptr;
    cUIListenManager* mListenManager = nullptr;
    cChannelManager* mChannelManager = nullptr;
    // Set on the syscall thread by the channel select listener, read by the GUI thread's forms.
    std::atomic<cChannel*> mSelectedChannel{nullptr};
    std::atomic<cChannel*> mMixChannel{nullptr};
    std::atomic<cChannel*> mSpillChannel{nullptr};
    UBYTE mSelectedStrip = 0;
    // Outside the three fader banks until the surface tells a strip.
    eBank mSelectedBank = eBank(3);
    UBYTE mSelectedLayer = 0;
    // Shared so that the holder, which sees only their names, deletes them with their makers'
    // deleters.
    std::shared_ptr<cUINameColourManager> mNameColourManager;
    std::unique_ptr<cAudioSendReceivePointManager> mPointManager;
    std::unique_ptr<cChannelManager> mMadeChannelManager;
    std::unique_ptr<cChannelProxyManager> mChannelProxyManager;
    std::shared_ptr<cUIBankSwitcherManager> mMadeBankSwitcherManager;
    sChannelListeners mChannelListeners;
    // Every image cache out from under ReadImageCaches, and deleted: on recreation in the order
    // they are made, at the end in the tear-down's order.
    enum class eDropOrder { Recreation, TearDown };
    void DropImageCaches(eDropOrder order);
    // Guards the image caches' pointers against ReadImageCaches; written on the GUI thread only.
    mutable std::mutex mImageCachesMutex;
    std::shared_ptr<cRotaryImages> mRotaryImages;
    std::shared_ptr<cFXImages> mFXImages;
    std::shared_ptr<cPreampModelImages> mPreampModelImages;
    std::shared_ptr<cCompImages> mCompImages;
    std::shared_ptr<cAMMImages> mAMMImages;
    std::shared_ptr<cDynamicsImages> mDynamicsImages;
    // The looks of the preview and the scene updating popups, filled once the initial enquiry
    // completes.
    sNotificationLookAndFeel mPreviewLook;
    sNotificationLookAndFeel mUpdatingLook;
    std::unique_ptr<QObject> mKorvoCounter;
    std::unique_ptr<QObject> mSurfaceCounter;
    std::unique_ptr<QObject> mKorvoSettings;
    std::unique_ptr<QObject> mSurfaceSettings;
    QPointer<QObject> mFPSWidget;
    int mInitialEnquiries = 0;
    // Shared so that the holder, which sees only its name, deletes it with its maker's deleter.
    std::shared_ptr<cCustomMeteringManagerClient> mCustomMeteringClient;
    std::shared_ptr<cIPCtlrUISetup> mIPCtlrUISetup;
    // Net objects with the holder as their Qt parent, deleted by the destructor in its order
    // (under the messages-poll lock where they talk to the surface) before the QObject base runs.
    std::unique_ptr<cSystemBusyStatusClient> mBusyStatusClient;
    std::unique_ptr<cShowRecallActivationClient> mShowRecallClient;
    // Without a Qt parent, as its callers expect.
    std::unique_ptr<cLibraryManagerClient> mLibraryClient;
    std::unique_ptr<cShowManagerClient> mShowManagerClient;
    std::unique_ptr<cSceneImportManagerClient> mSceneImportClient;
    std::unique_ptr<cQuickNameManagerClient> mQuickNameClient;
    std::shared_ptr<QObject> mSafesModelManager;
    std::unique_ptr<QObject> mLibraryFormIntermediate;
    // The scene client the holder made when none was handed in.
    std::unique_ptr<cSceneManagerIntermediateClient> mMadeSceneClient;
    // The profile and preferences clients the holder made when none was handed in, and the role
    // client.
    std::unique_ptr<cUIUserProfileManager> mMadeUserProfileManager;
    std::unique_ptr<cUIRoleManager> mRoleManager;
    std::unique_ptr<cPreferencesManagerClient> mMadePreferencesClient;
    // The clock the holder made when none was handed in, and whether it is the event log's.
    std::unique_ptr<cDateTimeNTPClient> mMadeDateTimeClient;
    bool mDateTimeSourceSet = false;
    // The objects of the rows made by installed makers, by row.
    std::map<int, std::shared_ptr<QObject>> mRowObjects;

    std::unique_ptr<cNotificationPopupProxy> mNotificationPopupProxy;
    std::unique_ptr<cNotificationWidgetState> mNotificationWidgetState;
    QPointer<QObject> mHomeScreenForm;
    QPointer<QObject> mNorthWestCornerForm;
    cUIOptionCardManager* mOptionCardManager = nullptr;
    cSocketManager* mSocketManager = nullptr;
    cSocketProxyManager* mSocketProxyManager = nullptr;
    // The patching model's objects the holder made itself (those handed in above stay theirs).
    std::unique_ptr<cPAFLManager> mPAFLManager;
    std::unique_ptr<cFXRack> mFXRack;
    std::unique_ptr<cRoutingManager> mRoutingManager;
    std::unique_ptr<cDynamicsRack> mDynamicsRack;
    std::shared_ptr<cUIOptionCardManager> mMadeOptionCardManager;
    std::unique_ptr<cSocketContext> mSocketContext;
    std::unique_ptr<cSocketManager> mMadeSocketManager;
    std::unique_ptr<cSocketProxyManager> mMadeSocketProxyManager;
    std::unique_ptr<cSourceSelectorManager> mSourceSelectorManager;
    std::shared_ptr<QObject> mDCADriverHolder;
};
