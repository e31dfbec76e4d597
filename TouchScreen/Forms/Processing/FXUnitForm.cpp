#include "TouchScreen/Forms/Processing/FXUnitForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "TouchScreen/Forms/Processing/FXForm.h"
#include "TouchScreen/Forms/Processing/FXLibraryForm.h"

#include <QTimer>

namespace {

constexpr const char* kFXUnitPanelName = "FXUnitForm";

bool BuilderBusyForFXPanels()
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    return builder != nullptr && builder->IsBusy();
}

} // namespace

cFXUnitForm::cFXUnitForm(const cControlData& controlData, cTabWidget* tabWidget)
    : cFormBase(controlData, tabWidget)
{
    static_assert(cFXRack::kNumberOfFXUnits == 16, "one panel slot per FX unit");
    setObjectName(QStringLiteral("FXUnitForm"));
    cUIManagerHolder* managers = cUIManagerHolder::Instance();
    setFixedSize(cQRVScreenScaling::GetScaledGeometry(0, 0, 790, 560).size());

    mLibraryForm = new cFXLibraryForm(kFXUnitPanelName, 130, 162, *this, this);
    mLibraryForm->setGeometry(cQRVScreenScaling::GetScaledGeometry(10, 388, 130, 162));
    AddChildForm(mLibraryForm);

    mBuilderWait = new QTimer(this);
    mBuilderWait->setInterval(1);
    connect(mBuilderWait, &QTimer::timeout, this, &cFXUnitForm::TryTypeChanges);

    if (Rack() != nullptr)
        CreateFXFrontPanel(Rack()->GetFXUnit(0));

    if (managers != nullptr) {
        connect(managers, &cUIManagerHolder::ChannelChanged, this, &cFXUnitForm::ChangeChannel);
        ChangeChannel(managers->GetCurrentlySelectedChannel());
    }
    if (Rack() != nullptr) {
        for (UBYTE n = 0; n < cFXRack::kNumberOfFXUnits; ++n)
            if (cFXUnit* unit = Rack()->GetFXUnit(n))
                connect(unit, &cFXUnit::IFXDSPProgTypeChanged, this, &cFXUnitForm::IFXDSPProgTypeChanged);
    }
    mLibraryForm->SetFXUnit(mCurrentUnit);
    if (tabWidget != nullptr)
        connect(tabWidget, &cTabControllerAbstractQWidget::TabChanged, this, &cFXUnitForm::TabChanged);
    connect(mLibraryForm, &cFXLibraryForm::LibraryPopupAreaResized, this, &cFXUnitForm::UpdateFXRack);
}

// The panels and the library form are Qt children.
cFXUnitForm::~cFXUnitForm() = default;

cFXRack* cFXUnitForm::Rack()
{
    cUIManagerHolder* managers = cUIManagerHolder::Instance();
    return managers != nullptr ? managers->GetFXRack() : nullptr;
}

cFXControlUnitBase* cFXUnitForm::GetPanel(int unit) const
{
    if (unit < 0 || unit >= int(mPanels.size()))
        return nullptr;
    return mPanels[size_t(unit)];
}

bool cFXUnitForm::IsWaitingForBuilder() const
{
    return mBuilderWait->isActive();
}

void cFXUnitForm::CreateFXFrontPanel(cFXUnit* unit)
{
    if (unit == nullptr) {
        DebugErrTrace(TRACE_HERE, "No FX unit to make a panel for");
        return;
    }
    const UBYTE number = unit->GetFXUnitNumber();
    if (number >= mPanels.size()) {
        DebugErrTrace(TRACE_HERE, "FX unit %u outside the %d panel slots", number, int(mPanels.size()));
        return;
    }
    cFXControlUnitBase* panel = cFXForm::CreateFXControlUnit(kFXUnitPanelName, this, unit);
    if (panel == nullptr)
        return;
    mPanels[number] = panel;
    panel->hide();
    panel->move(cQRVScreenScaling::GetScaledGeometry(0, 110, 0, 0).topLeft());
    AddChildForm(panel);
    if (number == mCurrentUnit && IsShowing())
        panel->AboutToShowForm();
}

