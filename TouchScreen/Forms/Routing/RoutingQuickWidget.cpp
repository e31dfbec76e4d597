#include "TouchScreen/Forms/Routing/RoutingQuickWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QMLItems/QMLContinuousControllerBackend.h"
#include "QtGUIComponents/QMLItems/QMLListBoxBackend.h"
#include "TouchScreen/Forms/Routing/RoutingSendData5P1.h"
#include "TouchScreen/Forms/Routing/UIFollowPanSettings.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QTimer>
#include <QUrl>

namespace {
constexpr const char* kUncreatable = "Should be created by the cRoutingQuickWidget";
// The rack's main mix mode that carries the mains as 5.1 surround, and the LR+M mode whose M
// main (strip number 2) is a destination of its own.
constexpr UBYTE kSurroundMainMixMode = 5;
constexpr UBYTE kLRPlusMMainMixMode = 3;
constexpr UBYTE kMMainStripNumber = 2;
constexpr int kMaxBarWidth = 16;

// The source points of the direct outputs and of the aux sends, from the program's table.
struct sSourcePoint
{
    UBYTE mValue;
    const char* mText;
    bool mAuxSend;
};
constexpr sSourcePoint kSourcePoints[] = {
    {0, "Post Preamp", true}, {1, "Post LPF", false},      {2, "Post Gate", false}, {3, "Post Ins A Ret", true},
    {4, "Post PEQ", true},    {5, "Post Comp", false},     {6, "Post Ins B Ret", false}, {7, "Post Delay", true},
};

UBYTE MainMixMode()
{
    cDiscovery* discovery = cDiscovery::Instance();
    const cStageBoxDiscoveryObject* rack = discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
    return rack != nullptr ? UBYTE(rack->GetMixerConfiguration().mMainMixMode) : 0;
}

bool SystemBuilderBusy()
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    return builder != nullptr && builder->IsBusy();
}

void RegisterTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<RoutingModel*>("RoutingModel*");
        // The name the property is declared with, which QML looks the type up by.
        qRegisterMetaType<MixGroupingModel*>("MixGroupingModel*");
        qRegisterMetaType<MixGroupingModel*>("QQmlObjectListModel<cMixGrouping>*");
        qRegisterMetaType<RoutingGroupModel*>("RoutingGroupModel*");
        qmlRegisterUncreatableType<cRoutingQuickWidget>("KVItems", 1, 0, "RoutingQuickWidget", kUncreatable);
        qmlRegisterUncreatableType<cRoutingSendData>("KVItems", 1, 0, "RoutingSendData", kUncreatable);
        return true;
    }();
    Q_UNUSED(registered)
}

// Destroys each row's drivers and hands the row to the event loop; the model keeps no pointer.
void DropRows(RoutingModel* model)
{
    if (model == nullptr)
        return;
    for (cRoutingSendData* row : model->toList()) {
        row->DestroyDrivers();
        row->deleteLater();
    }
    model->clear();
}
} // namespace

cRoutingQuickWidget::cRoutingQuickWidget(const cControlData& controlData, QWidget* parent)
    : cQQuickWidgetWithOwnContext(parent)
    , cControlData(controlData)
{
    mHelpTag = QLatin1String(kHelpName);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::NoFocus);
    RegisterTypes();
    mFirstChange = true;
    Context()->setContextProperty(QStringLiteral("_parent"), this);

    mBuilderWait = new QTimer(this);
    mBuilderWait->setInterval(1);
    connect(mBuilderWait, &QTimer::timeout, this, &cRoutingQuickWidget::TryReconstruct);

    CreateBackends();
    CreateFollowPanSettings();
    connect(this, &cRoutingQuickWidget::currentChannelChanged, this,
            &cRoutingQuickWidget::SetCurrentChannelPanIndicators);
    setTitle(tr("None", "screen title"), QString());
    CreateModels();
    ConstructSources();
    ConstructDestinations();
    ConstructDCAs();

    QQmlContext* context = Context();
    context->setContextProperty(QStringLiteral("_preColour"), QColor(30, 240, 30));
    context->setContextProperty(QStringLiteral("_postColour"), QColor(180, 17, 204));
    context->setContextProperty(QStringLiteral("_maxBarWidth"), kMaxBarWidth);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setSource(QUrl(QLatin1String(kScreenUrl)));

    ConnectSignalSlots();
    connect(this, &cRoutingQuickWidget::currentChannelChanged, this,
            &cRoutingQuickWidget::currentChannelHasFollowPanAbilityChanged);
    SetPermissions();
    ChangeChannel(cUIManagerHolder::Instance()->GetCurrentlySelectedChannel());
}

