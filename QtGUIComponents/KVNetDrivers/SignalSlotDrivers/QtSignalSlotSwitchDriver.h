#pragma once

#include "KVNet/Core/SwitchObject.h"

#include <QObject>
#include <QString>

#include <atomic>

// Binds an 8-bit switch state (on/off, or a small enumeration) to QML and widgets. A state set
// here is only stored; a polling switch object reads it on the next action tick and sends it when
// it changed. A state from the network is stored and announced, on the syscall thread. While
// nothing listens to SwitchRead the reads do nothing else, so the switch object rests until a
// state is set here or a listener connects.
class cQtSignalSlotSwitchDriver : public QObject, public cSwitchBaseDriver
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectName NOTIFY netObjectNameChanged)
    Q_PROPERTY(bool value READ GetValue WRITE setValue NOTIFY ValuePropertyChanged)
    Q_PROPERTY(int integerValue READ GetIntegerValue WRITE SetValue NOTIFY IntegerValuePropertyChanged)

public:
    static constexpr UBYTE kQmlReadSignalDivider = 50;

    explicit cQtSignalSlotSwitchDriver(const char* name = nullptr, UBYTE readSignalDivider = kQmlReadSignalDivider,
                                       bool polling = true);
    ~cQtSignalSlotSwitchDriver() override;

    QString netObjectName() const;
    // Named from QML: always polling.
    void setNetObjectName(const QString& name) { setNetObjectName(name, true); }
    // Polling puts the switch object on the tick scan list, so states set here are sent.
    void setNetObjectName(const QString& name, bool polling);
    const char* GetObjectName() const;
    // Takes the switch off the network; the driver keeps its state and signals.
    void DestroyDriver();

    bool GetValue() const;
    int GetIntegerValue() const { return mValue.load(std::memory_order_relaxed); }

    UBYTE ReadSwitch() override;
    bool ReportsNewStates() const override;
    void WriteSwitch(UBYTE state) override;

Q_SIGNALS:
    void SwitchRead(int Value);
    void ValueChanged(int Value);
    void ValueChanged(bool Value);
    void ValuePropertyChanged();
    void IntegerValuePropertyChanged();
    void netObjectNameChanged();

public Q_SLOTS:
    void SetValue(int Value);
    void setValue(bool Value);

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    void Store(UBYTE value);

    std::atomic<UBYTE> mValue{0};
    UBYTE mReadSignalDivider;
    UBYTE mReadCount = 0;
};
