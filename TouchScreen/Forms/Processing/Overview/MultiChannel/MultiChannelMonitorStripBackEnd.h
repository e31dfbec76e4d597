#pragma once

#include "KVNet/Core/ParameterLinkingCommand.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>

#include <vector>

class cQtSignalSlotSwitchDriver;

// The live picture behind one monitor strip (the wedge or the in-ear mix) of the bank overview:
// one row per channel that can be routed to a monitor, shown while that channel's routing switch
// to this monitor is on. The rows stay and are only shown or hidden: the switches' values arrive
// one message per channel at any time, and rebuilding the list on each would rebuild it as often
// as it has rows. A new mixer or input configuration gives new rows and switches.
class cMultiChannelMonitorStripBackEnd : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<cChannel> relevantChannels READ relevantChannels NOTIFY relevantChannelsChanged)
    Q_PROPERTY(QQmlListProperty<cQtSignalSlotSwitchDriver> drivers READ drivers NOTIFY driversChanged)
    Q_PROPERTY(cChannel* monitorChannel READ monitorChannel WRITE setMonitorChannel NOTIFY monitorChannelChanged)
    Q_PROPERTY(int stripIndex READ stripIndex WRITE setStripIndex NOTIFY stripIndexChanged)

public:
    explicit cMultiChannelMonitorStripBackEnd(QObject* parent = nullptr);
    // The switches and their links go with the strip (a show recall makes the strips again).
    ~cMultiChannelMonitorStripBackEnd() override;

    QQmlListProperty<cChannel> relevantChannels();
    QQmlListProperty<cQtSignalSlotSwitchDriver> drivers();
    cChannel* monitorChannel() const { return mMonitor; }
    void setMonitorChannel(cChannel* channel);
    int stripIndex() const { return mStripIndex; }
    void setStripIndex(int index);

    const QList<cChannel*>& GetRelevantChannels() const { return mRelevantChannels; }
    const QList<cQtSignalSlotSwitchDriver*>& GetDrivers() const { return mDrivers; }
    const std::vector<sParameterLinkingCommand>& GetLinks() const { return mLinks; }

public Q_SLOTS:
    void MixerConfigurationChanged();
    void InputConfigurationChanged();

Q_SIGNALS:
    void relevantChannelsChanged();
    void driversChanged();
    void monitorChannelChanged();
    void stripIndexChanged();

private:
    void Rebuild();
    void GiveNames();
    void MakeAssignments();
    void RemoveAssignments();
    void DeleteDrivers(QList<cQtSignalSlotSwitchDriver*>& drivers);

    QList<cQtSignalSlotSwitchDriver*> mDrivers;
    QList<cChannel*> mRelevantChannels;
    QPointer<cChannel> mMonitor;
    bool mNamesGiven = false;
    int mStripIndex = -1;
    // The membership links, as made: removing them needs no routing record again.
    std::vector<sParameterLinkingCommand> mLinks;
};
