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
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/IPKeyboardForm.h"
#include "TouchScreen/Forms/ScreenTextStyles.h"
#include "TouchScreen/Forms/Unconnected/ConnectionScreenWidgets.h"
#include "TouchScreen/Forms/Unconnected/TargetChoice.h"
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
    , cTargetChoice(parentForm)
{
    setObjectName(QStringLiteral("SelectTargetKorvoForm"));
    setFixedSize(kKorvoFormWidth, kKorvoFormHeight);
    mPanel = new cStyledPanel(this);
    mPanel->SetStyle(QLatin1String(setupVariant ? "GREY_BLUE_BACKGROUND_SILVER_BORDER" : "TRANSPARENT"));
    mPanel->setGeometry(7, 7, kKorvoFormWidth - 14, 488);
    // Centred as designed, wider than the designed 150 pixels so the title stays on one line.
    // 151 wide, not 150, about the same centre: "Korvo Connection" needs that much in our value font.
    MakeText(mPanel, tr("Korvo Connection"), ScreenTextStyles::Value(), Qt::AlignHCenter | Qt::AlignVCenter,
             QRect((kKorvoFormWidth - 1 - 150) / 2, 10, 151, 30));
    mAddressButton = TargetSelectionWidgets::MakeAddressButton(mPanel, QRect((kKorvoFormWidth - 1 - 169) / 2, 50, 170, 30));
    mApplyButton = TargetSelectionWidgets::MakeApplyButton(mPanel, QRect(kKorvoFormWidth / 2 - 110, 370, 100, 30));
    mCancelButton = TargetSelectionWidgets::MakeCancelButton(mPanel, QRect(kKorvoFormWidth / 2 + 10, 370, 100, 30));
    mKeyboard = TargetSelectionWidgets::MakeKeyboard(this);
    mUnitList = TargetSelectionWidgets::MakeUnitList(*this, mPanel, QRect((kKorvoFormWidth - 1 - 199) / 2, 110, 200, 230));
    mUnitList->setObjectName(QStringLiteral("StageboxList"));
    mApplyPopup = new cPopupMessage(
        mParentForm, tr("Set Target Korvo"),
        tr("This will restart the desk!\nIf using an IP address please ensure that\nit matches the IP address of "
           "your Korvo.\nContinue?"),
        TargetSelectionWidgets::OkCancelButtons(), POPUP_ICON_WARNING, true, true, nullptr, false);
    mApplyPopup->setGeometry(145, 450, 500, 300);

    FollowFinder(this);
    mSelectedHostName = QString::fromLocal8Bit(StoredKorvoTarget());
    mSelectedAddress = QHostAddress(mSelectedHostName);
    PopulateUnitsList();
    ConnectControls(this, &cSelectTargetKorvoForm::StageboxListItemClicked);
    if (auto* settings = qobject_cast<cUINetworkSettingsManager*>(
            cUIManagerHolder::Instance()->GetKorvoNetworkSettingsManager()))
        connect(settings, &cUINetworkSettingsManager::IPAddressChanged, this,
                &cSelectTargetKorvoForm::KorvoIPSettingsChanged);
    CancelPressed();
    CheckForDirtyState();
}

// The shared part takes the popups and the keypad off the parent's layers.
cSelectTargetKorvoForm::~cSelectTargetKorvoForm() = default;

void cSelectTargetKorvoForm::PopulateUnitsList()
{
    // A Korvo is known by its address or its name; the unit found takes over the selection, so a
    // stored name gains its address and a typed address its name.
    FillUnitList(kFindString, this, [this](const sUnit& unit) {
        const bool byAddress = !mSelectedAddress.isNull() && mSelectedAddress == unit.mHostAddress;
        const bool byName = !mSelectedHostName.isNull() && mSelectedHostName == unit.mUnitName;
        if (!byAddress && !byName)
            return false;
        mSelectedHostName = unit.mUnitName;
        mSelectedAddress = unit.mHostAddress;
        return true;
    });
}

void cSelectTargetKorvoForm::PopulateUnitsList(const sUnit& unit)
{
    if (unit.mFindString == QLatin1String(kFindString))
        PopulateUnitsList();
}

void cSelectTargetKorvoForm::KeyboardResult(cIPKeyboardForm* source, eMessageResult result)
{
    AnswerKeyboard(source, result, [this](const QHostAddress& address) { SetHostAddress(address); });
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
    const sUnit* unit = ClickedUnit();
    if (unit == nullptr)
        return;
    mAddressButton->SetLabelText(unit->mUnitName);
    mSelectedHostName = unit->mUnitName;
    mSelectedAddress = unit->mHostAddress;
    CheckForDirtyState();
}

void cSelectTargetKorvoForm::ApplyPressed()
{
    OfferApply();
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
    const QByteArray name = NameToStore();
    DebugDiagnosticTrace(TRACE_HERE, "Setting Target Korvo: %s", name.constData());
    cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    if (surface == nullptr) {
        DebugErrTrace(TRACE_HERE, "No surface to store the target Korvo");
        show();
        return;
    }
    surface->SetTargetStageBoxHostName(name.constData(), true, mOffline);
    LockChoice();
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
    cTargetChoice::ConfirmApply(mForm, source, result);
}

#include "moc_SelectTargetKorvoForm.cpp"
