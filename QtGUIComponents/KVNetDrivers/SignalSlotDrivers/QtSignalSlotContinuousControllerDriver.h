#pragma once

#include "KVNet/Core/ContinuousController.h"

#include <QObject>
#include <QString>

#include <atomic>

// Binds a 16-bit continuous parameter with a range (a fader, a rotary, a pan) to QML and
// widgets. A value set here is only stored: the controller object reads it on the next action
// tick and sends it when it changed. A value from the network is stored and announced by
// ValueChanged, on the syscall thread, so it reaches GUI receivers queued. While nothing listens
// to ControllerValueRead the reads do nothing else, so the controller object rests until a value
// or range is set here or a listener connects.
//
// Threads: the setters run on the GUI thread; the driver operations the controller object calls
// (ReadControllerValue, WriteControllerValue, WriteControllerRange) on the syscall thread under
// the messages-poll lock. The stored value is one atomic word, written and read whole.
class cQtSignalSlotContinuousControllerDriver : public QObject, public cContinuousControllerDriver
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectName NOTIFY NetObjectNameChanged)
    Q_PROPERTY(float value READ GetValue WRITE SetValue NOTIFY ValuePropertyChanged)
    Q_PROPERTY(int network_value READ GetNetworkValue WRITE SetNetworkValue NOTIFY ValuePropertyChanged)
    Q_PROPERTY(int range READ GetRange NOTIFY rangeChanged)

public:
    static constexpr UBYTE kQmlReadSignalDivider = 50;

    explicit cQtSignalSlotContinuousControllerDriver(const char* name = nullptr, UWORD minimum = 0,
                                                     UWORD maximum = 0xFFFF, bool levelType = false,
                                                     UBYTE readSignalDivider = kQmlReadSignalDivider);
    ~cQtSignalSlotContinuousControllerDriver() override;

    QString netObjectName() const;
    void setNetObjectName(const QString& name);
    // The controller object's name, null without one.
    const char* GetObjectName() const;

    // The range is written on the syscall thread when a link sends it: QML reads it under the
    // messages-poll lock.
    float GetValue() const;
    int GetNetworkValue() const { return mValue.load(std::memory_order_relaxed); }
    int GetRange() const;

    Q_INVOKABLE void setRange(UWORD Min, UWORD Max, bool LevelType);
    Q_INVOKABLE void setValue(float value) { SetValue(value); }

    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override;
    bool ReportsNewValues() const override;
    void WriteControllerValue(UWORD value) override;

Q_SIGNALS:
    void ControllerValueRead(int Value);
    void ValueChanged(int Value);
    void ValueChanged(float Value);
    void ValuePropertyChanged();
    void NetObjectNameChanged();
    void rangeChanged();

public Q_SLOTS:
    void SetNetworkValue(int Value);
    void SetValue(float Value);

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    // The stored value as a fraction of the range, and the property's change.
    void AnnounceStoredValue();

    std::atomic<UWORD> mValue;
    UBYTE mReadSignalDivider;
    UBYTE mReadCount = 0;
};
