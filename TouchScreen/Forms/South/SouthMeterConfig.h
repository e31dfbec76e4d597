#pragma once

#include "QRVCommon/MeterPoint.h"
#include "QRVCommon/Surface/SouthConfig/SouthConfigViews.h"
#include "TouchScreen/Forms/South/SouthConfigBase.h"

#include <QString>

class cQMLListBoxBackend;

// A meter bank view: which bank it shows and at which points inputs and mixes are metered, each
// chosen in a list of the setup screen. The lists' selections reach the record through setBank,
// setInputMeterPoint and setMixMeterPoint; a meter point the list does not offer leaves that list
// without a selection.
class cSouthMeterConfig : public cSouthConfigBase
{
    Q_OBJECT
    Q_PROPERTY(eSouthMeterBankClone Bank READ Bank NOTIFY BankChanged)
    Q_PROPERTY(int InputMeterPoint READ InputMeterPoint NOTIFY InputMeterPointChanged)
    Q_PROPERTY(int MixMeterPoint READ MixMeterPoint NOTIFY MixMeterPointChanged)
    Q_PROPERTY(QString BankName READ BankName NOTIFY BankNameChanged)
    Q_PROPERTY(cQMLListBoxBackend* MeterTypeBackend READ MeterTypeBackend CONSTANT)
    Q_PROPERTY(bool ContainsInputs READ ContainsInputs NOTIFY ContainsInputsChanged)
    Q_PROPERTY(bool ContainsMixes READ ContainsMixes NOTIFY ContainsMixesChanged)
    Q_PROPERTY(cQMLListBoxBackend* InputMeterPointBackend READ InputMeterPointBackend CONSTANT)
    Q_PROPERTY(cQMLListBoxBackend* MixMeterPointBackend READ MixMeterPointBackend CONSTANT)

public:
    // The record's banks as QML reads them.
    enum eSouthMeterBankClone {
        SouthInputMeters = SOUTH_METER_BANK_INPUTS,
        SouthFXMeters = SOUTH_METER_BANK_FX,
        SouthMixMeters = SOUTH_METER_BANK_MIXES,
        SouthUser1Meters = SOUTH_METER_BANK_USER_1,
        SouthUser2Meters = SOUTH_METER_BANK_USER_2,
        SouthUser3Meters = SOUTH_METER_BANK_USER_3,
        SouthUser4Meters = SOUTH_METER_BANK_USER_4,
        SouthAMMMeters = SOUTH_METER_BANK_AMM,
    };
    Q_ENUM(eSouthMeterBankClone)

    cSouthMeterConfig(const cControlData& controlData, QObject* parent);
    cSouthMeterConfig(const cKVNetMessage& message, UWORD& position, const cControlData& controlData,
                      QObject* parent);
    cSouthMeterConfig(cSouthConfigDataBase* record, const cControlData& controlData, QObject* parent);
    cSouthMeterConfig(eSouthMeterBank bank, const cControlData& controlData, QObject* parent);
    ~cSouthMeterConfig() override;

    // The bank's name; "" for a value beyond the last bank.
    static QString BankNameFromBank(UBYTE bank);
    // The number that named the lists of the last meter configuration made; it counts in a byte.
    static UBYTE LastUId() { return mUId; }

    eSouthMeterBankClone Bank() const;
    int InputMeterPoint() const;
    int MixMeterPoint() const;
    QString BankName() const;
    bool ContainsInputs() const;
    bool ContainsMixes() const;
    cQMLListBoxBackend* MeterTypeBackend() const { return mBankBackend; }
    cQMLListBoxBackend* InputMeterPointBackend() const { return mInputMeterPointBackend; }
    cQMLListBoxBackend* MixMeterPointBackend() const { return mMixMeterPointBackend; }

Q_SIGNALS:
    void BankChanged(eSouthMeterBank bank);
    void BankNameChanged(QString name);
    void ContainsInputsChanged(bool containsInputs);
    void ContainsMixesChanged(bool containsMixes);
    // Declared for QML; never emitted.
    void InputMeterPointIndexChanged(int index);
    void MixMeterPointIndexChanged(int index);
    void InputMeterPointChanged(eMeterType point);
    void MixMeterPointChanged(eMeterType point);

public Q_SLOTS:
    void setBank(UBYTE bank);
    void setInputMeterPoint(UBYTE point);
    void setMixMeterPoint(UBYTE point);

private:
    void Init();
    void ConnectSignals();

    static UBYTE mUId;

    // Null when the record is of another view type (traced once).
    cSouthMeterConfigData* mMeterConfig;
    cQMLListBoxBackend* mBankBackend = nullptr;
    cQMLListBoxBackend* mInputMeterPointBackend = nullptr;
    cQMLListBoxBackend* mMixMeterPointBackend = nullptr;
};
