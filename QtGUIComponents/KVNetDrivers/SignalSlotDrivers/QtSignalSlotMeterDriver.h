#pragma once

#include "KVNet/Core/MeterNet.h"

#include <QObject>
#include <QString>

#include <atomic>

class cQtSignalSlotMeterNet;

// Binds a meter parameter (a level and its peak, with attack and decay steps) to QML and widgets.
// The meter object applies the ballistics to each level it receives and hands the result here on
// the syscall thread; the driver stores it and announces it. The value and peak properties are
// fractions of the meter between its bottom and its top. Nothing goes back to the network.
class cQtSignalSlotMeterDriver : public QObject, public cMeterDisplayDriverBase
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectName NOTIFY netObjectNameChanged)
    Q_PROPERTY(float value READ GetValue NOTIFY ValueChanged)
    Q_PROPERTY(float peak READ GetPeak NOTIFY PeakChanged)
    Q_PROPERTY(GAIN bottomOfMeter READ GetBottomOfMeter WRITE setBottomOfMeter NOTIFY BottomOfMeterChanged)
    Q_PROPERTY(GAIN topOfMeter READ GetTopOfMeter WRITE setTopOfMeter NOTIFY TopOfMeterChanged)
    Q_PROPERTY(GAIN attackStep READ GetAttackStep WRITE setAttackStep NOTIFY attackStepChanged)
    Q_PROPERTY(GAIN decayStep READ GetDecayStep WRITE setDecayStep NOTIFY decayStepChanged)

public:
    static constexpr GAIN kQmlBottomOfMeter = -15360; // -60 dB
    static constexpr GAIN kQmlTopOfMeter = 0;
    static constexpr GAIN kQmlAttackStep = 0x7FFF; // at once
    static constexpr GAIN kQmlDecayStep = -768;    // -3 dB a level

    explicit cQtSignalSlotMeterDriver(const char* name = nullptr, GAIN bottomOfMeter = kQmlBottomOfMeter,
                                      GAIN topOfMeter = kQmlTopOfMeter, GAIN attackStep = kQmlAttackStep,
                                      GAIN decayStep = kQmlDecayStep, bool startAtZero = false,
                                      QObject* parent = nullptr);
    ~cQtSignalSlotMeterDriver() override;

    QString netObjectName() const;
    void setNetObjectName(const QString& name);
    const char* GetObjectName() const;
    void DestroyDriver();

    // The level as a fraction of the meter, clamped to its ends; 0.0 for a meter without a span.
    float GetFloatForUWORD(GAIN level) const;
    float GetValue() const { return GetFloatForUWORD(GetLevel()); }
    float GetPeak() const { return GetFloatForUWORD(GetPeakLevel()); }
    GAIN GetLevel() const { return mLevel.load(std::memory_order_relaxed); }
    GAIN GetPeakLevel() const { return mPeak.load(std::memory_order_relaxed); }
    GAIN GetBottomOfMeter() const { return mBottomOfMeter.load(std::memory_order_relaxed); }
    GAIN GetTopOfMeter() const { return mTopOfMeter.load(std::memory_order_relaxed); }

    void setAttackStep(GAIN step);
    void setDecayStep(GAIN step);
    // The next level is taken as it comes, without attack or decay, and becomes the peak.
    Q_INVOKABLE void resetMeterBallistics();

    void NewMeterValueLog(SWORD level, SWORD peak) override;
    void AttackStepSet(SWORD step) override;
    void DecayStepSet(SWORD step) override;

Q_SIGNALS:
    // Declared first: the value property's notify signal.
    void ValueChanged();
    void ValueChanged(int Value);
    void ValueChanged(float Value);
    void PeakChanged();
    void BottomOfMeterChanged(GAIN arg);
    void TopOfMeterChanged(GAIN arg);
    void netObjectNameChanged();
    void attackStepChanged();
    void decayStepChanged();

public Q_SLOTS:
    void setBottomOfMeter(GAIN BottomOfMeter);
    void setTopOfMeter(GAIN TopOfMeter);

private:
    std::atomic<GAIN> mLevel;
    std::atomic<GAIN> mPeak;
    std::atomic<GAIN> mBottomOfMeter;
    std::atomic<GAIN> mTopOfMeter;
    cQtSignalSlotMeterNet* mMeterObject = nullptr;
};
