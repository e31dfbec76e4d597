#pragma once

#include "QRVCommon/AudioSource.h"
#include "TouchScreen/Core/UIExternalDevice.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelStripReceiver.h"

#include <QPointer>

#include <memory>
#include <vector>

class cSocketProxy;

// The live picture behind one input strip of the bank overview: it names the drivers the strip's
// QML hands it after the strip's kind, role and index, and links them one way from the input's
// objects on the rack and the surface. A new channel first loses every link of the old one, made
// again from what was kept when it was linked, then gets its own.
class cMultiChannelInputStripBackEnd : public cMultiChannelStripBackEnd
{
    Q_OBJECT
    Q_PROPERTY(cChannel* inputChannel READ inputChannel WRITE setInputChannel NOTIFY inputChannelChanged)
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
    enum eDriver : int {
        DRIVER_PREAMP = COMMON_DRIVERS,
        DRIVER_PAD,
        DRIVER_PHANTOM_POWER,
        DRIVER_POL,
        DRIVER_SRC_BYPASS,
        DRIVER_PREAMP_METER_LEFT,
        DRIVER_PREAMP_METER_RIGHT,
        DRIVER_GATE_GR_METER,
        DRIVER_GATE_GRAPH_THRESHOLD,
        DRIVER_GATE_GRAPH_DEPTH,
        DRIVER_GATE_GRAPH_BYPASS,
        DRIVER_GATE_GRAPH_TYPE,
        DRIVER_COMP_GR_METER,
        DRIVER_COMP_GRAPH_THRESHOLD,
        DRIVER_COMP_GRAPH_GAIN,
        DRIVER_COMP_GRAPH_RATIO,
        DRIVER_COMP_GRAPH_DEPTH,
        DRIVER_COMP_GRAPH_BRK_INPUT,
        DRIVER_COMP_GRAPH_BRK_OUTPUT,
        DRIVER_COMP_GRAPH_KNEE,
        DRIVER_COMP_GRAPH_BYPASS,
        DRIVER_COMP_GRAPH_BRK_RATIO,
        DRIVER_COMP_GRAPH_BRK_AB,
        DRIVER_COMP_GRAPH_TYPE,
        DRIVER_PREAMP_MODEL_TYPE,
        DRIVER_FILTERS,
        DRIVER_PEQ,
    };
    static constexpr int kNoAMM = 4;
    static constexpr int kBatteryBarsInvalid = 255;

    explicit cMultiChannelInputStripBackEnd(QObject* parent = nullptr);
    ~cMultiChannelInputStripBackEnd() override;

    void setStripIndex(int index) override;
    cChannel* inputChannel() const { return mChannel; }
    void setInputChannel(cChannel* channel);

