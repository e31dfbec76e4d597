#include "Common/Qt/SyncFS.h"

#include "KVNet/Core/DebugTrace.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

void SyncFS()
{
    // A real flush: a show or library told stored on a USB drive must still be whole when the
    // drive is pulled straight after, and an editor stopped by a power cut keeps what it wrote.
    ::sync();
}

bool SyncFolder(const QString& folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        DebugErrTrace(TRACE_HERE, "Could not open folder %s to sync it: %s", qPrintable(folder), std::strerror(errno));
        return false;
    }
    // A file system that cannot sync a folder (EINVAL) keeps its entries the way it always does.
    const bool synced = ::fsync(descriptor) == 0 || errno == EINVAL;
    const int error = errno;
    ::close(descriptor);
    if (!synced)
        DebugErrTrace(TRACE_HERE, "Could not sync folder %s: %s", qPrintable(folder), std::strerror(error));
    return synced;
}
