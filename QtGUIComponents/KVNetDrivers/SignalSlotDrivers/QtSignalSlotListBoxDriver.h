#pragma once

#include "KVNet/Core/SwitchObject.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <vector>

// Binds an 8-bit parameter restricted to an ordered list of allowed values (a list box) to QML
// and widgets: the current value, the index that holds it, and relative moves from a rotary
// that walk the list. Values set here are sent on the next action tick; values from the network
// are stored and announced on the syscall thread. While nothing listens to its read signal its
// switch rests from ticks between changes.
//
// The list is changed on the GUI thread only; the value and the fine position a rotary moves
// change on both threads under the messages-poll lock.
class cQtSignalSlotListBoxDriver : public QObject, public cSwitchBaseDriver
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectName NOTIFY netObjectNameChanged)
    Q_PROPERTY(int currentIndex READ GetCurrentIndex WRITE SetCurrentIndex NOTIFY CurrentIndexChanged)
    Q_PROPERTY(int Value READ GetIntValue WRITE SetValue NOTIFY ValueChanged)

public:
    // The position of a value that is not in the list.
    static constexpr UWORD kNotInListPosition = 0xFF00;
    static constexpr UBYTE kDefaultReadSignalDivider = 50;

    explicit cQtSignalSlotListBoxDriver(const char* name = nullptr, const QList<UBYTE>& allowedValues = {},
                                        UBYTE readSignalDivider = kDefaultReadSignalDivider);
    ~cQtSignalSlotListBoxDriver() override;

    QString netObjectName() const;
    void setNetObjectName(const QString& name);
    const char* GetObjectName() const;
    void DestroyDriver();

    // Appends a value after the last index.
    void AddValue(UBYTE value);
    // Empties the list; the value and the position stay.
    void ClearValues();
    // The first index holding the current value, -1 when none does.
    int GetCurrentIndex() const;
    int GetIntValue() const { return mValue.load(std::memory_order_relaxed); }
    UWORD GetPosition() const { return mPosition; }
    int GetCount() const { return int(mValues.size()); }

    UBYTE ReadSwitch() override;
    bool ReportsNewStates() const override;
    void WriteSwitch(UBYTE state) override;
    void WriteSwitchDelta(SWORD delta) override;

Q_SIGNALS:
    void SwitchRead(int Value);
    void ValueChanged(int Value);
    void CurrentIndexChanged();
    void netObjectNameChanged();

public Q_SLOTS:
    void SetCurrentIndex(int Index);
    void SetValue(UBYTE arg);

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    int FirstIndexOf(UBYTE value) const;
    // The position follows the value: its first index times 256, or the not-in-list position.
    void UpdatePosition();

    std::atomic<UBYTE> mValue{0};
    std::vector<UBYTE> mValues;
    UWORD mPosition = kNotInListPosition;
    UBYTE mReadSignalDivider;
    UBYTE mReadCount = 0;
};