    cQtSignalSlotContinuousControllerDriver* preampDriver() const { return Driver<cQtSignalSlotContinuousControllerDriver>(DRIVER_PREAMP); }
    void setPreampDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotSwitchDriver* padDriver() const { return Driver<cQtSignalSlotSwitchDriver>(DRIVER_PAD); }
    void setPadDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotSwitchDriver* phantomPowerDriver() const { return Driver<cQtSignalSlotSwitchDriver>(DRIVER_PHANTOM_POWER); }
    void setPhantomPowerDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotSwitchDriver* polDriver() const { return Driver<cQtSignalSlotSwitchDriver>(DRIVER_POL); }
    void setPolDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotSwitchDriver* srcBypassDriver() const { return Driver<cQtSignalSlotSwitchDriver>(DRIVER_SRC_BYPASS); }
    void setSrcBypassDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotSwitchDriver* prempModelTypeDriver() const { return Driver<cQtSignalSlotSwitchDriver>(DRIVER_PREAMP_MODEL_TYPE); }
    void setPrempModelTypeDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotMeterDriver* preampMeterLeftDriver() const { return Driver<cQtSignalSlotMeterDriver>(DRIVER_PREAMP_METER_LEFT); }
    void setPreampMeterLeftDriver(cQtSignalSlotMeterDriver* driver);
    cQtSignalSlotMeterDriver* preampMeterRightDriver() const { return Driver<cQtSignalSlotMeterDriver>(DRIVER_PREAMP_METER_RIGHT); }
    void setPreampMeterRightDriver(cQtSignalSlotMeterDriver* driver);
    cQtSignalSlotMeterDriver* gateGRMeterDriver() const { return Driver<cQtSignalSlotMeterDriver>(DRIVER_GATE_GR_METER); }
    void setGateGRMeterDriver(cQtSignalSlotMeterDriver* driver);
    cQtSignalSlotContinuousControllerDriver* gateGraphThresholdDriver() const { return Driver<cQtSignalSlotContinuousControllerDriver>(DRIVER_GATE_GRAPH_THRESHOLD); }
    void setGateGraphThresholdDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotContinuousControllerDriver* gateGraphDepthDriver() const { return Driver<cQtSignalSlotContinuousControllerDriver>(DRIVER_GATE_GRAPH_DEPTH); }
    void setGateGraphDepthDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotSwitchDriver* gateGraphByPassDriver() const { return Driver<cQtSignalSlotSwitchDriver>(DRIVER_GATE_GRAPH_BYPASS); }
    void setGateGraphByPassDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotSwitchDriver* gateGraphTypeDriver() const { return Driver<cQtSignalSlotSwitchDriver>(DRIVER_GATE_GRAPH_TYPE); }
    void setGateGraphTypeDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotMeterDriver* compGRMeterDriver() const { return Driver<cQtSignalSlotMeterDriver>(DRIVER_COMP_GR_METER); }
    void setCompGRMeterDriver(cQtSignalSlotMeterDriver* driver);
    cQtSignalSlotContinuousControllerDriver* compGraphThresholdDriver() const { return Driver<cQtSignalSlotContinuousControllerDriver>(DRIVER_COMP_GRAPH_THRESHOLD); }
    void setCompGraphThresholdDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotContinuousControllerDriver* compGraphGainDriver() const { return Driver<cQtSignalSlotContinuousControllerDriver>(DRIVER_COMP_GRAPH_GAIN); }
    void setCompGraphGainDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotContinuousControllerDriver* compGraphRatioDriver() const { return Driver<cQtSignalSlotContinuousControllerDriver>(DRIVER_COMP_GRAPH_RATIO); }
    void setCompGraphRatioDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotContinuousControllerDriver* compGraphDepthDriver() const { return Driver<cQtSignalSlotContinuousControllerDriver>(DRIVER_COMP_GRAPH_DEPTH); }
    void setCompGraphDepthDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotContinuousControllerDriver* compGraphBRKInputDriver() const { return Driver<cQtSignalSlotContinuousControllerDriver>(DRIVER_COMP_GRAPH_BRK_INPUT); }
    void setCompGraphBRKInputDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotContinuousControllerDriver* compGraphBRKOutputDriver() const { return Driver<cQtSignalSlotContinuousControllerDriver>(DRIVER_COMP_GRAPH_BRK_OUTPUT); }
    void setCompGraphBRKOutputDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotSwitchDriver* compGraphKneeDriver() const { return Driver<cQtSignalSlotSwitchDriver>(DRIVER_COMP_GRAPH_KNEE); }
    void setCompGraphKneeDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotSwitchDriver* compGraphBypassDriver() const { return Driver<cQtSignalSlotSwitchDriver>(DRIVER_COMP_GRAPH_BYPASS); }
    void setCompGraphBypassDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotSwitchDriver* compGraphTypeDriver() const { return Driver<cQtSignalSlotSwitchDriver>(DRIVER_COMP_GRAPH_TYPE); }
    void setCompGraphTypeDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotSwitchDriver* compGraphBRKRatioDriver() const { return Driver<cQtSignalSlotSwitchDriver>(DRIVER_COMP_GRAPH_BRK_RATIO); }
    void setCompGraphBRKRatioDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotSwitchDriver* compGraphBRKABDriver() const { return Driver<cQtSignalSlotSwitchDriver>(DRIVER_COMP_GRAPH_BRK_AB); }
    void setCompGraphBRKABDriver(cQtSignalSlotSwitchDriver* driver);
    bool hasCompGraphType() const { return mHasCompGraphType; }
    cPEQQmlDriverWrapper* filtersGraphDriverWrapper() const { return Driver<cPEQQmlDriverWrapper>(DRIVER_FILTERS); }
    void setFiltersGraphDriverWrapper(cPEQQmlDriverWrapper* wrapper);
    cPEQQmlDriverWrapper* peqGraphDriverWrapper() const { return Driver<cPEQQmlDriverWrapper>(DRIVER_PEQ); }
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
    const std::vector<sParameterLinkingCommand>& GetLinks(eGroup group) const { return Links(group); }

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
    void inputChannelChanged();
    void preampDriverChanged();
    void padDriverChanged();
    void phantomPowerDriverChanged();
    void polDriverChanged();
    void srcBypassDriverChanged();
    void prempModelTypeDriverChanged();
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
    void LinkCurve(int group);
    void NameOwnDrivers() override;
    bool CanLink() const override { return HasInputChannel(); }
    void MakeGroupLinks(int group) override;
    void RemoveGroup(int group) override;
    void UpdateHasPreamp();
    void UpdateHasSRCBypass();
    void QueueAMMBypass(int amm, bool remove);
    void RefreshExternalDevices();
    static void Store(bool& member, bool value, void (cMultiChannelInputStripBackEnd::*signal)(),
                      cMultiChannelInputStripBackEnd* self);

    bool mHasCompGraphType = true;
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
};
