#include "fuzz/Surface/Libraries/LibraryFileFuzzEntry.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/QueuedDelivery.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Shows/LibraryFile.h"
#include "Surface/Core/Libraries/LibraryFileManager.h"
#include "Surface/Core/Libraries/LibraryFileReader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

constexpr UWORD kMethods[] = {
    cLibraryFileManager::CMD_SYNC_FACTORY, cLibraryFileManager::CMD_SYNC_USER,  cLibraryFileManager::CMD_SYNC_USB,
    cLibraryFileManager::P_USER_CLEARED,   cLibraryFileManager::P_USER_DELETED, cLibraryFileManager::P_USER_ADDED,
    cLibraryFileManager::P_USER_UPDATED,   cLibraryFileManager::P_USER_SYNC_UP, cLibraryFileManager::P_USB_CLEARED,
    cLibraryFileManager::P_USB_DELETED,    cLibraryFileManager::P_USB_ADDED,    cLibraryFileManager::P_USB_UPDATED,
    cLibraryFileManager::P_USB_DRIVE,
};

const char* const kFactoryText = "2\n[Library]\n[Library Data Version]\n2\n[Gate]\nVox\n1\n[Library Object Gate]\n3\n"
                                 "1,2,ab,\n[Library Object Gate Sidechain]\n4\n\n\n";

LibraryFile::tLibraries ReadFile(QByteArray text, UBYTE& version)
{
    LibraryFile::tLibraries libraries;
    QTextStream stream(&text, QIODevice::ReadOnly);
    version = LibraryFile::ReadVersion(stream);
    if (LibraryFile::IsReadableVersion(version)) {
        LibraryFile::ReadLibraries(stream, LIBRARY_LOCATION_USER, version == LibraryFile::kLegacyVersion,
                                   [&libraries](std::unique_ptr<cLibraryData> library) {
                                       libraries.push_back(std::move(library));
                                   });
    }
    return libraries;
}

// The manager's read of the same text: the records read, each key once, the first kept; refused
// whole past a bound. Its time grows with the text alone: an input of the largest size the fuzzer
// makes is read well inside the budget, even sanitised on a loaded host, while a read that grew
// with the square of its libraries or lines would not be.
constexpr qint64 kReadBudgetMs = 10000;

bool ManagerReadHolds(const QByteArray& text, const LibraryFile::tLibraries& records)
{
    static const std::atomic<bool> kNeverStop{false};
    QElapsedTimer timer;
    timer.start();
    const sLibraryFileRead read = ReadLibraryText(text, LIBRARY_LOCATION_USER, false, kNeverStop);
    if (timer.elapsed() > kReadBudgetMs)
        return false;
    QMap<int, int> counts;
    QSet<QPair<QString, int>> keys;
    std::vector<const cLibraryData*> unique;
    for (const auto& record : records) {
        const int type = record->GetKey().mType;
        ++counts[type >= LIBRARY_INVALID_TYPE && type <= LIBRARY_TYPE_TESSA ? type : -1];
        if (!keys.contains({record->GetKey().mName, type})) {
            keys.insert({record->GetKey().mName, type});
            unique.push_back(record.get());
        }
    }
    const bool overBound = std::any_of(counts.begin(), counts.end(),
                                       [](int count) { return count > LibraryFileBounds::kMaximumLibrariesPerType; });
    if (overBound || !read.mRefusal.isEmpty())
        return overBound && !read.mRefusal.isEmpty() && read.mLibraries.empty();
    return std::equal(read.mLibraries.begin(), read.mLibraries.end(), unique.begin(), unique.end(),
                      [](const auto& a, const cLibraryData* b) { return *a == *b; });
}

bool SameLibraries(const LibraryFile::tLibraries& first, const LibraryFile::tLibraries& second)
{
    return std::equal(first.begin(), first.end(), second.begin(), second.end(),
                      [](const auto& a, const auto& b) { return *a == *b; });
}

bool MessageReadsBack(const cLibraryData& library)
{
    cKVNetMessage message;
    if (!library.PutLibraryInMessage(message, cLibraryFileManager::P_USER_ADDED))
        return library.MessageLength() == 0;
    sLibraryKey key;
    QList<QList<UBYTE>> data;
    return cLibraryData::GetKeyFromMessage(message, key) && cLibraryData::GetDataFromMessage(message, data) &&
           data == library.GetAllLibraryData() && key.mLocation == library.GetKey().mLocation &&
           UBYTE(key.mType) == UBYTE(library.GetKey().mType);
}

