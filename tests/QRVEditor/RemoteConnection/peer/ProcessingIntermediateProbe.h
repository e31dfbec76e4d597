#pragma once

class QString;

// The first input channel's parametric EQ and compressor, each as its unit and its intermediate
// (what the processing screens read) hold them, for a test reading a unit's output:
//
//   "PEQ GAIN <band> <gain>"  sets the band's gain (1/256 dB) through the intermediate, as the
//                             screen does, and prints "PEQ SENT"
//   "PEQ READ"                prints "PEQ unit <gain>,... intermediate <gain>,..." (four bands)
//   "COMP THRESHOLD <value>"  sets the compressor's threshold through its intermediate, and
//                             prints "COMP SENT"
//   "COMP READ"               prints "COMP unit <threshold> intermediate <threshold>"
//
// False for a line that is none of them. Called on the main thread with the syscall thread
// running.
bool HandleProcessingIntermediateCommand(const QString& line);
