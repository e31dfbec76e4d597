#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QObject>
#include <QTimer>

#include <array>
#include <memory>

class cChannel;
class cChannelManager;
class cQtSignalSlotSwitchDriver;
class cRoutingManager;

// For each of the 24 DCAs, one switch per channel that can be assigned to a DCA, linked to the
// rack parameter that holds that channel's membership: what the multi-channel DCA views read.
// A DCA's switches are made when it is first asked for, or for all DCAs two seconds after start,
// and are thrown away on a new mixer or input configuration, which changes the relevant channels.
class cMultiChannelDCADriverHolder : public QObject
{
    Q_OBJECT

public:
    static constexpr int kNumberOfDCAs = 24;
    static constexpr int kCreateAllDriversDelayMs = 2000;
    // How long a rebuild waits for the system builder to finish its links before it deletes the
    // drivers anyway, under the messages-poll lock. The wait is polled on a timer: the screen
    // goes on meanwhile.
    static constexpr int kBuilderIdleWaitMs = 1000;

    // The channel manager, the routing rules and the configuration signals are the UI manager
    // holder's.
    explicit cMultiChannelDCADriverHolder(QObject* parent = nullptr);
    ~cMultiChannelDCADriverHolder() override;

    // The relevant channels that are members of the DCA, in relevant order, with their relevant
    // indexes in indexes; makes the DCA's drivers first when it has none.
    QList<cChannel*> GetOnChannelList(int dca, QList<int>& indexes);
    const QList<cChannel*>& GetRelevantChannels() const { return mRelevantChannels; }

    void CreateDriversOnDemand(int dca);
    void CreateDriverAssignments(int dca);
    // Takes the relevant channels anew and drops every driver, at once when there are none, else
    // once the system builder is idle (or the wait's bound has passed); then ResyncRequired.
    void Reconstruct();
    bool IsReconstructPending() const;

Q_SIGNALS:
    void DriverValueChanged(int DCA, cChannel* RelevantChannel, int RelevantChannelIndex, bool Value);
    void ResyncRequired();

public Q_SLOTS:
    void MixerConfigurationChanged(bool ShowRecall);
    void InputConfigurationChanged();
    void DriverValueChanged(bool Value);
    void CreateAllDrivers();

private:
    struct sDriverPlace
    {
        int mDCA;
        int mRelevantIndex;
    };

    cChannelManager* Channels() const;
    void DeleteAllDrivers();
    bool HasDrivers() const;
    void TryReconstruct();
    void FinishReconstruct();

    std::unique_ptr<cRoutingManager> mRouting;
    QList<cChannel*> mRelevantChannels;
    std::array<QList<cQtSignalSlotSwitchDriver*>, kNumberOfDCAs> mDrivers;
    QMap<const QObject*, sDriverPlace> mDriverMap;
    QTimer mRebuildTimer;
    QElapsedTimer mRebuildWait;
};
