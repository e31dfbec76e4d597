#include "TouchScreen/Forms/Setup/IPController/IPCtlrSimulatorForm.h"

#include "IPController/Sim/SimCommon/IPCtlrSimWidget.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrStatusManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUISetup.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrMainBackgroundForm.h"

#include <QTimer>

namespace {

constexpr int kFormWidth = 775;
constexpr int kFormHeight = 520;
constexpr eUserPermissions kSimulatorPermission = eUserPermissions(43);
// Between two looks at the system builder while it is busy.
constexpr int kBuilderRetryMs = 1;

struct sSimModel
{
    eIPControllerType mType;
    int mWidth;
    int mHeight;
    const char* mRackPrefix;
    const char* mSurfacePrefix;
};

// By manager kind.
const sSimModel kSimModels[] = {
    {IP_CONTROLLER_TYPE_SIMULATED_REMTA, 510, 410, "SB Sim Remta ", "SF Sim Remta "},
    {IP_CONTROLLER_TYPE_SIMULATED_REMVO, 640, 430, "SB Sim Remvo ", "SF Sim Remvo "},
    {IP_CONTROLLER_TYPE_SIMULATED_REMKO, 190, 280, "SB Sim Remko ", "SF Sim Remko "},
    {IP_CONTROLLER_TYPE_SIMULATED_REMGO, 710, 200, "SB Sim Remgo ", "SF Sim Remgo "},
};

const char* HostPrefix(bool rackSide)
{
    const cDiscoveryObjectBase* unit = nullptr;
    if (rackSide)
        unit = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    else
        unit = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return unit != nullptr ? unit->GetUnitPrefix() : "";
}

} // namespace

