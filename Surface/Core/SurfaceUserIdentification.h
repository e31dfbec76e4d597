#pragma once

#include "QRVCommon/Surface/UserIdentification/UserIdentification.h"

class cNonVolatileStorageManager;
class cSurface;

// "Surface User Identification": the user logged in at this surface. The surface stays locked
// until somebody is logged in; a different user recalls their start scene through the surface
// scene manager (0x100C) and is written to the event history. The saved user number lives in
// the surface's storage, but every start begins from user 0.
class cSurfaceUserIdentification : public cUserIdentification
{
public:
    static constexpr const char* kObjectName = "Surface User Identification";
    static constexpr const char* kSceneManagerName = "Surface Scene Manager";
    static constexpr UWORD kStartSentinel = 0xF21E;
    static constexpr UWORD kEndSentinel = 0xEFE0;

    // Without storage the saved user is kept in memory only; without a surface nothing is
    // locked; an empty profile source links no profiles.
    cSurfaceUserIdentification(cSurface* surface = nullptr, cNonVolatileStorageManager* storage = nullptr,
                               const char* profileSourcePath = "");
    ~cSurfaceUserIdentification() override;

    // Informs 0x100C: the scene manager recalls that scene.
    void SendSceneRecallMessage(UWORD scene);

protected:
    UWORD LoadSavedUserID() override;
    void SaveUserID(UWORD user) override;
    void UserIDChanged(UWORD user, bool sameUser) override;
    void UserValidityChanged(bool valid) override;

private:
    cSurface* mSurface;
    UWORD* mStoredStartSentinel = nullptr;
    UWORD* mStoredUser = nullptr;
    UWORD* mStoredEndSentinel = nullptr;
    UWORD mSavedUser = 0;
};