cRoutingQuickWidget::~cRoutingQuickWidget()
{
    Q_EMIT mAuxSendSourceBackend->DisconnectionRequested();
    ClearSendDataWithWait();
    if (!source().isEmpty())
        setSource(QUrl());
    Context()->setContextProperty(QStringLiteral("_parent"), nullptr);
    {
        cMessagesPollLocker lock;
        delete mIpDirectOutBackend;
        mIpDirectOutBackend = nullptr;
        delete mIpDirectOutSourceBackend;
        mIpDirectOutSourceBackend = nullptr;
        delete mAuxSendSourceBackend;
        mAuxSendSourceBackend = nullptr;
        delete mUIFollowPanSettings;
        mUIFollowPanSettings = nullptr;
    }
}

void cRoutingQuickWidget::CreateBackends()
{
    QStringList directOutTexts;
    QList<UBYTE> directOutValues;
    QStringList auxTexts;
    QList<UBYTE> auxValues;
    for (const sSourcePoint& point : kSourcePoints) {
        directOutTexts.append(QLatin1String(point.mText));
        directOutValues.append(point.mValue);
        if (point.mAuxSend) {
            auxTexts.append(QLatin1String(point.mText));
            auxValues.append(point.mValue);
        }
    }
    const eTouchScreenType screen = GetTouchScreenType();
    cMessagesPollLocker lock;
    mIpDirectOutBackend = new cQMLContinuousControllerBackend(ApplyPrefix(screen, "Routing Ip Direct Out").mName,
                                                              *this, cRoutingSendData::kLevelMinimum,
                                                              cRoutingSendData::kLevelMaximum, true);
    mIpDirectOutSourceBackend = new cQMLListBoxBackend(ApplyPrefix(screen, "Routing Ip Direct Out Source").mName,
                                                       directOutTexts, directOutValues, *this, this);
    mAuxSendSourceBackend = new cQMLListBoxBackend(ApplyPrefix(screen, "Routing Aux Send Source Select").mName,
                                                   auxTexts, auxValues, *this, this);
}

void cRoutingQuickWidget::ConnectSignalSlots()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
            &cRoutingQuickWidget::MixerConfigurationChanged, Qt::QueuedConnection);
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
            &cRoutingQuickWidget::InputConfigurationChanged, Qt::QueuedConnection);
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cRoutingQuickWidget::ChangeChannel);
    connect(holder, &cUIManagerHolder::ChannelManagerAboutToChange, this,
            &cRoutingQuickWidget::ChannelManagerAboutToChange);
    if (cUIUserProfileManager* profiles = holder->GetUserProfileManager())
        connect(profiles, &cUIUserProfileManager::PermissionChanged, this, &cRoutingQuickWidget::PermissionChanged);
}

void cRoutingQuickWidget::CreateModels()
{
    for (const eRoutingType type : {cRoutingType::Group, cRoutingType::Main, cRoutingType::Mix, cRoutingType::Matrix}) {
        mInputsModels.insert(type, new RoutingModel(this));
        mGroupings.insert(type, new MixGroupingModel(this));
        auto* fxReturns = new RoutingModel(this);
        auto* proxy = new cRoutingModelProxy(this);
        proxy->setSourceModel(fxReturns);
        mFXReturnModels.insert(type, fxReturns);
        mFXReturnProxies.insert(type, proxy);
    }
    for (const eRoutingType type : {cRoutingType::Main, cRoutingType::Mix})
        mGroupsModels.insert(type, new RoutingModel(this));
    mMixesModels.insert(cRoutingType::Matrix, new RoutingModel(this));
    mAllOutputGroups = new RoutingGroupModel(this);
    mVisibleOutputGroups = new RoutingGroupModel(this);
    mDCARows = new RoutingModel(this);
    mDCATabModels.insert(0, new RoutingModel(this));
    mMonitorTabModels.insert(0, new RoutingModel(this));
}

void cRoutingQuickWidget::ConstructSources()
{
    const cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
    for (const eRoutingType type : {cRoutingType::Group, cRoutingType::Main, cRoutingType::Mix, cRoutingType::Matrix}) {
        QList<cChannel*>& sources = mSourceChannels[type];
        if (channels == nullptr)
            continue;
        for (const eChannelStripType stripType : cRoutingManager::GetRelevantChannelTypesIn(cRoutingType::ChannelClass(type)))
            sources.append(channels->GetChannels(stripType));
    }
}

