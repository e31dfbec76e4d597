#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/UserProfile.h"
#include "QtGUIComponents/Widgets/ListItems.h"

class cListboxWidget;

// One user of the login list: the user's name, a mark on the current user (or, while nobody is
// logged in, the previous one), and a lock and a scene icon for a password and a start scene.
// It follows the profile manager's changes of its own user and of the current user.
class cUserProfileDisplayListItem : public cAbstractListItem
{
    Q_OBJECT

public:
    cUserProfileDisplayListItem(cUserProfile profile, UWORD userID, cListboxWidget* listbox);

    QString GetDescription() override { return mDescription; }
    void CustomPaint(QPainter& painter, QRect& rect) override;
    // Renews name and icons from the profile, without a repaint.
    void SetUserProfile(const cUserProfile& profile);

    UWORD GetUserID() const { return mUserID; }
    UWORD GetMarkedUserID() const { return mMarkedUserID; }
    bool HasPassword() const { return mHasPassword; }
    bool HasStartScene() const { return mHasStartScene; }

public Q_SLOTS:
    void UserProfileChanged(UWORD UserID);
    void CurrentUserChanged(UWORD UserID);

private:
    UWORD mUserID;
    cListboxWidget* mListbox;
    QString mDescription;
    bool mHasPassword = false;
    bool mHasStartScene = false;
    UWORD mMarkedUserID;
};
