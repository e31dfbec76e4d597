#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "TouchScreen/Forms/Routing/RoutingType.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

class cChannel;
class cQMLContinuousControllerBackend;
class cQtSignalSlotSwitchDriver;

// One relation between the selected channel and one other channel (the row's channel): an
// input's send to an aux, a group's membership of a main, a channel's membership of a DCA. The
// row owns the back ends of the send level, send on, pre/post and pan, and links them on demand
// to the rack parameters that the routing manager's record for the pair names, so the QML bound
// to the row shows and changes them. Until Link the row is unlinked and shows only its name and
// its on switch.
class cRoutingSendData : public QObject, public cControlData
{
    Q_OBJECT
    Q_PROPERTY(QString shortName READ shortName NOTIFY shortNameChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(int number READ number CONSTANT)
    Q_PROPERTY(QString reallyShortName READ reallyShortName NOTIFY reallyShortNameChanged)
    Q_PROPERTY(QObject* sendLevelBackend READ sendLevelBackend CONSTANT)
    Q_PROPERTY(QObject* panBackend READ panBackend CONSTANT)
    Q_PROPERTY(bool prePost READ prePost WRITE setPrePost NOTIFY prePostChanged)
    Q_PROPERTY(bool sendOn READ sendOn WRITE setSendOn NOTIFY sendOnChanged)
    Q_PROPERTY(bool hasLevel READ hasLevel NOTIFY hasLevelChanged)
    Q_PROPERTY(bool hasPrePost READ hasPrePost NOTIFY hasPrePostChanged)
    Q_PROPERTY(bool hasPan READ hasPan NOTIFY hasPanChanged)
    Q_PROPERTY(bool stereo READ stereo CONSTANT)
    Q_PROPERTY(QColor colour READ colour NOTIFY colourChanged)
    Q_PROPERTY(bool hidden READ hidden NOTIFY hiddenChanged)
    Q_PROPERTY(bool isMain READ isMain CONSTANT)
    Q_PROPERTY(bool isAux READ isAux CONSTANT)
    Q_PROPERTY(bool is5P1 READ is5P1 CONSTANT)

public:
    // Link's flag values.
    static constexpr UBYTE kMakeLink = 0;
    static constexpr UBYTE kRemoveLink = 255;
    // The sync flag of every link the routing screen makes: the rack's value arrives as soon as
    // the link stands.
    static constexpr UBYTE kSynchronised = 1;

    // Send levels: -40 dB to +10 dB with the bottom as off; pans: 75 positions.
    static constexpr UWORD kLevelMinimum = 0x5800;
    static constexpr UWORD kLevelMaximum = 0x8A00;
    static constexpr UWORD kPanMinimum = 0;
    static constexpr UWORD kPanMaximum = 74;

    // namePrefix: "In" (source rows), "Out" (destination rows), "DCA", "Mon" or "Mute Group".
    cRoutingSendData(const char* namePrefix, cChannel* channel, eRoutingType routingType,
                     const cControlData& controlData, QObject* parent);
    ~cRoutingSendData() override;

    QString shortName() const;
    QString name() const;
    int number() const { return mNumber; }
    QString reallyShortName() const;
    QObject* sendLevelBackend() const;
    QObject* panBackend() const;
    // Without a driver: post, and on.
    bool prePost() const;
    bool sendOn() const;
    virtual bool hasLevel() const { return mHasLevel; }
    virtual bool hasPrePost() const { return mHasPrePost; }
    virtual bool hasPan() const { return mHasPan; }
    // An FX return leg is one side of a pair and is never shown as stereo.
    bool stereo() const;
    QColor colour() const;
    bool hidden() const;
    bool isMain() const;
    bool isAux() const;
    virtual bool is5P1() const { return false; }

    // Null once the channel has gone.
    cChannel* Channel() const;
    eRoutingType RoutingType() const { return mRoutingType; }
    // The row channel's key; the zero key once the channel has gone.
    sChannelStripKey GetChannelStripKey() const;
    // The rack object and offset the last Link used; "" and 0 before any.
    const char* RackObjectName() const { return mRackObjectName; }
    int ParameterOffset() const { return mParameterOffset; }

    cQMLContinuousControllerBackend* LevelBackend() const { return mLevelBackend; }
    cQMLContinuousControllerBackend* PanBackend() const { return mPanBackend; }
    cQtSignalSlotSwitchDriver* SendOnDriver() const { return mSendOnDriver; }
    cQtSignalSlotSwitchDriver* PrePostDriver() const { return mPrePostDriver; }

    // Links (kMakeLink) or unlinks (kRemoveLink) the row's back ends for the selected channel.
    // The links are queued in the system builder; the has-flags change at once. Removal reads
    // the same record, so the caller removes with the channel it linked with.
    virtual void Link(cChannel* selectedChannel, UBYTE flag);
    // Takes the back ends' net objects off the network (and with them every link); the objects
    // themselves stay until the row goes. Under the messages-poll lock, taken by the caller.
    virtual void DestroyDrivers();

    void SetHasLevel(bool value);
    void SetHasPrePost(bool value);
    void SetHasPan(bool value);

Q_SIGNALS:
    void shortNameChanged(QString);
    void nameChanged(QString);
    void reallyShortNameChanged(QString);
    void prePostChanged(bool);
    void sendOnChanged(bool);
    void hasLevelChanged(bool);
    void hasPrePostChanged(bool);
    void hasPanChanged(bool);
    void colourChanged(QColor);
    void hiddenChanged(bool);

public Q_SLOTS:
    void setPrePost(bool value);
    void setSendOn(bool value);

protected:
    // The screen's prefixed net object name of one of the row's back ends.
    QByteArray BackendName(const char* format) const;

private:
    QPointer<cChannel> mChannel;
    eRoutingType mRoutingType;
    QByteArray mNamePrefix;
    cQMLContinuousControllerBackend* mLevelBackend = nullptr;
    cQMLContinuousControllerBackend* mPanBackend = nullptr;
    cQtSignalSlotSwitchDriver* mSendOnDriver = nullptr;
    cQtSignalSlotSwitchDriver* mPrePostDriver = nullptr;
    int mNumber = 0;
    bool mHasLevel = false;
    bool mHasPrePost = false;
    bool mHasPan = false;
    char mRackObjectName[128] = {};
    int mParameterOffset = 0;
};
