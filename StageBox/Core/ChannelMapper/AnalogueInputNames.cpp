#include "StageBox/Core/ChannelMapper/AnalogueInputNames.h"

#include <cstdio>

namespace {

struct sAnalogueInputs {
    eAudioSourceType mType;
    UWORD mCount;
    const char* mNameFormat;
    int mFirstNumber;
};

// The second expander link's inputs continue the first one's numbering.
const sAnalogueInputs kAnalogueInputs[] = {
    {SOURCE_LOCAL_INPUT, 64, "StageBox Analogue Input, Number %02d", 1},
    {SOURCE_IO_PORT_1_INPUT, 128, "StageBox Port B QSnake Analogue Input, Slot 1, Number %02d", 1},
    {SOURCE_IO_PORT_2_INPUT, 128, "StageBox Port B QSnake Analogue Input, Slot 2 Number %02d", 1},
    {SOURCE_IO_PORT_3_INPUT, 128, "StageBox Port B QSnake Analogue Input, Slot 3, Number %02d", 1},
    {SOURCE_QSNAKE_1_INPUT, 32, "StageBox QSnake Analogue Input, Number %02d", 1},
    {SOURCE_QSNAKE_2_INPUT, 32, "StageBox QSnake Analogue Input, Number %02d", 33},
};

} // namespace

std::string AnalogueInputObjectName(eAudioSourceType type, UWORD number)
{
    for (const sAnalogueInputs& inputs : kAnalogueInputs) {
        if (inputs.mType != type)
            continue;
        if (number >= inputs.mCount)
            return {};
        char name[96];
        std::snprintf(name, sizeof(name), inputs.mNameFormat, number + inputs.mFirstNumber);
        return name;
    }
    return {};
}
