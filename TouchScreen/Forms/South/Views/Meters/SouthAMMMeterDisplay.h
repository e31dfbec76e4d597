#pragma once

#include "Common/Qt/QmlModels/QQmlObjectListModel.h"
#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterDisplayBase.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class cChannel;
class cUIAutoMicMixerManager;

// One of the 64 inputs of the automatic mic mixers: its gain meter, on, mute, chair and solo
// states, and the assigned channel's number, name and colour. Reassigning the input moves its
// links to the new channel's parameters of the touch screen's mic mixer manager.
class cSouthAMMMeterBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(cQtSignalSlotSwitchDriver* ammOnDriver READ ammOnDriver CONSTANT)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* ammMuteDriver READ ammMuteDriver CONSTANT)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* ammChairDriver READ ammChairDriver CONSTANT)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* ammSoloDriver READ ammSoloDriver CONSTANT)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* ammMeterDriver READ ammMeterDriver CONSTANT)
    Q_PROPERTY(int channelNumber READ channelNumber NOTIFY channelNumberChanged)
    Q_PROPERTY(QString channelName READ channelName NOTIFY channelNameChanged)
    Q_PROPERTY(QColor channelColour READ channelColour NOTIFY channelColourChanged)

public:
    static constexpr UWORD kFirstOn = 0x1081;
    static constexpr UWORD kFirstMute = 0x1294;
    static constexpr UWORD kFirstChair = 0x1209;
    static constexpr UWORD kFirstSolo = 0x1189;
    static constexpr UWORD kFirstGain = 0x1001;

    cSouthAMMMeterBackend(int viewIndex, cChannel* channel, int ammInputIndex, QObject* parent);
    ~cSouthAMMMeterBackend() override;

    void CreateAssignments(UBYTE remove);
    void SetChannel(cChannel* channel);

    cChannel* Channel() const;
    int AMMInputIndex() const { return mAMMInputIndex; }
    cQtSignalSlotSwitchDriver* ammOnDriver() const { return mOn.get(); }
    cQtSignalSlotSwitchDriver* ammMuteDriver() const { return mMute.get(); }
    cQtSignalSlotSwitchDriver* ammChairDriver() const { return mChair.get(); }
    cQtSignalSlotSwitchDriver* ammSoloDriver() const { return mSolo.get(); }
    cQtSignalSlotContinuousControllerDriver* ammMeterDriver() const { return mGain.get(); }
    int channelNumber() const;
    QString channelName() const;
    QColor channelColour() const;

Q_SIGNALS:
    void channelNumberChanged();
    void channelNameChanged();
    void channelColourChanged();

private:
    void ConnectChannel();

    QPointer<cChannel> mChannel;
    const int mAMMInputIndex;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mOn;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mMute;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mChair;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mSolo;
    std::unique_ptr<cQtSignalSlotContinuousControllerDriver> mGain;
};

// The south meter view of the automatic mic mixers: the 64 inputs in one box per mixer (1, 2 or
// 4 mixers share them equally), each box greyed out while its mixer is bypassed.
class cSouthAMMMeterDisplay : public cSouthMeterDisplayBase
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModel<cSouthAMMMeterBackend>* amm1Channels READ amm1Channels CONSTANT)
    Q_PROPERTY(QQmlObjectListModel<cSouthAMMMeterBackend>* amm2Channels READ amm2Channels CONSTANT)
    Q_PROPERTY(QQmlObjectListModel<cSouthAMMMeterBackend>* amm3Channels READ amm3Channels CONSTANT)
    Q_PROPERTY(QQmlObjectListModel<cSouthAMMMeterBackend>* amm4Channels READ amm4Channels CONSTANT)
    Q_PROPERTY(int numAMMs READ numAMMs NOTIFY numAMMsChanged)
    Q_PROPERTY(QQmlObjectListModel<cQtSignalSlotSwitchDriver>* bypassedDrivers READ bypassedDrivers CONSTANT)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* modeDriver READ modeDriver CONSTANT)

public:
    static constexpr const char* kSource = "qrc:/South/Views/Meters/SouthAMMMeterBank.qml";
    static constexpr int kNumberOfInputs = 64;
    static constexpr int kMostAMMs = 4;
    static constexpr UWORD kModeParameter = 0x1186;
    static constexpr UWORD kFirstBypassParameter = 0x128F;

    cSouthAMMMeterDisplay(int viewIndex, const cSouthMeterConfigData* config, QWidget* parent);
    ~cSouthAMMMeterDisplay() override;

    // The only setting of the view is its bank; the holder replaces the view when it changes.
    void Reconfigure() override {}
    bool ShowsPEQ() const override { return false; }

    QQmlObjectListModel<cSouthAMMMeterBackend>* Group(int amm) const { return mGroups.value(amm); }
    QQmlObjectListModel<cSouthAMMMeterBackend>* amm1Channels() const { return Group(0); }
    QQmlObjectListModel<cSouthAMMMeterBackend>* amm2Channels() const { return Group(1); }
    QQmlObjectListModel<cSouthAMMMeterBackend>* amm3Channels() const { return Group(2); }
    QQmlObjectListModel<cSouthAMMMeterBackend>* amm4Channels() const { return Group(3); }
    int numAMMs() const { return mNumberOfAMMs; }
    QQmlObjectListModel<cQtSignalSlotSwitchDriver>* bypassedDrivers() const { return mBypassDrivers; }
    cQtSignalSlotSwitchDriver* modeDriver() const { return mModeDriver.get(); }
    const QList<cSouthAMMMeterBackend*>& Inputs() const { return mInputs; }

public Q_SLOTS:
    void RefreshAMMChannels();
    void NumberOfAMMsChanged();

Q_SIGNALS:
    void numAMMsChanged();

private:
    static cUIAutoMicMixerManager* Manager();
    // The channel assigned to an input: an input channel or none.
    static cChannel* ChannelOfInput(int input);
    void CreateAssignments();
    void CreateAMMChannels();
    void RemoveAMMChannels();
    void AdjustAMMGroups();

    QList<cSouthAMMMeterBackend*> mInputs;
    QList<QQmlObjectListModel<cSouthAMMMeterBackend>*> mGroups;
    int mNumberOfAMMs = 0;
    QQmlObjectListModel<cQtSignalSlotSwitchDriver>* mBypassDrivers = nullptr;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mModeDriver;
};
