#include "TouchScreen/Forms/Processing/ProcessingForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Core/Common/TabWidgetStyles.h"
#include "TouchScreen/Forms/Processing/Compressor/CompressorForm.h"
#include "TouchScreen/Forms/Processing/FiltersForm.h"
#include "TouchScreen/Forms/Processing/GraphicEQForm.h"
#include "TouchScreen/Forms/Processing/ParametricForm.h"
#include "TouchScreen/Forms/Processing/FXUnitForm.h"
#include "TouchScreen/Forms/Processing/GateForm.h"
#include "TouchScreen/Forms/Processing/InputDelayForm.h"
#include "TouchScreen/Forms/Processing/InsertForm.h"
#include "TouchScreen/Forms/Processing/InsertsInPopup.h"
#include "TouchScreen/Forms/Processing/MIDIStripForm.h"
#include "TouchScreen/Forms/Processing/MixDelayForm.h"
#include "TouchScreen/Forms/Processing/Overview/InputOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/MixOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelOverviewForm.h"
#include "TouchScreen/Forms/Processing/PreampForm.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QSpacerItem>

namespace {

QString TabLabel(const char* label)
{
    return QCoreApplication::translate("cUICommonTr", label, "Tab label");
}

struct sTabRow
{
    const char* mLabel;
    cProcessingForm::eFormSlot mSlot;
};

// In the order the tabs are made; indexed by eTabKind.
const sTabRow kTabRows[cProcessingForm::TAB_COUNT] = {
    {"Overview", cProcessingForm::FORM_INPUT_OVERVIEW}, {"Overview", cProcessingForm::FORM_MIX_OVERVIEW},
    {"Preamp", cProcessingForm::FORM_PREAMP},           {"Ext In", cProcessingForm::FORM_PREAMP},
    {"Ins A", cProcessingForm::FORM_INSERT_A},          {"Ins B", cProcessingForm::FORM_INSERT_B},
    {"FX Unit", cProcessingForm::FORM_FX_UNIT},         {"PEQ", cProcessingForm::FORM_FX_RETURN_PEQ},
    {"Gate", cProcessingForm::FORM_GATE},               {"PEQ", cProcessingForm::FORM_PEQ},
    {"GEQ", cProcessingForm::FORM_GEQ},                 {"Comp", cProcessingForm::FORM_COMP},
    {"Delay", cProcessingForm::FORM_INPUT_DELAY},       {"Delay", cProcessingForm::FORM_MIX_DELAY},
    {"MIDI Strip", cProcessingForm::FORM_MIDI_STRIP},   {"Bank", cProcessingForm::FORM_BANK},
    {"Filter", cProcessingForm::FORM_FILTERS},
};

} // namespace

cProcessingForm::cProcessingForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
    mHelpTag = QString::fromLatin1(kHelpTag);
    setObjectName(QStringLiteral("ProcessingForm"));
    setFixedSize(cQRVScreenScaling::GetScaledGeometry(0, 0, 790, 600).size());

    mTabWidget = new cTabWidget(this);
    mTabWidget->setObjectName(QStringLiteral("TabWidget"));
    mTabWidget->setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 40, 790, 560));
    mLayoutWidget = new QWidget(this);
    mLayoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    mLayoutWidget->setGeometry(cQRVScreenScaling::GetScaledGeometry(5, 0, 785, 40));
    mHorizontalLayout = new QHBoxLayout(mLayoutWidget);
    mHorizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    mHorizontalLayout->setSpacing(4);
    mHorizontalLayout->setContentsMargins(0, 1, 0, 0);
    mTabBar = new cTabBar(mLayoutWidget);
    mTabBar->setObjectName(QStringLiteral("TabBar"));
    // The bar's rows are 32 high at most; the minimum keeps the layout from squeezing the row.
    mTabBar->setMinimumHeight(36);
    mTabBar->setMaximumHeight(32);
    mHorizontalLayout->addWidget(mTabBar, 1, Qt::AlignTop);
    mSpacer = new QSpacerItem(140, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    mHorizontalLayout->addItem(mSpacer);
    cQRVScreenScaling::ScaleLayout(mHorizontalLayout);
    cQRVScreenScaling::ScaleSpacer(mSpacer);

    CreateTabs();
    CreateTabGroups();

    const sTabWidgetStyle* style = cTabWidgetStyles::GetTitleTabWidgetStyle();
    mTabBar->SetStyle(style);
    mTabWidget->Init(mTabBar, style);
    mTabWidget->SetMousePressRedirect(true);
    for (cTabGroup* group : mGroups)
        mTabWidget->AddTabGroup(group);

    CreateSetupMenuPopup();

    cUIManagerHolder* managers = cUIManagerHolder::Instance();
    if (cUIUserProfileManager* profiles = managers->GetUserProfileManager())
        connect(profiles, &cUIUserProfileManager::PermissionChanged, this, &cProcessingForm::PermissionChanged);
    connect(mTabWidget, &cTabControllerAbstractQWidget::TabChanged, this, &cProcessingForm::ShowActiveTab);
    connect(managers, &cUIManagerHolder::ChannelChanged, this, &cProcessingForm::ChangeChannel);
    ChangeChannel(managers->GetCurrentlySelectedChannel());

    mInsertsInPopup = new cInsertsInPopup(this);
    mInsertsInPopup->hide();
}

