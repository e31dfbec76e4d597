#include "TouchScreen/Forms/Unconnected/UserProfileDisplayListItem.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"

#include <QPainter>

namespace {

cUIUserProfileManager* Profiles()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetUserProfileManager() : nullptr;
}

// The current user, or the previous one while nobody is logged in.
UWORD MarkOf(UWORD current)
{
    cUIUserProfileManager* profiles = Profiles();
    if (current == cUIUserProfileManager::kNoUser && profiles != nullptr)
        return profiles->GetSurfacePreviousUser();
    return current;
}

} // namespace

cUserProfileDisplayListItem::cUserProfileDisplayListItem(cUserProfile profile, UWORD userID, cListboxWidget* listbox)
    : mUserID(userID)
    , mListbox(listbox)
{
    SetUserProfile(profile);
    cUIUserProfileManager* profiles = Profiles();
    mMarkedUserID = MarkOf(profiles != nullptr ? profiles->GetCurrentUser() : cUIUserProfileManager::kNoUser);
    if (profiles != nullptr) {
        connect(profiles, &cUIUserProfileManager::UserProfileChanged, this,
                &cUserProfileDisplayListItem::UserProfileChanged);
        connect(profiles, &cUIUserProfileManager::CurrentUserChanged, this,
                &cUserProfileDisplayListItem::CurrentUserChanged);
    }
}

void cUserProfileDisplayListItem::SetUserProfile(const cUserProfile& profile)
{
    mDescription = QString::fromLocal8Bit(profile.GetName());
    mHasPassword = profile.GetPasswordValue() != cProjectUIUtility::EncryptPassword(QString());
    mHasStartScene = profile.GetStartScene() != 0xFFFF;
}

void cUserProfileDisplayListItem::UserProfileChanged(UWORD UserID)
{
    cUIUserProfileManager* profiles = Profiles();
    if (UserID != mUserID || profiles == nullptr)
        return;
    SetUserProfile(profiles->GetUserProfile(mUserID));
    Q_EMIT NeedsRepaint();
}

void cUserProfileDisplayListItem::CurrentUserChanged(UWORD UserID)
{
    mMarkedUserID = MarkOf(UserID);
    if (mMarkedUserID != mUserID)
        return;
    if (mListbox != nullptr)
        mListbox->SetSelectedItem(this);
    Q_EMIT NeedsRepaint();
}

void cUserProfileDisplayListItem::CustomPaint(QPainter& painter, QRect& rect)
{
    const int left = rect.left() + cQRVScreenScaling::Truncated(7);
    const int top = rect.top() + cQRVScreenScaling::Truncated(7);
    const int bottom = rect.bottom() - cQRVScreenScaling::Truncated(14);
    const int height = bottom - top + 1;
    const int width = height + 6;
    if (height <= 0)
        return;
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    auto icon = [&](int x, int y, const char* name) {
        if (factory != nullptr)
            painter.drawPixmap(QRect(x, y, width, height), factory->GetIcon(QSize(width, height), QLatin1String(name)));
    };
    const int barY = top + cQRVScreenScaling::Truncated(2);
    const QSize bar(cQRVScreenScaling::Truncated(1), cQRVScreenScaling::Truncated(20));

    const int sceneX = rect.right() - cQRVScreenScaling::Truncated(10) - width;
    if (mHasStartScene)
        icon(sceneX, top, "SCENE");
    const int firstBarX = sceneX - cQRVScreenScaling::Truncated(6);
    painter.fillRect(QRect(QPoint(firstBarX, barY), bar), Qt::gray);
    const int lockX = firstBarX - cQRVScreenScaling::Truncated(6) - width;
    if (mHasPassword)
        icon(lockX, top, "LOCK");
    const int secondBarX = lockX - cQRVScreenScaling::Truncated(6);
    painter.fillRect(QRect(QPoint(secondBarX, barY), bar), Qt::gray);

    int textX = left + cQRVScreenScaling::Truncated(6);
    if (mMarkedUserID == mUserID) {
        const QRect user(left + cQRVScreenScaling::Truncated(6), barY, width, height);
        icon(user.x(), user.y(), "USER");
        textX = left + (user.right() + 1) + cQRVScreenScaling::Truncated(6);
    }
    painter.drawText(QRect(QPoint(textX, top), QPoint(secondBarX, bottom)), Qt::AlignLeft | Qt::AlignVCenter,
                     mDescription);
}

#include "moc_UserProfileDisplayListItem.cpp"