void cFXUnitForm::ChangeChannel(cChannel* Channel)
{
    if (Channel == nullptr || !(Channel->IsFXSend() || Channel->IsFXReturn()))
        return;
    const UBYTE number = Channel->GetFXUnitNumber();
    if (number >= mPanels.size()) {
        DebugErrTrace(TRACE_HERE, "Channel %s leads to FX unit %u of %d", qPrintable(Channel->ShortName()), number,
                      int(mPanels.size()));
        return;
    }
    if (cFXControlUnitBase* panel = mPanels[mCurrentUnit])
        panel->hide();
    mChannel = Channel;
    mCurrentUnit = number;
    if (mPanels[mCurrentUnit] == nullptr && Rack() != nullptr)
        CreateFXFrontPanel(Rack()->GetFXUnit(mCurrentUnit));
    ShowCurrentPanel();
    mLibraryForm->SetFXUnit(mCurrentUnit);
}

void cFXUnitForm::ShowCurrentPanel()
{
    cFXControlUnitBase* panel = mPanels[mCurrentUnit];
    if (panel == nullptr)
        return;
    panel->show();
    UpdateActiveChildAndInform(panel);
}

// The panel is reset or made again only once the system builder has done with the links it still
// holds for the old one. The builder can stay busy with a link to another unit's object that
// never comes until the connection's clean-up, which runs on this thread, gives it up: sleeping
// here would hang the window for good, so a 1 ms timer asks instead. It asks up to a bound: a
// unit that stays connected without the object keeps the builder busy for as long as it stays,
// and the old program's panel would be shown all that time.
void cFXUnitForm::IFXDSPProgTypeChanged(cFXUnit* FXUnit)
{
    if (FXUnit == nullptr)
        return;
    const UBYTE number = FXUnit->GetFXUnitNumber();
    if (number >= mPanels.size() || mPanels[number] == nullptr)
        return;
    mTypeChangePending[number] = true;
    if (!mBuilderWait->isActive()) {
        mWaitSteps = 0;
        TryTypeChanges();
    }
}

void cFXUnitForm::TryTypeChanges()
{
    if (BuilderBusyForFXPanels()) {
        if (++mWaitSteps < kBuilderWaitSteps) {
            if (!mBuilderWait->isActive())
                mBuilderWait->start();
            return;
        }
        DebugErrTrace(TRACE_HERE, "System builder still busy after %d ms: FX panels followed anyway", mWaitSteps);
    }
    mBuilderWait->stop();
    mWaitSteps = 0;
    for (UBYTE n = 0; n < mTypeChangePending.size(); ++n) {
        if (!mTypeChangePending[n])
            continue;
        mTypeChangePending[n] = false;
        if (Rack() != nullptr)
            FollowTypeChange(Rack()->GetFXUnit(n));
    }
}

void cFXUnitForm::FollowTypeChange(cFXUnit* unit)
{
    if (unit == nullptr)
        return;
    const UBYTE number = unit->GetFXUnitNumber();
    cFXControlUnitBase* panel = mPanels[number];
    if (panel == nullptr)
        return;
    // The syscall thread delivers the panels' messages under this lock: a panel is never reset
    // or deleted under a message on its way to it.
    cMessagesPollLocker lock;
    if (panel->GetFXUnitType() == unit->GetSFXUnitType().mType) {
        panel->ResetControlUnit();
        return;
    }
    const bool current = number == mCurrentUnit;
    if (current && ActiveChild() == panel)
        UpdateActiveChildAndInform(nullptr);
    RemoveChildForm(panel);
    mPanels[number] = nullptr;
    delete panel;
    CreateFXFrontPanel(unit);
    if (current)
        ShowCurrentPanel();
}

void cFXUnitForm::TabChanged()
{
    mLibraryForm->SetPopupState(false);
}

void cFXUnitForm::UpdateFXRack()
{
    if (cFXControlUnitBase* panel = mPanels[mCurrentUnit])
        panel->update();
}

void cFXUnitForm::AboutToShowForm()
{
    if (mPanels[mCurrentUnit] == nullptr && Rack() != nullptr) {
        CreateFXFrontPanel(Rack()->GetFXUnit(mCurrentUnit));
        ShowCurrentPanel();
    }
    cFormBase::AboutToShowForm();
    mLibraryForm->AboutToShowForm();
}

void cFXUnitForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    mLibraryForm->AboutToHideForm();
}

#include "moc_FXUnitForm.cpp"