// The block forms are child forms and Qt children; the popup goes first, as it points at the form.
cProcessingForm::~cProcessingForm()
{
    {
        // A channel change the surface made on the syscall thread may still be queued here. The
        // bank overview hands the GUI thread's queued calls over as it goes, by then inside this
        // form's teardown: the form stops listening and drops what is queued for it, under the
        // lock the syscall thread emits under.
        cMessagesPollLocker locker;
        disconnect(cUIManagerHolder::Instance(), nullptr, this, nullptr);
        QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    }
    delete mInsertsInPopup;
    mInsertsInPopup = nullptr;
    // Its hand-over reaches the block forms: it goes while they and the tabs are whole.
    delete mForms[FORM_BANK];
    mForms[FORM_BANK] = nullptr;
}

void cProcessingForm::CreateTabs()
{
    for (int kind = 0; kind < TAB_COUNT; ++kind)
        mTabs[kind] = new cTab(TabLabel(kTabRows[kind].mLabel), nullptr);
}

void cProcessingForm::CreateTabGroups()
{
    const QList<eTabKind> tabsOf[GROUP_COUNT] = {
        {TAB_BANK, TAB_INPUT_OVERVIEW, TAB_PREAMP, TAB_FILTER, TAB_GATE, TAB_INSERT_A, TAB_PEQ, TAB_COMP, TAB_INSERT_B,
         TAB_INPUT_DELAY},
        {TAB_BANK, TAB_MIX_OVERVIEW, TAB_EXT_IN, TAB_INSERT_A, TAB_PEQ, TAB_GEQ, TAB_COMP, TAB_MIX_DELAY},
        {TAB_BANK},
        {TAB_BANK, TAB_FX_UNIT},
        {TAB_BANK, TAB_FX_UNIT, TAB_FX_RETURN_PEQ},
        {TAB_BANK, TAB_MIDI_STRIP},
    };
    const eTabKind firstActive[GROUP_COUNT] = {TAB_BANK, TAB_BANK, TAB_BANK, TAB_FX_UNIT, TAB_FX_UNIT, TAB_MIDI_STRIP};
    for (int group = 0; group < GROUP_COUNT; ++group) {
        mGroups[group] = new cTabGroup();
        for (eTabKind kind : tabsOf[group])
            mGroups[group]->AddTab(mTabs[kind]);
        mGroups[group]->SetActiveTab(mTabs[firstActive[group]]);
    }
}

cFormBase* cProcessingForm::CreateForm(eFormSlot slot)
{
    const cControlData& data = *this;
    // No parent: the tab widget moves each form into its pane when the tab is first shown.
    QWidget* const noParent = nullptr;
    switch (slot) {
    case FORM_BANK:
        return new cMultiChannelOverviewForm(data, noParent);
    case FORM_INPUT_OVERVIEW:
        return new cInputOverviewForm(data, this, noParent);
    case FORM_MIX_OVERVIEW:
        return new cMixOverviewForm(data, this, noParent);
    case FORM_PREAMP:
        return new cPreampForm(data, noParent);
    case FORM_FILTERS:
        return new cFiltersForm(data, noParent);
    case FORM_GATE:
        return new cGateForm(data, noParent);
    case FORM_INSERT_A:
        return new cInsertForm(data, this, cChannel::INSERT_A, noParent);
    case FORM_INSERT_B:
        return new cInsertForm(data, this, cChannel::INSERT_B, noParent);
    case FORM_PEQ:
        return new cParametricForm(data, false, noParent);
    case FORM_GEQ:
        return new cGraphicEQForm(data, noParent);
    case FORM_COMP:
        return new cCompressorForm(data, noParent);
    case FORM_INPUT_DELAY:
        return new cInputDelayForm(data, noParent);
    case FORM_MIX_DELAY:
        return new cMixDelayForm(data, noParent);
    case FORM_FX_UNIT:
        return new cFXUnitForm(data, mTabWidget);
    case FORM_FX_RETURN_PEQ:
        return new cParametricForm(data, true, noParent);
    case FORM_MIDI_STRIP:
        return new cMIDIStripForm(data, noParent);
    case FORM_SLOT_COUNT:
        break;
    }
    return nullptr;
}

