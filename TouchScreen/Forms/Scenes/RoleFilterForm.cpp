#include "TouchScreen/Forms/Scenes/RoleFilterForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "TouchScreen/Forms/Scenes/SafesMirrorTab.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/View/QuickScenesWidget.h"

#include <cstdio>

namespace {

QByteArray ManagerPath(const char* prefix, const char* format, UBYTE role)
{
    if (role >= cUIRoleManager::kNumberOfRoles) {
        DebugErrTrace(TRACE_HERE, "No role scene safe manager for role ID %d", int(role));
        return QByteArray();
    }
    char path[sParameterLinkingCommand::kPathSize];
    const int written = std::snprintf(path, sizeof(path), format, prefix != nullptr ? prefix : "", int(role) + 1);
    // A path cut to the link field would name another object.
    if (written < 0 || written >= int(sizeof(path))) {
        DebugErrTrace(TRACE_HERE, "Role scene safe manager path of role ID %d too long for a link", int(role));
        return QByteArray();
    }
    return QByteArray(path, written);
}

} // namespace

cRoleFilterForm::cRoleFilterForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mDirtyTimerID(0)
{
    mHelpTag = QStringLiteral("RoleFilters");
    setObjectName(QStringLiteral("cRoleFilterForm"));
    setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, SafesMirrorTab::kWidth, SafesMirrorTab::kHeight));
    CreateUI();
}

cRoleFilterForm::~cRoleFilterForm()
{
    // The view's scene reads the models until it is gone, so it goes before the mirror; the
    // links stay.
    delete mQuickScenesWidget;
    delete mSceneSafeNetObject;
}

QByteArray cRoleFilterForm::RackManagerPath(UBYTE role)
{
    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return ManagerPath(rack != nullptr ? rack->GetUnitPrefix() : "", "%sRole Scene Safe Manager %d", role);
}

QByteArray cRoleFilterForm::SurfaceManagerPath(UBYTE role)
{
    const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return ManagerPath(surface != nullptr ? surface->GetUnitPrefix() : "", "%sSurface Role Scene Safe Manager %d",
                       role);
}

void cRoleFilterForm::CreateUI()
{
    cUISceneSafeManager* grid = SafesMirrorTab::SharedGrid("role safes");
    if (grid == nullptr)
        return;
    mSceneSafeNetObject = new cUISceneSafeNetObject<RoleFilters>(
        ApplyPrefix(GetTouchScreenType(), "UI Role Filter Manager Name").mName, grid);
    mQuickScenesWidget =
        SafesMirrorTab::CreateView(this, cSceneSafeNode::RoleFilter, QStringLiteral("RoleSafesView"), tr("Role Safes"));
    mUnsavedChangesPopup = cSafesUnsavedChanges::MakePopup(
        this, tr("Unsaved Changes"),
        tr("There are modifications to the role filters\nwhich have not been applied.\n\nWhat would you like to do?"));

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(mQuickScenesWidget, &cQuickScenesWidget::apply, this, &cRoleFilterForm::ApplyPressed);
    connect(mQuickScenesWidget, &cQuickScenesWidget::cancel, this, &cRoleFilterForm::CancelPressed);
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, &cRoleFilterForm::NewMixerConfiguration);
    cUIUserProfileManager* users = holder->GetUserProfileManager();
    if (users != nullptr)
        connect(users, &cUIUserProfileManager::PermissionChanged, this, &cRoleFilterForm::UserPermissionChanged);
    mQuickScenesWidget->SetLocked(users == nullptr || !users->GetCurrentUserPermission(kRolesPermission));

    cUIRoleManager* roles = holder->GetRoleManager();
    mRoleID = roles != nullptr ? roles->GetCurrentRoleID() : 0;
    LinkRoleManagers(mRoleID, false);
    if (roles != nullptr)
        connect(roles, &cUIRoleManager::CurrentRoleIDChanged, this, &cRoleFilterForm::ChangeRole);
}

void cRoleFilterForm::LinkRoleManagers(UBYTE role, bool remove)
{
    if (mSceneSafeNetObject == nullptr)
        return;
    const QByteArray rack = RackManagerPath(role);
    const QByteArray surface = SurfaceManagerPath(role);
    if (rack.isEmpty() || surface.isEmpty())
        return;
    LinkSceneSafeManagers(mSceneSafeNetObject, remove, rack.constData(), surface.constData());
}

void cRoleFilterForm::ChangeRole(UBYTE role)
{
    // The role manager passes on only the roles the system has: an ID of no role would take the
    // links off the current role's managers to ones that do not exist, and Apply would reach nobody.
    if (role >= cUIRoleManager::kNumberOfRoles) {
        DebugErrTrace(TRACE_HERE, "Role safes: role ID %d ignored", int(role));
        return;
    }
    LinkRoleManagers(mRoleID, true);
    mRoleID = role;
    LinkRoleManagers(mRoleID, false);
}

void cRoleFilterForm::UserPermissionChanged(bool NewPermission, eUserPermissions Permission)
{
    if (Permission != kRolesPermission || mQuickScenesWidget == nullptr)
        return;
    mQuickScenesWidget->SetLocked(!NewPermission);
}

void cRoleFilterForm::ApplyPressed()
{
    SafesMirrorTab::RunAndClean(mQuickScenesWidget, mSceneSafeNetObject,
                                &cUISceneSafeNetObject<RoleFilters>::SendFiltersFromCells);
}

void cRoleFilterForm::CancelPressed()
{
    SafesMirrorTab::RunAndClean(mQuickScenesWidget, mSceneSafeNetObject,
                                &cUISceneSafeNetObject<RoleFilters>::CancelEdits);
}

void cRoleFilterForm::NewMixerConfiguration()
{
    SafesMirrorTab::RunAndClean(mQuickScenesWidget, mSceneSafeNetObject,
                                &cUISceneSafeNetObject<RoleFilters>::FitFiltersToMixerConfig);
}

void cRoleFilterForm::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    SafesMirrorTab::StartDirtyPoll(this, mDirtyTimerID);
}

void cRoleFilterForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    SafesMirrorTab::StopDirtyPoll(this, mDirtyTimerID);
}

void cRoleFilterForm::timerEvent(QTimerEvent*)
{
    SafesMirrorTab::Poll(mQuickScenesWidget, mSceneSafeNetObject);
}

bool cRoleFilterForm::TabCanClose()
{
    return SafesMirrorTab::CanClose(mQuickScenesWidget, mSceneSafeNetObject, mUnsavedChangesPopup);
}

void cRoleFilterForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (!SafesMirrorTab::Answer(*this, mUnsavedChangesPopup, source, result))
        cFormBase::ActionPopupResult(source, result);
}

#include "moc_RoleFilterForm.cpp"
