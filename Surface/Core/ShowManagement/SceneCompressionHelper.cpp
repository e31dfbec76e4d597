#include "Surface/Core/ShowManagement/SceneCompressionHelper.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Archive/ArchiveManager.h"

#include <QFile>

cSceneCompressionHelper::cSceneCompressionHelper()
{
    connect(this, &cSceneCompressionHelper::CompressScene, this, &cSceneCompressionHelper::PerformSceneCompression,
            Qt::QueuedConnection);
    connect(this, &cSceneCompressionHelper::AbortSceneCompression, this,
            &cSceneCompressionHelper::SceneCompressionAborted, Qt::QueuedConnection);
}

void cSceneCompressionHelper::PerformSceneCompression(QString FileName)
{
    if (QFile::exists(FileName)) {
        cArchiveManager::ArchiveFile(FileName, COMPRESSION_GZIP);
        QFile::remove(FileName);
    } else {
        DebugErrTrace(TRACE_HERE, "File not found: %s", qPrintable(FileName));
    }
    ++mCompressedCount;
}

void cSceneCompressionHelper::SceneCompressionAborted()
{
    mCompressedCount = kNumberOfSceneFiles;
}

#include "moc_SceneCompressionHelper.cpp"