// Only the rows of the shown channel's type are ever linked, and a hidden row shows nothing: a
// type's rows made when its first channel is shown, rather than every type's with the view, hold
// and show the same values, at a fraction of the view's memory.
void cRoutingQuickWidget::MakeRowsOf(eRoutingType type)
{
    if (mSourceChannels.contains(type)) {
        if (mTypesWithSourceRows.contains(type))
            return;
        mTypesWithSourceRows.append(type);
        CreateSendDataIn(type);
    } else if ((type == cRoutingType::DCA || type == cRoutingType::Monitor) && !mAssignmentRowsMade) {
        mAssignmentRowsMade = true;
        CreateDCAAssignmentData();
    }
}

void cRoutingQuickWidget::CreateSendDataIn(eRoutingType type)
{
    const bool surround = MainMixMode() == kSurroundMainMixMode;
    const QList<cChannel*> sources = mSourceChannels.value(type);
    cMessagesPollLocker lock;
    QList<cRoutingSendData*> run;
    for (int i = 0; i < sources.size(); ++i) {
        cChannel* channel = sources.at(i);
        if (surround && type == cRoutingType::Main)
            run.append(new cRoutingSendData5P1("In", channel, type, *this, this));
        else
            run.append(new cRoutingSendData("In", channel, type, *this, this));
        const eChannelStripType stripType = channel->GetChannelStripKey().mChannelStripType;
        const bool runEnds =
            i + 1 == sources.size() || sources.at(i + 1)->GetChannelStripKey().mChannelStripType != stripType;
        if (!runEnds)
            continue;
        AppendSendDataIn(type, stripType, run);
        const bool matrixChannels = stripType == CST_INPUT || stripType == CST_FX_RETURN;
        if (!(type == cRoutingType::Matrix && matrixChannels))
            mGroupings.value(type)->append(new cMixGrouping(this, channel->GetChannelTypeShortName(), run.size()));
        run.clear();
    }
}

void cRoutingQuickWidget::AppendSendDataIn(eRoutingType type, eChannelStripType stripType,
                                           const QList<cRoutingSendData*>& rows)
{
    if (int(type) >= cRoutingType::kNumberOfTypes || int(type) < 0)
        return;
    RoutingModel* model = nullptr;
    switch (type) {
    case cRoutingType::Group:
    case cRoutingType::Main:
    case cRoutingType::Mix:
        if (stripType == CST_MONO_GROUP || stripType == CST_STEREO_GROUP)
            model = mGroupsModels.value(type);
        else if (stripType == CST_FX_RETURN)
            model = mFXReturnModels.value(type);
        else if (stripType == CST_INPUT)
            model = mInputsModels.value(type);
        break;
    case cRoutingType::Matrix:
        model = stripType == CST_FX_RETURN ? mFXReturnModels.value(type)
                : stripType == CST_INPUT   ? mInputsModels.value(type)
                                           : mMixesModels.value(type);
        break;
    case cRoutingType::Input:
    case cRoutingType::DCA:
    case cRoutingType::Monitor:
        DebugErrTrace(TRACE_HERE, "Unexpected routing type %d", int(type));
        break;
    case cRoutingType::None:
        break;
    }
    if (model == nullptr) {
        // Rows no model takes would be linked by nobody: they go again at once.
        for (cRoutingSendData* row : rows) {
            row->DestroyDrivers();
            row->deleteLater();
        }
        return;
    }
    model->append(rows);
}

void cRoutingQuickWidget::ConstructDestinations()
{
    const cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
    if (channels != nullptr) {
        for (const eChannelStripType stripType : cRoutingManager::GetRelevantChannelTypesOut(sRoutingParams::INPUT)) {
            const QList<cChannel*> list = channels->GetChannels(stripType);
            if (list.isEmpty())
                continue;
            if (stripType == CST_MAIN)
                mDestinationChannels.prepend(list);
            else
                mDestinationChannels.append(list);
        }
    }
    CreateSendDataOut();
}

