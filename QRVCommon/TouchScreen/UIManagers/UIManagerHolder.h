#pragma once

#include <QPointer>

#include <functional>
#include <memory>

class QObject;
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

// The process's holder of the touch screen's UI managers, created on first use (one per pass
// of the program). The user profile manager is null until the UI managers are created; it is
// held by a guarded pointer, so a manager deleted by its owner reads as none.
class cUIManagerHolder
{
public:
    static cUIManagerHolder* Instance();
    static void DeleteInstance();

    // How often both sides' initial enquiry completed, so the program's start is seen to reach the
    // holder once per pass.
    int GetInitialEnquiryCount() const { return mInitialEnquiries; }
    // The touch screen was rebuilt at a new size: the managers' cached images are drawn again.
    void RecreateImageCaches() {}

    // Out of line: the guarded pointers need the managers' whole types, which callers need not see.
    cUIUserProfileManager* GetUserProfileManager() const;
    void SetUserProfileManager(cUIUserProfileManager* manager);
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
    void SetChannelManager(cChannelManager* manager) { mChannelManager = manager; }
    cChannel* GetCurrentlySelectedChannel() const { return mSelectedChannel; }
    void SetCurrentlySelectedChannel(cChannel* channel) { mSelectedChannel = channel; }

    // The frame-rate overlay "Global FPS Widget": made on the touch-screen window's global layer
    // when off, deleted when on. Alt+F anywhere in the program does the same. The shell, which
    // owns the window, installs the maker; without one a toggle is traced and does nothing.
    using tFPSWidgetMaker = std::function<QObject*(const char* name)>;
    static void SetFPSWidgetMaker(tFPSWidgetMaker maker);
    void ToggleFPSAnalysis();
    bool IsFPSAnalysisOn() const { return !mFPSWidget.isNull(); }

    // The configuration names the holder makes when it is first created and frees when it is
    // deleted; installed at start-up before the first Instance, kept by the caller.
    static void SetConfigurationNames(cUIConfigurationNames* names);
    // The rack and surface have answered the initial enquiry: the names follow both configurations
    // before any UI manager is made; then the IP controller set-up and the custom
    // metering client are made.
    void InitialEnquiryComplete();
    // The rack has a new input or mixer configuration: the names follow it before the managers
    // are told.
    void NewInputConfiguration();
    void NewMixerConfiguration(bool showRestore);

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
    // The IP controller set-up (the two sides' mirrors and status managers), made and kept the
    // same way.
    using tIPCtlrUISetupMaker = std::function<std::shared_ptr<cIPCtlrUISetup>()>;
    static void SetIPCtlrUISetupMaker(tIPCtlrUISetupMaker maker);
    cIPCtlrUISetup* GetIPCtlrUISetup() const { return mIPCtlrUISetup.get(); }

private:
    cUIManagerHolder();
    ~cUIManagerHolder();

    QPointer<cUIUserProfileManager> mUserProfileManager;
    cUIBankSwitcherManager* mBankSwitcherManager = nullptr;
    cUIChannelSelectListener* mChannelSelectListener = nullptr;
    cUICustomRotaryManager* mCustomRotaryManager = nullptr;
    QPointer<cSceneManagerIntermediateClient> mSceneClient;
    QPointer<cPreferencesManagerClient> mPreferencesClient;
    QPointer<cDateTimeNTPClient> mDateTimeClient;
    QPointer<cUICopyPasteResetManager> mCopyPasteResetManager;
    QPointer<cUIListenManager> mListenManager;
    cChannelManager* mChannelManager = nullptr;
    cChannel* mSelectedChannel = nullptr;
    QPointer<QObject> mFPSWidget;
    // Watches the application's key presses for Alt+F.
    std::unique_ptr<QObject> mKeyFilter;
    int mInitialEnquiries = 0;
    // Shared so that the holder, which sees only its name, deletes it with its maker's deleter.
    std::shared_ptr<cCustomMeteringManagerClient> mCustomMeteringClient;
    std::shared_ptr<cIPCtlrUISetup> mIPCtlrUISetup;
};
