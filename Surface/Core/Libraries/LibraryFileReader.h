#pragma once

#include "QRVCommon/Shows/LibraryFile.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class QFileDevice;

// How much one "Library.dat" may hold to be read. A console's user location holds at most 250
// libraries of a few kilobytes each, and a drive carries what consoles copied onto it. The bounds
// are far above that (four whole user locations of one type; some thousand times the bytes of a
// full one) and keep a file from outside, a drive's or a show's, from holding the surface for
// seconds or its memory by the gigabyte: a file beyond either is refused whole.
namespace LibraryFileBounds {
constexpr qint64 kMaximumBytes = 16 * 1024 * 1024;
// Of each type; the libraries of types this program does not know count together as one type.
constexpr int kMaximumLibrariesPerType = 1000;
} // namespace LibraryFileBounds

// What reading one file gave.
struct sLibraryFileRead
{
    // 0 when the file was refused before its version line.
    UBYTE mVersion = 0;
    LibraryFile::tLibraries mLibraries;
    // Why the file was refused whole ("it is larger than ..."), with no libraries; empty when it
    // was read, or when its version is none this program reads (mVersion tells).
    QString mRefusal;
};

// A file's whole text: its version line, then its libraries, made with the location, each key
// once in file order; a repeated key is traced "Library not unique. ..." and dropped. Time and
// memory grow with the text alone. With writerLayoutOnly, a version 2 text that is not laid out
// line for line as the writer lays it out is refused. Stops, refused, once stop is set.
sLibraryFileRead ReadLibraryText(const QByteArray& text, eLibraryLocation location, bool writerLayoutOnly,
                                 const std::atomic<bool>& stop);
// The text of an open file, read in text mode and refused beyond kMaximumBytes.
sLibraryFileRead ReadLibraryDevice(QFileDevice& file, eLibraryLocation location, const std::atomic<bool>& stop);
// The file at the path.
sLibraryFileRead ReadLibraryFile(const QString& path, eLibraryLocation location, const std::atomic<bool>& stop);

// Reads "Library.dat" files on a thread of its own, one at a time in the order asked, so that a
// large file never holds up the messages. Each result waits until it is taken; after each, the
// hand-back runs on the reader's thread (it posts the owner a message to take it), told to give
// up when the reader is being destroyed. The thread starts with the first file and is stopped
// and joined by the destructor, which a file being read holds up for at most one record.
class cLibraryFileReader
{
public:
    struct sResult
    {
        eLibraryLocation mLocation = LIBRARY_LOCATION_INVALID;
        QString mPath;
        // The request's own number, which the owner compares with the one it waits for.
        unsigned mSerial = 0;
        sLibraryFileRead mRead;
    };
    using tHandBack = std::function<void(const std::atomic<bool>& stop)>;

    explicit cLibraryFileReader(tHandBack handBack);
    ~cLibraryFileReader();

    cLibraryFileReader(const cLibraryFileReader&) = delete;
    cLibraryFileReader& operator=(const cLibraryFileReader&) = delete;

    void Read(eLibraryLocation location, const QString& path, unsigned serial);
    // Every result so far, in the order read.
    std::vector<sResult> TakeResults();

private:
    void Run();

    tHandBack mHandBack;
    std::mutex mMutex;
    std::condition_variable mWake;
    std::deque<sResult> mRequests;
    std::vector<sResult> mResults;
    std::atomic<bool> mStop{false};
    std::thread mThread;
};
