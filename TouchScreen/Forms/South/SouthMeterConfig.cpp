#include "TouchScreen/Forms/South/SouthMeterConfig.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "QtGUIComponents/QMLItems/QMLListBoxBackend.h"

#include <QList>
#include <QStringList>

namespace {

struct sMeterPointItem
{
    const char* mText;
    eMeterType mPoint;
};

constexpr sMeterPointItem kInputMeterPoints[] = {
    {"Post Preamp", MT_INPUT_POST_PREAMP},
    {"Post Gate/PEQ", MT_INPUT_POST_GATE_PEQ},
    {"Post Compressor", MT_INPUT_POST_COMPRESSOR},
    {"Post Delay", MT_INPUT_POST_DELAY},
};

constexpr sMeterPointItem kMixMeterPoints[] = {
    {"Post Preamp", MT_MIX_POST_PREAMP},
    {"Post Insert Return", MT_MIX_POST_INSERT_RETURN},
    {"Post PEQ", MT_MIX_POST_PEQ},
    {"Post GEQ", MT_MIX_POST_GEQ},
    {"Post Compressor", MT_MIX_POST_COMPRESSOR},
    {"Post Fader", MT_MIX_POST_FADER},
};

template <size_t tCount>
cQMLListBoxBackend* MakePointList(const char* format, UBYTE uid, const sMeterPointItem (&items)[tCount],
                                  const cControlData& controlData, QObject* parent)
{
    QStringList texts;
    QList<UBYTE> values;
    for (const sMeterPointItem& item : items) {
        texts.append(QString::fromLatin1(item.mText));
        values.append(UBYTE(item.mPoint));
    }
    return new cQMLListBoxBackend(QString::asprintf(format, int(uid)).toLatin1().constData(), texts, values,
                                  controlData, parent);
}

cSouthConfigDataBase* ReadMeterRecord(const cKVNetMessage& message, UWORD& position)
{
    cSouthConfigDataBase* record =
        cSouthConfigDataBase::FactoryCreateConfigData(message, position, cSouthConfigDataBase::SOUTH_VIEW_METERS);
    if (record != nullptr)
        return record;
    DebugErrTrace(TRACE_HERE, "South meter view read with its defaults");
    return new cSouthMeterConfigData();
}

} // namespace

UBYTE cSouthMeterConfig::mUId = 0;

cSouthMeterConfig::cSouthMeterConfig(const cControlData& controlData, QObject* parent)
    : cSouthMeterConfig(new cSouthMeterConfigData(), controlData, parent)
{
}

cSouthMeterConfig::cSouthMeterConfig(const cKVNetMessage& message, UWORD& position, const cControlData& controlData,
                                     QObject* parent)
    : cSouthMeterConfig(ReadMeterRecord(message, position), controlData, parent)
{
}

cSouthMeterConfig::cSouthMeterConfig(eSouthMeterBank bank, const cControlData& controlData, QObject* parent)
    : cSouthMeterConfig(new cSouthMeterConfigData(bank), controlData, parent)
{
}

cSouthMeterConfig::cSouthMeterConfig(cSouthConfigDataBase* record, const cControlData& controlData, QObject* parent)
    : cSouthConfigBase(record, controlData, parent)
    , mMeterConfig(record->GetViewType() == cSouthConfigDataBase::SOUTH_VIEW_METERS
                       ? static_cast<cSouthMeterConfigData*>(record)
                       : nullptr)
{
    Init();
}

cSouthMeterConfig::~cSouthMeterConfig()
{
    delete mMixMeterPointBackend;
    delete mInputMeterPointBackend;
    delete mBankBackend;
}

