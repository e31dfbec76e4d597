#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QFile>
#include <QString>

#include <cstddef>
#include <memory>
#include <vector>

// The unit's battery-backed memory, kept in a file mapped into memory. Objects take consecutive
// blocks of it while they are constructed; the allocation order fixes the layout, so the same
// objects built in the same order find their values again on the next start. Writes to a block
// are writes to the file.
//
// Owners write through the pointers they get without checking them, so every allocation is
// usable memory: a block that does not fit, or any block while the file could not be mapped,
// is a zeroed block in memory owned by the manager. Its owner finds wrong sentinels, loads its
// defaults and keeps working, it just does not keep its values over a restart.
class cNonVolatileStorageManager
{
public:
    // Read-write where the file can be written; where it cannot (a read-only data folder), or when
    // asked, the stored values are read into a private copy that changes never reach.
    enum eAccess { ACCESS_READ_WRITE_IF_POSSIBLE, ACCESS_READ_ONLY };
    cNonVolatileStorageManager(const QString& path, qint64 size, bool reset, bool align,
                               eAccess access = ACCESS_READ_WRITE_IF_POSSIBLE);
    virtual ~cNonVolatileStorageManager();

    cNonVolatileStorageManager(const cNonVolatileStorageManager&) = delete;
    cNonVolatileStorageManager& operator=(const cNonVolatileStorageManager&) = delete;

    UBYTE* AllocateBBSRAM(size_t size);
    // True when both words hold their values; otherwise the bytes from the start sentinel up to,
    // not including, the end sentinel are cleared.
    bool AreSentinelsCorrect(UWORD* startSentinel, UWORD startValue, UWORD* endSentinel, UWORD endValue,
                             const char* name);
    void Reset();

    // Where the next block is handed out; null while no file is mapped. Objects that are deleted
    // and re-created in their first creation order find their blocks again when the allocation
    // point is set back to what it was before they were first created.
    UBYTE* GetNextFreeAddress() const { return mNextFreeAddress; }
    // An address outside the mapped storage (its end included) is refused with a trace; without a
    // mapping only null is taken, and changes nothing.
    bool SetNextFreeAddress(UBYTE* address);
    // Whether changes stay in memory only: the file could not be written.
    bool IsReadOnly() const { return mReadOnly; }
    // Puts the blocks changed in the mapped file on the disk and returns once they are there. The
    // system writes them back by itself, after the process has ended too; a program that ends
    // without its teardown syncs them so that a power cut after the close cannot take them.
    // False, traced, when the sync fails; true with nothing to sync (no mapping, read-only).
    bool Sync();

private:
    struct sMemoryBlock
    {
        std::unique_ptr<UBYTE[]> mBytes;
        size_t mSize;
    };

    void OpenAndMap(bool reset);
    bool OpenReadOnly(bool reset, const QString& why);
    UBYTE* AllocateMemoryBlock(size_t size);
    void ClearRange(UBYTE* from, UBYTE* to);
    const sMemoryBlock* FindMemoryBlock(quintptr address) const;

    qint64 mSizeOfSRAM;
    UBYTE* mStartAddress = nullptr;
    UBYTE* mNextFreeAddress = nullptr;
    QFile mFile;
    bool mAlign;
    bool mReadOnly;
    std::vector<sMemoryBlock> mMemoryBlocks;
};
