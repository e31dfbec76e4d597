#include "TouchScreen/Forms/Setup/Config/SetPermissionsForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TabWidgetStyles.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace {

QString ButtonText(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

// Eleven tabs sharing the bar's length along the top edge of the grey-blue pane.
const sTabWidgetStyle* TopEdgeTabWidgetStyle()
{
    return cTabWidgetStyles::Build(cTabWidgetStyles::mTopEdgeTabWidgetStyle, "TOP_EDGE", 0, 0, 0, 1, 1,
                                 "TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER", 5);
}

cSwitchWidget* MakeButton(QWidget* parent, const char* name, const char* style, const QString& label, int x, int y)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QLatin1String(name));
    SetSwitchStyleAndFonts(button, QLatin1String(style));
    button->SetLabelText(label);
    button->setGeometry(cQRVScreenScaling::GetScaledGeometry(x, y, 113, 40));
    return button;
}

} // namespace

// ---------------------------------------------------------------------------------------------

cPermissionListItem::cPermissionListItem(eUserPermissions permission, bool active, bool modificationsEnabled,
                                         cListboxWidget* listbox)
    : cAbstractListItem(listbox)
    , mPermission(permission)
    , mActive(active)
    , mModificationsEnabled(modificationsEnabled)
{
}

QString cPermissionListItem::GetDescription()
{
    return cProjectUIUtility::GetUserPermissionName(mPermission);
}

void cPermissionListItem::SetActive(bool active)
{
    if (mActive == active)
        return;
    mActive = active;
    Q_EMIT NeedsRepaint();
}

void cPermissionListItem::CustomPaint(QPainter& painter, QRect& rect)
{
    const double scale = cScreenScaling::GetScalingFactor();
    const int margin = int(4 * scale);
    const int side = int(std::lround(28 * scale));
    const QRect inner(QPoint(rect.left() + margin, rect.top() + margin),
                      QPoint(rect.right() - int(1.5 * margin), rect.bottom() - 2 * margin));
    const QRect text(QPoint(rect.left() + 2 * margin, inner.top()),
                     QPoint(inner.right() - margin - side, inner.bottom()));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, GetDescription());
    const int innerHeight = inner.bottom() - inner.top() + 1;
    mIconRect = QRect(text.right() + margin, inner.top() + (innerHeight - side) / 2, side, side);
    if (cGraphicsFactory* factory = cGraphicsFactory::Instance())
        painter.drawPixmap(mIconRect,
                           factory->GetIcon(mIconRect.size(), mActive ? QStringLiteral("TICK") : QStringLiteral("CROSS")));
}

bool cPermissionListItem::MousePressed(int x)
{
    if (!mModificationsEnabled || mIconRect.isNull() || x < mIconRect.left() || x > mIconRect.right())
        return false;
    mActive = !mActive;
    Q_EMIT NeedsRepaint();
    Q_EMIT UserChangedPermission(mPermission, mActive);
    return true;
}

void cPermissionListItem::PermissionStateChanged(eUserPermissions Permission, bool Active)
{
    if (Permission == mPermission)
        SetActive(Active);
}

void cPermissionListItem::ModificationsEnabledChanged(bool Enabled)
{
    mModificationsEnabled = Enabled;
}

// ---------------------------------------------------------------------------------------------

void Ui_cSetPermissionsForm::setupUi(cSetPermissionsForm* form)
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    form->resize(cQRVScreenScaling::GetScaledGeometry(0, 0, cSetPermissionsForm::kWidth,
                                                      cSetPermissionsForm::kHeight).size());
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    mMainPanel = new cStyledPanel(form);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->SetStyle(QStringLiteral("TRANSPARENT"));
    verticalLayout->addWidget(mMainPanel);

    mTabBar = new cTabBar(mMainPanel);
    mTabBar->setObjectName(QStringLiteral("mTabBar"));
    mTabBar->SetStyle(TopEdgeTabWidgetStyle());
    mTabBar->setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, 840, 40));

    mTabPanel = new cStyledPanel(mMainPanel);
    mTabPanel->setObjectName(QStringLiteral("mTabPanel"));
    mTabPanel->SetStyle(QStringLiteral("TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER"));
    mTabPanel->setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 40, 840, 384));

    mPermissionsSelect = new cQRVListboxWidget(form->GetControlFlags(), mTabPanel);
    mPermissionsSelect->setObjectName(QStringLiteral("mPermissionsSelect"));
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mPermissionsSelect);
    mPermissionsSelect->setGeometry(cQRVScreenScaling::GetScaledGeometry(10, 10, 405, 364));

    mDetailsPanel = new cStyledPanel(mTabPanel);
    mDetailsPanel->setObjectName(QStringLiteral("mDetailsPanel"));
    mDetailsPanel->SetStyle(QStringLiteral("GREY_INNER_SUB_PANEL"));
    mDetailsPanel->setGeometry(cQRVScreenScaling::GetScaledGeometry(425, 10, 405, 261));
    verticalLayout_2 = new QVBoxLayout(mDetailsPanel);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    const int margin = cQRVScreenScaling::GetScaledGeometry(0, 0, 9, 9).width();
    verticalLayout_2->setContentsMargins(margin, margin, margin, margin);
    mDetailsTextDisplay = new cTextDisplay(QString(), fonts->White10(), mDetailsPanel);
    mDetailsTextDisplay->setObjectName(QStringLiteral("mDetailsTextDisplay"));
    mDetailsTextDisplay->SetAlignment(Qt::AlignLeft | Qt::AlignTop);
    mDetailsTextDisplay->SetTextWrapMode(Qt::TextWordWrap);
    verticalLayout_2->addWidget(mDetailsTextDisplay);

    mActiveButton = MakeButton(mTabPanel, "mActiveButton", "LATCHING_GREY_GREEN", QString(), 425, 284);
    mActiveButton->SetLabelText(ButtonText("Disabled"), ButtonText("Enabled"));
    mEnableAllButton = MakeButton(mTabPanel, "mEnableAllButton", "MOMENTARY_DEFAULT", ButtonText("Enable All"), 571, 284);
    mDisableAllButton =
        MakeButton(mTabPanel, "mDisableAllButton", "MOMENTARY_DEFAULT", ButtonText("Disable All"), 717, 284);
    mApplyButton = MakeButton(mTabPanel, "mApplyButton", "MOMENTARY_GREEN", ButtonText("Apply"), 571, 334);
    mCancelButton = MakeButton(mTabPanel, "mCancelButton", "MOMENTARY_RED", ButtonText("Cancel"), 717, 334);
}

