#include "TouchScreen/Forms/Unconnected/SelectTargetKorvoForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/QT/MultiUnitFinder.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ListItems.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Keyboards/IPKeyboardForm.h"
#include "TouchScreen/Forms/ScreenTextStyles.h"
#include "TouchScreen/Forms/Unconnected/ConnectionScreenWidgets.h"
#include "TouchScreen/Forms/Unconnected/TargetHostName.h"
#include "TouchScreen/Forms/Unconnected/TargetSelectionWidgets.h"

#include <cmath>

using namespace ConnectionScreenWidgets;

namespace {

constexpr int kKorvoFormWidth = 770;
constexpr int kKorvoFormHeight = 500;
constexpr eUserPermissions kConfigurationPermission = eUserPermissions(4);

const char* StoredKorvoTarget()
{
    cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return surface != nullptr ? surface->GetTargetStageBoxHostName() : "";
}

bool StoredKorvoOffline()
{
    cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return surface != nullptr && surface->IsTargetStageBoxLocal();
}

} // namespace

cSelectTargetKorvoForm::cSelectTargetKorvoForm(bool setupVariant, cFormBase* parentForm)
    : cSquishableWidget(false, false, false, parentForm)
    , cControlData(parentForm != nullptr ? static_cast<const cControlData&>(*parentForm) : cControlData())
    , mParentForm(parentForm)
{
    setObjectName(QStringLiteral("SelectTargetKorvoForm"));
    setFixedSize(kKorvoFormWidth, kKorvoFormHeight);
    mPanel = new cStyledPanel(this);
    mPanel->SetStyle(QLatin1String(setupVariant ? "GREY_BLUE_BACKGROUND_SILVER_BORDER" : "TRANSPARENT"));
    mPanel->setGeometry(7, 7, kKorvoFormWidth - 14, 488);
    // Centred as designed, wider than the designed 150 pixels so the title stays on one line.
    MakeText(mPanel, tr("Korvo Connection"), ScreenTextStyles::Value(), Qt::AlignHCenter | Qt::AlignVCenter,
             QRect((kKorvoFormWidth - 1 - 249) / 2, 10, 250, 30));
    mAddressButton = TargetSelectionWidgets::MakeAddressButton(mPanel, QRect((kKorvoFormWidth - 1 - 169) / 2, 50, 170, 30));
    mApplyButton = MakeButton(mPanel, "MOMENTARY_GREEN", CommonText("Apply", "Button label"),
                              QRect(kKorvoFormWidth / 2 - 110, 370, 100, 30));
    mApplyButton->setEnabled(false);
    mCancelButton = MakeButton(mPanel, "MOMENTARY_RED", CommonText("Cancel", "Button label"),
                               QRect(kKorvoFormWidth / 2 + 10, 370, 100, 30));
    mCancelButton->setEnabled(false);
    mKeyboard = TargetSelectionWidgets::MakeKeyboard(this);
    mUnitList = TargetSelectionWidgets::MakeUnitList(*this, mPanel, QRect((kKorvoFormWidth - 1 - 199) / 2, 110, 200, 230));
    mUnitList->setObjectName(QStringLiteral("StageboxList"));
    mApplyPopup = new cPopupMessage(
        mParentForm, tr("Set Target Korvo"),
        tr("This will restart the desk!\nIf using an IP address please ensure that\nit matches the IP address of "
           "your Korvo.\nContinue?"),
        TargetSelectionWidgets::OkCancelButtons(), POPUP_ICON_WARNING, true, true, nullptr, false);
    mApplyPopup->setGeometry(145, 450, 500, 300);
    mRefusedPopup = TargetSelectionWidgets::MakeRefusedPopup(mParentForm);

    if (cMultiUnitFinder* finder = gMultiUnitFinder) {
        connect(finder, &cMultiUnitFinder::UnitFound, this,
                QOverload<const sUnit&>::of(&cSelectTargetKorvoForm::PopulateUnitsList));
        connect(finder, &cMultiUnitFinder::UnitLost, this,
                QOverload<const sUnit&>::of(&cSelectTargetKorvoForm::PopulateUnitsList));
    }
    mSelectedHostName = QString::fromLocal8Bit(StoredKorvoTarget());
    mSelectedAddress = QHostAddress(mSelectedHostName);
    PopulateUnitsList();
    connect(mKeyboard, &cIPKeyboardForm::KeyboardResult, this, &cSelectTargetKorvoForm::KeyboardResult);
    connect(mAddressButton, &cSwitchWidget::Released, this, &cSelectTargetKorvoForm::ShowIPAddressKeyboard);
    connect(mUnitList, &cListboxWidget::ItemClicked, this, &cSelectTargetKorvoForm::StageboxListItemClicked);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cSelectTargetKorvoForm::ApplyPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cSelectTargetKorvoForm::CancelPressed);
    connect(this, &cSelectTargetKorvoForm::CallSetHostName, this, &cSelectTargetKorvoForm::SetHostName,
            Qt::QueuedConnection);
    if (auto* settings = qobject_cast<cUINetworkSettingsManager*>(
            cUIManagerHolder::Instance()->GetKorvoNetworkSettingsManager()))
        connect(settings, &cUINetworkSettingsManager::IPAddressChanged, this,
                &cSelectTargetKorvoForm::KorvoIPSettingsChanged);
    CancelPressed();
    CheckForDirtyState();
}

