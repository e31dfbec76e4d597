#pragma once

#include <QPointer>

class cSceneManagerIntermediateClient;
class cUIConfigurationNames;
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

    // The configuration names the holder makes when it is first created and frees when it is
    // deleted; installed at start-up before the first Instance, kept by the caller.
    static void SetConfigurationNames(cUIConfigurationNames* names);
    // The rack and surface have answered the initial enquiry: the names follow both configurations
    // before any UI manager is made (the managers and clients are not built yet).
    void InitialEnquiryComplete();
    // The rack has a new input or mixer configuration: the names follow it before the managers
    // are told.
    void NewInputConfiguration();
    void NewMixerConfiguration(bool showRestore);

private:
    cUIManagerHolder();
    ~cUIManagerHolder();

    QPointer<cUIUserProfileManager> mUserProfileManager;
    QPointer<cSceneManagerIntermediateClient> mSceneClient;
    int mInitialEnquiries = 0;
};
