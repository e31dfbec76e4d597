#pragma once

#include "KVNet/Core/ParameterLinkingCommand.h"
#include "QRVCommon/AudioSource.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QtGUIComponents/KVNetDrivers/PEQQmlDriverWrapper.h"
#include "TouchScreen/Core/UIExternalDevice.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelStripReceiver.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class cMultiChannelWidget;
class cQtSignalSlotContinuousControllerDriver;
class cQtSignalSlotMeterDriver;
class cQtSignalSlotSwitchDriver;
class cSocketProxy;

// The live picture behind one input strip of the bank overview: it names the drivers the strip's
// QML hands it after the strip's kind, role and index, and links them one way from the input's
// objects on the rack and the surface. A new channel first loses every link of the old one, made
// again from what was kept when it was linked, then gets its own.
class cMultiChannelInputStripBackEnd : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int stripIndex READ stripIndex WRITE setStripIndex NOTIFY stripIndexChanged)
    Q_PROPERTY(cChannel* inputChannel READ inputChannel WRITE setInputChannel NOTIFY inputChannelChanged)
    Q_PROPERTY(QObject* multiChannelWidget READ multiChannelWidget WRITE setMultiChannelWidget NOTIFY
                   multiChannelWidgetChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* preampDriver READ preampDriver WRITE setPreampDriver NOTIFY
                   preampDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* padDriver READ padDriver WRITE setPadDriver NOTIFY padDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* phantomPowerDriver READ phantomPowerDriver WRITE setPhantomPowerDriver NOTIFY
                   phantomPowerDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* polDriver READ polDriver WRITE setPolDriver NOTIFY polDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* srcBypassDriver READ srcBypassDriver WRITE setSrcBypassDriver NOTIFY
                   srcBypassDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* prempModelTypeDriver READ prempModelTypeDriver WRITE
                   setPrempModelTypeDriver NOTIFY prempModelTypeDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* panDriver READ panDriver WRITE setPanDriver NOTIFY
                   panDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* channelMeterLeftDriver READ channelMeterLeftDriver WRITE
                   setChannelMeterLeftDriver NOTIFY channelMeterLeftDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* preampMeterLeftDriver READ preampMeterLeftDriver WRITE setPreampMeterLeftDriver NOTIFY preampMeterLeftDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* preampMeterRightDriver READ preampMeterRightDriver WRITE setPreampMeterRightDriver NOTIFY preampMeterRightDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* gateGRMeterDriver READ gateGRMeterDriver WRITE setGateGRMeterDriver NOTIFY gateGRMeterDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* gateGraphThresholdDriver READ gateGraphThresholdDriver WRITE setGateGraphThresholdDriver NOTIFY gateGraphThresholdDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* gateGraphDepthDriver READ gateGraphDepthDriver WRITE setGateGraphDepthDriver NOTIFY gateGraphDepthDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* gateGraphByPassDriver READ gateGraphByPassDriver WRITE setGateGraphByPassDriver NOTIFY gateGraphByPassDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* gateGraphTypeDriver READ gateGraphTypeDriver WRITE setGateGraphTypeDriver NOTIFY gateGraphTypeDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* compGRMeterDriver READ compGRMeterDriver WRITE setCompGRMeterDriver NOTIFY compGRMeterDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphThresholdDriver READ compGraphThresholdDriver WRITE setCompGraphThresholdDriver NOTIFY compGraphThresholdDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphGainDriver READ compGraphGainDriver WRITE setCompGraphGainDriver NOTIFY compGraphGainDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphRatioDriver READ compGraphRatioDriver WRITE setCompGraphRatioDriver NOTIFY compGraphRatioDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphDepthDriver READ compGraphDepthDriver WRITE setCompGraphDepthDriver NOTIFY compGraphDepthDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphBRKInputDriver READ compGraphBRKInputDriver WRITE setCompGraphBRKInputDriver NOTIFY compGraphBRKInputDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphBRKOutputDriver READ compGraphBRKOutputDriver WRITE setCompGraphBRKOutputDriver NOTIFY compGraphBRKOutputDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compGraphKneeDriver READ compGraphKneeDriver WRITE setCompGraphKneeDriver NOTIFY compGraphKneeDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compGraphBypassDriver READ compGraphBypassDriver WRITE setCompGraphBypassDriver NOTIFY compGraphBypassDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compGraphTypeDriver READ compGraphTypeDriver WRITE setCompGraphTypeDriver NOTIFY compGraphTypeDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compGraphBRKRatioDriver READ compGraphBRKRatioDriver WRITE setCompGraphBRKRatioDriver NOTIFY compGraphBRKRatioDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compGraphBRKABDriver READ compGraphBRKABDriver WRITE setCompGraphBRKABDriver NOTIFY compGraphBRKABDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* channelMeterRightDriver READ channelMeterRightDriver WRITE setChannelMeterRightDriver NOTIFY channelMeterRightDriverChanged)
    Q_PROPERTY(bool hasCompGraphType READ hasCompGraphType NOTIFY hasCompGraphTypeChanged)
    Q_PROPERTY(cPEQQmlDriverWrapper* filtersGraphDriverWrapper READ filtersGraphDriverWrapper WRITE
                   setFiltersGraphDriverWrapper NOTIFY filtersGraphDriverWrapperChanged)
    Q_PROPERTY(cPEQQmlDriverWrapper* peqGraphDriverWrapper READ peqGraphDriverWrapper WRITE setPeqGraphDriverWrapper
                   NOTIFY peqGraphDriverWrapperChanged)
    Q_PROPERTY(bool hasPreamp READ hasPreamp NOTIFY hasPreampChanged)
    Q_PROPERTY(bool hasSRCBypass READ hasSRCBypass NOTIFY hasSRCBypassChanged)
    Q_PROPERTY(bool hasPrempModelDSVType READ hasPrempModelDSVType NOTIFY hasPrempModelDSVTypeChanged)
    Q_PROPERTY(bool hasPrempModelSSVType READ hasPrempModelSSVType NOTIFY hasPrempModelSSVTypeChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* ammMeterDriver READ ammMeterDriver CONSTANT)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* ammBypassedDriver READ ammBypassedDriver CONSTANT)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* ammMuteDriver READ ammMuteDriver CONSTANT)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* ammOnDriver READ ammOnDriver CONSTANT)
    Q_PROPERTY(bool assignedToAMM READ assignedToAMM NOTIFY assignedToAMMChanged)
    Q_PROPERTY(int ammNumber READ ammNumber NOTIFY ammNumberChanged)
    Q_PROPERTY(bool displayExternalDeviceStatus READ displayExternalDeviceStatus NOTIFY
                   displayExternalDeviceStatusChanged)
    Q_PROPERTY(bool externalDevicePk READ externalDevicePk NOTIFY externalDevicePkChanged)
    Q_PROPERTY(bool externalDeviceMute READ externalDeviceMute NOTIFY externalDeviceMuteChanged)
    Q_PROPERTY(bool externalDeviceConnected READ externalDeviceConnected NOTIFY externalDeviceConnectedChanged)
    Q_PROPERTY(float externalDeviceRFLevelFloat READ externalDeviceRFLevelFloat NOTIFY
                   externalDeviceRFLevelFloatChanged)
    Q_PROPERTY(int externalDeviceBatteryBars READ externalDeviceBatteryBars NOTIFY externalDeviceBatteryBarsChanged)
    Q_PROPERTY(int externalDeviceBatteryBarsInvalid READ externalDeviceBatteryBarsInvalid CONSTANT)
    Q_PROPERTY(bool displayExternalDeviceBatteryBars READ displayExternalDeviceBatteryBars NOTIFY
                   displayExternalDeviceBatteryBarsChanged)
    Q_PROPERTY(bool displayExternalDeviceBatteryBlank READ displayExternalDeviceBatteryBlank CONSTANT)
    Q_PROPERTY(bool displayExternalDeviceBatteryCalc READ displayExternalDeviceBatteryCalc CONSTANT)
    Q_PROPERTY(bool displayExternalDeviceBatteryExt READ displayExternalDeviceBatteryExt NOTIFY
                   displayExternalDeviceBatteryExtChanged)
    Q_PROPERTY(bool displayExternalDeviceBatteryTime READ displayExternalDeviceBatteryTime CONSTANT)