cSetPermissionsForm::cSetPermissionsForm(const cUserProfile& profile, cFormBase* parentForm)
    : cFormBase(parentForm)
    , mUi(std::make_unique<Ui_cSetPermissionsForm>())
{
    setObjectName(QStringLiteral("SetPermissionsForm"));
    mHelpTag = QStringLiteral("SetPermissions");
    CreateUI();
    ConnectSignalSlots();
    SetUserProfile(profile);
}

cSetPermissionsForm::~cSetPermissionsForm()
{
    // The rows are the list box's Qt children; the list must forget them before they go.
    mUi->mPermissionsSelect->RemoveAndDeleteAllItems();
}

void cSetPermissionsForm::CreateUI()
{
    mUi->setupUi(this);
    for (int group = 0; group < NUMBER_OF_USER_PERMISSION_GROUPS; ++group) {
        auto* tab = new cTab(cUserPermissionGroups::GetPermissionGroupName(eUserPermissionGroups(group)), nullptr);
        tab->setParent(this);
        mUi->mTabBar->AddTab(tab);
    }
    mUi->mTabBar->SetActiveTabIndex(0);
    // Without a screen prefix: one permissions form serves whichever screen shows it.
    mListDriver = new cListboxControlDriverWrapper(mUi->mPermissionsSelect, "User Profile Permission Select",
                                                   GetExternalControllerManager(),
                                                   cListboxControlDriverWrapper::DELTA_BACKED);
}

void cSetPermissionsForm::ConnectSignalSlots()
{
    connect(mUi->mTabBar, &cTabBar::TabSelected, this, &cSetPermissionsForm::TabChanged);
    connect(mUi->mPermissionsSelect, &cListboxWidget::SelectedItemChanged, this,
            &cSetPermissionsForm::PermissionSelectionChanged);
    connect(mUi->mActiveButton, &cSwitchWidget::StateChangedSignal, this, &cSetPermissionsForm::ActiveButtonStateChanged);
    connect(mUi->mEnableAllButton, &cSwitchWidget::Released, this, &cSetPermissionsForm::EnableAllPressed);
    connect(mUi->mDisableAllButton, &cSwitchWidget::Released, this, &cSetPermissionsForm::DisableAllPressed);
    connect(mUi->mApplyButton, &cSwitchWidget::Released, this, &cSetPermissionsForm::ApplyButtonPressed);
    connect(mUi->mCancelButton, &cSwitchWidget::Released, this, &cSetPermissionsForm::CancelButtonPressed);
    mUi->mTabBar->SetActiveTabIndex(0);
    mCurrentGroup = USER_PERMISSION_GROUP_SETUP;
    UpdatePermissionList();
}

void cSetPermissionsForm::SetUserProfile(const cUserProfile& profile)
{
    for (int index = USER_PERMISSION_FIRST; index <= USER_PERMISSION_LAST; ++index) {
        const auto permission = eUserPermissions(index);
        const bool granted = profile.HasPermission(permission);
        if (granted == mUserProfile.HasPermission(permission))
            continue;
        mUserProfile.SetPermission(permission, granted);
        Q_EMIT PermissionStateChanged(permission, granted);
        if (permission == mSelectedPermission && mSelectedItem != nullptr)
            mUi->mActiveButton->SetState(granted ? 1 : 0);
    }
    mUserProfile = profile;
}