void cSouthMeterConfig::Init()
{
    if (mMeterConfig == nullptr)
        DebugErrTrace(TRACE_HERE, "Unexpected data type");
    const UBYTE uid = ++mUId;

    QStringList bankTexts;
    QList<UBYTE> bankValues;
    for (UBYTE bank = 0; bank < NUMBER_OF_SOUTH_METER_BANKS; ++bank) {
        bankTexts.append(BankNameFromBank(bank));
        bankValues.append(bank);
    }
    mBankBackend = new cQMLListBoxBackend(QString::asprintf("South Meter Config Bank List %d", int(uid)).toLatin1().constData(),
                                          bankTexts, bankValues, *this, this);
    mInputMeterPointBackend =
        MakePointList("South Meter Config Input Meter Point List %d", uid, kInputMeterPoints, *this, this);
    mMixMeterPointBackend = MakePointList("South Meter Config Mix Meter Point List %d", uid, kMixMeterPoints, *this, this);
    if (mMeterConfig != nullptr) {
        mBankBackend->setValue(UBYTE(mMeterConfig->mBank));
        mInputMeterPointBackend->setValue(UBYTE(mMeterConfig->mInputMeterPoint));
        mMixMeterPointBackend->setValue(UBYTE(mMeterConfig->mMixMeterPoint));
    }
    ConnectSignals();
}

void cSouthMeterConfig::ConnectSignals()
{
    connect(mBankBackend, &cQMLListBoxBackend::valueChanged, this, &cSouthMeterConfig::setBank);
    connect(mInputMeterPointBackend, &cQMLListBoxBackend::valueChanged, this, &cSouthMeterConfig::setInputMeterPoint);
    connect(mMixMeterPointBackend, &cQMLListBoxBackend::valueChanged, this, &cSouthMeterConfig::setMixMeterPoint);
    connect(this, &cSouthMeterConfig::BankChanged, this, &cSouthConfigBase::ConfigChangedSlot);
    connect(this, &cSouthMeterConfig::InputMeterPointChanged, this, &cSouthConfigBase::ConfigChangedSlot);
    connect(this, &cSouthMeterConfig::MixMeterPointChanged, this, &cSouthConfigBase::ConfigChangedSlot);
}

QString cSouthMeterConfig::BankNameFromBank(UBYTE bank)
{
    const char* name = GetSouthMeterBankName(bank);
    return name != nullptr ? QString::fromLatin1(name) : QString();
}

cSouthMeterConfig::eSouthMeterBankClone cSouthMeterConfig::Bank() const
{
    return eSouthMeterBankClone(mMeterConfig != nullptr ? mMeterConfig->mBank : SOUTH_METER_BANK_INPUTS);
}

int cSouthMeterConfig::InputMeterPoint() const
{
    return mMeterConfig != nullptr ? int(mMeterConfig->mInputMeterPoint) : 0;
}

int cSouthMeterConfig::MixMeterPoint() const
{
    return mMeterConfig != nullptr ? int(mMeterConfig->mMixMeterPoint) : 0;
}

QString cSouthMeterConfig::BankName() const
{
    return BankNameFromBank(UBYTE(Bank()));
}

bool cSouthMeterConfig::ContainsInputs() const
{
    return mMeterConfig != nullptr && mMeterConfig->ContainsInputs();
}

bool cSouthMeterConfig::ContainsMixes() const
{
    const UBYTE bank = UBYTE(Bank());
    return bank >= SOUTH_METER_BANK_MIXES && bank != SOUTH_METER_BANK_AMM;
}

void cSouthMeterConfig::setBank(UBYTE bank)
{
    if (mMeterConfig == nullptr || bank == UBYTE(mMeterConfig->mBank))
        return;
    mMeterConfig->mBank = eSouthMeterBank(bank);
    Q_EMIT BankChanged(mMeterConfig->mBank);
    Q_EMIT BankNameChanged(BankNameFromBank(bank));
    Q_EMIT ContainsInputsChanged(ContainsInputs());
    Q_EMIT ContainsMixesChanged(ContainsMixes());
}

void cSouthMeterConfig::setInputMeterPoint(UBYTE point)
{
    if (mMeterConfig == nullptr || point == UBYTE(mMeterConfig->mInputMeterPoint))
        return;
    mMeterConfig->mInputMeterPoint = eMeterType(point);
    Q_EMIT InputMeterPointChanged(mMeterConfig->mInputMeterPoint);
}

void cSouthMeterConfig::setMixMeterPoint(UBYTE point)
{
    if (mMeterConfig == nullptr || point == UBYTE(mMeterConfig->mMixMeterPoint))
        return;
    mMeterConfig->mMixMeterPoint = eMeterType(point);
    Q_EMIT MixMeterPointChanged(mMeterConfig->mMixMeterPoint);
}

#include "moc_SouthMeterConfig.cpp"
