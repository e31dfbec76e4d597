#pragma once

#include <QPointer>

class cSceneManagerIntermediateClient;
class cUIUserProfileManager;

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

    // Out of line: the guarded pointers need the managers' whole types, which callers need not see.
    cUIUserProfileManager* GetUserProfileManager() const;
    void SetUserProfileManager(cUIUserProfileManager* manager);
    // The scene client, null until made; guarded like the profile manager.
    cSceneManagerIntermediateClient* GetSceneManagerIntermediateClient() const;
    void SetSceneManagerIntermediateClient(cSceneManagerIntermediateClient* client);

private:
    cUIManagerHolder() = default;

    QPointer<cUIUserProfileManager> mUserProfileManager;
    QPointer<cSceneManagerIntermediateClient> mSceneClient;
    int mInitialEnquiries = 0;
};
