#include "QRVCommon/USBBusFrame.h"

#include <cstddef>

namespace {

std::vector<UBYTE> Frame(UBYTE address, UWORD mode, UBYTE dataCount, const UBYTE* bytes, int count)
{
    const int carried = bytes != nullptr && count > 0 ? count : 0;
    const int length = USBBusFrame::kHeaderLength + carried;
    std::vector<UBYTE> frame(size_t(length), 0);
    frame[0] = UBYTE(length >> 8);
    frame[1] = UBYTE(length);
    frame[2] = USBBusFrame::kBusTransfer;
    frame[6] = dataCount;
    frame[7] = address;
    frame[8] = UBYTE(mode >> 8);
    frame[9] = UBYTE(mode);
    for (int n = 0; n < carried; ++n)
        frame[size_t(USBBusFrame::kHeaderLength + n)] = bytes[n];
    return frame;
}

} // namespace

namespace USBBusFrame {

std::vector<UBYTE> Write(UBYTE address, UWORD mode, const UBYTE* data, int count)
{
    return Frame(address, UWORD(mode | kWriteBit), UBYTE(count > 0 ? count : 0), data, count);
}

std::vector<UBYTE> Read(UBYTE address, UWORD mode, const UBYTE* selector, int selectorCount, int answerCount)
{
    return Frame(address, UWORD(mode & ~kWriteBit), UBYTE(answerCount > 0 ? answerCount : 0), selector,
                 selectorCount);
}

} // namespace USBBusFrame