sLibraryFuzzOutcome RunFile(const UBYTE* data, size_t size)
{
    sLibraryFuzzOutcome outcome;
    UBYTE version = 0;
    const QByteArray text(reinterpret_cast<const char*>(data), int(size));
    const LibraryFile::tLibraries read = ReadFile(text, version);
    outcome.mItems = int(read.size());
    UBYTE again = 0;
    const QByteArray written = LibraryFile::Text(read);
    const LibraryFile::tLibraries reread = ReadFile(written, again);
    // A text the layout check passes is, after its version line, exactly what the writer makes of
    // what was read from it: the factory file's whole-or-nothing rests on that.
    const bool layoutHolds = version != LibraryFile::kVersion || !LibraryFile::HasWriterLayout(text) ||
                             written.mid(written.indexOf('\n') + 1) == text.mid(text.indexOf('\n') + 1);
    outcome.mConsistent = again == LibraryFile::kVersion && SameLibraries(read, reread) && layoutHolds &&
                          std::all_of(read.begin(), read.end(), [](const auto& library) { return MessageReadsBack(*library); }) &&
                          ManagerReadHolds(text, read);
    return outcome;
}

bool ListIsSound(const cLibraryFileManager& manager, eLibraryLocation location)
{
    QSet<QString> keys;
    for (const auto& library : *manager.GetLibrariesList(location)) {
        const sLibraryKey& key = library->GetKey();
        if (key.mLocation != location)
            return false;
        const QString identity = key.mName + QChar(0) + QString::number(int(key.mType));
        if (keys.contains(identity))
            return false;
        keys.insert(identity);
    }
    return true;
}

void Deliver()
{
    for (int round = 0; round < 100 && DeliverQueuedUntilSettled(100000) != 0 && !IsMessageQueueSettled(); ++round) {
    }
}

// Until the drive's file is read, so that what follows meets the same list every run.
void DeliverUntilRead(const cLibraryFileManager& manager)
{
    Deliver();
    while (manager.IsReading()) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        Deliver();
    }
}

sLibraryFuzzOutcome RunMessages(const UBYTE* data, size_t size)
{
    sLibraryFuzzOutcome outcome;
    QTemporaryDir root;
    const QString inner = root.filePath("Inner/");
    const sLibraryFileLocations locations{inner + "Factory/Library.dat", inner + "User/Library.dat",
                                          "Libraries/Library.dat"};
    QDir().mkpath(inner + "Factory");
    QDir().mkpath(inner + "Drive");
    {
        QFile factory(locations.mFactoryFile);
        if (factory.open(QIODevice::WriteOnly))
            factory.write(kFactoryText);
    }
    bool drivePresent = false;
    const QString drive = inner + "Drive/";
    {
        cLibraryFileManager manager(locations, [&] { return drivePresent ? drive : QString(); });
        DeliverUntilRead(manager);
        size_t offset = 0;
        while (offset + 3 <= size) {
            const UWORD method = kMethods[data[offset] % (sizeof(kMethods) / sizeof(kMethods[0]))];
            const size_t length = std::min(size_t(data[offset + 1] << 8 | data[offset + 2]), size - offset - 3);
            offset += 3;
            cKVNetMessage message{UWORD(length)};
            if (length != 0)
                message.SetDataBufferBytes(data + offset, int(length), 0);
            offset += length;
            if (method == cLibraryFileManager::P_USB_DRIVE)
                drivePresent = length != 0 && (message.GetDataBufferUBYTE(0) & 1) != 0;
            message.mConnectionId = LOCAL_CONNECTION_ID;
            message.mDestination = manager.GetHandle();
            message.mSource = INVALID_HANDLE;
            message.mMethod = method;
            SyscallSendMessage(message);
            DeliverUntilRead(manager);
            ++outcome.mItems;
        }
        outcome.mConsistent = ListIsSound(manager, LIBRARY_LOCATION_FACTORY) &&
                              ListIsSound(manager, LIBRARY_LOCATION_USER) && ListIsSound(manager, LIBRARY_LOCATION_USB);
    }
    Deliver();
    QFile factory(locations.mFactoryFile);
    const bool factoryKept = factory.open(QIODevice::ReadOnly) && factory.readAll() == kFactoryText;
    const bool contained =
        QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) == QStringList{"Inner"};
    outcome.mConsistent = outcome.mConsistent && factoryKept && contained;
    return outcome;
}

} // namespace

sLibraryFuzzOutcome RunLibraryFileFuzzInput(const UBYTE* data, size_t size)
{
    if (size == 0)
        return {};
    const auto form = eLibraryFuzzForm(data[0] % LFF_NUMBER_OF_FORMS);
    sLibraryFuzzOutcome outcome = form == LFF_FILE ? RunFile(data + 1, size - 1) : RunMessages(data + 1, size - 1);
    outcome.mForm = form;
    return outcome;
}
