#pragma once

#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"

#include <QPointer>

class cChannelManager;
class cSceneManagerIntermediateClient;
class cUIBankSwitcherManager;
class cUIChannelSelectListener;

// The process's holder of the touch screen's UI managers, created on first use (one per pass
// of the program). The user profile manager is null until the UI managers are created; it is
// held by a guarded pointer, so a manager deleted by its owner reads as none.
class cUIManagerHolder
{
public:
    static cUIManagerHolder* Instance();
    static void DeleteInstance();

    // Both sides answered their initial enquiry: the UI managers and clients are made and linked
    // to the rack's and surface's objects. None are built yet; the holder counts the call, so the
    // program's start is seen to reach it once per pass.
    void InitialEnquiryComplete() { ++mInitialEnquiries; }
    int GetInitialEnquiryCount() const { return mInitialEnquiries; }
    // The rack's mixer or input configuration changed; showRecall: with a show recall. The
    // managers that follow the configuration hook in here.
    void NewMixerConfiguration(bool showRecall) {}
    void NewInputConfiguration() {}
    // The touch screen was rebuilt at a new size: the managers' cached images are drawn again.
    void RecreateImageCaches() {}

    cUIUserProfileManager* GetUserProfileManager() const { return mUserProfileManager; }
    void SetUserProfileManager(cUIUserProfileManager* manager) { mUserProfileManager = manager; }
    // The UI channel model's and the scene client's parts, none until they are made; their
    // maker hands them in and takes them back before it deletes them.
    cUIBankSwitcherManager* GetBankSwitcherManager() const { return mBankSwitcherManager; }
    void SetBankSwitcherManager(cUIBankSwitcherManager* manager) { mBankSwitcherManager = manager; }
    cChannelManager* GetChannelManager() const { return mChannelManager; }
    void SetChannelManager(cChannelManager* manager) { mChannelManager = manager; }
    cUIChannelSelectListener* GetChannelSelectListener() const { return mChannelSelectListener; }
    void SetChannelSelectListener(cUIChannelSelectListener* listener) { mChannelSelectListener = listener; }
    cSceneManagerIntermediateClient* GetSceneClient() const { return mSceneClient; }
    void SetSceneClient(cSceneManagerIntermediateClient* client) { mSceneClient = client; }

private:
    cUIManagerHolder() = default;

    QPointer<cUIUserProfileManager> mUserProfileManager;
    cUIBankSwitcherManager* mBankSwitcherManager = nullptr;
    cChannelManager* mChannelManager = nullptr;
    cUIChannelSelectListener* mChannelSelectListener = nullptr;
    cSceneManagerIntermediateClient* mSceneClient = nullptr;
    int mInitialEnquiries = 0;
};
