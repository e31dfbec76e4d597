#include "TouchScreen/Forms/Processing/MixDelayForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Core/Common/TabWidgetStyles.h"
#include "TouchScreen/Forms/DelayUnitsForm.h"
#include "TouchScreen/Forms/Processing/ChannelDelayForm.h"

#include <QColor>
#include <QTimer>

namespace {

struct sDelayTabRow
{
    const char* mObjectName;
    QList<eChannelStripType> mStripTypes;
};

bool SystemBuilderBusy()
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    return builder != nullptr && builder->IsBusy();
}

} // namespace

cMixDelayForm::cMixDelayForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mSetupMenuSize(cQRVScreenScaling::GetScaledGeometry(0, 0, 300, 300).size())
{
    mHelpTag = QStringLiteral("Delay");
    setObjectName(QStringLiteral("MixDelayForm"));
    setFixedSize(cQRVScreenScaling::GetScaledGeometry(0, 0, 790, 560).size());
    const int margin = cQRVScreenScaling::Truncated(10);
    const int border = cQRVScreenScaling::Truncated(20);
    mTabWidget = new cTabWidget(this);
    mTabWidget->setObjectName(QStringLiteral("MixDelayTabWidget"));
    mTabWidget->setGeometry(margin, margin, width() - border, height() - border);
    CreateFormsAndTabs();
    mTabWidget->ShowTabGroup(mGroup);
    connect(mTabWidget, SIGNAL(TabChanged(UBYTE)), this, SLOT(TabChanged()));
    CreateSetupMenuPopup();

    mBuilderWait = new QTimer(this);
    mBuilderWait->setInterval(1);
    connect(mBuilderWait, &QTimer::timeout, this, &cMixDelayForm::TryRebuild);
    cUIManagerHolder* managers = cUIManagerHolder::Instance();
    connect(managers, SIGNAL(MixerConfigurationChanged(bool)), this, SLOT(MixerConfigurationChanged()));
    connect(managers, SIGNAL(ChannelChanged(cChannel*)), this, SLOT(ChangeChannel(cChannel*)));
    ChangeChannel(managers->GetCurrentlySelectedChannel());
}

// The tab widget owns the group, the group the tabs; the forms are Qt children.
cMixDelayForm::~cMixDelayForm() = default;

void cMixDelayForm::CreateFormsAndTabs()
{
    const sDelayTabRow rows[DELAY_TAB_COUNT] = {
        {"GroupDelayForm", {CST_MONO_GROUP, CST_STEREO_GROUP}},
        {"AuxDelayForm", {CST_MONO_AUX, CST_STEREO_AUX}},
        {"MainsDelayForm", {CST_MAIN}},
        {"MatrixDelayForm", {CST_MONO_MATRIX, CST_STEREO_MATRIX}},
    };
    const QString labels[DELAY_TAB_COUNT] = {
        tr("%1 Delays", "%1:Channel type").arg(cProjectUIUtility::GetChannelTypeFullName(CST_MONO_GROUP, false)),
        tr("%1 Delays", "%1:Channel type").arg(cProjectUIUtility::GetChannelTypeFullName(CST_MONO_AUX, false)),
        tr("Main Delays"),
        tr("%1 Delays", "%1:Channel type").arg(cProjectUIUtility::GetChannelTypeFullName(CST_MONO_MATRIX, false)),
    };
    const int margin = cQRVScreenScaling::Truncated(20);
    const int barAllowance = cQRVScreenScaling::Truncated(60);
    mGroup = new cTabGroup();
    for (int tab = 0; tab < DELAY_TAB_COUNT; ++tab) {
        mForms[tab] = new cChannelDelayForm(QRect(0, 0, width() - margin, height() - barAllowance), rows[tab].mStripTypes,
                                            *this, this);
        mForms[tab]->setObjectName(QString::fromLatin1(rows[tab].mObjectName));
        mTabs[tab] = new cTab(labels[tab], mForms[tab]);
        AddChildForm(mForms[tab]);
        mGroup->AddTab(mTabs[tab]);
    }
    mGroup->SetActiveTab(mTabs[GROUP_DELAYS]);
    mTabWidget->Init(static_cast<unsigned short>(cQRVScreenScaling::Truncated(40)), 0,
                     cTabWidgetStyles::GetMainFixedWidthTabWidgetStyle());
    mTabWidget->AddTabGroup(mGroup);
    for (cTab* tab : mTabs)
        mTabWidget->LazyLoadTab(tab);
    TabChanged();
}

