#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/AudioSource.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/TouchScreenMetaTypes.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/DriverNoticeCollector.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelStripsQml.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHideEvent>
#include <QMetaObject>
#include <QQmlContext>
#include <QShowEvent>
#include <QTimer>
#include <QtQml>

#include <cstdio>

namespace {

constexpr UWORD kVirtualSoundCheckModeParameter = 0x1086;
constexpr const char* kChannelMapperName = "Channel Mapper";
constexpr UBYTE kLayerUpLimit = 6;

bool IsKnownBank(eBank bank)
{
    return ULONG(bank) < NUMBER_OF_BANKS;
}

// The strips of a bank on this surface, as the surface's discovery found its hardware; the bank
// switcher client's copy of them where no surface has been discovered.
int StripsOfBank(eBank bank, const cUIBankSwitcherManager* banks)
{
    if (const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        return surface->GetSurfaceHardware().GetNumberOfStripsForBank(bank);
    return banks != nullptr ? banks->GetNumberOfStripsForBank(bank) : 0;
}

} // namespace

void cMultiChannelWidget::RegisterQmlTypes()
{
    static const bool registered = [] {
        // The drivers, curves, highlights and channel types the strips use, wherever the form is
        // made: the program registers them at start-up, a test of the form alone may not.
        RegisterTouchScreenMetaTypes();
        qRegisterMetaType<eBank>("eBank");
        qRegisterMetaType<UBYTE>("UBYTE");
        qRegisterMetaType<QQmlObjectListModel<cMultiChannelWidgetChannelContainer>*>(
            "QQmlObjectListModel<cMultiChannelWidgetChannelContainer>*");
        qmlRegisterUncreatableType<cMultiChannelWidgetChannelContainer>(
            "KVQml", 1, 0, "MultiChannelWidgetChannelContainer",
            QStringLiteral("cMultiChannelWidget owns its strip slots"));
        RegisterMultiChannelStripsQml();
        return true;
    }();
    Q_UNUSED(registered)
}

QList<QUrl> cMultiChannelWidget::QmlToReadAhead()
{
    RegisterQmlTypes();
    // The screen and the strips its slots load by kind.
    QList<QUrl> urls;
    for (const char* url : {kScreenUrl, "qrc:/Processing/Overview/MultiChannelInputStrip.qml",
                            "qrc:/Processing/Overview/MultiChannelMixOutputStrip.qml",
                            "qrc:/Processing/Overview/MultiChannelDCAStrip.qml",
                            "qrc:/Processing/Overview/MultiChannelMonitorStrip.qml",
                            "qrc:/Processing/Overview/MultiChannelFXStrip.qml"})
        urls.append(QUrl(QLatin1String(url)));
    return urls;
}

cMultiChannelWidget::cMultiChannelWidget(QWidget* parent)
    : cQQuickWidgetWithOwnContext(parent)
{
    RegisterQmlTypes();
    // Its strips' drivers may go with notices still queued for them.
    cDriverNoticeCollector::Install();
    Setup();
    SetupQML();
    ConnectSignals();
    if (cUIBankSwitcherManager* banks = Banks())
        banks->ListenToBankConfigurationChanges(this);
    show();
    installEventFilter(this);
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

cMultiChannelWidget::~cMultiChannelWidget()
{
    if (mBanks != nullptr)
        mBanks->StopListeningToBankConfigurationChanges(this);
    mThrottleTimer->stop();
    // With the lock held the syscall thread makes no new driver change while the strips go.
    cMessagesPollLocker locker;
    // Only this widget's own queued calls go with it. Delivering everyone's here would run them
    // inside whatever deletes this widget: a show recall's teardown ran the recall's completion,
    // which rebuilt the screen the teardown then deleted.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    // The strips and their back ends go while the widget they read is still whole.
    QQuickWidget::setSource(QUrl());
    Context()->setContextProperty(QStringLiteral("owner"), nullptr);
    mVirtualSoundCheckModeDriver.reset();
}

cUIBankSwitcherManager* cMultiChannelWidget::Banks() const
{
    return mBanks;
}

void cMultiChannelWidget::Setup()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    mBanks = holder->GetBankSwitcherManager();

    mContainers = new QQmlObjectListModel<cMultiChannelWidgetChannelContainer>(this);
    for (int slot = 0; slot < kNumberOfSlots; ++slot) {
        auto* container = new cMultiChannelWidgetChannelContainer(mContainers);
        connect(container, &cMultiChannelWidgetChannelContainer::sourceDescriptionChanged, this,
                &cMultiChannelWidget::ChannelSourceDescriptionChanged);
        mContainers->append(container);
        mAuxSendGainDrivers.append(QMap<int, QPointer<QObject>>());
        mAuxSendOnDrivers.append(QMap<int, QPointer<QObject>>());
        mAuxSendPrePostDrivers.append(QMap<int, QPointer<QObject>>());
    }

    mSelectedChannel = holder->GetCurrentlySelectedChannel();
    Q_EMIT selectedChannelChanged();

    mVirtualSoundCheckModeDriver = std::make_unique<cQtSignalSlotSwitchDriver>(
        kVirtualSoundCheckModeName, cQtSignalSlotSwitchDriver::kQmlReadSignalDivider, true);
    connect(mVirtualSoundCheckModeDriver.get(), &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged, this,
            &cMultiChannelWidget::virtualSoundCheckModeChanged);
    {
        const cDiscovery* discovery = cDiscovery::Instance();
        const cStageBoxDiscoveryObject* rack = discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
        char path[64];
        std::snprintf(path, sizeof(path), "%s%s", rack != nullptr ? rack->GetUnitPrefix() : "", kChannelMapperName);
        mVirtualSoundCheckModeDriver->Link(path, kVirtualSoundCheckModeParameter, 0, 1, true);
    }

    mUpdateThrottle = false;
    Synchronise(holder->GetSelectedStripBank(), holder->GetSelectedStripLayer(), false);
    mUpdateThrottle = false;
    mTargetHighlightsVisible = false;
    mListenHighlightsVisible = false;
    if (cUICopyPasteResetManager* cpr = holder->GetCopyPasteResetManager()) {
        connect(cpr, &cUICopyPasteResetManager::CPRHighlightWidgetsVisible, this,
                [this](bool visible, eCopyPasteResetTask) { SetTargetHighlightWidgetsVisible(visible); });
        connect(cpr, &cUICopyPasteResetManager::MostRecentCopiedTarget, this,
                [this](eCopyPasteResetTarget) { SetTargetHighlightWidgetsVisible(); });
    } else {
        DebugErrTrace(TRACE_HERE, "Copy Paste Reset manager not created");
    }
    if (cUIListenManager* listen = holder->GetListenManager()) {
        connect(listen, &cUIListenManager::ListenSwitchStatusChanged, this,
                [this](bool on) { SetListenHighlightsVisible(on); });
    } else {
        DebugErrTrace(TRACE_HERE, "Listen manager not created");
    }

    setFocusPolicy(Qt::NoFocus);
    mThrottleTimer = new QTimer(this);
    connect(mThrottleTimer, &QTimer::timeout, this, &cMultiChannelWidget::ReleaseUpdateThrottle);
    mThrottleTimer->start(kThrottlePeriodMs);
}

void cMultiChannelWidget::SetupQML()
{
    Context()->setContextProperty(QStringLiteral("owner"), this);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setSource(QUrl(QLatin1String(kScreenUrl)));
}

void cMultiChannelWidget::ConnectSignals()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cMultiChannelWidget::ChangeChannel);
    connect(holder, &cUIManagerHolder::StripSelected, this, &cMultiChannelWidget::StripSelected);
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
            &cMultiChannelWidget::InputConfigurationChanged);
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, [this](bool) { MixerConfigurationChanged(); });
    connect(holder, &cUIManagerHolder::SpillChannelChanged, this, &cMultiChannelWidget::SpillChannelChangedSlot);
    cUIBankSwitcherManager* banks = Banks();
    if (banks == nullptr)
        return;
    // The bank switcher client emits on the syscall thread: its changes arrive queued.
    connect(banks, &cUIBankSwitcherManager::BankSwitcherLayerPressed, this,
            [this](eBank bank, UBYTE layer, bool) { BankSwitcherLayerPressed(bank, layer); });
    connect(banks, &cUIBankSwitcherManager::BankSwitcherLayerChange, this,
            &cMultiChannelWidget::BankSwitcherLayerChanged);
    connect(banks, &cUIBankSwitcherManager::HomePressed, this, &cMultiChannelWidget::HomePressed);
    connect(banks, &cUIBankSwitcherManager::VisibleChannelStripsAssignmentsChanged, this,
            &cMultiChannelWidget::VisibleChannelStripsAssignmentsChanged);
    connect(banks, &cUIBankSwitcherManager::BankSpillConfigurationChanged, this,
            &cMultiChannelWidget::BankSpillConfigurationChangedSlot);
}

