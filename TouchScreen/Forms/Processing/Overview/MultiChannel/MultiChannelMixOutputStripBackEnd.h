#pragma once

#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelStripReceiver.h"

#include <QPointer>

#include <vector>

class cSocketProxy;

// The live picture behind one mix strip of the bank overview (groups, auxes, the mains and the
// matrices; FX sends have strips of their own): it names the drivers the strip's QML hands it
// after the strip's index and links them one way from the mix's objects, and tells the strip how
// to draw its pan for the mix the surface is sending to.
class cMultiChannelMixOutputStripBackEnd : public cMultiChannelStripBackEnd
{
    Q_OBJECT
    Q_PROPERTY(cChannel* mixOutputChannel READ mixOutputChannel WRITE setMixOutputChannel NOTIFY
                   mixOutputChannelChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* polDriver READ polDriver WRITE setPolDriver NOTIFY polDriverChanged)
    Q_PROPERTY(ePanType panType READ panType NOTIFY panTypeChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* preampDriver READ preampDriver WRITE setPreampDriver NOTIFY preampDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* padDriver READ padDriver WRITE setPadDriver NOTIFY padDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* phantomPowerDriver READ phantomPowerDriver WRITE setPhantomPowerDriver NOTIFY phantomPowerDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* srcBypassDriver READ srcBypassDriver WRITE setSrcBypassDriver NOTIFY srcBypassDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* preampMeterLeftDriver READ preampMeterLeftDriver WRITE setPreampMeterLeftDriver NOTIFY preampMeterLeftDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* preampMeterRightDriver READ preampMeterRightDriver WRITE setPreampMeterRightDriver NOTIFY preampMeterRightDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* compGRMeterDriver READ compGRMeterDriver WRITE setCompGRMeterDriver NOTIFY compGRMeterDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphThresholdDriver READ compGraphThresholdDriver WRITE setCompGraphThresholdDriver NOTIFY compGraphThresholdDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphGainDriver READ compGraphGainDriver WRITE setCompGraphGainDriver NOTIFY compGraphGainDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphRatioDriver READ compGraphRatioDriver WRITE setCompGraphRatioDriver NOTIFY compGraphRatioDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphDepthDriver READ compGraphDepthDriver WRITE setCompGraphDepthDriver NOTIFY compGraphDepthDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphBRKInputDriver READ compGraphBRKInputDriver WRITE setCompGraphBRKInputDriver NOTIFY compGraphBRKInputDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphBRKOutputDriver READ compGraphBRKOutputDriver WRITE setCompGraphBRKOutputDriver NOTIFY compGraphBRKOutputDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compGraphKneeDriver READ compGraphKneeDriver WRITE setCompGraphKneeDriver NOTIFY compGraphKneeDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compGraphBypassDriver READ compGraphBypassDriver WRITE setCompGraphBypassDriver NOTIFY compGraphBypassDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compGraphBRKRatioDriver READ compGraphBRKRatioDriver WRITE setCompGraphBRKRatioDriver NOTIFY compGraphBRKRatioDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compGraphBRKABDriver READ compGraphBRKABDriver WRITE setCompGraphBRKABDriver NOTIFY compGraphBRKABDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compGraphTypeDriver READ compGraphTypeDriver WRITE setCompGraphTypeDriver
                   NOTIFY compGraphTypeDriverChanged)
    Q_PROPERTY(cPEQQmlDriverWrapper* peqGraphDriverWrapper READ peqGraphDriverWrapper WRITE setPeqGraphDriverWrapper
                   NOTIFY peqGraphDriverWrapperChanged)
    Q_PROPERTY(bool hasPreamp READ hasPreamp NOTIFY hasPreampChanged)
    Q_PROPERTY(bool hasSRCBypass READ hasSRCBypass NOTIFY hasSRCBypassChanged)
    Q_PROPERTY(bool hasCompGraphType READ hasCompGraphType NOTIFY hasCompGraphTypeChanged)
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
    enum ePanType : int {
        NoPan = 0,
        MainPan = 1,
        AuxPan = 2,
        StereoMatrixPan = 3,
        InputPan = 4,
        FXReturnPan = 5,
        GroupPan = 6,
        FXPan = 7
    };
    Q_ENUM(ePanType)
    // The link groups in the order they are made.
    enum eGroup : int {
        GROUP_PREAMP,
        GROUP_POLARITY,
        GROUP_SRC_BYPASS,
        GROUP_PREAMP_METER_LEFT,
        GROUP_PREAMP_METER_RIGHT,
        GROUP_EQ,
        GROUP_COMP_GRAPH,
        GROUP_COMP_GR_METER,
        GROUP_CHANNEL_METER_LEFT,
        GROUP_CHANNEL_METER_RIGHT,
        GROUP_PAN,
        GROUP_COUNT
    };
    enum eDriver : int {
        DRIVER_POL = COMMON_DRIVERS,
        DRIVER_PREAMP,
        DRIVER_PAD,
        DRIVER_PHANTOM_POWER,
        DRIVER_SRC_BYPASS,
        DRIVER_PREAMP_METER_LEFT,
        DRIVER_PREAMP_METER_RIGHT,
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
        DRIVER_PEQ,
    };

