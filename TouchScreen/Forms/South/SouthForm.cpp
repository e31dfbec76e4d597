#include "TouchScreen/Forms/South/SouthForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/Surface/SouthConfig/SouthConfigViews.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/South/SouthConfigBase.h"
#include "TouchScreen/Forms/South/SouthConfigChange.h"
#include "TouchScreen/Forms/South/SouthConfigurable.h"
#include "TouchScreen/Forms/South/SouthSetupFormHolder.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterDisplayHolder.h"
#include "TouchScreen/Forms/South/Views/PEQValues/SouthValueView.h"
#include "TouchScreen/Forms/South/Views/SeparatePEQ/SouthPEQView.h"
#include "TouchScreen/Forms/South/Views/UnifiedPEQ/SouthUnifiedPEQView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQuickWidget>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr UWORD kSwitchParameter = 0x1000;
constexpr int kScreenTypes = 4;
constexpr eProcessingState kPEQTab = eProcessingState(3);

bool BuilderBusy()
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    return builder != nullptr && builder->IsBusy();
}

QByteArray SurfaceObject(const char* name)
{
    return (cUIManagerHolder::GetSurfaceHostName() + QLatin1String(name)).toLocal8Bit();
}

// The meter page's holder when the page is not configurable itself.
cSouthConfigurable* ConfigurableOf(QWidget* page)
{
    if (auto* configurable = dynamic_cast<cSouthConfigurable*>(page))
        return configurable;
    for (QObject* child : page->children())
        if (auto* configurable = dynamic_cast<cSouthConfigurable*>(child))
            return configurable;
    return nullptr;
}

} // namespace

cSouthForm::cSouthForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
    const double s = cScreenScaling::GetScalingFactor();
    mFormRect = QRect(0, 0, int(1024 * s), int(163 * s));
    mHelpTag = QStringLiteral("South");
    setObjectName(QStringLiteral("SouthForm"));
    CreateUI();
    connect(mSetupOverlay, &cColouredWidget::Pressed, this, &cSouthForm::SetupRequested);
    if (cUISetupSwitchManager* setup = GetSetupSwitchManager())
        connect(setup, &cUISetupSwitchManager::SetupSwitchState, this, &cSouthForm::SetupSwitchState,
                Qt::QueuedConnection);
    connect(mViewStack, &QStackedWidget::currentChanged, this, &cSouthForm::UpdateHelpTags);
}

cSouthForm::~cSouthForm()
{
    if (mSetupFormHolder != nullptr)
        mSetupFormHolder->ForceCloseAndDestroy();
    cMessagesPollLocker lock;
    mViewModeSwitch.reset();
    mHomeSwitch.reset();
}

void cSouthForm::CreateUI()
{
    setGeometry(mFormRect);
    setFixedSize(mFormRect.size());
    mSetupFormHolder = new cSouthSetupFormHolder(this);
    mSetupFormHolder->hide();

    mViewStack = new QStackedWidget(this);
    mViewStack->setObjectName(QStringLiteral("SouthViewStack"));
    mViewStack->setGeometry(mFormRect);

    mSetupOverlay = new cColouredWidget(this, QColor(180, 0, 255, 190).darker(200));
    mSetupOverlay->setObjectName(QStringLiteral("SouthSetupOverlay"));
    mSetupOverlay->setGeometry(mFormRect);
    mSetupOverlay->SetRoundedCornerFlags(6);
    mSetupOverlay->SetCornerRadius(0, 0);
    mSetupOverlay->SetMouseReportingEnabled(true);
    mSetupOverlay->hide();

    auto* text = new cTextDisplay(QCoreApplication::translate("cSouthForm", "Setup"),
                                  cTouchScreenFontManager::Instance()->TitleText(), mSetupOverlay);
    text->setObjectName(QStringLiteral("SouthSetupText"));
    text->setFixedSize(200, 30);
    text->SetAlignment(Qt::AlignCenter);
    text->move((mSetupOverlay->width() - 200) / 2, mSetupOverlay->height() / 2 - 30);

    const double s = cScreenScaling::GetScalingFactor();
    auto* icon = new cImageWidget(mSetupOverlay);
    icon->setObjectName(QStringLiteral("SouthSetupIcon"));
    icon->setFixedSize(int(std::lround(240 * s)), int(std::lround(40 * s)));
    icon->SetIcon(QStringLiteral("OPTIONS_INDICATOR_ICON"), cImageWidget::SCALE_MODE_FIXED);
    icon->move((mSetupOverlay->width() - icon->width()) / 2, text->y() + text->height() + 5);

    PopulateStack();

    connect(mSetupFormHolder, &cSouthSetupFormHolder::ConfigChanged, this, &cSouthForm::ApplyConfigChanges);
    mSetupFormHolder->Link();
    CreateSwitchDrivers();
}

