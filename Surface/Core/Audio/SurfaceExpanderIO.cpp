#include "Surface/Core/Audio/SurfaceExpanderIO.h"

#include "KVNet/Core/DebugTrace.h"

namespace {

// The slot 5 preamps have no comma before "Number": the rack and the screens look them up so.
const cSurfaceExpanderIO::sBanks kBanks[3] = {
    {"Surface QSnake Analogue Input, Number %02d", "Surface QSnake Digital Input, Number %02d",
     "Surface QSnake Digital Output, Number %02d", 32, false, 0},
    {"Surface Port B QSnake Analogue Input, Slot 4, Number %02d",
     "Surface Port B QSnake Digital Input, Slot 4, Number %02d",
     "Surface Port B QSnake Digital Output, Slot 4, Number %02d", 128, true, 0},
    {"Surface Port B QSnake Analogue Input, Slot 5 Number %02d",
     "Surface Port B QSnake Digital Input, Slot 5, Number %02d",
     "Surface Port B QSnake Digital Output, Slot 5, Number %02d", 128, true, 1},
};

} // namespace

const cSurfaceExpanderIO::sBanks& cSurfaceExpanderIO::BanksOf(eSurfaceExpanderLink link)
{
    return kBanks[link <= SURFACE_PORT_B_SLOT_5 ? link : SURFACE_EXPANDER_LINK];
}

cSurfaceExpanderIO::cSurfaceExpanderIO(cQSnakeDriverBase& linkDriver, cNonVolatileStorageManager& storage,
                                       cSurfaceChannelMapper& mapper, eSurfaceExpanderLink link)
{
    if (link > SURFACE_PORT_B_SLOT_5)
        DebugErrTrace(TRACE_HERE, "Unknown surface expander link %d", int(link));
    const sBanks& banks = BanksOf(link);
    mChannels = banks.mChannels;
    mAnalogueInputs = std::make_unique<cSurfaceQSnakeAnalogueInputDriver>(
        linkDriver, storage, mapper, banks.mAnalogueInputs, banks.mChannels, banks.mPortB, banks.mSlot);
    mDigitalInputs = std::make_unique<cSurfaceQSnakeDigitalInputDriver>(linkDriver, storage, banks.mDigitalInputs,
                                                                        banks.mChannels, banks.mPortB);
    mDigitalOutputs = std::make_unique<cSurfaceQSnakeDigitalOutputDriver>(linkDriver, storage, banks.mDigitalOutputs,
                                                                          banks.mChannels, banks.mPortB);
}

cSurfaceExpanderIO::~cSurfaceExpanderIO()
{
    mDigitalOutputs.reset();
    mDigitalInputs.reset();
    mAnalogueInputs.reset();
}

void cSurfaceExpanderIO::SetInputRecallFilter(UWORD input, bool filter)
{
    if (input >= mChannels) {
        DebugErrTrace(TRACE_HERE, "Invalid Port Number %d", int(input));
        return;
    }
    mAnalogueInputs->SetRecallFilter(input, filter);
    if (input % 2 == 0)
        mDigitalInputs->SetRecallFilter(UWORD(input / 2), filter);
}

void cSurfaceExpanderIO::SetDigitalOutputsRecallFilter(bool filter)
{
    for (UWORD pair = 0; pair < mDigitalOutputs->GetNumberOfPairs(); ++pair)
        mDigitalOutputs->SetRecallFilter(pair, filter);
}