public:
    // The channel's link groups in the order they are made; the mic mixer's bypass follows the
    // input's mixer, not the channel, and is made and removed on its own.
    enum eGroup : int {
        GROUP_PREAMP,
        GROUP_POLARITY,
        GROUP_SRC_BYPASS,
        GROUP_PREAMP_MODEL,
        GROUP_PREAMP_METER_LEFT,
        GROUP_PREAMP_METER_RIGHT,
        GROUP_FILTERS,
        GROUP_EQ,
        GROUP_GATE_GRAPH,
        GROUP_GATE_GR_METER,
        GROUP_COMP_GRAPH,
        GROUP_COMP_GR_METER,
        GROUP_CHANNEL_METER_LEFT,
        GROUP_CHANNEL_METER_RIGHT,
        GROUP_PAN,
        GROUP_AMM,
        GROUP_AMM_BYPASS,
        GROUP_COUNT
    };
    static constexpr int kNoAMM = 4;
    static constexpr int kBatteryBarsInvalid = 255;

    explicit cMultiChannelInputStripBackEnd(QObject* parent = nullptr);
    ~cMultiChannelInputStripBackEnd() override;

    int stripIndex() const { return mStripIndex; }
    void setStripIndex(int index);
    cChannel* inputChannel() const { return mChannel; }
    void setInputChannel(cChannel* channel);
    QObject* multiChannelWidget() const;
    void setMultiChannelWidget(QObject* widget);

    cQtSignalSlotContinuousControllerDriver* preampDriver() const { return mPreampDriver; }
    void setPreampDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotSwitchDriver* padDriver() const { return mPadDriver; }
    void setPadDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotSwitchDriver* phantomPowerDriver() const { return mPhantomPowerDriver; }
    void setPhantomPowerDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotSwitchDriver* polDriver() const { return mPolDriver; }
    void setPolDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotSwitchDriver* srcBypassDriver() const { return mSRCBypassDriver; }
    void setSrcBypassDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotSwitchDriver* prempModelTypeDriver() const { return mPreampModelTypeDriver; }
    void setPrempModelTypeDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotContinuousControllerDriver* panDriver() const { return mPanDriver; }
    void setPanDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotMeterDriver* channelMeterLeftDriver() const { return mChannelMeterLeftDriver; }
    void setChannelMeterLeftDriver(cQtSignalSlotMeterDriver* driver);
    cQtSignalSlotMeterDriver* preampMeterLeftDriver() const { return mPreampMeterLeftDriver; }
    void setPreampMeterLeftDriver(cQtSignalSlotMeterDriver* driver);
    cQtSignalSlotMeterDriver* preampMeterRightDriver() const { return mPreampMeterRightDriver; }
    void setPreampMeterRightDriver(cQtSignalSlotMeterDriver* driver);
    cQtSignalSlotMeterDriver* gateGRMeterDriver() const { return mGateGRMeterDriver; }
    void setGateGRMeterDriver(cQtSignalSlotMeterDriver* driver);
    cQtSignalSlotContinuousControllerDriver* gateGraphThresholdDriver() const { return mGateGraphThresholdDriver; }
    void setGateGraphThresholdDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotContinuousControllerDriver* gateGraphDepthDriver() const { return mGateGraphDepthDriver; }
    void setGateGraphDepthDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotSwitchDriver* gateGraphByPassDriver() const { return mGateGraphByPassDriver; }
    void setGateGraphByPassDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotSwitchDriver* gateGraphTypeDriver() const { return mGateGraphTypeDriver; }
    void setGateGraphTypeDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotMeterDriver* compGRMeterDriver() const { return mCompGRMeterDriver; }
    void setCompGRMeterDriver(cQtSignalSlotMeterDriver* driver);
    cQtSignalSlotContinuousControllerDriver* compGraphThresholdDriver() const { return mCompGraphThresholdDriver; }
    void setCompGraphThresholdDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotContinuousControllerDriver* compGraphGainDriver() const { return mCompGraphGainDriver; }
    void setCompGraphGainDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotContinuousControllerDriver* compGraphRatioDriver() const { return mCompGraphRatioDriver; }
    void setCompGraphRatioDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotContinuousControllerDriver* compGraphDepthDriver() const { return mCompGraphDepthDriver; }
    void setCompGraphDepthDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotContinuousControllerDriver* compGraphBRKInputDriver() const { return mCompGraphBRKInputDriver; }
    void setCompGraphBRKInputDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotContinuousControllerDriver* compGraphBRKOutputDriver() const { return mCompGraphBRKOutputDriver; }
    void setCompGraphBRKOutputDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotSwitchDriver* compGraphKneeDriver() const { return mCompGraphKneeDriver; }
    void setCompGraphKneeDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotSwitchDriver* compGraphBypassDriver() const { return mCompGraphBypassDriver; }
    void setCompGraphBypassDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotSwitchDriver* compGraphTypeDriver() const { return mCompGraphTypeDriver; }
    void setCompGraphTypeDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotSwitchDriver* compGraphBRKRatioDriver() const { return mCompGraphBRKRatioDriver; }
    void setCompGraphBRKRatioDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotSwitchDriver* compGraphBRKABDriver() const { return mCompGraphBRKABDriver; }
    void setCompGraphBRKABDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotMeterDriver* channelMeterRightDriver() const { return mChannelMeterRightDriver; }
    void setChannelMeterRightDriver(cQtSignalSlotMeterDriver* driver);
    bool hasCompGraphType() const { return mHasCompGraphType; }
    cPEQQmlDriverWrapper* filtersGraphDriverWrapper() const { return mFiltersWrapper; }
    void setFiltersGraphDriverWrapper(cPEQQmlDriverWrapper* wrapper);
    cPEQQmlDriverWrapper* peqGraphDriverWrapper() const { return mEQWrapper; }
    void setPeqGraphDriverWrapper(cPEQQmlDriverWrapper* wrapper);
    bool hasPreamp() const { return mHasPreamp; }
    bool hasSRCBypass() const { return mHasSRCBypass; }
    bool hasPrempModelDSVType() const { return mHasPreampModelDSVType; }
    bool hasPrempModelSSVType() const { return mHasPreampModelSSVType; }
    cQtSignalSlotContinuousControllerDriver* ammMeterDriver() const { return mAMMMeterDriver.get(); }
    cQtSignalSlotSwitchDriver* ammBypassedDriver() const { return mAMMBypassedDriver.get(); }
    cQtSignalSlotSwitchDriver* ammMuteDriver() const { return mAMMMuteDriver.get(); }
    cQtSignalSlotSwitchDriver* ammOnDriver() const { return mAMMOnDriver.get(); }
    bool assignedToAMM() const { return mAMMNumber >= 0 && mAMMNumber < kNoAMM; }
    int ammNumber() const { return mAMMNumber; }
    bool displayExternalDeviceStatus() const { return mReceiver->IsShown(); }
    bool externalDevicePk() const { return mReceiver->IsPeak(); }
    bool externalDeviceMute() const { return mReceiver->IsMuted(); }
    bool externalDeviceConnected() const { return mReceiver->IsConnected(); }
    float externalDeviceRFLevelFloat() const { return mReceiver->GetRFLevel(); }
    int externalDeviceBatteryBars() const { return mReceiver->GetBatteryBars(); }
    static int externalDeviceBatteryBarsInvalid() { return kBatteryBarsInvalid; }
    bool displayExternalDeviceBatteryBars() const { return mReceiver->ShowsBatteryBars(); }
    bool displayExternalDeviceBatteryBlank() const { return false; }
    bool displayExternalDeviceBatteryCalc() const { return false; }
    bool displayExternalDeviceBatteryExt() const { return mReceiver->ShowsExternalPower(); }
    bool displayExternalDeviceBatteryTime() const { return false; }
    // The receiver channel the strip mirrors; null and 255 when none.
    const cUIExternalDevice* GetExternalDevice() const { return mReceiver->GetDevice(); }

    // The links a group has queued and not removed, for the tests and the teardown.
    const std::vector<sParameterLinkingCommand>& GetLinks(eGroup group) const { return mLinks[size_t(group)]; }

