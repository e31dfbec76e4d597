#pragma once

#include "QRVCommon/AudioSource.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelStripReceiver.h"

#include <QByteArray>
#include <QPointer>

class cSocketProxy;
class cUIExternalDevice;

// What the input and mix strips of the bank overview share beyond every strip's pan and meters:
// the preamp of the socket feeding the channel with its converter bypass, the polarity and preamp
// meters, the EQ curve, the compressor's graph and gain-reduction meter, and the wireless receiver
// channel the strip mirrors. The strips make the links of these groups themselves; which groups
// the preamp and the converter bypass are, they say at construction.
class cMultiChannelProcessingStripBackEnd : public cMultiChannelStripBackEnd
{
    Q_OBJECT
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* preampDriver READ preampDriver WRITE setPreampDriver NOTIFY
                   preampDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* padDriver READ padDriver WRITE setPadDriver NOTIFY padDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* phantomPowerDriver READ phantomPowerDriver WRITE setPhantomPowerDriver NOTIFY
                   phantomPowerDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* polDriver READ polDriver WRITE setPolDriver NOTIFY polDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* srcBypassDriver READ srcBypassDriver WRITE setSrcBypassDriver NOTIFY
                   srcBypassDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* preampMeterLeftDriver READ preampMeterLeftDriver WRITE
                   setPreampMeterLeftDriver NOTIFY preampMeterLeftDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* preampMeterRightDriver READ preampMeterRightDriver WRITE
                   setPreampMeterRightDriver NOTIFY preampMeterRightDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* compGRMeterDriver READ compGRMeterDriver WRITE setCompGRMeterDriver NOTIFY
                   compGRMeterDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphThresholdDriver READ compGraphThresholdDriver WRITE
                   setCompGraphThresholdDriver NOTIFY compGraphThresholdDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphGainDriver READ compGraphGainDriver WRITE
                   setCompGraphGainDriver NOTIFY compGraphGainDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphRatioDriver READ compGraphRatioDriver WRITE
                   setCompGraphRatioDriver NOTIFY compGraphRatioDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphDepthDriver READ compGraphDepthDriver WRITE
                   setCompGraphDepthDriver NOTIFY compGraphDepthDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphBRKInputDriver READ compGraphBRKInputDriver WRITE
                   setCompGraphBRKInputDriver NOTIFY compGraphBRKInputDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* compGraphBRKOutputDriver READ compGraphBRKOutputDriver WRITE
                   setCompGraphBRKOutputDriver NOTIFY compGraphBRKOutputDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compGraphKneeDriver READ compGraphKneeDriver WRITE setCompGraphKneeDriver
                   NOTIFY compGraphKneeDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compGraphBypassDriver READ compGraphBypassDriver WRITE
                   setCompGraphBypassDriver NOTIFY compGraphBypassDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compGraphBRKRatioDriver READ compGraphBRKRatioDriver WRITE
                   setCompGraphBRKRatioDriver NOTIFY compGraphBRKRatioDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compGraphBRKABDriver READ compGraphBRKABDriver WRITE setCompGraphBRKABDriver
                   NOTIFY compGraphBRKABDriverChanged)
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
    // The drivers of these strips, after every strip's own.
    enum eProcessingDriver : int {
        DRIVER_PREAMP = COMMON_DRIVERS,
        DRIVER_PAD,
        DRIVER_PHANTOM_POWER,
        DRIVER_POL,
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
        PROCESSING_DRIVERS
    };
    static constexpr int kBatteryBarsInvalid = cMultiChannelStripReceiver::kBatteryBarsInvalid;

    cQtSignalSlotContinuousControllerDriver* preampDriver() const
    {
        return Driver<cQtSignalSlotContinuousControllerDriver>(DRIVER_PREAMP);
    }
    void setPreampDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotSwitchDriver* padDriver() const { return Driver<cQtSignalSlotSwitchDriver>(DRIVER_PAD); }
    void setPadDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotSwitchDriver* phantomPowerDriver() const { return Driver<cQtSignalSlotSwitchDriver>(DRIVER_PHANTOM_POWER); }
    void setPhantomPowerDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotSwitchDriver* polDriver() const { return Driver<cQtSignalSlotSwitchDriver>(DRIVER_POL); }
    void setPolDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotSwitchDriver* srcBypassDriver() const { return Driver<cQtSignalSlotSwitchDriver>(DRIVER_SRC_BYPASS); }
    void setSrcBypassDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotMeterDriver* preampMeterLeftDriver() const
    {
        return Driver<cQtSignalSlotMeterDriver>(DRIVER_PREAMP_METER_LEFT);
    }
    void setPreampMeterLeftDriver(cQtSignalSlotMeterDriver* driver);
    cQtSignalSlotMeterDriver* preampMeterRightDriver() const
    {
        return Driver<cQtSignalSlotMeterDriver>(DRIVER_PREAMP_METER_RIGHT);
    }
    void setPreampMeterRightDriver(cQtSignalSlotMeterDriver* driver);
    cQtSignalSlotMeterDriver* compGRMeterDriver() const { return Driver<cQtSignalSlotMeterDriver>(DRIVER_COMP_GR_METER); }
    void setCompGRMeterDriver(cQtSignalSlotMeterDriver* driver);
    cQtSignalSlotContinuousControllerDriver* compGraphThresholdDriver() const
    {
        return Driver<cQtSignalSlotContinuousControllerDriver>(DRIVER_COMP_GRAPH_THRESHOLD);
    }
    void setCompGraphThresholdDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotContinuousControllerDriver* compGraphGainDriver() const
    {
        return Driver<cQtSignalSlotContinuousControllerDriver>(DRIVER_COMP_GRAPH_GAIN);
    }
    void setCompGraphGainDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotContinuousControllerDriver* compGraphRatioDriver() const
    {
        return Driver<cQtSignalSlotContinuousControllerDriver>(DRIVER_COMP_GRAPH_RATIO);
    }
    void setCompGraphRatioDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotContinuousControllerDriver* compGraphDepthDriver() const
    {
        return Driver<cQtSignalSlotContinuousControllerDriver>(DRIVER_COMP_GRAPH_DEPTH);
    }
    void setCompGraphDepthDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotContinuousControllerDriver* compGraphBRKInputDriver() const
    {
        return Driver<cQtSignalSlotContinuousControllerDriver>(DRIVER_COMP_GRAPH_BRK_INPUT);
    }
    void setCompGraphBRKInputDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotContinuousControllerDriver* compGraphBRKOutputDriver() const
    {
        return Driver<cQtSignalSlotContinuousControllerDriver>(DRIVER_COMP_GRAPH_BRK_OUTPUT);
    }
    void setCompGraphBRKOutputDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotSwitchDriver* compGraphKneeDriver() const { return Driver<cQtSignalSlotSwitchDriver>(DRIVER_COMP_GRAPH_KNEE); }
    void setCompGraphKneeDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotSwitchDriver* compGraphBypassDriver() const
    {
        return Driver<cQtSignalSlotSwitchDriver>(DRIVER_COMP_GRAPH_BYPASS);
    }
    void setCompGraphBypassDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotSwitchDriver* compGraphBRKRatioDriver() const
    {
        return Driver<cQtSignalSlotSwitchDriver>(DRIVER_COMP_GRAPH_BRK_RATIO);
    }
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
    static int externalDeviceBatteryBarsInvalid() { return kBatteryBarsInvalid; }
    bool displayExternalDeviceBatteryBars() const { return mReceiver->ShowsBatteryBars(); }
    bool displayExternalDeviceBatteryBlank() const { return false; }
    bool displayExternalDeviceBatteryCalc() const { return false; }
    bool displayExternalDeviceBatteryExt() const { return mReceiver->ShowsExternalPower(); }
    bool displayExternalDeviceBatteryTime() const { return false; }
    // The receiver channel the strip mirrors; null when none.
    const cUIExternalDevice* GetExternalDevice() const { return mReceiver->GetDevice(); }

