#pragma once

#include "QRVCommon/AudioSource.h"
#include "TouchScreen/Core/UIExternalDevice.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelProcessingStripBackEnd.h"

#include <QByteArray>

#include <memory>
#include <vector>

// The live picture behind one input strip of the bank overview: it names the drivers the strip's
// QML hands it after the strip's kind, role and index, and links them one way from the input's
// objects on the rack and the surface. A new channel first loses every link of the old one, made
// again from what was kept when it was linked, then gets its own.
class cMultiChannelInputStripBackEnd : public cMultiChannelProcessingStripBackEnd
{
    Q_OBJECT
    Q_PROPERTY(cChannel* inputChannel READ inputChannel WRITE setInputChannel NOTIFY inputChannelChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* prempModelTypeDriver READ prempModelTypeDriver WRITE
                   setPrempModelTypeDriver NOTIFY prempModelTypeDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* gateGRMeterDriver READ gateGRMeterDriver WRITE setGateGRMeterDriver NOTIFY gateGRMeterDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* gateGraphThresholdDriver READ gateGraphThresholdDriver WRITE setGateGraphThresholdDriver NOTIFY gateGraphThresholdDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* gateGraphDepthDriver READ gateGraphDepthDriver WRITE setGateGraphDepthDriver NOTIFY gateGraphDepthDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* gateGraphByPassDriver READ gateGraphByPassDriver WRITE setGateGraphByPassDriver NOTIFY gateGraphByPassDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* gateGraphTypeDriver READ gateGraphTypeDriver WRITE setGateGraphTypeDriver NOTIFY gateGraphTypeDriverChanged)
    Q_PROPERTY(cPEQQmlDriverWrapper* filtersGraphDriverWrapper READ filtersGraphDriverWrapper WRITE
                   setFiltersGraphDriverWrapper NOTIFY filtersGraphDriverWrapperChanged)
    Q_PROPERTY(bool hasPrempModelDSVType READ hasPrempModelDSVType NOTIFY hasPrempModelDSVTypeChanged)
    Q_PROPERTY(bool hasPrempModelSSVType READ hasPrempModelSSVType NOTIFY hasPrempModelSSVTypeChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* ammMeterDriver READ ammMeterDriver NOTIFY ammMeterDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* ammBypassedDriver READ ammBypassedDriver NOTIFY ammBypassedDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* ammMuteDriver READ ammMuteDriver NOTIFY ammMuteDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* ammOnDriver READ ammOnDriver NOTIFY ammOnDriverChanged)
    Q_PROPERTY(bool assignedToAMM READ assignedToAMM NOTIFY assignedToAMMChanged)
    Q_PROPERTY(int ammNumber READ ammNumber NOTIFY ammNumberChanged)
    Q_PROPERTY(ePanType panType READ panType NOTIFY panTypeChanged)

public:
    enum ePanType : int { NoPan = 0, MainPan = 1, StereoAuxPan = 2, StereoFXPan = 3, StereoMatrixPan = 4 };
    Q_ENUM(ePanType)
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
        DRIVER_GATE_GR_METER = PROCESSING_DRIVERS,
        DRIVER_GATE_GRAPH_THRESHOLD,
        DRIVER_GATE_GRAPH_DEPTH,
        DRIVER_GATE_GRAPH_BYPASS,
        DRIVER_GATE_GRAPH_TYPE,
        DRIVER_PREAMP_MODEL_TYPE,
        DRIVER_FILTERS,
    };
    static constexpr int kNoAMM = 4;

    explicit cMultiChannelInputStripBackEnd(QObject* parent = nullptr);
    ~cMultiChannelInputStripBackEnd() override;

    void setStripIndex(int index) override;
    cChannel* inputChannel() const { return mChannel; }
    void setInputChannel(cChannel* channel);

    cQtSignalSlotSwitchDriver* prempModelTypeDriver() const { return Driver<cQtSignalSlotSwitchDriver>(DRIVER_PREAMP_MODEL_TYPE); }
    void setPrempModelTypeDriver(cQtSignalSlotSwitchDriver* driver);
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
    cPEQQmlDriverWrapper* filtersGraphDriverWrapper() const { return Driver<cPEQQmlDriverWrapper>(DRIVER_FILTERS); }
    void setFiltersGraphDriverWrapper(cPEQQmlDriverWrapper* wrapper);
    bool hasPrempModelDSVType() const { return mHasPreampModelDSVType; }
    bool hasPrempModelSSVType() const { return mHasPreampModelSSVType; }
    cQtSignalSlotContinuousControllerDriver* ammMeterDriver() const { return mAMMMeterDriver.get(); }
    cQtSignalSlotSwitchDriver* ammBypassedDriver() const { return mAMMBypassedDriver.get(); }
    cQtSignalSlotSwitchDriver* ammMuteDriver() const { return mAMMMuteDriver.get(); }
    cQtSignalSlotSwitchDriver* ammOnDriver() const { return mAMMOnDriver.get(); }
    bool assignedToAMM() const { return mAMMNumber >= 0 && mAMMNumber < kNoAMM; }
    int ammNumber() const { return mAMMNumber; }
    ePanType panType() const { return mPanType; }
    // The pan an input shows while the surface sends to a mix of that type.
    static ePanType PanTypeFor(eChannelStripType currentMix);
    // The links a group has queued and not removed, for the tests and the teardown.
    const std::vector<sParameterLinkingCommand>& GetLinks(eGroup group) const { return Links(group); }

public Q_SLOTS:
    void UpdatePanVisibility();
    void InputConfigurationChanged();
    void SetPrempModelType();
    void UpdateAMMBypassAssignment();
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
    void prempModelTypeDriverChanged();
    void gateGRMeterDriverChanged();
    void gateGraphThresholdDriverChanged();
    void gateGraphDepthDriverChanged();
    void gateGraphByPassDriverChanged();
    void gateGraphTypeDriverChanged();
    void filtersGraphDriverWrapperChanged();
    void hasPrempModelDSVTypeChanged();
    void hasPrempModelSSVTypeChanged();
    // The owned drivers change only as the back end goes, each as it is cleared.
    void ammMeterDriverChanged();
    void ammBypassedDriverChanged();
    void ammMuteDriverChanged();
    void ammOnDriverChanged();
    void assignedToAMMChanged();
    void ammNumberChanged();
    void panTypeChanged();

private:
    bool HasInputChannel() const;
    // An input channel with a strip type, mono or the left leg of a pair: what the curves, the
    // gate and the compressor need.
    bool HasProcessingChannel() const;
    // The filter curves from the channel's high and low pass, or those links taken down again.
    void LinkFilterCurves(UBYTE remove);
    void RemoveGroup(int group) override;
    void NameOwnDrivers() override;
    bool CanLink() const override { return HasInputChannel(); }
    void MakeGroupLinks(int group) override;
    void QueueAMMBypass(int amm, bool remove);

    bool mHasPreampModelDSVType = false;
    bool mHasPreampModelSSVType = false;
    int mAMMNumber = kNoAMM;
    ePanType mPanType = NoPan;
    // Cleared by the first channel change: only later ones wait for the system builder.
    bool mFirstChannel = true;
    // The high and low pass the filter curves are linked from; empty when not linked.
    QByteArray mHPFSource;
    QByteArray mLPFSource;
    std::unique_ptr<cQtSignalSlotContinuousControllerDriver> mAMMMeterDriver;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mAMMBypassedDriver;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mAMMMuteDriver;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mAMMOnDriver;
};
