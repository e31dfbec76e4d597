#include "KVNet/Core/UnitConversions.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"

#include <cmath>

namespace {

constexpr double kUnitConversionsStepsPerOctave = 4608.0;
constexpr double kUnitConversionsLog10Of2 = 0.3010299956639812;
constexpr double kUnitConversionsDecadesPerTimeStep = 0.0001678466796875; // 11 / 65536
constexpr double kUnitConversionsMicrosecond = 1e-6;

// Truncates toward zero and keeps the result on the 16-bit scale, so an out-of-scale value
// saturates instead of wrapping round to the other end.
UWORD UnitConversionsTruncateToScale(double value)
{
    if (!(value > 0.0))
        return 0;
    if (value >= 65535.0)
        return 0xFFFF;
    return UWORD(value);
}

} // namespace

bool UBYTEToBool(UBYTE value)
{
    if (value > 1)
        DebugErrTrace(TRACE_HERE, "Bad conversion to boolean for UBYTE with value 0x%X", unsigned(value));
    return value != 0;
}

UBYTE BoolToUBYTE(bool value)
{
    return value ? 1 : 0;
}

GAIN UWORDToGain(UWORD value)
{
    if (value == 0)
        return GAIN_OFF;
    return GAIN(SLONG(value) - 32768);
}

UWORD GainToUWORD(GAIN gain)
{
    if (gain == GAIN_OFF)
        return 0;
    return UWORD(SLONG(gain) + 32768);
}

double UWORDToFreq(UWORD value)
{
    return 4.0 * std::exp2(value / kUnitConversionsStepsPerOctave);
}

UWORD FreqToUWORD(double frequency)
{
    if (!(frequency > 0.0)) {
        DebugErrTrace(TRACE_HERE, "Frequency %g Hz has no 16-bit form", frequency);
        return 0;
    }
    return UnitConversionsTruncateToScale(std::log10(frequency * 0.25) / kUnitConversionsLog10Of2 *
                                          kUnitConversionsStepsPerOctave);
}

double UWORDToTime(UWORD value)
{
    if (value == 0)
        return 0.0;
    return std::pow(10.0, (value - 1.0) * kUnitConversionsDecadesPerTimeStep) * kUnitConversionsMicrosecond;
}

UWORD TimeToUWORD(double seconds)
{
    if (seconds == 0.0)
        return 0;
    if (!(seconds > 0.0)) {
        DebugErrTrace(TRACE_HERE, "Time %g s has no 16-bit form", seconds);
        return 0;
    }
    return UnitConversionsTruncateToScale(std::log10(seconds / kUnitConversionsMicrosecond) /
                                              kUnitConversionsDecadesPerTimeStep +
                                          1.0);
}

sParameterLinkingCommand CreateLinkingCommand(const char* sourcePath, UWORD sourceParam, const char* destinationPath,
                                              UWORD destParam, bool bidirect, UBYTE remove, UBYTE sync)
{
    sParameterLinkingCommand command;
    command.mSourceParam = sourceParam;
    command.SetSourcePath(sourcePath);
    command.mDestParam = destParam;
    command.SetDestinationPath(destinationPath);
    command.mDataGram = 0;
    command.mSync = sync;
    command.mRemove = remove;
    command.mBidirect = bidirect ? 1 : 0;
    return command;
}

void CreateAssignmentsUtility(const char* sourcePath, UWORD sourceParam, const char* destinationPath, UWORD destParam,
                              bool bidirect, UBYTE remove, UBYTE sync)
{
    const sParameterLinkingCommand command =
        CreateLinkingCommand(sourcePath, sourceParam, destinationPath, destParam, bidirect, remove, sync);
    if (gSystemBuilder == nullptr) {
        DebugErrTrace(TRACE_HERE, "No system builder: link \"%s\" 0x%X to \"%s\" 0x%X dropped", command.mSourcePath,
                      unsigned(sourceParam), command.mDestinationPath, unsigned(destParam));
        return;
    }
    gSystemBuilder->AddLinkCommandToList(command, bidirect);
}