void cRoutingQuickWidget::CreateSendDataOut()
{
    const UBYTE mode = MainMixMode();
    cMessagesPollLocker lock;
    for (const QList<cChannel*>& destinations : qAsConst(mDestinationChannels)) {
        auto* model = new RoutingModel(this);
        auto* proxy = new cRoutingModelProxy(this);
        proxy->setSourceModel(model);
        const QString name = destinations.first()->GetChannelTypeShortName();
        auto* allGroup = new cRoutingGroup(name, model, this);
        auto* visibleGroup = new cRoutingGroup(name, proxy, this);
        connect(visibleGroup, &cRoutingGroup::numberChanged, this, &cRoutingQuickWidget::outCountChanged);

        QList<cRoutingSendData*> rows;
        bool firstMain = true;
        for (cChannel* channel : destinations) {
            if (!channel->IsMain()) {
                rows.append(new cRoutingSendData("Out", channel, cRoutingType::Input, *this, this));
            } else if (firstMain) {
                firstMain = false;
                if (mode == kSurroundMainMixMode)
                    rows.append(new cRoutingSendData5P1("Out", channel, cRoutingType::Input, *this, this));
                else
                    rows.append(new cRoutingSendData("Out", channel, cRoutingType::Input, *this, this));
            } else if (mode == kLRPlusMMainMixMode && channel->Number() == kMMainStripNumber) {
                rows.append(new cRoutingSendData("Out", channel, cRoutingType::Input, *this, this));
            }
        }
        model->append(rows);
        mOutputModels.append(model);
        mAllOutputGroups->append(allGroup);
        mVisibleOutputGroups->append(visibleGroup);
    }
    Q_EMIT outCountChanged();
}

void cRoutingQuickWidget::ConstructDCAs()
{
    const cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
    if (channels == nullptr)
        return;
    {
        cMessagesPollLocker lock;
        for (cChannel* dca : channels->GetDCAChannels())
            mDCARows->append(new cRoutingSendData("DCA", dca, cRoutingType::DCA, *this, this));
    }
    for (const eChannelStripType stripType : cRoutingManager::GetRelevantChannelTypesDCA(sRoutingParams::DCA)) {
        const int channelClass = int(sRoutingParams::Translate(stripType));
        mDCAControlledChannels[channelClass].append(channels->GetChannels(stripType));
        // A replaced model may still be the screen's until the tab models are announced again;
        // its rows were dropped before the rebuild.
        if (RoutingModel* old = mDCATabModels.value(channelClass))
            old->deleteLater();
        if (RoutingModel* old = mMonitorTabModels.value(channelClass))
            old->deleteLater();
        mDCATabModels.insert(channelClass, new RoutingModel(this));
        mMonitorTabModels.insert(channelClass, new RoutingModel(this));
    }
}

void cRoutingQuickWidget::CreateDCAAssignmentData()
{
    cMessagesPollLocker lock;
    for (auto it = mDCAControlledChannels.cbegin(); it != mDCAControlledChannels.cend(); ++it) {
        QList<cRoutingSendData*> dcaRows;
        QList<cRoutingSendData*> monitorRows;
        for (cChannel* channel : it.value()) {
            dcaRows.append(new cRoutingSendData("DCA", channel, cRoutingType::DCA, *this, this));
            monitorRows.append(new cRoutingSendData("Mon", channel, cRoutingType::Monitor, *this, this));
        }
        mDCATabModels.value(it.key())->append(dcaRows);
        mMonitorTabModels.value(it.key())->append(monitorRows);
    }
}

void cRoutingQuickWidget::ClearSendDataWithWait()
{
    // The GUI thread does not wait for the system builder here: a builder kept busy by a unit's
    // missing object would freeze the window as the view goes. Links it still holds for the rows
    // would be set aside and made again for the next view's rows of the same names, so their
    // removal is queued behind them, which drops them.
    if (SystemBuilderBusy())
        UnlinkLinkedChannel();
    ClearSendData();
}

void cRoutingQuickWidget::ClearSendData()
{
    disconnectExternalController();
    // The rows' drivers take their links with them: nothing is linked any more.
    mLinkedChannel = nullptr;
    {
        cMessagesPollLocker lock;
        for (const QMap<int, RoutingModel*>* models :
             {&mMixesModels, &mInputsModels, &mFXReturnModels, &mGroupsModels, &mDCATabModels, &mMonitorTabModels}) {
            for (RoutingModel* model : *models)
                DropRows(model);
        }
        for (cRoutingGroup* group : mAllOutputGroups->toList())
            group->deleteLater();
        for (RoutingModel* model : qAsConst(mOutputModels)) {
            DropRows(model);
            model->deleteLater();
        }
        mOutputModels.clear();
        mAllOutputGroups->clear();
        for (cRoutingGroup* group : mVisibleOutputGroups->toList()) {
            group->unwrap()->deleteLater();
            group->deleteLater();
        }
        mVisibleOutputGroups->clear();
        DropRows(mDCARows);
    }
    for (MixGroupingModel* groupings : qAsConst(mGroupings)) {
        while (!groupings->isEmpty()) {
            cMixGrouping* grouping = groupings->at(groupings->count() - 1);
            groupings->remove(groupings->count() - 1);
            grouping->deleteLater();
        }
    }
    mSourceChannels.clear();
    mDestinationChannels.clear();
    mDCAControlledChannels.clear();
    mTypesWithSourceRows.clear();
    mAssignmentRowsMade = false;
    Q_EMIT outCountChanged();
}

