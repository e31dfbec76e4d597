#include "TouchScreen/Forms/Scenes/SceneSafes/RoleFilterForm.h"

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
#include "TouchScreen/Forms/Scenes/SceneSafes/Filters/SafesFilterConversion.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Filters/UISceneSafeNetObject.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesUnsavedChanges.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/View/QuickScenesWidget.h"

#include <QResizeEvent>
#include <QTimerEvent>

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
{
    mHelpTag = QStringLiteral("RoleFilters");
    setObjectName(QStringLiteral("cRoleFilterForm"));
    setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, kWidth, kHeight));
    CreateUI();
}

cRoleFilterForm::~cRoleFilterForm()
{
    // Before the form's own teardown: the view's scene reads the models until it is gone, and the
    // mirror writes into the grid until it is.
    delete mQuickScenesWidget;
    mQuickScenesWidget = nullptr;
    mSceneSafeNetObject.reset();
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
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    auto* safes = holder != nullptr ? qobject_cast<cSafesModelManager*>(holder->GetSafesModelManager()) : nullptr;
    if (safes == nullptr) {
        DebugErrTrace(TRACE_HERE, "No safes models for the role safes");
        return;
    }
    const sScreenObjectName name = ApplyPrefix(GetTouchScreenType(), "UI Role Filter Manager Name");
    mSceneSafeNetObject = std::make_unique<cUISceneSafeNetObject<RoleFilters>>(name.mName, safes->UISceneSafeManager());

    mQuickScenesWidget = new cQuickScenesWidget(safes->UISceneSafeManager(), safes->SafesModels(),
                                                cSceneSafeNode::RoleFilter, false, this);
    mQuickScenesWidget->setObjectName(QStringLiteral("RoleSafesView"));
    mQuickScenesWidget->setGeometry(rect());
    mQuickScenesWidget->SetTitle(tr("Role Safes"));

    mUnsavedChanges = std::make_unique<cSafesUnsavedChanges>(
        this, tr("Unsaved Changes"),
        tr("There are modifications to the role filters\nwhich have not been applied.\n\nWhat would you like to do?"));
    mUnsavedChanges->Popup();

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
    LinkSceneSafeManagers(mSceneSafeNetObject.get(), remove, rack.constData(), surface.constData());
}

void cRoleFilterForm::ChangeRole(UBYTE role)
{
    // The role manager passes on only the roles the system has; anything else is no role change.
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

void cRoleFilterForm::SetDirty(bool dirty)
{
    if (mQuickScenesWidget != nullptr)
        mQuickScenesWidget->setDirty(dirty);
}

void cRoleFilterForm::ApplyPressed()
{
    if (mSceneSafeNetObject != nullptr)
        mSceneSafeNetObject->SendFiltersFromCells();
    SetDirty(false);
}

void cRoleFilterForm::CancelPressed()
{
    if (mSceneSafeNetObject != nullptr)
        mSceneSafeNetObject->CancelEdits();
    SetDirty(false);
}

void cRoleFilterForm::NewMixerConfiguration()
{
    if (mSceneSafeNetObject != nullptr)
        mSceneSafeNetObject->FitFiltersToMixerConfig();
    SetDirty(false);
}

void cRoleFilterForm::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    if (mDirtyTimerID == 0)
        mDirtyTimerID = startTimer(kDirtyPollMilliseconds, Qt::CoarseTimer);
}

void cRoleFilterForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    if (mDirtyTimerID != 0) {
        killTimer(mDirtyTimerID);
        mDirtyTimerID = 0;
    }
}

void cRoleFilterForm::timerEvent(QTimerEvent* event)
{
    Q_UNUSED(event);
    if (mSceneSafeNetObject != nullptr)
        SetDirty(mSceneSafeNetObject->IsDirty());
}

bool cRoleFilterForm::TabCanClose()
{
    if (mSceneSafeNetObject == nullptr || mQuickScenesWidget == nullptr)
        return true;
    // The poll may not have run since the last edit: the grid is asked now as well.
    if (!mQuickScenesWidget->dirty() && !mSceneSafeNetObject->IsDirty())
        return true;
    mUnsavedChanges->Ask();
    return false;
}

void cRoleFilterForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (mUnsavedChanges == nullptr)
        return;
    switch (mUnsavedChanges->Answer(source, result)) {
    case cSafesUnsavedChanges::ANSWER_DISCARD:
        CancelPressed();
        Q_EMIT ResumeTabChange();
        break;
    case cSafesUnsavedChanges::ANSWER_APPLY:
        ApplyPressed();
        Q_EMIT ResumeTabChange();
        break;
    case cSafesUnsavedChanges::ANSWER_KEEP_EDITING:
    case cSafesUnsavedChanges::ANSWER_NONE:
        break;
    }
}

cPopupMessage* cRoleFilterForm::GetUnsavedChangesPopup() const
{
    return mUnsavedChanges != nullptr ? mUnsavedChanges->Popup() : nullptr;
}

void cRoleFilterForm::resizeEvent(QResizeEvent* event)
{
    cFormBase::resizeEvent(event);
    if (mQuickScenesWidget != nullptr)
        mQuickScenesWidget->setGeometry(rect());
}

#include "moc_RoleFilterForm.cpp"
