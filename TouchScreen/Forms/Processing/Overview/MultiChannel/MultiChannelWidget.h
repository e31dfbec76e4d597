#pragma once

#include "Common/Qt/QmlModels/QQmlObjectListModel.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelWidgetChannelContainer.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class cAudioSendPoint;
class cQtSignalSlotContinuousControllerDriver;
class cQtSignalSlotSwitchDriver;
class QHideEvent;
class QShowEvent;
class QTimer;

// The bank overview's host ("qrc:/Processing/Overview/MultiChannelWidget.qml", published to it as
// "owner"): twelve strip slots that follow the surface's bank switcher, refreshed at most once per
// 200 ms tick, each slot's source text and preamp flag, the selected channel and the state of the
// copy/paste/reset and listen highlights. A tap on a strip selects its channel for the whole UI; a
// tap on a block of the selected strip asks the window for that block's processing tab.
class cMultiChannelWidget : public cQQuickWidgetWithOwnContext, public cBankConfigurationChangeListener
{
    Q_OBJECT
    Q_PROPERTY(int numberOfStrips READ numberOfStrips NOTIFY numberOfStripsChanged)
    Q_PROPERTY(QQmlObjectListModel<cMultiChannelWidgetChannelContainer>* channelContainers READ channelContainers
                   NOTIFY channelContainersChanged)
    Q_PROPERTY(QList<QString> sourceStrings READ sourceStrings NOTIFY sourceStringsChanged)
    Q_PROPERTY(QList<bool> hasPreamp READ hasPreamp NOTIFY hasPreampChanged)
    Q_PROPERTY(cChannel* selectedChannel READ selectedChannel NOTIFY selectedChannelChanged)
    Q_PROPERTY(bool canChangeLayerUp READ canChangeLayerUp NOTIFY canChangeLayerUpChanged)
    Q_PROPERTY(bool canChangeLayerDown READ canChangeLayerDown NOTIFY canChangeLayerDownChanged)
    Q_PROPERTY(int backgroundOffsetX READ backgroundOffsetX NOTIFY backgroundOffsetXChanged)
    Q_PROPERTY(int backgroundOffsetY READ backgroundOffsetY NOTIFY backgroundOffsetYChanged)
    Q_PROPERTY(bool highlightWidgetsVisible READ highlightWidgetsVisible NOTIFY highlightWidgetsVisibleChanged)
    Q_PROPERTY(int virtualSoundCheckMode READ virtualSoundCheckMode NOTIFY virtualSoundCheckModeChanged)
    Q_PROPERTY(double screenScalingFactor READ screenScalingFactor CONSTANT)
    // While the view is not shown its strips are made in the engine's slices, which give way to
    // input; as it shows, what is left of them is finished before its first frame.
    Q_PROPERTY(bool stripsInBackground READ stripsInBackground NOTIFY stripsInBackgroundChanged)

public:
    static constexpr int kNumberOfSlots = 12;
    static constexpr eBank kNoBank = eBank(3);
    static constexpr int kThrottlePeriodMs = 200;
    static constexpr const char* kScreenUrl = "qrc:/Processing/Overview/MultiChannelWidget.qml";
    static constexpr const char* kVirtualSoundCheckModeName = "MultiChannel Revavir AzaviVezuz Mode";

    explicit cMultiChannelWidget(QWidget* parent);
    ~cMultiChannelWidget() override;

    // The screen's QML types, once per process.
    static void RegisterQmlTypes();
    // The QML the screen's first showing builds from, its types registered: read in the
    // background beforehand, that showing builds the screen without reading it first.
    static QList<QUrl> QmlToReadAhead();

    int numberOfStrips() const { return mNumberOfStrips; }
    QQmlObjectListModel<cMultiChannelWidgetChannelContainer>* channelContainers() const { return mContainers; }
    QList<QString> sourceStrings() const { return mSourceStrings; }
    QList<bool> hasPreamp() const { return mHasPreamp; }
    cChannel* selectedChannel() const { return mSelectedChannel; }
    bool canChangeLayerUp() const { return mCanChangeLayerUp; }
    bool canChangeLayerDown() const { return mCanChangeLayerDown; }
    int backgroundOffsetX() const { return mBackgroundOffsetX; }
    int backgroundOffsetY() const { return mBackgroundOffsetY; }
    bool highlightWidgetsVisible() const { return mTargetHighlightsVisible || mListenHighlightsVisible; }
    int virtualSoundCheckMode() const;
    double screenScalingFactor() const;
    bool stripsInBackground() const { return mStripsInBackground; }

    eBank GetCurrentBank() const { return mCurrentBank; }
    UBYTE GetCurrentLayer() const { return mCurrentLayer; }
    // The channel of a slot; null for an empty slot or one outside 0-11.
    cChannel* GetSlotChannel(int slot) const;
    // The aux-send drivers the strips handed in, for slot and strip index; null when none.
    QObject* GetAuxSendGainDriver(int slot, int stripIndex) const;

