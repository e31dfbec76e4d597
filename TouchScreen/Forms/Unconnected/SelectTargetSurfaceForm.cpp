#include "TouchScreen/Forms/Unconnected/SelectTargetSurfaceForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/IPKeyboardForm.h"
#include "TouchScreen/Forms/ScreenTextStyles.h"
#include "TouchScreen/Forms/Unconnected/ConnectionScreenWidgets.h"
#include "TouchScreen/Forms/Unconnected/TargetChoice.h"
#include "TouchScreen/Forms/Unconnected/TargetSelectionWidgets.h"

#include <cmath>

using namespace ConnectionScreenWidgets;

namespace {

cSelectTargetSurfaceForm::sTargetAccess& SurfaceTargetAccess()
{
    static cSelectTargetSurfaceForm::sTargetAccess access;
    return access;
}

QString StoredSurfaceTarget()
{
    return SurfaceTargetAccess().get ? SurfaceTargetAccess().get() : QString();
}

} // namespace

void cSelectTargetSurfaceForm::SetTargetAccess(sTargetAccess access)
{
    SurfaceTargetAccess() = std::move(access);
}

cSelectTargetSurfaceForm::cSelectTargetSurfaceForm(cFormBase* parentForm)
    : QWidget(parentForm)
    , cControlData(parentForm != nullptr ? static_cast<const cControlData&>(*parentForm) : cControlData())
    , cTargetChoice(parentForm)
{
    setObjectName(QStringLiteral("SelectTargetSurfaceForm"));
    setFixedSize(350, 390);
    MakeText(this, tr("Surface Connection"), ScreenTextStyles::Value(), Qt::AlignHCenter | Qt::AlignVCenter,
             QRect(0, 0, 200, 30));
    mAddressButton = TargetSelectionWidgets::MakeAddressButton(this, QRect(0, 30, 200, 30));
    mApplyButton = TargetSelectionWidgets::MakeApplyButton(this, QRect(250, 30, 100, 30));
    mCancelButton = TargetSelectionWidgets::MakeCancelButton(this, QRect(250, 90, 100, 30));
    mKeyboard = TargetSelectionWidgets::MakeKeyboard(this);
    mUnitList = TargetSelectionWidgets::MakeUnitList(*this, this, QRect(0, 90, 200, 300));
    mApplyPopup = new cPopupMessage(mParentForm, tr("Set target Surface"),
                                    tr("This will restart the application. Continue?"),
                                    TargetSelectionWidgets::OkCancelButtons(), POPUP_ICON_WARNING, true, true,
                                    nullptr, false);
    const double scale = cScreenScaling::GetScalingFactor();
    mApplyPopup->SetScreenDimensions(int(1024 * scale), int(768 * scale));

    FollowFinder(this);
    mSelectedAddress = QHostAddress(StoredSurfaceTarget());
    PopulateUnitsList();
    ConnectControls(this, &cSelectTargetSurfaceForm::SurfaceListItemClicked);
    CancelPressed();
}

// The shared part takes the popups and the keypad off the parent's layers.
cSelectTargetSurfaceForm::~cSelectTargetSurfaceForm() = default;

void cSelectTargetSurfaceForm::PopulateUnitsList()
{
    // A surface is known by its address only, and the list never changes the selection.
    FillUnitList(kFindString, this, [this](const sUnit& unit) { return unit.mHostAddress == mSelectedAddress; });
}

void cSelectTargetSurfaceForm::PopulateUnitsList(const sUnit& unit)
{
    if (unit.mFindString == QLatin1String(kFindString))
        PopulateUnitsList();
}

void cSelectTargetSurfaceForm::KeyboardResult(cIPKeyboardForm* source, eMessageResult result)
{
    AnswerKeyboard(source, result, [this](const QHostAddress& address) { SetHostAddress(address); });
}

void cSelectTargetSurfaceForm::ShowIPAddressKeyboard()
{
    mKeyboard->SetAddress(mSelectedAddress);
    TargetSelectionWidgets::OpenKeyboard(mKeyboard, mParentForm);
}

void cSelectTargetSurfaceForm::SurfaceListItemClicked()
{
    const sUnit* unit = ClickedUnit();
    if (unit == nullptr)
        return;
    mAddressButton->SetLabelText(unit->mUnitName);
    mSelectedAddress = unit->mHostAddress;
    CheckForDirtyState();
}

void cSelectTargetSurfaceForm::ApplyPressed()
{
    OfferApply();
}

void cSelectTargetSurfaceForm::CancelPressed()
{
    const QString stored = StoredSurfaceTarget();
    mSelectedAddress = QHostAddress(stored);
    mAddressButton->SetLabelText(stored);
    mApplyButton->setEnabled(false);
    mCancelButton->setEnabled(false);
}

void cSelectTargetSurfaceForm::CheckForDirtyState()
{
    const QString stored = StoredSurfaceTarget();
    const bool dirty = !(QHostAddress(stored) == mSelectedAddress && mAddressButton->GetLabelText() == stored);
    mApplyButton->setEnabled(dirty);
    mCancelButton->setEnabled(dirty);
}

void cSelectTargetSurfaceForm::SetHostAddress(const QHostAddress& address)
{
    mAddressButton->SetLabelText(address.toString());
    mSelectedAddress = address;
    CheckForDirtyState();
}

void cSelectTargetSurfaceForm::SetHostName()
{
    const QByteArray name = NameToStore();
    DebugDiagnosticTrace(TRACE_HERE, "Setting target Surface: %s", name.constData());
    if (!SurfaceTargetAccess().set || !SurfaceTargetAccess().set(name.constData())) {
        DebugErrTrace(TRACE_HERE, "The target surface could not be stored");
        show();
        return;
    }
    LockChoice();
}

cSelectTargetSurfaceFormParent::cSelectTargetSurfaceFormParent(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
    mHelpTag = QStringLiteral("SelectTargetSurfaceFormParent");
    mForm = new cSelectTargetSurfaceForm(this);
    setFixedSize(350, 490);
    mForm->move(0, 100);
    mForm->show();
}

// The form goes first, while this form can still take its popups and keypad off its layers.
cSelectTargetSurfaceFormParent::~cSelectTargetSurfaceFormParent()
{
    delete mForm;
}

void cSelectTargetSurfaceFormParent::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    cTargetChoice::ConfirmApply(mForm, source, result);
}

#include "moc_SelectTargetSurfaceForm.cpp"
