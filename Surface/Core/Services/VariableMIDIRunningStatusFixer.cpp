#include "Surface/Core/Services/VariableMIDIRunningStatusFixer.h"

#include <cstddef>

namespace {

// A data byte that stands in for the variable byte while running status is expanded.
constexpr UBYTE kVariableStandIn = 0x00;

} // namespace

void cVariableMIDIRunningStatusFixer::FixRunningStatus(const std::vector<UBYTE>& pattern,
                                                       std::vector<UBYTE>& output)
{
    std::vector<UBYTE> standIns = pattern;
    for (UBYTE& byte : standIns) {
        if (IsVariableByte(byte))
            byte = kVariableStandIn;
    }
    mFixer.FixRunningStatus(standIns, output);
    // Every byte of the pattern comes out in order; the bytes between them are status bytes the
    // expansion added, which never equal the data byte they precede.
    size_t next = 0;
    for (UBYTE& byte : output) {
        if (next < pattern.size() && byte == standIns[next]) {
            byte = pattern[next];
            ++next;
        }
    }
}