void cMixDelayForm::CreateSetupMenuPopup()
{
    const QColor blue = QColor(0, 0, 255, 190).darker(200);
    mSetupMenu = new cFormContextMenu(mSetupMenuSize, this, tr("Mix Delay Options"), Qt::Vertical, blue, false);
    mSetupMenu->mHelpTag = QStringLiteral("MixDelayOptions");
    SetContextMenu(mSetupMenu);
    mUnitsForm = new cDelayUnitsForm(cDelayUnitsForm::DELAY_UNITS_MIX, *this, mSetupMenu->mMenuPanel);
    for (cChannelDelayForm* form : mForms)
        form->AddChildForm(mUnitsForm);
    mSetupMenu->SetMenuPanelTitle(tr("Delay Units"));
    connect(mUnitsForm, SIGNAL(DelayUnitsChanged(UBYTE)), this, SLOT(DelayUnitsChanged(UBYTE)));
    connect(mUnitsForm, SIGNAL(TemperatureChanged(float)), this, SLOT(SetTemperature(float)));
}

void cMixDelayForm::ChangeChannel(cChannel* Channel)
{
    if (Channel == nullptr || !Channel->IsMixOutput() || !Channel->HasDelays())
        return;
    mSelectedMixChannel = Channel;
    ShowMixOutputTypeTab();
}

void cMixDelayForm::ShowMixOutputTypeTab()
{
    if (mSelectedMixChannel == nullptr)
        return;
    const sChannelStripKey& key = mSelectedMixChannel->GetChannelStripKey();
    switch (key.mChannelStripType) {
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
        mTabWidget->RequestTabChange(mTabs[GROUP_DELAYS]);
        return;
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
        mTabWidget->RequestTabChange(mTabs[AUX_DELAYS]);
        return;
    case CST_MAIN:
        mTabWidget->RequestTabChange(mTabs[MAIN_DELAYS]);
        return;
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        mTabWidget->RequestTabChange(mTabs[MATRIX_DELAYS]);
        return;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled channel: %d, %d", int(key.mChannelStripType),
                      int(key.mChannelStripTypeNumber));
        return;
    }
}

void cMixDelayForm::TabChanged()
{
    cTab* active = mTabWidget->GetActiveTab();
    for (int tab = 0; tab < DELAY_TAB_COUNT; ++tab)
        if (mTabs[tab] == active) {
            UpdateActiveChildAndInform(mForms[tab]);
            return;
        }
}

bool cMixDelayForm::IsWaitingForBuilder() const
{
    return mBuilderWait->isActive();
}

// The new configuration's delay objects are linked only once the system builder has done with
// the configuration change.
// A link waiting for an object of another unit that never comes (a rack lost meanwhile) keeps the
// system builder busy until the connection's clean-up gives it up, and that clean-up runs on this
// thread: sleeping here until the builder is idle would hang the window for good. A 1 ms timer
// asks instead. It asks up to a bound: a unit that stays connected without the object keeps the
// builder busy for as long as it stays, and the grids would show the old configuration all that
// time.
void cMixDelayForm::MixerConfigurationChanged()
{
    mWaitSteps = 0;
    TryRebuild();
}

void cMixDelayForm::TryRebuild()
{
    if (SystemBuilderBusy()) {
        if (++mWaitSteps < kBuilderWaitSteps) {
            if (!mBuilderWait->isActive())
                mBuilderWait->start();
            return;
        }
        DebugErrTrace(TRACE_HERE, "System builder still busy after %d ms: delays rebuilt", mWaitSteps);
    }
    mBuilderWait->stop();
    for (cChannelDelayForm* form : mForms)
        form->ConfigurationChanged();
}

void cMixDelayForm::DelayUnitsChanged(UBYTE Index)
{
    for (cChannelDelayForm* form : mForms)
        form->DelayUnitsChanged(Index);
}

void cMixDelayForm::SetTemperature(float Temperature)
{
    for (cChannelDelayForm* form : mForms)
        form->SetTemperature(Temperature);
}

#include "moc_MixDelayForm.cpp"