    explicit cMultiChannelMixOutputStripBackEnd(QObject* parent = nullptr);
    // The strip's drivers go with it and take the links made to them down; what still waits for
    // them in the builder's queue is forgotten.
    ~cMultiChannelMixOutputStripBackEnd() override;

    void setStripIndex(int index) override;
    cChannel* mixOutputChannel() const { return mChannel; }
    void setMixOutputChannel(cChannel* channel);
    cQtSignalSlotSwitchDriver* polDriver() const { return Driver<cQtSignalSlotSwitchDriver>(DRIVER_POL); }
    void setPolDriver(cQtSignalSlotSwitchDriver* driver);
    ePanType panType() const { return mPanType; }
    cQtSignalSlotContinuousControllerDriver* preampDriver() const { return Driver<cQtSignalSlotContinuousControllerDriver>(DRIVER_PREAMP); }
    void setPreampDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotSwitchDriver* padDriver() const { return Driver<cQtSignalSlotSwitchDriver>(DRIVER_PAD); }
    void setPadDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotSwitchDriver* phantomPowerDriver() const { return Driver<cQtSignalSlotSwitchDriver>(DRIVER_PHANTOM_POWER); }
    void setPhantomPowerDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotSwitchDriver* srcBypassDriver() const { return Driver<cQtSignalSlotSwitchDriver>(DRIVER_SRC_BYPASS); }
    void setSrcBypassDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotMeterDriver* preampMeterLeftDriver() const { return Driver<cQtSignalSlotMeterDriver>(DRIVER_PREAMP_METER_LEFT); }
    void setPreampMeterLeftDriver(cQtSignalSlotMeterDriver* driver);
    cQtSignalSlotMeterDriver* preampMeterRightDriver() const { return Driver<cQtSignalSlotMeterDriver>(DRIVER_PREAMP_METER_RIGHT); }
    void setPreampMeterRightDriver(cQtSignalSlotMeterDriver* driver);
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
    cQtSignalSlotSwitchDriver* compGraphBRKRatioDriver() const { return Driver<cQtSignalSlotSwitchDriver>(DRIVER_COMP_GRAPH_BRK_RATIO); }
    void setCompGraphBRKRatioDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotSwitchDriver* compGraphBRKABDriver() const { return Driver<cQtSignalSlotSwitchDriver>(DRIVER_COMP_GRAPH_BRK_AB); }
    void setCompGraphBRKABDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotSwitchDriver* compGraphTypeDriver() const { return Driver<cQtSignalSlotSwitchDriver>(DRIVER_COMP_GRAPH_TYPE); }
    void setCompGraphTypeDriver(cQtSignalSlotSwitchDriver* driver);
    cPEQQmlDriverWrapper* peqGraphDriverWrapper() const { return Driver<cPEQQmlDriverWrapper>(DRIVER_PEQ); }
    void setPeqGraphDriverWrapper(cPEQQmlDriverWrapper* wrapper);
    bool hasPreamp() const { return mHasPreamp; }
    bool hasSRCBypass() const { return mHasSRCBypass; }
    bool hasCompGraphType() const { return mHasCompGraphType; }
    bool displayExternalDeviceStatus() const { return mReceiver->IsShown(); }
    bool externalDevicePk() const { return mReceiver->IsPeak(); }
    bool externalDeviceMute() const { return mReceiver->IsMuted(); }
    bool externalDeviceConnected() const { return mReceiver->IsConnected(); }
    float externalDeviceRFLevelFloat() const { return mReceiver->GetRFLevel(); }
    int externalDeviceBatteryBars() const { return mReceiver->GetBatteryBars(); }
    static int externalDeviceBatteryBarsInvalid() { return cMultiChannelStripReceiver::kBatteryBarsInvalid; }
    bool displayExternalDeviceBatteryBars() const { return mReceiver->ShowsBatteryBars(); }
    bool displayExternalDeviceBatteryBlank() const { return false; }
    bool displayExternalDeviceBatteryCalc() const { return false; }
    bool displayExternalDeviceBatteryExt() const { return mReceiver->ShowsExternalPower(); }
    bool displayExternalDeviceBatteryTime() const { return false; }
    // The receiver channel the strip mirrors; null when none.
    const cUIExternalDevice* GetExternalDevice() const { return mReceiver->GetDevice(); }

