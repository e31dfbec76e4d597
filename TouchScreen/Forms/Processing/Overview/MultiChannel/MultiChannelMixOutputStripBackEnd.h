#pragma once

#include "KVNet/Core/ParameterLinkingCommand.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <vector>

class cMultiChannelWidget;
class cQtSignalSlotContinuousControllerDriver;
class cQtSignalSlotMeterDriver;
class cQtSignalSlotSwitchDriver;

// The live picture behind one mix strip of the bank overview (groups, auxes, the mains and the
// matrices; FX sends have strips of their own): it names the drivers the strip's QML hands it
// after the strip's index and links them one way from the mix's objects, and tells the strip how
// to draw its pan for the mix the surface is sending to.
class cMultiChannelMixOutputStripBackEnd : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int stripIndex READ stripIndex WRITE setStripIndex NOTIFY stripIndexChanged)
    Q_PROPERTY(cChannel* mixOutputChannel READ mixOutputChannel WRITE setMixOutputChannel NOTIFY
                   mixOutputChannelChanged)
    Q_PROPERTY(QObject* multiChannelWidget READ multiChannelWidget WRITE setMultiChannelWidget NOTIFY
                   multiChannelWidgetChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* polDriver READ polDriver WRITE setPolDriver NOTIFY polDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* panDriver READ panDriver WRITE setPanDriver NOTIFY
                   panDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* channelMeterLeftDriver READ channelMeterLeftDriver WRITE
                   setChannelMeterLeftDriver NOTIFY channelMeterLeftDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* channelMeterRightDriver READ channelMeterRightDriver WRITE
                   setChannelMeterRightDriver NOTIFY channelMeterRightDriverChanged)
    Q_PROPERTY(ePanType panType READ panType NOTIFY panTypeChanged)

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
    enum eGroup : int { GROUP_POLARITY, GROUP_CHANNEL_METER_LEFT, GROUP_CHANNEL_METER_RIGHT, GROUP_PAN, GROUP_COUNT };

    explicit cMultiChannelMixOutputStripBackEnd(QObject* parent = nullptr);
    // The strip's drivers go with it and take the links made to them down; what still waits for
    // them in the builder's queue is forgotten.
    ~cMultiChannelMixOutputStripBackEnd() override;

    int stripIndex() const { return mStripIndex; }
    void setStripIndex(int index);
    cChannel* mixOutputChannel() const { return mChannel; }
    void setMixOutputChannel(cChannel* channel);
    QObject* multiChannelWidget() const;
    void setMultiChannelWidget(QObject* widget);
    cQtSignalSlotSwitchDriver* polDriver() const { return mPolDriver; }
    void setPolDriver(cQtSignalSlotSwitchDriver* driver);
    cQtSignalSlotContinuousControllerDriver* panDriver() const { return mPanDriver; }
    void setPanDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotMeterDriver* channelMeterLeftDriver() const { return mChannelMeterLeftDriver; }
    void setChannelMeterLeftDriver(cQtSignalSlotMeterDriver* driver);
    cQtSignalSlotMeterDriver* channelMeterRightDriver() const { return mChannelMeterRightDriver; }
    void setChannelMeterRightDriver(cQtSignalSlotMeterDriver* driver);
    ePanType panType() const { return mPanType; }

    // The pan a strip of this type shows while the surface sends to a mix of that type.
    static ePanType PanTypeFor(eChannelStripType strip, bool stereo, eChannelStripType currentMix);
    const std::vector<sParameterLinkingCommand>& GetLinks(eGroup group) const { return mLinks[size_t(group)]; }

public Q_SLOTS:
    void UpdatePanVisibility();
    void MixerConfigurationChanged();

Q_SIGNALS:
    void stripIndexChanged();
    void mixOutputChannelChanged();
    void multiChannelWidgetChanged();
    void polDriverChanged();
    void panDriverChanged();
    void channelMeterLeftDriverChanged();
    void channelMeterRightDriverChanged();
    void panTypeChanged();

private:
    // Set, a mix, no FX send, with a strip type, and the left leg of a pair or mono.
    bool HasValidChannel() const;
    void NameDriver(QObject* driver, const char* pattern);
    void MakeGroup(eGroup group);
    void RemoveGroup(eGroup group);
    void MakeAll();
    void RemoveAll();
    void Queue(eGroup group, const QString& source, UWORD sourceParameter, QObject* driver, UWORD destination,
               bool synchronised);

    int mStripIndex = -1;
    QPointer<cChannel> mChannel;
    QPointer<cMultiChannelWidget> mWidget;
    QPointer<cQtSignalSlotSwitchDriver> mPolDriver;
    QPointer<cQtSignalSlotContinuousControllerDriver> mPanDriver;
    QPointer<cQtSignalSlotMeterDriver> mChannelMeterLeftDriver;
    QPointer<cQtSignalSlotMeterDriver> mChannelMeterRightDriver;
    ePanType mPanType = NoPan;
    std::array<std::vector<sParameterLinkingCommand>, GROUP_COUNT> mLinks;
    // Every name the drivers linked here have had, for the builder to forget at the teardown.
    std::vector<QByteArray> mDriverNames;
};
