#include "QRVCommon/TouchScreen/UIManagers/OptionCard.h"

#include "KVNet/Core/DebugTrace.h"

#include <QCoreApplication>

namespace {

struct sCardTypeInfo
{
    const char* mName;
    UWORD mInputs;
    UWORD mOutputs;
};

// By card type. An AES card has 30 - 2 x type outputs.
const sCardTypeInfo kCardTypes[] = {
    {"No I/O Port Card Fitted", 0, 0},
    {"Ethersound", 64, 64},
    {"Vela", 64, 64},
    {"MADI", 64, 64},
    // Type 4 keeps the name the card models and the option card client report for it.
    {"DAZ", 64, 64},
    {"Dante", 64, 64},
    {"Waves", 64, 64},
    {"Velox", 128, 128},
    {"Waves V3", 128, 128},
    {"Lumvel", 128, 128},
    {"AES XLR 0 In 5 Out", 0, 10},
    {"AES XLR 1 In 4 Out", 2, 8},
    {"AES XLR 2 In 3 Out", 4, 6},
    {"AES XLR 3 In 2 Out", 6, 4},
    {"MADI-HX", 128, 128},
    {"Linx Link", 128, 128},
};
constexpr ULONG kNumberOfCardTypes = sizeof(kCardTypes) / sizeof(kCardTypes[0]);
constexpr UWORD kUnknownCardChannels = 128;

} // namespace

cOptionCard::cOptionCard(eOptionCardType type, const char* name, UWORD numberOfParameters, bool tickScan)
    : cNetObject(name, numberOfParameters, tickScan, false)
    , mType(type)
{
}

cOptionCard::~cOptionCard()
{
    Unregister();
}

QString cOptionCard::GetOptionCardName(eOptionCardType type)
{
    if (type >= kNumberOfCardTypes) {
        DebugErrTrace(TRACE_HERE, "Invalid Option Card Type = %d", int(type));
        return QString();
    }
    return QCoreApplication::translate("I/O Port Card Status", kCardTypes[type].mName);
}

UWORD cOptionCard::GetMaximumSupportedInputChannels() const
{
    return mType < kNumberOfCardTypes ? kCardTypes[mType].mInputs : kUnknownCardChannels;
}

UWORD cOptionCard::GetMaximumSupportedOutputChannels() const
{
    return mType < kNumberOfCardTypes ? kCardTypes[mType].mOutputs : kUnknownCardChannels;
}
