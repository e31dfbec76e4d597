#include "StageBox/Core/Hardware/FDSPCommandBuffer.h"

cFDSPCommandBuffer::cFDSPCommandBuffer(UBYTE processor, UWORD numberOfEntries)
    : mProcessor(processor)
    , mNumberOfEntries(numberOfEntries < 2 ? 2 : numberOfEntries)
    , mEntries(new sFDSPCommand[mNumberOfEntries])
{
}

cFDSPCommandBuffer::~cFDSPCommandBuffer() = default;

bool cFDSPCommandBuffer::SetFDSPCommand(UWORD address, const ULONG* data, UBYTE count)
{
    if (count > kMaximumWordsPerEntry || (count > 0 && data == nullptr) || BufferFull())
        return false;
    sFDSPCommand& entry = mEntries[mWriteIndex];
    entry.mAddress = address;
    entry.mNumberOfWords = count;
    for (UBYTE word = 0; word < count; ++word)
        entry.mData[word] = data[word];
    mWriteIndex = Next(mWriteIndex);
    return true;
}

void cFDSPCommandBuffer::OutFDSPCommandSent()
{
    if (BufferNotEmpty())
        mReadIndex = Next(mReadIndex);
}
