#pragma once

#include <QtGlobal>

// Told how far an archive has come: the bytes of file data written so far against the total,
// after every chunk, and once at the end (also after a failure).
class cArchiveProgressListener
{
public:
    virtual ~cArchiveProgressListener() = default;
    virtual void ProgressUpdate(qint64 bytesDone, qint64 bytesTotal) = 0;
    virtual void Finished() = 0;
};