    // Called by the bank switcher client on any thread: queued to the GUI thread.
    void BankConfigurationChanged(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent> events) override;

    Q_INVOKABLE void selectStrip(int StripNumber);
    Q_INVOKABLE void preampMousePressed(cChannel* Channel);
    Q_INVOKABLE void gateMousePressed(cChannel* Channel);
    Q_INVOKABLE void filtersMousePressed(cChannel* Channel);
    Q_INVOKABLE void peqMousePressed(cChannel* Channel);
    Q_INVOKABLE void compMousePressed(cChannel* Channel);
    Q_INVOKABLE void fxMousePressed(cChannel* Channel);
    Q_INVOKABLE void dyn6MousePressed(cChannel* Channel);
    Q_INVOKABLE void outputMousePressed(cChannel* Channel);
    Q_INVOKABLE void auxSendGainDriverCreated(int StripIndex, int ChannelNumber,
                                              cQtSignalSlotContinuousControllerDriver* Driver);
    Q_INVOKABLE void auxSendOnDriverCreated(int StripIndex, int ChannelNumber, cQtSignalSlotSwitchDriver* Driver);
    Q_INVOKABLE void auxSendPrePostDriverCreated(int StripIndex, int ChannelNumber, cQtSignalSlotSwitchDriver* Driver);

public Q_SLOTS:
    void ChangeChannel(cChannel* Channel);
    void StripSelected(UBYTE StripNumber, eBank Bank, UBYTE Layer);
    void BankSwitcherLayerPressed(eBank Bank, UBYTE Layer);
    void BankSwitcherLayerChanged(eBank Bank, UBYTE Layer);
    void HomePressed(UBYTE Pressed);
    void VisibleChannelStripsAssignmentsChanged();
    void InputConfigurationChanged();
    void MixerConfigurationChanged();
    void BankSpillConfigurationChangedSlot(eBank Bank);
    void SpillChannelChangedSlot(cChannel* SpillChannel);
    void BankConfigurationChangedSlot(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent> Changes);
    void ReceivePointUpdated(cChannel* Channel);
    void ChannelSourceDescriptionChanged(QString Description, cAudioSendPoint* AudioSendPoint);
    void ReleaseUpdateThrottle();
    void SetTargetHighlightWidgetsVisible(bool Visible);
    void SetTargetHighlightWidgetsVisible();
    void SetListenHighlightsVisible(bool Visible);
    void SetListenHighlightsVisible();

Q_SIGNALS:
    void numberOfStripsChanged();
    void channelContainersChanged();
    void selectedChannelChanged();
    void canChangeLayerUpChanged();
    void canChangeLayerDownChanged();
    void sourceStringsChanged();
    void hasPreampChanged();
    void backgroundOffsetXChanged();
    void backgroundOffsetYChanged();
    void highlightWidgetsVisibleChanged();
    void virtualSoundCheckModeChanged();
    void stripsInBackgroundChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void SetStripsInBackground(bool background);
    void Setup();
    void SetupQML();
    void ConnectSignals();
    // Records the request; carries it out unless a refresh was made in this throttle period.
    void Synchronise(eBank bank, UBYTE layer, bool force);
    void CarryOut(eBank bank, UBYTE layer, bool force);
    void TraceConsistency() const;
    void BlockPressed(eProcessingState state);
    static QString SourceText(const cChannel* channel);
    static bool SourceHasPreamp(const cChannel* channel);
    void RefreshSlot(int slot, bool preampToo);
    cUIBankSwitcherManager* Banks() const;

    eBank mCurrentBank = kNoBank;
    UBYTE mCurrentLayer = 255;
    eBank mPendingBank = kNoBank;
    UBYTE mPendingLayer = 255;
    bool mPendingForce = false;
    bool mUpdatePending = false;
    bool mCurrentBankSpilt = false;
    QPointer<cChannel> mSelectedChannel;
    int mNumberOfStrips = 255;
    QQmlObjectListModel<cMultiChannelWidgetChannelContainer>* mContainers = nullptr;
    QList<bool> mHasPreamp;
    QList<QString> mSourceStrings;
    int mBackgroundOffsetX = 0;
    int mBackgroundOffsetY = 0;
    bool mCanChangeLayerDown = false;
    bool mCanChangeLayerUp = false;
    QList<QMap<int, QPointer<QObject>>> mAuxSendGainDrivers;
    QList<QMap<int, QPointer<QObject>>> mAuxSendOnDrivers;
    QList<QMap<int, QPointer<QObject>>> mAuxSendPrePostDrivers;
    bool mUpdateThrottle = false;
    bool mTargetHighlightsVisible = false;
    bool mListenHighlightsVisible = false;
    bool mStripsInBackground = true;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mVirtualSoundCheckModeDriver;
    QList<QPointer<cChannel>> mConnectedChannels;
    QPointer<cUIBankSwitcherManager> mBanks;
    QTimer* mThrottleTimer = nullptr;
};