public Q_SLOTS:
    void RefreshSocketPreamp();
    void RefreshSocketSRCBypass();
    void ReceivePointUpdated();
    void SetCompressorType();
    void ExternalDeviceAudioSourceChanged(UBYTE ExternalDeviceIndex, UBYTE ChannelIndex, sAudioSource NewAudioSource);

Q_SIGNALS:
    void preampDriverChanged();
    void padDriverChanged();
    void phantomPowerDriverChanged();
    void polDriverChanged();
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

protected:
    // The groups the preamp and the converter bypass are, each following its socket's proxy.
    struct sSocketGroups
    {
        int mPreamp;
        int mSRCBypass;
    };
    cMultiChannelProcessingStripBackEnd(QObject* parent, const std::vector<sDriverSlot>& drivers, int groups,
                                        int channelGroups, sSocketGroups socketGroups);
    ~cMultiChannelProcessingStripBackEnd() override;

    void RemoveGroup(int group) override;
    // The EQ curve linked from the channel's EQ, or those links taken down again from the EQ
    // they were made for.
    void LinkEQCurve();
    void UnlinkEQCurve();
    // The preamp's gain, pad and phantom power, and the converter bypass, from the proxy of the
    // socket feeding the channel, which the group then follows.
    void QueuePreamp(int group);
    void QueueSRCBypass(int group);
    // The compressor graph's drivers from the channel's compressor.
    void QueueCompressorGraph(int group);
    // hasPreamp and hasSRCBypass as the sockets say now.
    void UpdateSourceFlags();
    // What the strip shows of the receiver feeding its channel, again.
    void RefreshExternalDevices();
    cMultiChannelStripReceiver* Receiver() const { return mReceiver; }

private:
    // The EQ the curve is linked from and its number of bands; empty when not linked.
    QByteArray mEQSource;
    int mEQBands = 0;

    const sSocketGroups mSocketGroups;
    QPointer<cSocketProxy> mPreampSocketProxy;
    QPointer<cSocketProxy> mSRCSocketProxy;
    bool mHasPreamp = true;
    bool mHasSRCBypass = false;
    bool mHasCompGraphType = true;
    // The wireless receiver channel feeding the channel; a child of the back end.
    cMultiChannelStripReceiver* mReceiver;
};