    // The pan a strip of this type shows while the surface sends to a mix of that type.
    static ePanType PanTypeFor(eChannelStripType strip, bool stereo, eChannelStripType currentMix);
    const std::vector<sParameterLinkingCommand>& GetLinks(eGroup group) const { return Links(group); }

public Q_SLOTS:
    void UpdatePanVisibility();
    void MixerConfigurationChanged();
    void RefreshSocketPreamp();
    void RefreshSocketSRCBypass();
    void ReceivePointUpdated();
    void SetCompressorType();
    void ExternalDeviceAudioSourceChanged(UBYTE ExternalDeviceIndex, UBYTE ChannelIndex, sAudioSource NewAudioSource);

Q_SIGNALS:
    void mixOutputChannelChanged();
    void polDriverChanged();
    void panTypeChanged();
    void preampDriverChanged();
    void padDriverChanged();
    void phantomPowerDriverChanged();
    void srcBypassDriverChanged();
    void preampMeterLeftDriverChanged();
    void preampMeterRightDriverChanged();
    void compGRMeterDriverChanged();
    void compGraphThresholdDriverChanged();
    void compGraphGainDriverChanged();
    void compGraphRatioDriverChanged();
    void compGraphDepthDriverChanged();
    void compGraphBRKInputDriverChanged();
    void compGraphBRKOutputDriverChanged();
    void compGraphKneeDriverChanged();
    void compGraphBypassDriverChanged();
    void compGraphBRKRatioDriverChanged();
    void compGraphBRKABDriverChanged();
    void compGraphTypeDriverChanged();
    void peqGraphDriverWrapperChanged();
    void hasPreampChanged();
    void hasSRCBypassChanged();
    void hasCompGraphTypeChanged();
    void displayExternalDeviceStatusChanged();
    void externalDevicePkChanged();
    void externalDeviceMuteChanged();
    void externalDeviceConnectedChanged();
    void externalDeviceRFLevelFloatChanged();
    void externalDeviceBatteryBarsChanged();
    void displayExternalDeviceBatteryBarsChanged();
    void displayExternalDeviceBatteryExtChanged();

private:
    // Set, a mix, no FX send, with a strip type, and the left leg of a pair or mono.
    bool HasValidChannel() const;
    bool CanLink() const override { return HasValidChannel(); }
    void MakeGroupLinks(int group) override;
    void RemoveGroup(int group) override;
    void UpdateSourceFlags();

    QPointer<cSocketProxy> mPreampSocketProxy;
    QPointer<cSocketProxy> mSRCSocketProxy;
    bool mHasPreamp = true;
    bool mHasSRCBypass = false;
    bool mHasCompGraphType = true;
    // The wireless receiver channel feeding the mix's external input; a child of the back end.
    cMultiChannelStripReceiver* mReceiver;
    ePanType mPanType = NoPan;
};
