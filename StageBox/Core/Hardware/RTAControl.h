#pragma once

class cDSPM5637x;

// The real-time analyser of the first monitor core: its band-pass sections and the smoothing
// that follows them.
class cRTAControl
{
public:
    // Writes the analyser's start-up words into the core's Y memory.
    static void InitaliseRTA(cDSPM5637x& core);
};
