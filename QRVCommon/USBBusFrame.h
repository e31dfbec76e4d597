#pragma once

#include "KVNet/Core/KVTypes.h"

#include <vector>

// The bus command frame the USB bridge passes to a chip on one of its buses: the frame's length
// (big-endian), the command class, three zero bytes, the number of data bytes, the chip's bus
// address, the mode word (big-endian, bit 8 set for a write), then the bytes it carries from
// byte 10 on.
namespace USBBusFrame {

constexpr UBYTE kBusTransfer = 2;
constexpr UWORD kWriteBit = 0x0100;
constexpr int kHeaderLength = 10;

// Writes the data bytes (a register first where the chip has one); the mode gains its write bit.
std::vector<UBYTE> Write(UBYTE address, UWORD mode, const UBYTE* data, int count);
// Asks for answerCount bytes from the register the selector bytes name; the mode loses its write
// bit. The data count is the answer's length.
std::vector<UBYTE> Read(UBYTE address, UWORD mode, const UBYTE* selector, int selectorCount, int answerCount);

} // namespace USBBusFrame