bool cRoutingQuickWidget::IsWaitingForBuilder() const
{
    return mBuilderWait->isActive();
}

void cRoutingQuickWidget::Reconstruct()
{
    // The old rows go only once the system builder has worked off what it holds for them. The wait
    // polls from the event loop instead of sleeping on the GUI thread: a link to a unit's object
    // that is not there keeps the builder busy for as long as the unit stays connected, and a
    // sleep would freeze the window all that time.
    if (SystemBuilderBusy()) {
        if (!mBuilderWait->isActive())
            mBuilderWait->start();
        return;
    }
    RebuildRows();
}

void cRoutingQuickWidget::TryReconstruct()
{
    if (SystemBuilderBusy())
        return;
    mBuilderWait->stop();
    RebuildRows();
}

void cRoutingQuickWidget::RebuildRows()
{
    ClearSendData();
    ConstructSources();
    ConstructDestinations();
    ConstructDCAs();
    Q_EMIT routingDataForDCAChanged(routingDataForDCA());
    Q_EMIT routingDataForMonitorChanged(routingDataForMonitor());
    mForceRelink = true;
    ChangeChannel(cUIManagerHolder::Instance()->GetCurrentlySelectedChannel());
    // A mixer configuration change also reads the follow-pan list again, for the new mixes.
    if (mMixerRebuildWaiting) {
        mMixerRebuildWaiting = false;
        RepopulateFollowPanSettings();
    }
}

void cRoutingQuickWidget::MixerConfigurationChanged(bool ShowRestore)
{
    Q_UNUSED(ShowRestore)
    mMixerRebuildWaiting = true;
    Reconstruct();
}

void cRoutingQuickWidget::InputConfigurationChanged()
{
    Reconstruct();
}

int cRoutingQuickWidget::outCount() const
{
    int count = 0;
    for (const cRoutingGroup* group : mVisibleOutputGroups->toList())
        count += group->number();
    return count;
}

QObject* cRoutingQuickWidget::ipDirectOutBackend() const
{
    return mIpDirectOutBackend;
}

QObject* cRoutingQuickWidget::ipDirectOutSourceBackend() const
{
    return mIpDirectOutSourceBackend;
}

QObject* cRoutingQuickWidget::auxSendSourceBackend() const
{
    return mAuxSendSourceBackend;
}

bool cRoutingQuickWidget::tftConnectable() const
{
    return GetControlFlags().testFlag(CONTROL_FLAG_EXTERNAL_CONTROL);
}

bool cRoutingQuickWidget::currentChannelHasFollowPanAbility() const
{
    const cChannel* channel = mCurrentChannel.data();
    if (channel == nullptr || !channel->IsStereo())
        return false;
    return channel->IsMatrix() || channel->IsFXSend() || channel->IsAux();
}

void cRoutingQuickWidget::setTitle(QString Title, QString Subtitle)
{
    if (mTitle != Title) {
        mTitle = Title;
        Q_EMIT titleChanged(mTitle);
    }
    if (mSubtitle != Subtitle) {
        mSubtitle = Subtitle;
        Q_EMIT subtitleChanged(mSubtitle);
    }
}

void cRoutingQuickWidget::setType(cRoutingType::eRoutingType Type)
{
    if (mType == Type)
        return;
    mType = Type;
    Q_EMIT typeChanged();
}

void cRoutingQuickWidget::setDcaTabId(int Id)
{
    if (mDcaTabId == Id)
        return;
    mDcaTabId = Id;
    Q_EMIT dcaTabIdChanged();
    Q_EMIT routingDataForDCAChanged(routingDataForDCA());
}

void cRoutingQuickWidget::setMonTabId(int Id)
{
    if (mMonTabId == Id)
        return;
    mMonTabId = Id;
    Q_EMIT monTabIdChanged();
    Q_EMIT routingDataForMonitorChanged(routingDataForMonitor());
}

void cRoutingQuickWidget::setHidden(bool Hidden)
{
    if (mHidden == Hidden)
        return;
    mHidden = Hidden;
    Q_EMIT hiddenChanged();
}

void cRoutingQuickWidget::setCurrentChannel(cChannel* Channel)
{
    if (mCurrentChannel == Channel)
        return;
    mCurrentChannel = Channel;
    Q_EMIT currentChannelChanged(Channel);
}

#include "moc_RoutingQuickWidget.cpp"
