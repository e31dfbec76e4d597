#pragma once

class cMeterLevelTodBConvertLookup;

// The process's meter-level-to-dB lookup: the audio core creates it first and deletes it last;
// null while no audio core exists.
extern cMeterLevelTodBConvertLookup* gMeterTodBLookup;