void cSouthForm::CreateSwitchDrivers()
{
    const eTouchScreenType screen = GetTouchScreenType();
    const char* prefix = int(screen) >= 0 && int(screen) < kScreenTypes ? cControlData::GetTouchScreenTypeString(screen) : "";
    const QByteArray viewMode = QByteArray("South View Mode Switch ") + prefix;
    const QByteArray home = QByteArray("South Home Switch ") + prefix;
    {
        cMessagesPollLocker lock;
        mViewModeSwitch = std::make_unique<cQtSignalSlotSwitchDriver>(viewMode.constData(),
                                                                      cQtSignalSlotSwitchDriver::kQmlReadSignalDivider);
        mHomeSwitch = std::make_unique<cQtSignalSlotSwitchDriver>(home.constData(),
                                                                  cQtSignalSlotSwitchDriver::kQmlReadSignalDivider);
    }
    connect(mViewModeSwitch.get(), qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cSouthForm::SwitchToNextViewMode);
    connect(mHomeSwitch.get(), qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cSouthForm::HomeSwitchPressed);
    const bool processing = GetTouchScreenType() == TOUCH_SCREEN_PROCESSING;
    mViewModeSwitch->Link(SurfaceObject(processing ? "Control Surface Processing View Switch"
                                                   : "Control Surface Settings View Switch")
                              .constData(),
                          kSwitchParameter, 0, 1, true);
    mHomeSwitch->Link(SurfaceObject("Control Surface Home Switch").constData(), kSwitchParameter, 0, 1, true);
}

cSouthSetupFormHolder* cSouthForm::SetupFormHolder() const
{
    return mSetupFormHolder;
}

int cSouthForm::GetNextFreeUID()
{
    const int type = int(GetTouchScreenType());
    const int uid = int(mUIDCounter) + (type >= 0 && type < kScreenTypes ? type : 0);
    mUIDCounter += kScreenTypes;
    return uid;
}

cSouthPEQView* cSouthForm::CreateSeparateGraphsView(const cSouthConfigDataBase* config)
{
    if (config == nullptr)
        return nullptr;
    auto* view = new cSouthPEQView(GetNextFreeUID(), *config, *this, nullptr);
    view->installEventFilter(this);
    return view;
}

cSouthUnifiedPEQView* cSouthForm::CreateUnifiedGraphView(const cSouthConfigDataBase* config)
{
    if (config == nullptr)
        return nullptr;
    auto* view = new cSouthUnifiedPEQView(GetNextFreeUID(), *config, nullptr);
    view->installEventFilter(this);
    return view;
}

cSouthValueView* cSouthForm::CreateValuesOnlyView(const cSouthConfigDataBase* config)
{
    if (config == nullptr)
        return nullptr;
    auto* view = new cSouthValueView(GetNextFreeUID(), *config, *this, nullptr);
    view->installEventFilter(this);
    return view;
}

QWidget* cSouthForm::CreateMeterBankView(const cSouthConfigDataBase* config)
{
    auto* container = new QWidget();
    container->setObjectName(QStringLiteral("SouthMeterBankView"));
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto* meters = dynamic_cast<const cSouthMeterConfigData*>(config);
    layout->addWidget(new cSouthMeterDisplayHolder(GetNextFreeUID(), meters, nullptr));
    return container;
}

QWidget* cSouthForm::CreatePage(const cSouthConfigDataBase& config)
{
    switch (config.GetViewType()) {
    case cSouthConfigDataBase::SOUTH_VIEW_SEPARATE_GRAPHS:
        return CreateSeparateGraphsView(&config);
    case cSouthConfigDataBase::SOUTH_VIEW_UNIFIED_GRAPH:
        return CreateUnifiedGraphView(&config);
    case cSouthConfigDataBase::SOUTH_VIEW_VALUES_ONLY:
        return CreateValuesOnlyView(&config);
    case cSouthConfigDataBase::SOUTH_VIEW_METERS:
        return CreateMeterBankView(&config);
    }
    return nullptr;
}

void cSouthForm::PopulateStack()
{
    const QList<cSouthConfigBase*> configs = mSetupFormHolder->GetViewConfigList();
    int position = 0;
    for (cSouthConfigBase* config : configs) {
        if (config != nullptr && config->Dirty()) {
            if (QWidget* page = CreatePage(config->GetConfigData()))
                mViewStack->insertWidget(position, page);
            config->SetDirty(false);
        }
        ++position;
    }
    mSetupOverlay->raise();
    mViewStack->setCurrentIndex(mCurrentViewIndex);
}