void cSetPermissionsForm::SetUserPermission(bool granted, eUserPermissions permission)
{
    if (mUserProfile.HasPermission(permission) == granted)
        return;
    mUserProfile.SetPermission(permission, granted);
    Q_EMIT PermissionStateChanged(permission, granted);
    if (permission == mSelectedPermission && mSelectedItem != nullptr)
        mUi->mActiveButton->SetState(granted ? 1 : 0);
}

void cSetPermissionsForm::SetModificationsEnabled(bool enabled)
{
    if (enabled == mModificationsEnabled)
        return;
    mModificationsEnabled = enabled;
    mUi->mActiveButton->setEnabled(enabled);
    mUi->mEnableAllButton->setEnabled(enabled);
    mUi->mDisableAllButton->setEnabled(enabled);
    mUi->mApplyButton->setVisible(enabled);
    mUi->mCancelButton->SetLabelText(enabled ? ButtonText("Cancel") : ButtonText("Close"));
    Q_EMIT ModificationsEnabledChanged(enabled);
}

void cSetPermissionsForm::UpdatePermissionList()
{
    cQRVListboxWidget* list = mUi->mPermissionsSelect;
    mSelectedItem = nullptr;
    list->RemoveAndDeleteAllItems();
    for (eUserPermissions permission : cUserPermissionGroups::GetPermissionListForGroup(mCurrentGroup)) {
        auto* item = new cPermissionListItem(permission, mUserProfile.HasPermission(permission),
                                             mModificationsEnabled, list);
        connect(this, &cSetPermissionsForm::PermissionStateChanged, item, &cPermissionListItem::PermissionStateChanged);
        connect(this, &cSetPermissionsForm::ModificationsEnabledChanged, item,
                &cPermissionListItem::ModificationsEnabledChanged);
        connect(item, &cPermissionListItem::UserChangedPermission, this, &cSetPermissionsForm::UserChangedPermission);
        list->AddItemLater(item);
    }
    list->UpdateList();
    list->SetSelectedIndex(0);
    PermissionSelectionChanged();
}

void cSetPermissionsForm::TabChanged(UBYTE Index)
{
    if (Index >= NUMBER_OF_USER_PERMISSION_GROUPS)
        return;
    mUi->mTabBar->SetActiveTabIndex(Index);
    mCurrentGroup = eUserPermissionGroups(Index);
    UpdatePermissionList();
}

void cSetPermissionsForm::PermissionSelectionChanged()
{
    auto* item = qobject_cast<cPermissionListItem*>(mUi->mPermissionsSelect->GetSelectedItem());
    if (item == nullptr) {
        mSelectedItem = nullptr;
        DebugErrTrace(TRACE_HERE, "Selected list item is NULL");
        return;
    }
    mSelectedItem = item;
    mSelectedPermission = item->GetPermission();
    mUi->mActiveButton->SetState(item->IsActive() ? 1 : 0);
    mUi->mDetailsTextDisplay->SetText(cProjectUIUtility::GetUserPermissionDescription(mSelectedPermission));
}

void cSetPermissionsForm::ActiveButtonStateChanged(UBYTE State)
{
    if (mSelectedItem == nullptr || !mModificationsEnabled)
        return;
    mSelectedItem->SetActive(State != 0);
    mUserProfile.SetPermission(mSelectedItem->GetPermission(), State != 0);
}

void cSetPermissionsForm::UserChangedPermission(eUserPermissions Permission, bool Active)
{
    if (Permission == mSelectedPermission && mSelectedItem != nullptr)
        mUi->mActiveButton->SetState(Active ? 1 : 0);
    mUserProfile.SetPermission(Permission, Active);
}

void cSetPermissionsForm::SetGroupActive(bool active)
{
    if (!mModificationsEnabled)
        return;
    for (cAbstractListItem* row : mUi->mPermissionsSelect->Items()) {
        if (auto* item = qobject_cast<cPermissionListItem*>(row)) {
            item->SetActive(active);
            mUserProfile.SetPermission(item->GetPermission(), active);
        }
    }
    if (mSelectedItem != nullptr)
        mUi->mActiveButton->SetState(mSelectedItem->IsActive() ? 1 : 0);
}

void cSetPermissionsForm::EnableAllPressed()
{
    SetGroupActive(true);
}

void cSetPermissionsForm::DisableAllPressed()
{
    SetGroupActive(false);
}

void cSetPermissionsForm::Close()
{
    mUi->mPermissionsSelect->PublicRequestDisconnection();
    mParentForm->RemoveFromGlobalLayer(this);
}

void cSetPermissionsForm::ApplyButtonPressed()
{
    if (mParentForm == nullptr || !mModificationsEnabled)
        return;
    Close();
    Q_EMIT Applied();
}

void cSetPermissionsForm::CancelButtonPressed()
{
    if (mParentForm == nullptr)
        return;
    Close();
    Q_EMIT Cancelled();
}

void cSetPermissionsForm::ExternalCloseRequest(QPoint) {}

#include "moc_SetPermissionsForm.cpp"