cIPCtlrSimulatorForm::cIPCtlrSimulatorForm(bool rackSide, const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mRackSide(rackSide)
{
    setObjectName(QStringLiteral("IPCtlrSimulatorForm"));
    mHelpTag = QStringLiteral("IPCtrlrSimulation");
    if (cIPCtlrUISetup* setup = cUIManagerHolder::Instance()->GetIPCtlrUISetup()) {
        mUIManager = &setup->GetUIManager(rackSide);
        mStatusManager = &setup->GetStatusManager(rackSide);
    }
    mCurrent = Unit(IP_CONTROLLER_REMTA, 0);

    resize(kFormWidth, kFormHeight);
    auto* backgroundFrame = new QWidget(this);
    backgroundFrame->setObjectName(QStringLiteral("mBackgroundFrame"));
    backgroundFrame->setGeometry(7, 7, 758, 488);
    mBackground = new cIPCtlrMainBackgroundForm(mUIManager, mStatusManager, backgroundFrame);
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    // The simulator widgets scale themselves: made after the rest has been scaled.
    CreateSimWidgets();

    mBuilderWait = new QTimer(this);
    mBuilderWait->setSingleShot(true);
    mBuilderWait->setInterval(kBuilderRetryMs);
    connect(mBuilderWait, &QTimer::timeout, this, &cIPCtlrSimulatorForm::TryRelink);
    if (mUIManager != nullptr)
        connect(mUIManager.data(), &cIPCtlrUIManager::SelectedUnitChanged, this,
                &cIPCtlrSimulatorForm::SelectedUnitChangedSlot);
    SelectedUnitChangedSlot();

    mPermissionBlocker = new cPermissionBlockingWidget(this, kSimulatorPermission, true);
}

cIPCtlrSimulatorForm::~cIPCtlrSimulatorForm()
{
    // The links of the slot shown go with the form: the next simulator form names its controls
    // alike, and links left behind would feed it the old slot's manager as well. The builder works
    // its commands in order, so the removals need no wait.
    if (mCurrentWidget != nullptr) {
        LinkToLCDScreenManagers(1);
        LinkToSoftControlManager(1);
    }
}

void cIPCtlrSimulatorForm::CreateSimWidgets()
{
    const double scale = cScreenScaling::GetScalingFactor();
    for (size_t kind = 0; kind < mSimWidgets.size(); ++kind) {
        const sSimModel& model = kSimModels[kind];
        auto* widget = new cIPCtlrSimWidget(model.mType, QSize(model.mWidth, model.mHeight), float(scale),
                                            mRackSide ? model.mRackPrefix : model.mSurfacePrefix, *this, this);
        widget->setObjectName(QString::fromLatin1(mRackSide ? model.mRackPrefix : model.mSurfacePrefix).trimmed());
        widget->move(int(((kFormWidth - model.mWidth) / 2) * scale), int(((kFormHeight - model.mHeight) / 2) * scale));
        widget->hide();
        mSimWidgets[kind] = widget;
    }
}

cIPCtlrSimWidget* cIPCtlrSimulatorForm::GetSimWidget(int kind) const
{
    return unsigned(kind) < mSimWidgets.size() ? mSimWidgets[kind] : nullptr;
}

sIPCtlrSimulatedUnit cIPCtlrSimulatorForm::Unit(int kind, UBYTE slot) const
{
    sIPCtlrSimulatedUnit unit;
    unit.mRackSide = mRackSide;
    unit.mHostPrefix = HostPrefix(mRackSide);
    unit.mKind = kind;
    unit.mSlot = slot;
    if (unsigned(kind) < std::size(kSimModels))
        unit.mNamePrefix = mRackSide ? kSimModels[kind].mRackPrefix : kSimModels[kind].mSurfacePrefix;
    unit.mControlData = *this;
    return unit;
}

bool cIPCtlrSimulatorForm::GetSoftControlManagerPath(char* buffer, size_t size, int kind, UBYTE slot) const
{
    return IPCtlrSoftControlManagerPath(buffer, size, Unit(kind, slot));
}

bool cIPCtlrSimulatorForm::GetLCDScreenManagerPath(char* buffer, size_t size, int kind, UBYTE slot,
                                                   int screen) const
{
    return IPCtlrLCDScreenManagerPath(buffer, size, Unit(kind, slot), screen);
}

void cIPCtlrSimulatorForm::SelectedUnitChangedSlot()
{
    if (!mRelinkPending) {
        mRelinkPending = true;
        mWaited.start();
    }
    TryRelink();
}

void cIPCtlrSimulatorForm::TryRelink()
{
    if (!mRelinkPending)
        return;
    cSystemBuilder* builder = gSystemBuilder;
    // Waited for by a 1 ms timer with a bound, not by sleeping on the GUI thread: a link to an
    // unconnected unit's manager keeps the builder busy until that unit comes, and a sleeping
    // GUI thread would hang the editor for as long.
    if (builder != nullptr && builder->IsBusy()) {
        if (mWaited.elapsed() < mBuilderWaitLimitMs) {
            mBuilderWait->start();
            return;
        }
        DebugErrTrace(TRACE_HERE, "System builder still busy after %d ms: the simulator relinks all the same",
                      mBuilderWaitLimitMs);
    }
    mRelinkPending = false;
    Relink();
}

void cIPCtlrSimulatorForm::Relink()
{
    if (mCurrentWidget != nullptr) {
        LinkToLCDScreenManagers(1);
        LinkToSoftControlManager(1);
    }
    const int kind = mUIManager != nullptr ? int(mUIManager->GetManagerType()) : int(IP_CONTROLLER_REMTA);
    const UBYTE slot = mUIManager != nullptr ? mUIManager->GetSlot() : 0;
    for (cIPCtlrSimWidget* widget : mSimWidgets)
        widget->hide();
    mCurrentWidget = GetSimWidget(kind);
    if (mCurrentWidget == nullptr) {
        DebugErrTrace(TRACE_HERE, "Invalid Manager Type");
        return;
    }
    mCurrent = Unit(kind, slot);
    mCurrentWidget->show();
    LinkToLCDScreenManagers(0);
    LinkToSoftControlManager(0);
}

void cIPCtlrSimulatorForm::Queue(const std::vector<sParameterLinkingCommand>& commands)
{
    cSystemBuilder* builder = gSystemBuilder;
    if (builder == nullptr) {
        DebugErrTrace(TRACE_HERE, "No system builder: %d simulator links dropped", int(commands.size()));
        return;
    }
    for (const sParameterLinkingCommand& command : commands)
        builder->AddLinkCommandToList(command, command.mBidirect != 0);
}

void cIPCtlrSimulatorForm::LinkToLCDScreenManagers(UBYTE remove)
{
    std::vector<sParameterLinkingCommand> commands;
    AppendIPCtlrLCDScreenLinks(commands, mCurrent, remove);
    Queue(commands);
}

void cIPCtlrSimulatorForm::LinkToSoftControlManager(UBYTE remove)
{
    std::vector<sParameterLinkingCommand> commands;
    AppendIPCtlrSoftControlLinks(commands, mCurrent, remove);
    Queue(commands);
}

#include "moc_IPCtlrSimulatorForm.cpp"