void cSouthForm::ApplyConfigChanges(bool InformOthers)
{
    mReplayInformsOthers = InformOthers;
    if (mReplayPending)
        return;
    mReplayPending = true;
    mBuilderWaits = 0;
    ReplayConfigChanges(InformOthers);
}

void cSouthForm::ReplayConfigChanges(bool)
{
    // Pages make and drop net objects with links: only while no link is being made.
    if (BuilderBusy() && mBuilderWaits < kMostBuilderWaits) {
        ++mBuilderWaits;
        QTimer::singleShot(1, this, [this] { ReplayConfigChanges(mReplayInformsOthers); });
        return;
    }
    if (mBuilderWaits >= kMostBuilderWaits)
        DebugErrTrace(TRACE_HERE, "System builder still busy after %d ms: south views changed anyway", mBuilderWaits);
    mReplayPending = false;
    if (mSetupFormHolder == nullptr)
        return;
    const QList<cSouthConfigChange> changes = cSouthConfigChange::Compact(mSetupFormHolder->GetConfigChanges());
    for (const cSouthConfigChange& change : changes) {
        const int index = change.GetIndex();
        switch (change.GetTask()) {
        case cSouthConfigChange::TASK_ADD:
            if (QWidget* page = CreatePage(change.GetConfig()))
                mViewStack->insertWidget(index, page);
            else
                DebugErrTrace(TRACE_HERE, "Null view!");
            break;
        case cSouthConfigChange::TASK_REMOVE:
            if (QWidget* page = mViewStack->widget(index)) {
                mViewStack->removeWidget(page);
                if (qobject_cast<QQuickWidget*>(page) != nullptr)
                    delete page;
                else
                    page->deleteLater();
            } else {
                DebugErrTrace(TRACE_HERE, "No south view %d to remove", index);
            }
            break;
        case cSouthConfigChange::TASK_MOVE:
            if (QWidget* page = mViewStack->widget(index)) {
                mViewStack->removeWidget(page);
                mViewStack->insertWidget(change.GetSecondIndex(), page);
            }
            break;
        case cSouthConfigChange::TASK_CHANGE: {
            QWidget* page = mViewStack->widget(index);
            cSouthConfigurable* configurable = page != nullptr ? ConfigurableOf(page) : nullptr;
            if (configurable != nullptr)
                configurable->SetConfig(change.GetConfig());
            else
                DebugErrTrace(TRACE_HERE, "Unexpected view type");
            break;
        }
        }
    }
    mSetupOverlay->raise();
    mSetupFormHolder->AcknowledgeChanges(mReplayInformsOthers);
}

void cSouthForm::SwitchToNextViewMode(bool Pressed)
{
    if (!Pressed)
        return;
    ++mCurrentViewIndex;
    if (mCurrentViewIndex >= mViewStack->count())
        mCurrentViewIndex = 0;
    mViewStack->setCurrentIndex(mCurrentViewIndex);
}

void cSouthForm::HomeSwitchPressed(bool Pressed)
{
    if (!Pressed)
        return;
    mCurrentViewIndex = 0;
    mViewStack->setCurrentIndex(0);
}

void cSouthForm::SetupSwitchState(bool Active)
{
    mSetupOverlay->setVisible(Active);
    if (Active)
        mSetupOverlay->raise();
}

void cSouthForm::SetupRequested()
{
    if (mSetupFormHolder != nullptr)
        mSetupFormHolder->Display();
}

void cSouthForm::UpdateHelpTags(int Index)
{
    if (cUserInterfaceDialogBase* dialog = GetUserInterfaceDialog())
        dialog->HideHelp();
    if (Index == -1)
        return;
    const QList<cSouthConfigBase*> configs =
        mSetupFormHolder != nullptr ? mSetupFormHolder->GetViewConfigList() : QList<cSouthConfigBase*>();
    if (Index < configs.size() && configs[Index] != nullptr &&
        configs[Index]->type() == cSouthConfigDataBase::SOUTH_VIEW_METERS)
        mHelpSubTag = QString::fromLatin1(kSecondHelpTagOfMeters);
    else
        mHelpSubTag.clear();
}

bool cSouthForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (cUserInterfaceDialogBase* dialog = GetUserInterfaceDialog())
            dialog->ChangeProccessingTab(kPEQTab);
        return true;
    }
    return cFormBase::eventFilter(watched, event);
}

#include "moc_SouthForm.cpp"