public Q_SLOTS:
    void RefreshSocketPreamp();
    void RefreshSocketSRCBypass();
    void InputConfigurationChanged();
    void ReceivePointUpdated();
    void SetPrempModelType();
    void SetCompressorType();
    void UpdateAMMBypassAssignment();
    void ExternalDeviceAudioSourceChanged(UBYTE ExternalDeviceIndex, UBYTE ChannelIndex, sAudioSource NewAudioSource);
    void ExternalDeviceChannelValidityChanged(UBYTE ChannelIndex, bool ChannelValidity);
    void ExternalDeviceBatteryBarsChanged(UBYTE ChannelIndex, UBYTE BatteryBars);
    void ExternalDeviceRFLevelChanged(UBYTE ChannelIndex, SWORD RFLevel);
    void ExternalDeviceMuteChanged(UBYTE ChannelIndex, UBYTE Mute);
    void ExternalDeviceClipChanged(UBYTE ChannelIndex, UBYTE Clip);
    void ExternalDeviceConnectedChanged(UBYTE ExternalDeviceIndex, bool Connected);
    void ExternalDeviceBatteryTypeChanged(UBYTE ChannelIndex, UBYTE BatteryType);
    void ExternalDeviceBatteryMinsChanged(UBYTE ChannelIndex, UWORD BatteryMins);
    void ExternalDevicePowerSourceChanged(UBYTE ChannelIndex, UBYTE PowerSource);

