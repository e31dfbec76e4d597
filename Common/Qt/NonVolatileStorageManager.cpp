#include "Common/Qt/NonVolatileStorageManager.h"

#include "KVNet/Core/DebugTrace.h"

#include <QDir>
#include <QFileInfo>

#include <sys/mman.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>

namespace {

constexpr quint64 kNonVolatileStorageAlignment = 8;

// The traces print addresses in the storage's historical 32-bit format.
unsigned NonVolatileStorageTraceAddress(quint64 address)
{
    return static_cast<unsigned>(address);
}

} // namespace

cNonVolatileStorageManager::cNonVolatileStorageManager(const QString& path, qint64 size, bool reset, bool align,
                                                       eAccess access)
    : mSizeOfSRAM(size)
    , mFile(path)
    , mAlign(align)
    , mReadOnly(access == ACCESS_READ_ONLY)
{
    if (!mReadOnly)
        QDir().mkpath(QFileInfo(path).absolutePath());
    OpenAndMap(reset);
}

void cNonVolatileStorageManager::OpenAndMap(bool reset)
{
    if (mReadOnly || !mFile.open(QIODevice::ReadWrite)) {
        const QString why = mReadOnly ? QStringLiteral("opened read-only") : mFile.errorString();
        if (mFile.exists() && OpenReadOnly(reset, why))
            return;
        DebugErrTrace(TRACE_HERE, "Could not create SRAM File: %s\n%s", qPrintable(why), qPrintable(mFile.fileName()));
        return;
    }
    mFile.flush();

    UBYTE* mapping = nullptr;
    const qint64 existingSize = mFile.size();
    if (existingSize > 0 && existingSize >= mSizeOfSRAM) {
        // Bytes beyond the requested size belong to nobody here and stay as they are.
        mapping = mFile.map(0, mSizeOfSRAM);
        if (mapping != nullptr && reset)
            std::memset(mapping, 0, static_cast<size_t>(mSizeOfSRAM));
    } else {
        // A short file no longer matches any layout: all of it is cleared, not only its new part.
        mFile.resize(mSizeOfSRAM);
        mFile.close();
        if (!mFile.open(QIODevice::ReadWrite)) {
            DebugErrTrace(TRACE_HERE, "Could not re-open file %s", qPrintable(mFile.fileName()));
            return;
        }
        mapping = mFile.map(0, mSizeOfSRAM);
        if (mapping != nullptr)
            std::memset(mapping, 0, static_cast<size_t>(mSizeOfSRAM));
    }

    if (mapping == nullptr) {
        DebugErrTrace(TRACE_HERE, "SRAM Mapping Failed");
        return;
    }
    mStartAddress = mapping;
    mNextFreeAddress = mapping;
}

// A file that cannot be written still holds what was stored: the program runs on a private copy
// of it, which changes do not reach, and says so once.
bool cNonVolatileStorageManager::OpenReadOnly(bool reset, const QString& why)
{
    if (!mFile.isOpen() && !mFile.open(QIODevice::ReadOnly))
        return false;
    mReadOnly = true;
    DebugNotifTrace(TRACE_HERE, "The stored state %s cannot be written (%s): the program runs on what was stored, and "
                    "changes will not be kept", qPrintable(mFile.fileName()), qPrintable(why));
    // A file shorter than the layout matches none: its owners take their defaults in memory.
    if (mFile.size() < mSizeOfSRAM || mSizeOfSRAM <= 0)
        return true;
    UBYTE* mapping = mFile.map(0, mSizeOfSRAM, QFileDevice::MapPrivateOption);
    if (mapping == nullptr)
        return true;
    if (reset)
        std::memset(mapping, 0, static_cast<size_t>(mSizeOfSRAM));
    mStartAddress = mapping;
    mNextFreeAddress = mapping;
    return true;
}

cNonVolatileStorageManager::~cNonVolatileStorageManager()
{
    if (!mFile.isOpen() || mReadOnly)
        return;
    if (!mFile.flush()) {
        DebugErrTrace(TRACE_HERE, "Failed to flush NonVolatileStorage! Err: %d, - %s - %s", static_cast<int>(mFile.error()),
                      qPrintable(mFile.errorString()), qPrintable(mFile.fileName()));
    }
    mFile.close();
}

bool cNonVolatileStorageManager::Sync()
{
    if (mStartAddress == nullptr || mReadOnly)
        return true;
    if (::msync(mStartAddress, static_cast<size_t>(mSizeOfSRAM), MS_SYNC) != 0) {
        DebugErrTrace(TRACE_HERE, "Failed to sync NonVolatileStorage %s: %s", qPrintable(mFile.fileName()),
                      std::strerror(errno));
        return false;
    }
    return true;
}