cProcessingForm::eFormSlot cProcessingForm::SlotOf(const cTab* tab) const
{
    for (int kind = 0; kind < TAB_COUNT; ++kind)
        if (mTabs[kind] == tab)
            return kTabRows[kind].mSlot;
    return FORM_SLOT_COUNT;
}

void cProcessingForm::ShowActiveTab()
{
    cTab* tab = mTabWidget->GetActiveTab();
    if (tab == nullptr)
        return;
    if (auto* form = dynamic_cast<cFormBase*>(tab->GetLinkedObject())) {
        UpdateActiveChildAndInform(form);
        return;
    }
    const eFormSlot slot = SlotOf(tab);
    if (slot == FORM_SLOT_COUNT || BuildForm(slot) == nullptr)
        return;
    mTabWidget->LazyLoadTab(tab);
    UpdateActiveChildAndInform(mForms[slot]);
}

void cProcessingForm::CreateAllForms()
{
    for (int slot = 0; slot < FORM_SLOT_COUNT; ++slot)
        BuildForm(eFormSlot(slot));
    // A tab whose form is already there shows it without loading it: each goes into the pane now.
    for (cTab* tab : mTabs)
        mTabWidget->HandleTabStorage(tab);
}

cFormBase* cProcessingForm::BuildForm(eFormSlot slot)
{
    if (mForms[slot] != nullptr)
        return mForms[slot];
    mForms[slot] = CreateForm(slot);
    if (mForms[slot] == nullptr)
        return nullptr;
    ++mBuiltForms;
    AddChildForm(mForms[slot]);
    // Both preamp tabs show the one preamp form.
    for (int kind = 0; kind < TAB_COUNT; ++kind)
        if (kTabRows[kind].mSlot == slot)
            mTabs[kind]->SetLinkedObject(mForms[slot]);
    return mForms[slot];
}

void cProcessingForm::ChangeChannel(cChannel* channel)
{
    cChannel* previous = mCurrentChannel;
    CreateSetupMenuChannelAssignments(255, previous);
    CreateSetupMenuChannelAssignments(0, channel);

    mCurrentChannel = channel;
    const bool wasInput = previous != nullptr && previous->IsInput();
    const bool isInput = channel != nullptr && channel->IsInput();
    if (wasInput && !isInput) {
        mTabs[TAB_PEQ]->SetUnderlined(false);
        mTabs[TAB_COMP]->SetUnderlined(false);
    }
    // From one input to another the new input's link brings its own order.
    if (isInput && !wasInput)
        UpdateTabOrderingForPEQCompChange(mChannelOrder->GetSelectedButton() == mChannelPEQComp);

    mSetupMenu->setEnabled(isInput);
    if (!isInput)
        mSetupMenu->ColouredWidgetVisibility(false);
    if (channel != nullptr)
        SetChannelHeading(channel);
    if (!isInput && mSetupMenu->IsOpen())
        mSetupMenu->ForceClose();
    ShowChannelKind(channel);
}

void cProcessingForm::ShowChannelKind(cChannel* channel)
{
    eTabGroupKind group = GROUP_BANK_ONLY;
    const char* subTag = "BankProcessing";
    if (channel != nullptr) {
        switch (channel->GetChannelType()) {
        case cChannel::CT_INPUT:
            group = GROUP_INPUT;
            subTag = "InputChannelProcessing";
            break;
        case cChannel::CT_MIX:
            if (channel->IsMain()) {
                group = GROUP_MIX;
                subTag = "MainChannelProcessing";
            } else if (channel->IsFXSend()) {
                group = GROUP_FX_SEND;
                subTag = "FXSendProcessing";
            } else {
                group = GROUP_MIX;
                subTag = "MixChannelProcessing";
            }
            break;
        case cChannel::CT_FX_RETURN:
            group = GROUP_FX_RETURN;
            subTag = "FXReturnProcessing";
            break;
        case cChannel::CT_DCA:
            subTag = "DCAProcessing";
            break;
        case cChannel::CT_PAFL:
            subTag = "MonitorProcessing";
            break;
        case cChannel::CT_MIDI_STRIP:
            group = GROUP_MIDI_STRIP;
            subTag = "MIDIStripProcessing";
            break;
        case cChannel::CT_UNHANDLED:
        case cChannel::CT_MUTE_GROUP:
            return;
        }
    }
    mHelpSubTag = QString::fromLatin1(subTag);
    mTabWidget->ShowTabGroup(mGroups[group]);
}

