// The insert form's FX face: the shown unit's front panel at the send panel's place, the unit's
// insert strip and library corner below it, and the return EQ over it on request.
#include "TouchScreen/Forms/Processing/InsertForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TouchScreen/Forms/Processing/FXForm.h"
#include "TouchScreen/Forms/Processing/FXInsertControlForm.h"
#include "TouchScreen/Forms/Processing/FXLibraryForm.h"
#include "TouchScreen/Forms/Processing/FXPEQObject.h"
#include "TouchScreen/Forms/Processing/InsertFormUi.h"

#include <QTimer>

namespace {

bool BuilderBusyForInsertPanels()
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    return builder != nullptr && builder->IsBusy();
}

} // namespace

cFXControlUnitBase* cInsertForm::GetFXControlPanel(int unit) const
{
    if (unit < 0 || unit >= kNumberOfFXPanels)
        return nullptr;
    return mFXPanels[size_t(unit)];
}

bool cInsertForm::IsWaitingForBuilder() const
{
    return mBuilderWait != nullptr && mBuilderWait->isActive();
}

void cInsertForm::CreateFXLibraryForm()
{
    mFXLibraryForm = new cFXLibraryForm((QStringLiteral("Insert ") + mLetter).toLatin1().constData(), 130, 162, *this, this);
    mFXLibraryForm->setGeometry(cQRVScreenScaling::GetScaledGeometry(10, 388, 130, 162));
    AddChildForm(mFXLibraryForm);
    mFXLibraryForm->show();
    mLibraryShown = true;

    mBuilderWait = new QTimer(this);
    mBuilderWait->setInterval(1);
    connect(mBuilderWait, &QTimer::timeout, this, &cInsertForm::TryTypeChanges);
}

void cInsertForm::FXLibraryAboutToShow()
{
    if (mFXLibraryForm != nullptr && mLibraryShown && mCurrentFXUnit != nullptr && !mFXLibraryForm->IsShowing())
        mFXLibraryForm->AboutToShowForm();
}

void cInsertForm::FXLibraryAboutToHide()
{
    if (mFXLibraryForm != nullptr && mLibraryShown && mFXLibraryForm->IsShowing())
        mFXLibraryForm->AboutToHideForm();
}

void cInsertForm::MakeFXControlPanel(cFXUnit* unit)
{
    const UBYTE number = unit->GetFXUnitNumber();
    if (number >= kNumberOfFXPanels) {
        DebugErrTrace(TRACE_HERE, "Invalid FX unit: %d", int(number));
        return;
    }
    const QByteArray name = QString::asprintf("Insert %s FX %d", mLetter.toLatin1().constData(), int(number)).toLatin1();
    cFXControlUnitBase* panel = nullptr;
    {
        // The panel's net objects are made where the syscall thread cannot deliver to them half-built.
        cMessagesPollLocker lock;
        panel = cFXForm::CreateFXControlUnit(name.constData(), this, unit);
    }
    if (panel == nullptr)
        return;
    panel->move(0, mUi->mSendPanel->y());
    AddChildForm(panel);
    mFXPanels[number] = panel;
}

void cInsertForm::DropFXControlPanel(int unit)
{
    cFXControlUnitBase* panel = GetFXControlPanel(unit);
    if (panel == nullptr)
        return;
    panel->hide();
    RemoveChildForm(panel);
    mFXPanels[size_t(unit)] = nullptr;
    // A message on its way to the panel is delivered under this lock, never to a deleted panel.
    cMessagesPollLocker lock;
    delete panel;
}

void cInsertForm::ShowFXUnitControls()
{
    if (mShownFXUnit == nullptr)
        return;
    const UBYTE number = mShownFXUnit->GetFXUnitNumber();
    if (number >= kNumberOfFXPanels) {
        DebugErrTrace(TRACE_HERE, "Invalid FX unit: %d", int(number));
        return;
    }
    if (mFXPanels[number] == nullptr)
        MakeFXControlPanel(mShownFXUnit);
    if (mFXInsertControlForm == nullptr) {
        mFXInsertControlForm = new cFXInsertControlForm(this, true);
        mFXInsertControlForm->setGeometry(cQRVScreenScaling::GetScaledGeometry(145, 388, 640, 162));
        mFXInsertControlForm->CreateComponents(QStringLiteral("Insert ") + mLetter);
        mFXInsertControlForm->SetFXUnit(mShownFXUnit, mChannel);
        AddChildForm(mFXInsertControlForm);
    }
    if (mFXPEQObject == nullptr) {
        mFXPEQObject = new cFXPEQObject(this, ("Insert " + mLetter.toLatin1()).constData());
        mFXPEQObject->SetFXUnit(number);
        mFXPEQObject->hide();
        connect(mFXInsertControlForm, &cFXInsertControlForm::FXUnitPEQPressed, this,
                &cInsertForm::PEQButtonPressedRequested);
    }
    if (!mLibraryShown && mFXLibraryForm != nullptr) {
        AddChildForm(mFXLibraryForm);
        if (IsShowing() && !mFXLibraryForm->IsShowing())
            mFXLibraryForm->AboutToShowForm();
        mFXLibraryForm->show();
        mLibraryShown = true;
    }
    mFXInsertControlForm->show();
    if (cFXControlUnitBase* panel = mFXPanels[number])
        panel->show();
}

