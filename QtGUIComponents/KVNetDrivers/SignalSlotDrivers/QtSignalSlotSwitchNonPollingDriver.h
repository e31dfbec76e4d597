#pragma once

#include "KVNet/Core/NetObject.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

class cQtSignalSlotSwitchNonPollingDriver;

// The net object of a momentary on-screen key: every change its driver makes is queued and sent,
// in order, on the next tick, so a press and release made between two ticks both arrive.
//
// A key may also name the objects its changes pass through to reach the one that acts on them.
// Its changes are then held until that whole path is linked (its own link, then each named object
// informing the next), so a press made while the program is still linking its objects is
// delivered once the path is there, not sent to nobody.
class cQtSignalSlotSwitchNonPollingNetObject : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 2;
    static constexpr UWORD kStateParameter = PARAMETER_BASE + 0;
    // A path that never links does not hold changes for ever: after a minute of 20 ms ticks the
    // path is dropped and changes are sent as they would be without one.
    static constexpr int kMaximumHeldTicks = 3000;

    cQtSignalSlotSwitchNonPollingNetObject(const char* name, cQtSignalSlotSwitchNonPollingDriver& driver);
    ~cQtSignalSlotSwitchNonPollingNetObject() override;

    void AddValueToOutgoingQueue(UBYTE value);
    // The names of the objects after this one, in order; empty sends at once. Under the
    // messages-poll lock.
    void SetDeliveryPath(std::vector<QByteArray> names);
    // Whether this object informs a linked object and each named object informs the next.
    bool IsDeliveryPathLinked() const;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

private:
    cQtSignalSlotSwitchNonPollingDriver& mDriver;
    std::mutex mQueueMutex;
    std::deque<UBYTE> mOutgoing;
    // Taken from the queue under its mutex, sent outside it, so the queue never allocates per tick.
    std::deque<UBYTE> mSending;
    std::vector<QByteArray> mDeliveryPath;
    int mHeldTicks = 0;
};

// The switch driver of momentary on-screen keys (soft keys, the strips' pre/post and "On" keys,
// PAFL "Clear"). Unlike the polled switch driver, which sends only the state it finds at a tick,
// it never loses a change: a QML button that sets true and then false in one release handler is
// seen by the surface as a press and a release.
class cQtSignalSlotSwitchNonPollingDriver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectName NOTIFY netObjectNameChanged)
    Q_PROPERTY(bool value READ getValue WRITE setValue NOTIFY valuePropertyChanged)
    Q_PROPERTY(int integerValue READ getIntegerValue WRITE setIntegerValue NOTIFY valuePropertyChanged)
    // The objects a change passes through after this driver's own, ending with the one that acts
    // on it; changes wait until all of them are linked.
    Q_PROPERTY(QStringList deliveryPath READ deliveryPath WRITE setDeliveryPath NOTIFY deliveryPathChanged)

public:
    explicit cQtSignalSlotSwitchNonPollingDriver(const char* name = nullptr, QObject* parent = nullptr);
    ~cQtSignalSlotSwitchNonPollingDriver() override;

    QString netObjectName() const;
    // A second name replaces the first object (deleted under the messages-poll lock), so the
    // driver never has two live objects.
    void setNetObjectName(const QString& name);
    // Null without an object.
    const char* GetObjectName() const;

    UBYTE GetValue() const { return mValue.load(std::memory_order_relaxed); }
    // The one place the value changes: a different value is stored, queued and announced.
    void SetValue(UBYTE value);

    bool getValue() const;
    Q_INVOKABLE void setValue(bool value);
    int getIntegerValue() const { return GetValue(); }
    // 0 to 255; anything else is refused with "Value out of range".
    void setIntegerValue(int value);

    QStringList deliveryPath() const { return mDeliveryPath; }
    void setDeliveryPath(const QStringList& names);

Q_SIGNALS:
    void valuePropertyChanged();
    void netObjectNameChanged();
    void deliveryPathChanged();

private:
    // Under the messages-poll lock.
    void ApplyDeliveryPath();

    QStringList mDeliveryPath;
    std::mutex mMutex;
    std::atomic<UBYTE> mValue{0};
    std::unique_ptr<cQtSignalSlotSwitchNonPollingNetObject> mObject;
};
