#pragma once

#include <QPointer>

class cUIConfigurationNames;
class cUIUserProfileManager;

// The process's holder of the touch screen's UI managers, created on first use. The user
// profile manager is null until the UI managers are created; it is held by a guarded pointer,
// so a manager deleted by its owner reads as none.
class cUIManagerHolder
{
public:
    static cUIManagerHolder* Instance();
    static void DeleteInstance();

    cUIUserProfileManager* GetUserProfileManager() const { return mUserProfileManager; }
    void SetUserProfileManager(cUIUserProfileManager* manager) { mUserProfileManager = manager; }

    // The configuration names the holder makes when it is first created and frees when it is
    // deleted; installed at start-up before the first Instance, kept by the caller.
    static void SetConfigurationNames(cUIConfigurationNames* names);
    // The rack and surface have answered the initial enquiry: the names follow both configurations
    // before any UI manager is made.
    void InitialEnquiryComplete();
    // The rack has a new input or mixer configuration: the names follow it before the managers
    // are told.
    void NewInputConfiguration();
    void NewMixerConfiguration(bool showRestore);

private:
    cUIManagerHolder();
    ~cUIManagerHolder();

    QPointer<cUIUserProfileManager> mUserProfileManager;
};