int cMultiChannelWidget::virtualSoundCheckMode() const
{
    return mVirtualSoundCheckModeDriver != nullptr ? mVirtualSoundCheckModeDriver->GetIntegerValue() : 0;
}

double cMultiChannelWidget::screenScalingFactor() const
{
    return cScreenScaling::GetScalingFactor();
}

cChannel* cMultiChannelWidget::GetSlotChannel(int slot) const
{
    if (slot < 0 || slot >= mContainers->size())
        return nullptr;
    return mContainers->at(slot)->GetChannel();
}

QObject* cMultiChannelWidget::GetAuxSendGainDriver(int slot, int stripIndex) const
{
    if (slot < 0 || slot >= mAuxSendGainDrivers.size())
        return nullptr;
    return mAuxSendGainDrivers[slot].value(stripIndex);
}

void cMultiChannelWidget::BankConfigurationChanged(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent> events)
{
    // The list is copied into the call; the widget may go before it runs.
    QMetaObject::invokeMethod(
        this, [this, events] { BankConfigurationChangedSlot(events); }, Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------------------------
// Following the bank switcher

void cMultiChannelWidget::ChangeChannel(cChannel* Channel)
{
    mSelectedChannel = Channel;
    Q_EMIT selectedChannelChanged();
}

void cMultiChannelWidget::StripSelected(UBYTE, eBank Bank, UBYTE Layer)
{
    Synchronise(Bank, Layer, false);
}

void cMultiChannelWidget::BankSwitcherLayerPressed(eBank Bank, UBYTE Layer)
{
    cUIBankSwitcherManager* banks = Banks();
    if (banks != nullptr && IsKnownBank(Bank) && banks->GetBankLayerDeselected(Bank))
        return;
    Synchronise(Bank, Layer, false);
}

void cMultiChannelWidget::BankSwitcherLayerChanged(eBank Bank, UBYTE Layer)
{
    if (Bank == mCurrentBank)
        Synchronise(Bank, Layer, false);
}

void cMultiChannelWidget::HomePressed(UBYTE Pressed)
{
    if (Pressed != 0)
        Synchronise(BANK_LEFT, 0, false);
}

void cMultiChannelWidget::VisibleChannelStripsAssignmentsChanged()
{
    Synchronise(mPendingBank, mPendingLayer, true);
}

void cMultiChannelWidget::InputConfigurationChanged()
{
    Synchronise(mPendingBank, mPendingLayer, true);
}

void cMultiChannelWidget::MixerConfigurationChanged()
{
    Synchronise(mPendingBank, mPendingLayer, true);
}

void cMultiChannelWidget::BankSpillConfigurationChangedSlot(eBank Bank)
{
    if (Bank == mPendingBank)
        Synchronise(Bank, mPendingLayer, true);
}

void cMultiChannelWidget::SpillChannelChangedSlot(cChannel* SpillChannel)
{
    cUIBankSwitcherManager* banks = Banks();
    if (SpillChannel == nullptr || banks == nullptr)
        return;
    for (UBYTE bank = 0; bank < NUMBER_OF_BANKS; ++bank)
        if (banks->GetBankSpilt(eBank(bank))) {
            Synchronise(eBank(bank), 0, false);
            return;
        }
}

void cMultiChannelWidget::BankConfigurationChangedSlot(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent> Changes)
{
    for (const cUIBankSwitcherManager::sUIStripAssignmentEvent& change : Changes)
        if (change.mBank == mPendingBank && change.mLayer == mPendingLayer) {
            Synchronise(mPendingBank, mPendingLayer, true);
            return;
        }
}

// The 200 ms timer rests while nothing is throttled: repeating for the life of the widget, hidden
// or not, it woke the GUI thread five times a second at rest for nothing. A refresh starts it
// again, so a request that waits is still carried out within one period.
void cMultiChannelWidget::ReleaseUpdateThrottle()
{
    mUpdateThrottle = false;
    if (!mUpdatePending) {
        if (mThrottleTimer != nullptr)
            mThrottleTimer->stop();
        return;
    }
    mUpdatePending = false;
    CarryOut(mPendingBank, mPendingLayer, mPendingForce);
}

void cMultiChannelWidget::Synchronise(eBank bank, UBYTE layer, bool force)
{
    TraceConsistency();
    mPendingBank = bank;
    mPendingLayer = layer;
    mPendingForce = force;
    mUpdatePending = true;
    if (mUpdateThrottle)
        return;
    mUpdatePending = false;
    CarryOut(bank, layer, force);
}

void cMultiChannelWidget::TraceConsistency() const
{
    if (mUpdatePending)
        return;
    if (mPendingBank != mCurrentBank)
        DebugTrace(TRACE_HERE, "Pending bank != current bank");
    if (mPendingLayer != mCurrentLayer)
        DebugTrace(TRACE_HERE, "Pending layer != current layer");
}

void cMultiChannelWidget::CarryOut(eBank bank, UBYTE layer, bool force)
{
    cUIBankSwitcherManager* banks = Banks();
    const bool spilt = banks != nullptr && IsKnownBank(bank) && banks->GetBankSpilt(bank);
    if (!force && bank == mCurrentBank && layer == mCurrentLayer && spilt == mCurrentBankSpilt)
        return;
    mUpdateThrottle = true;
    if (mThrottleTimer != nullptr && !mThrottleTimer->isActive())
        mThrottleTimer->start();

    if (bank != mCurrentBank) {
        mCurrentBank = bank;
        const int before = mNumberOfStrips;
        if (IsKnownBank(bank)) {
            mNumberOfStrips = StripsOfBank(bank, banks);
        } else if (bank != kNoBank) {
            DebugErrTrace(TRACE_HERE, "Unknown Bank in cInputMultiChannelWidget");
            mNumberOfStrips = 0;
        }
        if (mNumberOfStrips != before)
            Q_EMIT numberOfStripsChanged();
    }
    if (layer != mCurrentLayer) {
        mCurrentLayer = layer;
        mCanChangeLayerDown = layer != 0;
        mCanChangeLayerUp = layer < kLayerUpLimit;
        Q_EMIT canChangeLayerDownChanged();
        Q_EMIT canChangeLayerUpChanged();
    }

    mCurrentBankSpilt = banks != nullptr && IsKnownBank(mCurrentBank) && banks->GetBankSpilt(mCurrentBank);
    QList<sChannelStripKey> keys;
    if (banks != nullptr && IsKnownBank(mCurrentBank))
        keys = mCurrentBankSpilt ? banks->GetSpillChannelStripKeys(mCurrentBank, mCurrentLayer)
                                 : banks->GetVisibleChannelStripKeys(mCurrentBank, mCurrentLayer);
    const cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
    for (int slot = 0; slot < kNumberOfSlots; ++slot) {
        cChannel* channel = nullptr;
        if (slot < keys.size() && channels != nullptr) {
            channel = channels->GetChannel(keys[slot]);
            // The right leg of a stereo input or Main is drawn by its left leg's strip.
            if (channel != nullptr && (channel->IsInput() || channel->IsMain()) && channel->IsStereo()
                && !channel->IsLeftHand())
                channel = nullptr;
        }
        mContainers->at(slot)->SetChannel(channel);
    }

    mSourceStrings.clear();
    mHasPreamp.clear();
    for (int slot = 0; slot < kNumberOfSlots; ++slot) {
        const cChannel* channel = mContainers->at(slot)->GetChannel();
        mSourceStrings.append(SourceText(channel));
        mHasPreamp.append(SourceHasPreamp(channel));
    }
    Q_EMIT sourceStringsChanged();
    Q_EMIT hasPreampChanged();

    for (const QPointer<cChannel>& old : qAsConst(mConnectedChannels))
        if (old != nullptr)
            disconnect(old, &cChannel::ChannelStartReceivePointUpdated, this, &cMultiChannelWidget::ReceivePointUpdated);
    mConnectedChannels.clear();
    for (int slot = 0; slot < kNumberOfSlots; ++slot)
        if (cChannel* channel = mContainers->at(slot)->GetChannel()) {
            connect(channel, &cChannel::ChannelStartReceivePointUpdated, this,
                    &cMultiChannelWidget::ReceivePointUpdated, Qt::UniqueConnection);
            mConnectedChannels.append(channel);
        }
    TraceConsistency();
}

// ---------------------------------------------------------------------------------------------
// Slot texts

QString cMultiChannelWidget::SourceText(const cChannel* channel)
{
    if (channel == nullptr || !channel->HasChannelTypeGotPreamp())
        return {};
    const cAudioSendPoint* source = channel->GetInputSource();
    if (source == nullptr)
        return {};
    QString own = source->GetDescription();
    own.remove(QLatin1Char(','));
    if (!channel->IsStereo() || source->GetSourceType() == SOURCE_MUTED_CHANNEL)
        return own;
    const cChannel* pair = channel->GetPairedChannel();
    const cAudioSendPoint* pairSource = pair != nullptr ? pair->GetInputSource() : nullptr;
    if (pairSource == nullptr)
        return own;
    const QString other = pairSource->GetDescription();
    const int comma = other.indexOf(QLatin1Char(','));
    if (comma < 0)
        return own;
    return QStringLiteral("%1/%2").arg(own, other.mid(comma + 2));
}

bool cMultiChannelWidget::SourceHasPreamp(const cChannel* channel)
{
    if (channel == nullptr || !channel->HasChannelTypeGotPreamp())
        return false;
    const cAudioSendPoint* source = channel->GetInputSource();
    if (source == nullptr || source->GetParentType() != AUDIO_POINT_PARENT_SOCKET)
        return false;
    const cSocketProxyManager* proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    const cSocketProxy* proxy = proxies != nullptr ? proxies->GetProxy(source->GetParent()) : nullptr;
    return proxy != nullptr && proxy->HasPreamp();
}

void cMultiChannelWidget::RefreshSlot(int slot, bool preampToo)
{
    if (slot < 0 || slot >= mSourceStrings.size() || slot >= mHasPreamp.size())
        return;
    const cChannel* channel = mContainers->at(slot)->GetChannel();
    mSourceStrings[slot] = SourceText(channel);
    if (preampToo)
        mHasPreamp[slot] = SourceHasPreamp(channel);
    Q_EMIT sourceStringsChanged();
    if (preampToo)
        Q_EMIT hasPreampChanged();
}

void cMultiChannelWidget::ReceivePointUpdated(cChannel* Channel)
{
    if (Channel == nullptr)
        return;
    for (int slot = 0; slot < kNumberOfSlots; ++slot)
        if (mContainers->at(slot)->GetChannel() == Channel) {
            RefreshSlot(slot, true);
            return;
        }
}

void cMultiChannelWidget::ChannelSourceDescriptionChanged(QString, cAudioSendPoint*)
{
    auto* container = qobject_cast<cMultiChannelWidgetChannelContainer*>(sender());
    if (container == nullptr)
        return;
    RefreshSlot(mContainers->indexOf(container), false);
}

// ---------------------------------------------------------------------------------------------
// Highlights and presses

void cMultiChannelWidget::SetTargetHighlightWidgetsVisible(bool Visible)
{
    const bool before = highlightWidgetsVisible();
    mTargetHighlightsVisible = Visible;
    if (highlightWidgetsVisible() != before)
        Q_EMIT highlightWidgetsVisibleChanged();
}

void cMultiChannelWidget::SetTargetHighlightWidgetsVisible()
{
    SetTargetHighlightWidgetsVisible(true);
}

void cMultiChannelWidget::SetListenHighlightsVisible(bool Visible)
{
    const bool before = highlightWidgetsVisible();
    mListenHighlightsVisible = Visible;
    if (highlightWidgetsVisible() != before)
        Q_EMIT highlightWidgetsVisibleChanged();
}

void cMultiChannelWidget::SetListenHighlightsVisible()
{
    SetListenHighlightsVisible(true);
}

void cMultiChannelWidget::selectStrip(int StripNumber)
{
    cChannel* channel = GetSlotChannel(StripNumber);
    cUIChannelSelectListener* listener = cUIManagerHolder::Instance()->GetChannelSelectListener();
    if (channel == nullptr || listener == nullptr)
        return;
    listener->SelectChannel(channel->GetChannelStripKey());
}

void cMultiChannelWidget::BlockPressed(eProcessingState state)
{
    if (highlightWidgetsVisible())
        return;
    // The touch-screen window the bank is shown in; the application above this library gives no
    // other way to it.
    if (auto* dialog = dynamic_cast<cUserInterfaceDialogBase*>(window()))
        dialog->ChangeProccessingTab(state);
}

void cMultiChannelWidget::preampMousePressed(cChannel*)
{
    BlockPressed(PROCESSING_STATE_PREAMP);
}

void cMultiChannelWidget::gateMousePressed(cChannel*)
{
    BlockPressed(PROCESSING_STATE_GATE);
}

void cMultiChannelWidget::filtersMousePressed(cChannel*)
{
    BlockPressed(PROCESSING_STATE_FILTERS);
}

void cMultiChannelWidget::peqMousePressed(cChannel*)
{
    BlockPressed(PROCESSING_STATE_PEQ);
}

void cMultiChannelWidget::compMousePressed(cChannel*)
{
    BlockPressed(PROCESSING_STATE_COMP);
}

void cMultiChannelWidget::fxMousePressed(cChannel*)
{
    BlockPressed(PROCESSING_STATE_FX_UNIT);
}

void cMultiChannelWidget::dyn6MousePressed(cChannel*) {}

void cMultiChannelWidget::outputMousePressed(cChannel*) {}

void cMultiChannelWidget::auxSendGainDriverCreated(int StripIndex, int ChannelNumber,
                                                   cQtSignalSlotContinuousControllerDriver* Driver)
{
    if (ChannelNumber >= 0 && ChannelNumber < kNumberOfSlots)
        mAuxSendGainDrivers[ChannelNumber].insert(StripIndex, Driver);
}

void cMultiChannelWidget::auxSendOnDriverCreated(int StripIndex, int ChannelNumber, cQtSignalSlotSwitchDriver* Driver)
{
    if (ChannelNumber >= 0 && ChannelNumber < kNumberOfSlots)
        mAuxSendOnDrivers[ChannelNumber].insert(StripIndex, Driver);
}

void cMultiChannelWidget::auxSendPrePostDriverCreated(int StripIndex, int ChannelNumber,
                                                      cQtSignalSlotSwitchDriver* Driver)
{
    if (ChannelNumber >= 0 && ChannelNumber < kNumberOfSlots)
        mAuxSendPrePostDrivers[ChannelNumber].insert(StripIndex, Driver);
}

// Made hidden, as a screen made ahead is, the view built its twelve strips in one go, the longest
// hold of the loop of any form made in idle time; nobody sees them being made while it is hidden,
// so they are made in slices then, and whatever is left as it shows.
void cMultiChannelWidget::showEvent(QShowEvent* event)
{
    // Before the view draws its first frame: no strip a person sees is half made.
    SetStripsInBackground(false);
    cQQuickWidgetWithOwnContext::showEvent(event);
}

void cMultiChannelWidget::hideEvent(QHideEvent* event)
{
    cQQuickWidgetWithOwnContext::hideEvent(event);
    SetStripsInBackground(true);
}

void cMultiChannelWidget::SetStripsInBackground(bool background)
{
    if (background == mStripsInBackground)
        return;
    mStripsInBackground = background;
    Q_EMIT stripsInBackgroundChanged();
}

bool cMultiChannelWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::Move) {
        const QPoint origin = mapTo(window(), QPoint(0, 0));
        if (origin.x() != mBackgroundOffsetX) {
            mBackgroundOffsetX = origin.x();
            Q_EMIT backgroundOffsetXChanged();
        }
        if (origin.y() != mBackgroundOffsetY) {
            mBackgroundOffsetY = origin.y();
            Q_EMIT backgroundOffsetYChanged();
        }
    }
    return cQQuickWidgetWithOwnContext::eventFilter(watched, event);
}

#include "moc_MultiChannelWidget.cpp"
