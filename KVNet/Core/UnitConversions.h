#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/ParameterLinkingCommand.h"

// The shared encodings of parameters in messages and their working forms:
//   boolean    UBYTE 0 or 1
//   gain       UWORD, gain + 32768; 0 is off
//   frequency  UWORD, Hz = 4 * 2^(wire / 4608): 4608 steps per octave from 4 Hz
//   time       UWORD, s = 10^((wire - 1) * 11 / 65536) * 1e-6; 0 is exactly 0, 1 is 1 us

// Any byte other than 0 and 1 is read as true, with an error trace.
bool UBYTEToBool(UBYTE value);
UBYTE BoolToUBYTE(bool value);

// Wire 0 (and 1) read as GAIN_OFF.
GAIN UWORDToGain(UWORD value);
// GAIN_OFF (and -32768) travel as 0.
UWORD GainToUWORD(GAIN gain);

double UWORDToFreq(UWORD value);
// Frequencies outside 4 Hz to about 76438 Hz give the nearest end of the scale; a frequency
// that is not a positive number gives 0 with an error trace.
UWORD FreqToUWORD(double frequency);

double UWORDToTime(UWORD value);
// Times outside the scale (up to about 99923 s) give its nearest end; a negative time or one
// that is not a number gives 0 with an error trace.
UWORD TimeToUWORD(double seconds);

// A link from a parameter of one named object to a parameter of another; paths are cut to 127
// characters.
sParameterLinkingCommand CreateLinkingCommand(const char* sourcePath, UWORD sourceParam, const char* destinationPath,
                                              UWORD destParam, bool bidirect, UBYTE remove, UBYTE sync);
// Builds the same command and queues it with the system builder at once.
void CreateAssignmentsUtility(const char* sourcePath, UWORD sourceParam, const char* destinationPath, UWORD destParam,
                              bool bidirect, UBYTE remove, UBYTE sync);
