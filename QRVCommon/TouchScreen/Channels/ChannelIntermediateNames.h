#pragma once

#include <array>
#include <memory>

// The rack object names of one channel's processing intermediates, each formatted on first
// request into a 128-byte buffer and handed out from it until the channel's strip changes, so
// that the many widgets of a form asking for the same name cost one format.
class cChannelIntermediateNames
{
public:
    enum eName {
        HPF,
        LPF,
        GATE,
        COMPRESSOR,
        PEQ,
        FX_UNIT_PEQ,
        PROCESSING_ORDERING_SELECT,
        NUMBER_OF_NAMES,
    };
    static constexpr int kLength = 128;

    // The name, formatted now from prefix and the printf form with its one number when it is not
    // held yet.
    const char* Get(eName name, const char* prefix, const char* format, int number);
    // Frees every held name.
    void Clear();

private:
    std::array<std::unique_ptr<char[]>, NUMBER_OF_NAMES> mNames;
};