void cProcessingForm::RequestTab(eTabKind kind)
{
    mTabWidget->RequestTabChange(mTabs[kind]);
}

void cProcessingForm::ChangeProccessingTab(eProcessingState state)
{
    switch (state) {
    case PROCESSING_STATE_PREAMP:
        if (mCurrentChannel != nullptr && mCurrentChannel->IsInput())
            ShowPreampTab();
        else
            ShowExtInTab();
        return;
    case PROCESSING_STATE_INSERT_A:
        ShowInsertATab();
        return;
    case PROCESSING_STATE_GATE:
        ShowGateTab();
        return;
    case PROCESSING_STATE_PEQ:
        ShowPEQTab();
        return;
    case PROCESSING_STATE_GEQ:
        ShowGEQTab();
        return;
    case PROCESSING_STATE_COMP:
        ShowCompTab();
        return;
    case PROCESSING_STATE_INSERT_B:
        ShowInsertBTab();
        return;
    case PROCESSING_STATE_DELAY:
        ShowDelayTab();
        return;
    case PROCESSING_STATE_FX_UNIT:
        if (mCurrentChannel != nullptr && (mCurrentChannel->IsFXSend() || mCurrentChannel->IsFXReturn()))
            RequestTab(TAB_FX_UNIT);
        return;
    case PROCESSING_STATE_FILTERS:
        ShowFiltersTab();
        return;
    case PROCESSING_STATE_NONE:
        return;
    }
    // A value from outside the range names no block.
}

void cProcessingForm::TryToTFTConnectFilter(bool lpf)
{
    if (mCurrentChannel == nullptr || !mCurrentChannel->IsInput())
        return;
    if (auto* filters = static_cast<cFiltersForm*>(mForms[FORM_FILTERS]))
        filters->TryToTFTConnectFilter(lpf);
}

void cProcessingForm::ShowPreampTab()
{
    if (mCurrentChannel != nullptr && mCurrentChannel->IsInput())
        RequestTab(TAB_PREAMP);
}

void cProcessingForm::ShowFiltersTab()
{
    if (mCurrentChannel != nullptr && mCurrentChannel->IsInput())
        RequestTab(TAB_FILTER);
}

void cProcessingForm::ShowExtInTab()
{
    if (mCurrentChannel != nullptr && mCurrentChannel->IsMixOutput() && mCurrentChannel->HasChannelTypeGotPreamp())
        RequestTab(TAB_EXT_IN);
}

void cProcessingForm::ShowInsertATab()
{
    if (mCurrentChannel != nullptr && mCurrentChannel->HasInserts())
        RequestTab(TAB_INSERT_A);
}

void cProcessingForm::ShowGateTab()
{
    if (mCurrentChannel != nullptr && mCurrentChannel->HasGate())
        RequestTab(TAB_GATE);
}

void cProcessingForm::ShowPEQTab()
{
    if (mCurrentChannel == nullptr)
        return;
    if (mCurrentChannel->HasPEQ())
        RequestTab(TAB_PEQ);
    else if (mCurrentChannel->HasFXUnitPEQ())
        RequestTab(TAB_FX_RETURN_PEQ);
}

void cProcessingForm::ShowGEQTab()
{
    if (mCurrentChannel != nullptr && mCurrentChannel->HasGEQ())
        RequestTab(TAB_GEQ);
}

void cProcessingForm::ShowCompTab()
{
    if (mCurrentChannel != nullptr && mCurrentChannel->HasComp())
        RequestTab(TAB_COMP);
}

void cProcessingForm::ShowInsertBTab()
{
    if (mCurrentChannel != nullptr && mCurrentChannel->IsInput())
        RequestTab(TAB_INSERT_B);
}

void cProcessingForm::ShowDelayTab()
{
    if (mCurrentChannel == nullptr)
        return;
    if (mCurrentChannel->IsInput())
        RequestTab(TAB_INPUT_DELAY);
    else if (mCurrentChannel->IsMixOutput() && mCurrentChannel->HasDelays())
        RequestTab(TAB_MIX_DELAY);
}

void cProcessingForm::SetScreenState(eScreenState state)
{
    DebugErrTrace(TRACE_HERE, "Unknown screen state %d", int(state));
}

QRect cProcessingForm::GetContextMenuSetupGeometry()
{
    return cQRVScreenScaling::GetScaledGeometry(0, 0, 790, 40);
}

void cProcessingForm::PermissionChanged(bool, eUserPermissions) {}

#include "moc_ProcessingForm.cpp"