Q_SIGNALS:
    void stripIndexChanged();
    void inputChannelChanged();
    void multiChannelWidgetChanged();
    void preampDriverChanged();
    void padDriverChanged();
    void phantomPowerDriverChanged();
    void polDriverChanged();
    void srcBypassDriverChanged();
    void prempModelTypeDriverChanged();
    void panDriverChanged();
    void channelMeterLeftDriverChanged();
    void preampMeterLeftDriverChanged();
    void preampMeterRightDriverChanged();
    void gateGRMeterDriverChanged();
    void gateGraphThresholdDriverChanged();
    void gateGraphDepthDriverChanged();
    void gateGraphByPassDriverChanged();
    void gateGraphTypeDriverChanged();
    void compGRMeterDriverChanged();
    void compGraphThresholdDriverChanged();
    void compGraphGainDriverChanged();
    void compGraphRatioDriverChanged();
    void compGraphDepthDriverChanged();
    void compGraphBRKInputDriverChanged();
    void compGraphBRKOutputDriverChanged();
    void compGraphKneeDriverChanged();
    void compGraphBypassDriverChanged();
    void compGraphTypeDriverChanged();
    void compGraphBRKRatioDriverChanged();
    void compGraphBRKABDriverChanged();
    void channelMeterRightDriverChanged();
    void hasCompGraphTypeChanged();
    void filtersGraphDriverWrapperChanged();
    void peqGraphDriverWrapperChanged();
    void hasPreampChanged();
    void hasSRCBypassChanged();
    void hasPrempModelDSVTypeChanged();
    void hasPrempModelSSVTypeChanged();
    void assignedToAMMChanged();
    void ammNumberChanged();
    void displayExternalDeviceStatusChanged();
    void externalDevicePkChanged();
    void externalDeviceMuteChanged();
    void externalDeviceConnectedChanged();
    void externalDeviceRFLevelFloatChanged();
    void externalDeviceBatteryBarsChanged();
    void displayExternalDeviceBatteryBarsChanged();
    void displayExternalDeviceBatteryExtChanged();