void cInsertForm::HideFXUnitControls()
{
    if (mLibraryShown && mFXLibraryForm != nullptr) {
        if (IsShowing()) {
            mFXLibraryForm->SetPopupState(false);
            if (mFXLibraryForm->IsShowing())
                mFXLibraryForm->AboutToHideForm();
        }
        mFXLibraryForm->hide();
        RemoveChildForm(mFXLibraryForm);
        mLibraryShown = false;
    }
    if (mShownFXUnit != nullptr)
        if (cFXControlUnitBase* panel = GetFXControlPanel(mShownFXUnit->GetFXUnitNumber())) {
            RemoveChildForm(panel);
            panel->hide();
        }
    if (mFXInsertControlForm != nullptr) {
        if (mFXInsertControlForm->GetPEQSwitchState() != 0)
            ClosePEQPopup();
        RemoveChildForm(mFXInsertControlForm);
        mFXInsertControlForm->hide();
    }
}

void cInsertForm::FXUnitChanged(cFXUnit* unit)
{
    if (unit == mShownFXUnit) {
        if (unit != nullptr && mFXInsertControlForm != nullptr)
            mFXInsertControlForm->Reset(unit, mChannel);
        return;
    }
    HideFXUnitControls();
    mShownFXUnit = unit;
    if (cUserInterfaceDialogBase* window = cUserInterfaceDialogBase::ForScreen(GetTouchScreenType()))
        window->HideHelp();
    if (unit != nullptr) {
        if (mFXLibraryForm != nullptr)
            mFXLibraryForm->SetFXUnit(unit->GetFXUnitNumber());
        if (mFXPEQObject != nullptr)
            mFXPEQObject->SetFXUnit(unit->GetFXUnitNumber());
        if (mFXInsertControlForm != nullptr)
            mFXInsertControlForm->SetFXUnit(unit, mChannel);
        connect(unit, &cFXUnit::EFXUnitTypeChanged, this, &cInsertForm::FXUnitTypeChanged, Qt::UniqueConnection);
    }
    SetActiveHelpTag();
    ShowFXUnitControls();
}

// A unit's panel is replaced only once the system builder is idle: the old panel's links may
// still be on their way through it.
void cInsertForm::FXUnitTypeChanged(cFXUnit* unit)
{
    if (unit == nullptr)
        return;
    const UBYTE number = unit->GetFXUnitNumber();
    if (number >= kNumberOfFXPanels) {
        DebugErrTrace(TRACE_HERE, "Invalid FX unit: %d", int(number));
        return;
    }
    mTypeChangePending[number] = true;
    if (!mBuilderWait->isActive()) {
        mWaitSteps = 0;
        TryTypeChanges();
    }
}

void cInsertForm::TryTypeChanges()
{
    if (BuilderBusyForInsertPanels()) {
        if (++mWaitSteps < kBuilderWaitSteps) {
            if (!mBuilderWait->isActive())
                mBuilderWait->start();
            return;
        }
        DebugErrTrace(TRACE_HERE, "System builder still busy after %d ms: insert FX panels followed anyway",
                      mWaitSteps);
    }
    mBuilderWait->stop();
    mWaitSteps = 0;
    for (int n = 0; n < kNumberOfFXPanels; ++n) {
        if (!mTypeChangePending[size_t(n)])
            continue;
        mTypeChangePending[size_t(n)] = false;
        cFXUnit* unit = nullptr;
        if (mShownFXUnit != nullptr && mShownFXUnit->GetFXUnitNumber() == n)
            unit = mShownFXUnit;
        else if (cFXControlUnitBase* panel = mFXPanels[size_t(n)])
            unit = panel->GetFXUnit();
        FollowTypeChange(unit);
    }
}

void cInsertForm::FollowTypeChange(cFXUnit* unit)
{
    if (unit == nullptr)
        return;
    const int number = unit->GetFXUnitNumber();
    DropFXControlPanel(number);
    if (unit != mShownFXUnit)
        return;
    MakeFXControlPanel(unit);
    // The new panel shows only on the FX face.
    if (cFXControlUnitBase* panel = mFXPanels[size_t(number)]) {
        if (mUi->mSendPanel->isVisibleTo(this) || mDynamicsShown) {
            RemoveChildForm(panel);
            panel->hide();
        } else {
            panel->show();
        }
    }
}

void cInsertForm::PEQButtonPressedRequested()
{
    if (mFXInsertControlForm == nullptr || mFXPEQObject == nullptr)
        return;
    if (mFXInsertControlForm->GetPEQSwitchState() == 0) {
        ClosePEQPopup();
        return;
    }
    mFXPEQObject->Show();
    AddToLocalLayer(mFXPEQObject, cQRVScreenScaling::GetScaledGeometry(45, 160, 700, 256), UI_LAYER_2, false);
}

void cInsertForm::ClosePEQPopup()
{
    if (mFXPEQObject != nullptr) {
        mFXPEQObject->Hide();
        RemoveFromLocalLayer(mFXPEQObject);
    }
    if (mFXInsertControlForm != nullptr)
        mFXInsertControlForm->SetPEQSwitchState(0);
}