cSelectTargetKorvoForm::~cSelectTargetKorvoForm()
{
    DeletePopup(mApplyPopup);
    DeletePopup(mRefusedPopup);
    if (!mKeyboard.isNull() && mParentForm != nullptr)
        mParentForm->RemoveFromLocalLayer(mKeyboard);
    delete mKeyboard.data();
}

void cSelectTargetKorvoForm::PopulateUnitsList()
{
    cMultiUnitFinder* finder = gMultiUnitFinder;
    mUnits = finder != nullptr ? finder->GetFoundUnitsOfFindString(QLatin1String(kFindString)) : QList<sUnit>();
    QList<cAbstractListItem*> items;
    int selected = 0;
    for (int i = 0; i < mUnits.size(); ++i) {
        const sUnit& unit = mUnits.at(i);
        items << new cUnitListItem(unit, this);
        const bool byAddress = !mSelectedAddress.isNull() && mSelectedAddress == unit.mHostAddress;
        const bool byName = !mSelectedHostName.isNull() && mSelectedHostName == unit.mUnitName;
        if (byAddress || byName) {
            selected = i;
            mSelectedHostName = unit.mUnitName;
            mSelectedAddress = unit.mHostAddress;
        }
    }
    mUnitList->RemoveAndDeleteAllItems();
    mUnitList->AddItems(items);
    mUnitList->SetIndex(selected, true);
}

void cSelectTargetKorvoForm::PopulateUnitsList(const sUnit& unit)
{
    if (unit.mFindString == QLatin1String(kFindString))
        PopulateUnitsList();
}

void cSelectTargetKorvoForm::KeyboardResult(cIPKeyboardForm* source, eMessageResult result)
{
    if (source != mKeyboard)
        return;
    if (result == POPUP_RESULT_POSITIVE) {
        SetHostAddress(mKeyboard->GetAddress());
        mParentForm->RemoveFromLocalLayer(mKeyboard);
    } else if (result == POPUP_RESULT_NEGATIVE || result == POPUP_RESULT_NO_ACTION) {
        mParentForm->RemoveFromLocalLayer(mKeyboard);
    }
}

void cSelectTargetKorvoForm::ShowIPAddressKeyboard()
{
    if (mSelectedAddress.isNull() && gMultiUnitFinder != nullptr)
        mSelectedAddress = gMultiUnitFinder->GetHostAddressByUnitName(QLatin1String(kFindString),
                                                                             mSelectedHostName);
    mKeyboard->SetAddress(mSelectedAddress);
    TargetSelectionWidgets::OpenKeyboard(mKeyboard, mParentForm);
}

void cSelectTargetKorvoForm::StageboxListItemClicked()
{
    auto* item = qobject_cast<cUnitListItem*>(mUnitList->GetSelectedItem());
    if (item == nullptr)
        return;
    mAddressButton->SetLabelText(item->Unit().mUnitName);
    mSelectedHostName = item->Unit().mUnitName;
    mSelectedAddress = item->Unit().mHostAddress;
    CheckForDirtyState();
}

