#pragma once

#include <QPointer>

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

private:
    cUIManagerHolder() = default;

    QPointer<cUIUserProfileManager> mUserProfileManager;
};
