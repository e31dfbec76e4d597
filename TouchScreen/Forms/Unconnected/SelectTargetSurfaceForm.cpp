#include "TouchScreen/Forms/Unconnected/SelectTargetSurfaceForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/QT/MultiUnitFinder.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/Widgets/ListItems.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Keyboards/IPKeyboardForm.h"
#include "TouchScreen/Forms/ScreenTextStyles.h"
#include "TouchScreen/Forms/Unconnected/ConnectionScreenWidgets.h"
#include "TouchScreen/Forms/Unconnected/TargetHostName.h"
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
    , mParentForm(parentForm)
{
    setObjectName(QStringLiteral("SelectTargetSurfaceForm"));
    setFixedSize(350, 390);
    MakeText(this, tr("Surface Connection"), ScreenTextStyles::Value(), Qt::AlignHCenter | Qt::AlignVCenter,
             QRect(0, 0, 200, 30));
    mAddressButton = TargetSelectionWidgets::MakeAddressButton(this, QRect(0, 30, 200, 30));
    mApplyButton = MakeButton(this, "MOMENTARY_GREEN", CommonText("Apply", "Button label"), QRect(250, 30, 100, 30));
    mApplyButton->setEnabled(false);
    mCancelButton = MakeButton(this, "MOMENTARY_RED", CommonText("Cancel", "Button label"), QRect(250, 90, 100, 30));
    mCancelButton->setEnabled(false);
    mKeyboard = TargetSelectionWidgets::MakeKeyboard(this);
    mUnitList = TargetSelectionWidgets::MakeUnitList(*this, this, QRect(0, 90, 200, 300));
    mApplyPopup = new cPopupMessage(mParentForm, tr("Set target Surface"),
                                    tr("This will restart the application. Continue?"),
                                    TargetSelectionWidgets::OkCancelButtons(), POPUP_ICON_WARNING, true, true,
                                    nullptr, false);
    const double scale = cScreenScaling::GetScalingFactor();
    mApplyPopup->SetScreenDimensions(int(1024 * scale), int(768 * scale));
    mRefusedPopup = TargetSelectionWidgets::MakeRefusedPopup(mParentForm);

    if (cMultiUnitFinder* finder = gMultiUnitFinder) {
        connect(finder, &cMultiUnitFinder::UnitFound, this,
                QOverload<const sUnit&>::of(&cSelectTargetSurfaceForm::PopulateUnitsList));
        connect(finder, &cMultiUnitFinder::UnitLost, this,
                QOverload<const sUnit&>::of(&cSelectTargetSurfaceForm::PopulateUnitsList));
    }
    mSelectedAddress = QHostAddress(StoredSurfaceTarget());
    PopulateUnitsList();
    connect(mKeyboard, &cIPKeyboardForm::KeyboardResult, this, &cSelectTargetSurfaceForm::KeyboardResult);
    connect(mAddressButton, &cSwitchWidget::Released, this, &cSelectTargetSurfaceForm::ShowIPAddressKeyboard);
    connect(mUnitList, &cListboxWidget::ItemClicked, this, &cSelectTargetSurfaceForm::SurfaceListItemClicked);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cSelectTargetSurfaceForm::ApplyPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cSelectTargetSurfaceForm::CancelPressed);
    connect(this, &cSelectTargetSurfaceForm::CallSetHostName, this, &cSelectTargetSurfaceForm::SetHostName,
            Qt::QueuedConnection);
    CancelPressed();
}

cSelectTargetSurfaceForm::~cSelectTargetSurfaceForm()
{
    DeletePopup(mApplyPopup);
    DeletePopup(mRefusedPopup);
    if (!mKeyboard.isNull() && mParentForm != nullptr)
        mParentForm->RemoveFromLocalLayer(mKeyboard);
    delete mKeyboard.data();
}

void cSelectTargetSurfaceForm::PopulateUnitsList()
{
    cMultiUnitFinder* finder = gMultiUnitFinder;
    mUnits = finder != nullptr ? finder->GetFoundUnitsOfFindString(QLatin1String(kFindString)) : QList<sUnit>();
    QList<cAbstractListItem*> items;
    int selected = 0;
    for (int i = 0; i < mUnits.size(); ++i) {
        items << new cUnitListItem(mUnits.at(i), this);
        if (mUnits.at(i).mHostAddress == mSelectedAddress)
            selected = i;
    }
    mUnitList->RemoveAndDeleteAllItems();
    mUnitList->AddItems(items);
    mUnitList->SetIndex(selected, true);
}

void cSelectTargetSurfaceForm::PopulateUnitsList(const sUnit& unit)
{
    if (unit.mFindString == QLatin1String(kFindString))
        PopulateUnitsList();
}

void cSelectTargetSurfaceForm::KeyboardResult(cIPKeyboardForm* source, eMessageResult result)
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

void cSelectTargetSurfaceForm::ShowIPAddressKeyboard()
{
    mKeyboard->SetAddress(mSelectedAddress);
    TargetSelectionWidgets::OpenKeyboard(mKeyboard, mParentForm);
}

void cSelectTargetSurfaceForm::SurfaceListItemClicked()
{
    auto* item = qobject_cast<cUnitListItem*>(mUnitList->GetSelectedItem());
    if (item == nullptr)
        return;
    mAddressButton->SetLabelText(item->Unit().mUnitName);
    mSelectedAddress = item->Unit().mHostAddress;
    CheckForDirtyState();
}

void cSelectTargetSurfaceForm::ApplyPressed()
{
    if (!TargetHostName::IsValid(TargetHostName::Cut(mAddressButton->GetLabelText()))) {
        DebugErrTrace(TRACE_HERE, "Target surface refused: not an address or a host name");
        mRefusedPopup->Display(UI_LAYER_13);
        return;
    }
    mApplyPopup->Display(UI_LAYER_13);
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
    const QByteArray name = TargetHostName::Cut(mAddressButton->GetLabelText());
    if (!TargetHostName::IsValid(name)) {
        DebugErrTrace(TRACE_HERE, "Target surface refused: not an address or a host name");
        mRefusedPopup->Display(UI_LAYER_13);
        show();
        return;
    }
    DebugDiagnosticTrace(TRACE_HERE, "Setting target Surface: %s", name.constData());
    if (!SurfaceTargetAccess().set || !SurfaceTargetAccess().set(name.constData())) {
        DebugErrTrace(TRACE_HERE, "The target surface could not be stored");
        show();
        return;
    }
    mAddressButton->setEnabled(false);
    mApplyButton->setEnabled(false);
    mCancelButton->setEnabled(false);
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
    if (source != mForm->GetApplyPopup() || result != POPUP_RESULT_POSITIVE)
        return;
    mForm->hide();
    Q_EMIT mForm->CallSetHostName();
}

#include "moc_SelectTargetSurfaceForm.cpp"
