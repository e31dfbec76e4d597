#pragma once

#include "KVNet/Core/ParameterLinkingCommand.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QtGUIComponents/KVNetDrivers/PEQQmlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class cMultiChannelWidget;

// A strip's setter of a plain driver: the swap, and the change announced when there was one.
#define MULTI_CHANNEL_STRIP_DRIVER_SETTER(strip, setter, type, slot, signal)                                         \
    void strip::setter(type* driver)                                                                                   \
    {                                                                                                                  \
        if (SwapDriver(slot, driver))                                                                                  \
            Q_EMIT signal();                                                                                           \
    }

// What the bank strips' back ends (input, mix, FX) share: the drivers the strip's QML hands over,
// each named after the strip's index and belonging to one link group; the groups of one-way links
// from the channel's objects, each taken away and made again on its own when its driver or the
// channel changes; and the pan and channel meters every such strip has. A strip states its
// drivers in a table and makes its own groups' links.
class cMultiChannelStripBackEnd : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int stripIndex READ stripIndex WRITE setStripIndex NOTIFY stripIndexChanged)
    Q_PROPERTY(QObject* multiChannelWidget READ multiChannelWidget WRITE setMultiChannelWidget NOTIFY
                   multiChannelWidgetChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* panDriver READ panDriver WRITE setPanDriver NOTIFY
                   panDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* channelMeterLeftDriver READ channelMeterLeftDriver WRITE
                   setChannelMeterLeftDriver NOTIFY channelMeterLeftDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* channelMeterRightDriver READ channelMeterRightDriver WRITE
                   setChannelMeterRightDriver NOTIFY channelMeterRightDriverChanged)

public:
    // A driver a strip holds: its net object name pattern (one %d for the strip index) and the
    // link group it belongs to.
    struct sDriverSlot
    {
        const char* mPattern;
        int mGroup;
    };
    // Every strip's first three slots, in this order.
    enum eCommonDriver : int { DRIVER_PAN, DRIVER_CHANNEL_METER_LEFT, DRIVER_CHANNEL_METER_RIGHT, COMMON_DRIVERS };

    int stripIndex() const { return mStripIndex; }
    // Each strip has its own rule for an index given twice; see AdoptStripIndex.
    virtual void setStripIndex(int index) = 0;
    QObject* multiChannelWidget() const;
    void setMultiChannelWidget(QObject* widget);
    cQtSignalSlotContinuousControllerDriver* panDriver() const
    {
        return Driver<cQtSignalSlotContinuousControllerDriver>(DRIVER_PAN);
    }
    void setPanDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotMeterDriver* channelMeterLeftDriver() const
    {
        return Driver<cQtSignalSlotMeterDriver>(DRIVER_CHANNEL_METER_LEFT);
    }
    void setChannelMeterLeftDriver(cQtSignalSlotMeterDriver* driver);
    cQtSignalSlotMeterDriver* channelMeterRightDriver() const
    {
        return Driver<cQtSignalSlotMeterDriver>(DRIVER_CHANNEL_METER_RIGHT);
    }
    void setChannelMeterRightDriver(cQtSignalSlotMeterDriver* driver);

Q_SIGNALS:
    void stripIndexChanged();
    void multiChannelWidgetChanged();
    void panDriverChanged();
    void channelMeterLeftDriverChanged();
    void channelMeterRightDriverChanged();

protected:
    // drivers: the strip's table, its first entries those of eCommonDriver. groups: how many link
    // groups it has; channelGroups: how many of them, the first, follow the channel.
    cMultiChannelStripBackEnd(QObject* parent, const std::vector<sDriverSlot>& drivers, int groups,
                              int channelGroups);
    ~cMultiChannelStripBackEnd() override;

    template <class T>
    T* Driver(int slot) const
    {
        return static_cast<T*>(mDrivers[size_t(slot)].data());
    }
    // The driver swap of a setter: the slot's group loses its links, the driver is named and the
    // group made again. False, and nothing done, for the driver the slot holds.
    bool SwapDriver(int slot, QObject* driver);
    // The same for a driver whose value the strip follows: the old one's signal is let go, the new
    // one's queued to refresh (its values arrive on the syscall thread), and refresh runs once.
    template <class T, class Signal, class Strip>
    bool SwapWatchedDriver(int slot, T* driver, Signal signal, Strip* strip, void (Strip::*refresh)())
    {
        T* old = Driver<T>(slot);
        if (driver == old)
            return false;
        const int group = mDriverSlots[size_t(slot)].mGroup;
        RemoveGroup(group);
        if (old != nullptr)
            disconnect(old, signal, strip, refresh);
        mDrivers[size_t(slot)] = driver;
        NameDriver(driver, mDriverSlots[size_t(slot)].mPattern);
        if (driver != nullptr)
            connect(driver, signal, strip, refresh, Qt::QueuedConnection);
        MakeGroup(group);
        (strip->*refresh)();
        return true;
    }

    // The same for a curve's wrapper, which makes its net object only once it knows its bands too:
    // its group is made again then, when remakeWhen (if given) says so.
    bool SwapCurveWrapper(int slot, cPEQQmlDriverWrapper* wrapper, std::function<bool()> remakeWhen = {});

    // Sets the index once it is taken, names the drivers that arrived before it (drivers named
    // already keep their names) and makes the channel's groups.
    void AdoptStripIndex(int index);
    // For the drivers a strip makes itself, named with the ones handed over.
    virtual void NameOwnDrivers() {}
    // Names a driver after the strip index unless it has a name, and keeps the name for
    // ForgetDriverLinks.
    void NameDriver(QObject* driver, const char* pattern);
    // For a strip whose drivers go with it: what still waits for them in the builder is forgotten.
    void ForgetDriverLinks();

    // A group's frame: its links taken away, then made if the strip has an index and a channel it
    // can link from.
    void MakeGroup(int group);
    // Takes a group's links away; a strip that holds more for a group adds its own.
    virtual void RemoveGroup(int group);
    // Every group fed by the channel, made or (remove) taken away, in the groups' order.
    void CreateRemoveAllAssignments(bool remove);
    virtual bool CanLink() const = 0;
    virtual void MakeGroupLinks(int group) = 0;

    std::vector<sParameterLinkingCommand>& Links(int group) { return mLinks[size_t(group)]; }
    const std::vector<sParameterLinkingCommand>& Links(int group) const { return mLinks[size_t(group)]; }
    void Queue(int group, const QString& source, UWORD sourceParameter, const QObject* driver, UWORD destination,
               bool synchronised);
    void QueueMeter(int group, const cChannel* leg, sMeterPoint (cChannel::*point)() const, const QObject* driver,
                    const QString& repeater, UWORD destination);
    // The pan as the surface's bank switcher sends it for this strip's slot.
    void QueuePan(int group);
    // A leg's main meter from the surface's repeater: the channel for the left, its pair for the
    // right of a stereo channel.
    void QueueChannelMeter(int group, bool left);
    static QString SurfacePath(const char* name);

    QPointer<cChannel> mChannel;
    QPointer<cMultiChannelWidget> mWidget;

private:
    int mStripIndex = -1;
    const std::vector<sDriverSlot>& mDriverSlots;
    std::vector<QPointer<QObject>> mDrivers;
    const int mChannelGroups;
    std::vector<std::vector<sParameterLinkingCommand>> mLinks;
    // Every name the drivers linked here have had, for the builder to forget at the teardown.
    std::vector<QByteArray> mDriverNames;
};
