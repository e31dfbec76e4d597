#include "Surface/Core/Libraries/LibraryFileReader.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/OutsideInputTraceScope.h"

#include <QFile>
#include <QPair>
#include <QSet>
#include <QTextStream>

#include <array>

namespace {

using namespace LibraryFileBounds;

// One count per known type, and one for all the others.
constexpr int kTypeCounts = LIBRARY_TYPE_TESSA + 2;

int CountIndex(eLibraryType type)
{
    return type >= LIBRARY_INVALID_TYPE && type <= LIBRARY_TYPE_TESSA ? int(type) : kTypeCounts - 1;
}

sLibraryFileRead Refused(UBYTE version, const QString& why)
{
    sLibraryFileRead read;
    read.mVersion = version;
    read.mRefusal = why;
    return read;
}

} // namespace

sLibraryFileRead ReadLibraryText(const QByteArray& text, eLibraryLocation location, bool writerLayoutOnly,
                                 const std::atomic<bool>& stop)
{
    if (text.size() > kMaximumBytes)
        return Refused(0, QStringLiteral("it is larger than %1 bytes").arg(kMaximumBytes));
    QTextStream stream(text, QIODevice::ReadOnly);
    sLibraryFileRead read;
    bool accepted = true;
    std::array<int, kTypeCounts> counts{};
    // The location is the file's: name and type tell its keys apart.
    QSet<QPair<QString, int>> keys;
    QString refusal;
    const auto add = [&](std::unique_ptr<cLibraryData> library) {
        if (stop) {
            refusal = QStringLiteral("reading it was given up");
            return false;
        }
        const sLibraryKey& key = library->GetKey();
        // Repeated keys count too: they cost the reading as much.
        if (++counts[size_t(CountIndex(key.mType))] > kMaximumLibrariesPerType) {
            refusal = CountIndex(key.mType) == kTypeCounts - 1
                          ? QStringLiteral("it holds more than %1 libraries of types this program does not know")
                                .arg(kMaximumLibrariesPerType)
                          : QStringLiteral("it holds more than %1 %2 libraries")
                                .arg(kMaximumLibrariesPerType)
                                .arg(sLibraryKey::GetTypeAlias(key.mType, false));
            return false;
        }
        const QPair<QString, int> identity(key.mName, int(key.mType));
        if (keys.contains(identity)) {
            DebugErrTrace(TRACE_HERE, "Library not unique. Name: \"%s\"  Loc: %d  Type: \"%s\"", qPrintable(key.mName),
                          int(key.mLocation), qPrintable(key.GetTypeAlias(false)));
            return true;
        }
        keys.insert(identity);
        read.mLibraries.push_back(std::move(library));
        return true;
    };
    // Half a preset must not reach a unit: a file not laid out as the writer lays it out is refused
    // before its records are read. (A legacy file is older than our writer.)
    read.mVersion = LibraryFile::LoadFromTextStreamByVersionString(stream, location, add, [&](UBYTE version) {
        accepted = !writerLayoutOnly || version == LibraryFile::kLegacyVersion || LibraryFile::HasWriterLayout(text);
        return accepted;
    });
    if (!accepted)
        return Refused(read.mVersion, QStringLiteral("it is cut short or damaged"));
    if (!refusal.isEmpty())
        return Refused(read.mVersion, refusal);
    return read;
}

sLibraryFileRead ReadLibraryDevice(QFileDevice& file, eLibraryLocation location, const std::atomic<bool>& stop)
{
    if (!file.isSequential() && file.size() > kMaximumBytes)
        return Refused(0, QStringLiteral("it is larger than %1 bytes").arg(kMaximumBytes));
    // One byte past the bound tells a file that grew, or a device without a size, from one that fits.
    const QByteArray text = file.read(kMaximumBytes + 1);
    if (text.isEmpty() && file.error() != QFileDevice::NoError)
        return Refused(0, file.errorString());
    return ReadLibraryText(text, location, false, stop);
}

sLibraryFileRead ReadLibraryFile(const QString& path, eLibraryLocation location, const std::atomic<bool>& stop)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return Refused(0, file.errorString());
    // A drive's file is outside input: its refusals share the event log's budget for such.
    const cOutsideInputTraceScope outsideInput(location == LIBRARY_LOCATION_USB);
    return ReadLibraryDevice(file, location, stop);
}

cLibraryFileReader::cLibraryFileReader(tHandBack handBack) : mHandBack(std::move(handBack)) {}

cLibraryFileReader::~cLibraryFileReader()
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mStop = true;
    }
    mWake.notify_all();
    if (mThread.joinable())
        mThread.join();
}

void cLibraryFileReader::Read(eLibraryLocation location, const QString& path, unsigned serial)
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        sResult request;
        request.mLocation = location;
        request.mPath = path;
        request.mSerial = serial;
        mRequests.push_back(std::move(request));
        if (!mThread.joinable())
            mThread = std::thread([this] { Run(); });
    }
    mWake.notify_all();
}

std::vector<cLibraryFileReader::sResult> cLibraryFileReader::TakeResults()
{
    std::lock_guard<std::mutex> lock(mMutex);
    std::vector<sResult> results = std::move(mResults);
    mResults.clear();
    return results;
}

void cLibraryFileReader::Run()
{
    for (;;) {
        sResult job;
        {
            std::unique_lock<std::mutex> lock(mMutex);
            mWake.wait(lock, [this] { return mStop || !mRequests.empty(); });
            if (mStop)
                return;
            job = std::move(mRequests.front());
            mRequests.pop_front();
        }
        job.mRead = ReadLibraryFile(job.mPath, job.mLocation, mStop);
        {
            std::lock_guard<std::mutex> lock(mMutex);
            if (mStop)
                return;
            mResults.push_back(std::move(job));
        }
        mHandBack(mStop);
    }
}