UBYTE* cNonVolatileStorageManager::AllocateBBSRAM(size_t size)
{
    if (mStartAddress == nullptr)
        return AllocateMemoryBlock(size);

    quint64 offset = static_cast<quint64>(mNextFreeAddress - mStartAddress);
    if (mAlign)
        offset = (offset + kNonVolatileStorageAlignment - 1) & ~(kNonVolatileStorageAlignment - 1);

    const quint64 capacity = static_cast<quint64>(mSizeOfSRAM);
    if (offset > capacity || size > capacity - offset) {
        const quint64 start = reinterpret_cast<quintptr>(mStartAddress);
        DebugErrTrace(TRACE_HERE, "Alloccation out of range. Size = %d", static_cast<int>(size));
        DebugErrTrace(TRACE_HERE, "mNextFreeAddress = %X, mStartAddress = %X, mSizeOfSRAM = %X",
                      NonVolatileStorageTraceAddress(start + offset + size), NonVolatileStorageTraceAddress(start),
                      NonVolatileStorageTraceAddress(capacity));
        // From here on the storage counts as full, as it would be after the refused block: later
        // small blocks are refused too rather than filling the gap, so none of them lands where
        // a large enough storage keeps another owner's block.
        mNextFreeAddress = mStartAddress + mSizeOfSRAM;
        return AllocateMemoryBlock(size);
    }

    UBYTE* block = mStartAddress + offset;
    mNextFreeAddress = block + size;
    return block;
}

bool cNonVolatileStorageManager::SetNextFreeAddress(UBYTE* address)
{
    if (mStartAddress == nullptr) {
        if (address == nullptr)
            return true;
        DebugErrTrace(TRACE_HERE, "No storage mapped to set the next free address in");
        return false;
    }
    const quintptr first = reinterpret_cast<quintptr>(mStartAddress);
    const quintptr wanted = reinterpret_cast<quintptr>(address);
    if (wanted < first || wanted - first > static_cast<quint64>(mSizeOfSRAM)) {
        DebugErrTrace(TRACE_HERE, "Next free address %X outside the storage", NonVolatileStorageTraceAddress(wanted));
        return false;
    }
    mNextFreeAddress = address;
    return true;
}

UBYTE* cNonVolatileStorageManager::AllocateMemoryBlock(size_t size)
{
    // Value-initialised: the owner sees a cleared block, exactly as in a new storage file.
    UBYTE* bytes = new (std::nothrow) UBYTE[size > 0 ? size : 1]();
    if (bytes == nullptr) {
        DebugInternalErrTrace(TRACE_HERE, "Could not allocate %zu bytes of memory for non-volatile storage", size);
        return nullptr;
    }
    mMemoryBlocks.push_back({std::unique_ptr<UBYTE[]>(bytes), size});
    return bytes;
}

bool cNonVolatileStorageManager::AreSentinelsCorrect(UWORD* startSentinel, UWORD startValue, UWORD* endSentinel,
                                                     UWORD endValue, const char* name)
{
    if (startSentinel == nullptr || endSentinel == nullptr) {
        DebugErrTrace(TRACE_HERE, "Missing sentinel of %s", name != nullptr ? name : "");
        return false;
    }
    if (*startSentinel == startValue && *endSentinel == endValue)
        return true;
    ClearRange(reinterpret_cast<UBYTE*>(startSentinel), reinterpret_cast<UBYTE*>(endSentinel));
    return false;
}

// Clears only bytes this manager owns. A block that ran past the end of the storage has its
// end sentinel in a memory block: its stored part is cleared up to the end of the storage. The
// memory blocks are separate allocations that were cleared when handed out; the addresses
// between two of them belong to someone else.
void cNonVolatileStorageManager::ClearRange(UBYTE* from, UBYTE* to)
{
    const quintptr first = reinterpret_cast<quintptr>(from);
    const quintptr last = reinterpret_cast<quintptr>(to);

    if (mStartAddress != nullptr) {
        const quintptr storageFirst = reinterpret_cast<quintptr>(mStartAddress);
        const quintptr storageLast = storageFirst + static_cast<quintptr>(mSizeOfSRAM);
        if (first >= storageFirst && first < storageLast) {
            if (last > first && last <= storageLast)
                std::memset(from, 0, last - first);
            else if (FindMemoryBlock(last) != nullptr)
                std::memset(from, 0, storageLast - first);
            return;
        }
    }

    const sMemoryBlock* block = FindMemoryBlock(first);
    if (block != nullptr && last > first && last <= reinterpret_cast<quintptr>(block->mBytes.get()) + block->mSize)
        std::memset(from, 0, last - first);
}

const cNonVolatileStorageManager::sMemoryBlock* cNonVolatileStorageManager::FindMemoryBlock(quintptr address) const
{
    for (const sMemoryBlock& block : mMemoryBlocks) {
        const quintptr blockFirst = reinterpret_cast<quintptr>(block.mBytes.get());
        if (address >= blockFirst && address < blockFirst + block.mSize)
            return &block;
    }
    return nullptr;
}

void cNonVolatileStorageManager::Reset()
{
    if (mStartAddress != nullptr)
        std::memset(mStartAddress, 0, static_cast<size_t>(mSizeOfSRAM));
    for (const sMemoryBlock& block : mMemoryBlocks)
        std::memset(block.mBytes.get(), 0, block.mSize);
}
