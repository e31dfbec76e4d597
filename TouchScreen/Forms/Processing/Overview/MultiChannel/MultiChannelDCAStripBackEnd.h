#pragma once

#include "Common/Qt/QmlModels/QQmlObjectListModel.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <vector>

class cMultiChannelDCADriverHolder;
class cQtSignalSlotSwitchDriver;

// The live picture behind one DCA strip of the bank overview: the channels assigned to the DCA,
// in the order the DCA driver holder lists the channels a DCA can control, and the DCA's
// "Fader to Zero dB" switch. The members come from the holder's switches, filled at once from
// what they know and then row by row as their values arrive; the switch is linked one way from
// the rack's DCA levels.
class cMultiChannelDCAStripBackEnd : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModel<cChannel>* onChannelList READ onChannelList NOTIFY onChannelListChanged)
    Q_PROPERTY(cChannel* dcaChannel READ dcaChannel WRITE setDcaChannel NOTIFY dcaChannelChanged)
    Q_PROPERTY(int stripIndex READ stripIndex WRITE setStripIndex NOTIFY stripIndexChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* dcaFaderToZeroDriver READ dcaFaderToZeroDriver WRITE setDcaFaderToZeroDriver
                   NOTIFY dcaFaderToZeroDriverChanged)

public:
    explicit cMultiChannelDCAStripBackEnd(QObject* parent = nullptr);
    // Its link goes with it (a show recall makes the strips again), and the members are let go
    // before the list goes: the channels are the channel manager's.
    ~cMultiChannelDCAStripBackEnd() override;

    QQmlObjectListModel<cChannel>* onChannelList() const { return mMembers; }
    cChannel* dcaChannel() const { return mChannel; }
    void setDcaChannel(cChannel* channel);
    int stripIndex() const { return mStripIndex; }
    void setStripIndex(int index);
    cQtSignalSlotSwitchDriver* dcaFaderToZeroDriver() const { return mFaderToZeroDriver; }
    void setDcaFaderToZeroDriver(cQtSignalSlotSwitchDriver* driver);

    // The relevant channel index of each member, in the list's order.
    const QList<int>& GetMemberIndexes() const { return mMemberIndexes; }
    const std::vector<sParameterLinkingCommand>& GetFaderToZeroLinks() const { return mLinks; }

public Q_SLOTS:
    void DriverValueChanged(int DCANumber, cChannel* RelevantChannel, int RelevantChannelIndex, bool Value);
    void ResyncOnList();

Q_SIGNALS:
    void onChannelListChanged();
    void dcaChannelChanged();
    void stripIndexChanged();
    void dcaFaderToZeroDriverChanged();

private:
    void AddMember(int row, cChannel* channel);
    void MakeLink();
    void RemoveLink();

    QQmlObjectListModel<cChannel>* mMembers;
    QList<int> mMemberIndexes;
    QPointer<cChannel> mChannel;
    int mStripIndex = -1;
    QPointer<cQtSignalSlotSwitchDriver> mFaderToZeroDriver;
    QPointer<cMultiChannelDCADriverHolder> mHolder;
    std::vector<sParameterLinkingCommand> mLinks;
};
