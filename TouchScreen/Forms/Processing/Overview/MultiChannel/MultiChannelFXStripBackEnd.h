#pragma once

#include "KVNet/Core/ParameterLinkingCommand.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <array>
#include <vector>

class cFXUnit;
class cMultiChannelWidget;
class cPEQQmlDriverWrapper;
class cQtSignalSlotContinuousControllerDriver;
class cQtSignalSlotMeterDriver;

// The live picture behind one FX strip of the bank overview (an FX send, mono or stereo, or an FX
// return): the type of the FX unit behind it, an FX return's EQ curve, the pan as the surface
// sends to the current mix, and the channel meters. The drivers the strip's QML hands it are
// named after the strip's index and linked one way from the unit's and the surface's objects.
class cMultiChannelFXStripBackEnd : public QObject
{
    Q_OBJECT
    Q_PROPERTY(cChannel* fxChannel READ fxChannel WRITE setFxChannel NOTIFY fxChannelChanged)
    Q_PROPERTY(int stripIndex READ stripIndex WRITE setStripIndex NOTIFY stripIndexChanged)
    Q_PROPERTY(int fxUnitType READ fxUnitType NOTIFY fxUnitTypeChanged)
    Q_PROPERTY(cPEQQmlDriverWrapper* peqGraphDriverWrapper READ peqGraphDriverWrapper WRITE setPeqGraphDriverWrapper
                   NOTIFY peqGraphDriverWrapperChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* panDriver READ panDriver WRITE setPanDriver NOTIFY
                   panDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* channelMeterLeftDriver READ channelMeterLeftDriver WRITE
                   setChannelMeterLeftDriver NOTIFY channelMeterLeftDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* channelMeterRightDriver READ channelMeterRightDriver WRITE
                   setChannelMeterRightDriver NOTIFY channelMeterRightDriverChanged)
    Q_PROPERTY(QObject* multiChannelWidget READ multiChannelWidget WRITE setMultiChannelWidget NOTIFY
                   multiChannelWidgetChanged)
    Q_PROPERTY(ePanType panType READ panType NOTIFY panTypeChanged)

public:
    enum ePanType : int {
        NoPan = 0,
        MainPan = 1,
        StereoAuxPan = 2,
        InputPan = 3,
        FXReturnPan = 4,
        GroupPan = 5,
        StereoFXPan = 6,
        StereoMatrixPan = 7
    };
    Q_ENUM(ePanType)
    enum eGroup : int { GROUP_EQ, GROUP_PAN, GROUP_CHANNEL_METER_LEFT, GROUP_CHANNEL_METER_RIGHT, GROUP_COUNT };

    explicit cMultiChannelFXStripBackEnd(QObject* parent = nullptr);
    // Its links go with it: a show recall makes the strips again.
    ~cMultiChannelFXStripBackEnd() override;

    cChannel* fxChannel() const { return mChannel; }
    void setFxChannel(cChannel* channel);
    int stripIndex() const { return mStripIndex; }
    void setStripIndex(int index);
    int fxUnitType() const { return mFXUnitType; }
    cPEQQmlDriverWrapper* peqGraphDriverWrapper() const { return mPEQWrapper; }
    void setPeqGraphDriverWrapper(cPEQQmlDriverWrapper* wrapper);
    cQtSignalSlotContinuousControllerDriver* panDriver() const { return mPanDriver; }
    void setPanDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotMeterDriver* channelMeterLeftDriver() const { return mChannelMeterLeftDriver; }
    void setChannelMeterLeftDriver(cQtSignalSlotMeterDriver* driver);
    cQtSignalSlotMeterDriver* channelMeterRightDriver() const { return mChannelMeterRightDriver; }
    void setChannelMeterRightDriver(cQtSignalSlotMeterDriver* driver);
    QObject* multiChannelWidget() const;
    void setMultiChannelWidget(QObject* widget);
    ePanType panType() const { return mPanType; }

    // The pan an FX strip of this type shows while the surface sends to a mix of that type.
    static ePanType PanTypeFor(eChannelStripType strip, eChannelStripType currentMix);
    // The links of the pan and meter groups, as made.
    const std::vector<sParameterLinkingCommand>& GetLinks(eGroup group) const { return mLinks[size_t(group)]; }
    // The EQ object the curve is linked from, empty while it is not.
    const QByteArray& GetEQSource() const { return mEQSource; }

public Q_SLOTS:
    void MixerConfigurationChanged();
    void InputConfigurationChanged();
    void EFXUnitTypeChanged(cFXUnit* FXUnit);
    void UpdatePanVisibility();

Q_SIGNALS:
    void fxChannelChanged();
    void stripIndexChanged();
    void fxUnitTypeChanged();
    void peqGraphDriverWrapperChanged();
    void panDriverChanged();
    void channelMeterLeftDriverChanged();
    void channelMeterRightDriverChanged();
    void multiChannelWidgetChanged();
    void panTypeChanged();

private:
    bool IsFXChannel() const;
    bool HasValidChannel() const;
    void NameDrivers();
    void NameDriver(QObject* driver, const char* pattern);
    void UpdateFXUnitType();
    void DisconnectFXUnit();
    void MakeGroup(eGroup group);
    void RemoveGroup(eGroup group);
    void MakeAll();
    void RemoveAll();
    void LinkEQ(UBYTE remove);

    QPointer<cChannel> mChannel;
    int mStripIndex = -1;
    int mFXUnitType = 0;
    QPointer<cPEQQmlDriverWrapper> mPEQWrapper;
    QPointer<cQtSignalSlotContinuousControllerDriver> mPanDriver;
    QPointer<cQtSignalSlotMeterDriver> mChannelMeterLeftDriver;
    QPointer<cQtSignalSlotMeterDriver> mChannelMeterRightDriver;
    QPointer<cMultiChannelWidget> mWidget;
    ePanType mPanType = NoPan;
    int mFXUnitNumber = -1;
    QPointer<cFXUnit> mFXUnit;
    // What the EQ curve was linked from and with how many bands, to take the links away again.
    QByteArray mEQSource;
    int mEQBands = 0;
    std::array<std::vector<sParameterLinkingCommand>, GROUP_COUNT> mLinks;
};