private:
    bool HasInputChannel() const;
    // An input channel with a strip type, mono or the left leg of a pair: what the curves, the
    // gate and the compressor need.
    bool HasProcessingChannel() const;
    void LinkCurve(eGroup group);
    void QueueMeter(eGroup group, const cChannel* leg, sMeterPoint (cChannel::*point)() const, QObject* driver,
                    const QString& repeater, UWORD destination);
    // Names the drivers that arrived before the strip index.
    void NameDrivers();
    void NameDriver(QObject* driver, const char* pattern);
    void MakeGroup(eGroup group);
    void RemoveGroup(eGroup group);
    void MakeAll();
    void RemoveAll();
    void Queue(eGroup group, const QString& source, UWORD sourceParameter, QObject* driver, UWORD destination,
               bool synchronised);
    void UpdateHasPreamp();
    void UpdateHasSRCBypass();
    void QueueAMMBypass(int amm, bool remove);
    void RefreshExternalDevices();
    static void Store(bool& member, bool value, void (cMultiChannelInputStripBackEnd::*signal)(),
                      cMultiChannelInputStripBackEnd* self);

    int mStripIndex = -1;
    QPointer<cChannel> mChannel;
    QPointer<cMultiChannelWidget> mWidget;
    QPointer<cQtSignalSlotContinuousControllerDriver> mPreampDriver;
    QPointer<cQtSignalSlotSwitchDriver> mPadDriver;
    QPointer<cQtSignalSlotSwitchDriver> mPhantomPowerDriver;
    QPointer<cQtSignalSlotSwitchDriver> mPolDriver;
    QPointer<cQtSignalSlotContinuousControllerDriver> mPanDriver;
    QPointer<cQtSignalSlotMeterDriver> mChannelMeterLeftDriver;
    QPointer<cQtSignalSlotMeterDriver> mPreampMeterLeftDriver;
    QPointer<cQtSignalSlotMeterDriver> mPreampMeterRightDriver;
    QPointer<cQtSignalSlotMeterDriver> mGateGRMeterDriver;
    QPointer<cQtSignalSlotContinuousControllerDriver> mGateGraphThresholdDriver;
    QPointer<cQtSignalSlotContinuousControllerDriver> mGateGraphDepthDriver;
    QPointer<cQtSignalSlotSwitchDriver> mGateGraphByPassDriver;
    QPointer<cQtSignalSlotSwitchDriver> mGateGraphTypeDriver;
    QPointer<cQtSignalSlotMeterDriver> mCompGRMeterDriver;
    QPointer<cQtSignalSlotContinuousControllerDriver> mCompGraphThresholdDriver;
    QPointer<cQtSignalSlotContinuousControllerDriver> mCompGraphGainDriver;
    QPointer<cQtSignalSlotContinuousControllerDriver> mCompGraphRatioDriver;
    QPointer<cQtSignalSlotContinuousControllerDriver> mCompGraphDepthDriver;
    QPointer<cQtSignalSlotContinuousControllerDriver> mCompGraphBRKInputDriver;
    QPointer<cQtSignalSlotContinuousControllerDriver> mCompGraphBRKOutputDriver;
    QPointer<cQtSignalSlotSwitchDriver> mCompGraphKneeDriver;
    QPointer<cQtSignalSlotSwitchDriver> mCompGraphBypassDriver;
    QPointer<cQtSignalSlotSwitchDriver> mCompGraphTypeDriver;
    QPointer<cQtSignalSlotSwitchDriver> mCompGraphBRKRatioDriver;
    QPointer<cQtSignalSlotSwitchDriver> mCompGraphBRKABDriver;
    QPointer<cQtSignalSlotMeterDriver> mChannelMeterRightDriver;
    bool mHasCompGraphType = true;
    QPointer<cPEQQmlDriverWrapper> mFiltersWrapper;
    QPointer<cPEQQmlDriverWrapper> mEQWrapper;
    QPointer<cQtSignalSlotSwitchDriver> mSRCBypassDriver;
    QPointer<cQtSignalSlotSwitchDriver> mPreampModelTypeDriver;
    QPointer<cSocketProxy> mPreampSocketProxy;
    QPointer<cSocketProxy> mSRCSocketProxy;
    bool mHasPreamp = true;
    bool mHasSRCBypass = false;
    bool mHasPreampModelDSVType = false;
    bool mHasPreampModelSSVType = false;
    int mAMMNumber = kNoAMM;
    std::unique_ptr<cQtSignalSlotContinuousControllerDriver> mAMMMeterDriver;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mAMMBypassedDriver;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mAMMMuteDriver;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mAMMOnDriver;
    // The wireless receiver channel feeding the input; a child of the back end.
    cMultiChannelStripReceiver* mReceiver;
    std::array<std::vector<sParameterLinkingCommand>, GROUP_COUNT> mLinks;
    // Every name the drivers linked here have had, for the builder to forget at the teardown.
    std::vector<QByteArray> mDriverNames;
};
