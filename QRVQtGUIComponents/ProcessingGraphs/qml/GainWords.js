.pragma library

// A gain word of the network (gain in 1/256 dB + 32768; 0 and 1 are off) as 1/256 dB.
function uwordToGain(value) {
    if (value <= 1)
        return -32767;
    return value - 32768;
}