void cSelectTargetKorvoForm::ApplyPressed()
{
    if (!TargetHostName::IsValid(TargetHostName::Cut(mAddressButton->GetLabelText()))) {
        DebugErrTrace(TRACE_HERE, "Target Korvo refused: not an address or a host name");
        mRefusedPopup->Display(UI_LAYER_13);
        return;
    }
    mApplyPopup->Display(UI_LAYER_13);
}

void cSelectTargetKorvoForm::CancelPressed()
{
    mSelectedHostName = QString::fromLocal8Bit(StoredKorvoTarget());
    mSelectedAddress = QHostAddress(mSelectedHostName);
    mAddressButton->SetLabelText(mSelectedHostName);
    mOffline = StoredKorvoOffline();
    mApplyButton->setEnabled(false);
    mCancelButton->setEnabled(false);
}

void cSelectTargetKorvoForm::CheckForDirtyState()
{
    const QString stored = QString::fromLocal8Bit(StoredKorvoTarget());
    const bool clean = QHostAddress(stored) == mSelectedAddress && mAddressButton->GetLabelText() == stored
                       && StoredKorvoOffline() == mOffline;
    mApplyButton->setEnabled(!clean && !mOffline);
    mCancelButton->setEnabled(!clean && !mOffline);
    mAddressButton->setEnabled(!mOffline);
    mUnitList->setEnabled(!mOffline);
}

void cSelectTargetKorvoForm::SetHostAddress(const QHostAddress& address)
{
    mAddressButton->SetLabelText(address.toString());
    mSelectedAddress = address;
    mSelectedHostName = QString();
    CheckForDirtyState();
}

void cSelectTargetKorvoForm::SetHostName()
{
    const QByteArray name = TargetHostName::Cut(mAddressButton->GetLabelText());
    if (!TargetHostName::IsValid(name)) {
        DebugErrTrace(TRACE_HERE, "Target Korvo refused: not an address or a host name");
        mRefusedPopup->Display(UI_LAYER_13);
        show();
        return;
    }
    DebugDiagnosticTrace(TRACE_HERE, "Setting Target Korvo: %s", name.constData());
    cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    if (surface == nullptr) {
        DebugErrTrace(TRACE_HERE, "No surface to store the target Korvo");
        show();
        return;
    }
    surface->SetTargetStageBoxHostName(name.constData(), true, mOffline);
    mAddressButton->setEnabled(false);
    mApplyButton->setEnabled(false);
    mCancelButton->setEnabled(false);
}

void cSelectTargetKorvoForm::KorvoIPSettingsChanged(QString text)
{
    mAddressButton->SetLabelText(text);
}

cSelectTargetKorvoFormParent::cSelectTargetKorvoFormParent(bool setupVariant, const cControlData& controlData,
                                                           QWidget* parent)
    : cFormBase(controlData, parent)
{
    mHelpTag = QLatin1String(setupVariant ? "SelectTargetKorvoFormParent" : "UnconnectedSelectTargetKorvoFormParent");
    setObjectName(QStringLiteral("SelectTargetKorvoFormParent"));
    mForm = new cSelectTargetKorvoForm(setupVariant, this);
    const double scale = cScreenScaling::GetScalingFactor();
    setFixedSize(int(std::lround(790 * scale)), int(std::lround(520 * scale)));
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    if (!setupVariant)
        mForm->move(0, 100);
    mForm->show();
    // Before a connection no user is known and the block would shut the user out of the one
    // screen that mends a wrong target, so only the setup screen is guarded.
    if (setupVariant)
        new cPermissionBlockingWidget(this, kConfigurationPermission, true);
}

// The form goes first, while this form can still take its popups and keypad off its layers.
cSelectTargetKorvoFormParent::~cSelectTargetKorvoFormParent()
{
    delete mForm;
}

void cSelectTargetKorvoFormParent::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source != mForm->GetApplyPopup() || result != POPUP_RESULT_POSITIVE)
        return;
    mForm->hide();
    Q_EMIT mForm->CallSetHostName();
}

#include "moc_SelectTargetKorvoForm.cpp"
