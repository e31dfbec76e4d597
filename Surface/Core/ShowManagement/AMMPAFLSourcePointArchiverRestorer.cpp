#include "Surface/Core/ShowManagement/AMMPAFLSourcePointArchiverRestorer.h"

#include "KVNet/Core/DebugTrace.h"
#include "Surface/Core/ShowManagement/MirrorLinks.h"
#include "Surface/Core/ShowManagement/ShowMemberFiles.h"

#include <QFile>

cAMMPAFLSourcePointArchiverRestorer::cAMMPAFLSourcePointArchiverRestorer(const std::string& rackPrefix)
    : cNetObject(kObjectName, kNumberOfParameters, false, false)
{
    QueueMirrorLink(rackPrefix + kMixerName, kSourcePointParameter, kObjectName, kSourcePointParameter);
}

cAMMPAFLSourcePointArchiverRestorer::~cAMMPAFLSourcePointArchiverRestorer()
{
    Unregister();
}

void cAMMPAFLSourcePointArchiverRestorer::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == kSourcePointParameter && message.GetLength() >= 1) {
        mSourcePoint = message.GetDataBufferUBYTE(0);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cAMMPAFLSourcePointArchiverRestorer::InformOtherObjectsOfNewSourcePoint()
{
    PrepareOwnParameterMessage(kSourcePointParameter, 1);
    mMessage.SetDataBufferUBYTE(mSourcePoint, 0);
    InformOtherObjects(mMessage);
}

void cAMMPAFLSourcePointArchiverRestorer::Archive(const QDir& directory)
{
    ShowMemberFiles::WriteMemberFile(directory, kDirectory, kFile, "1\n" + QByteArray::number(mSourcePoint) + '\n',
                                     "Could Not create path %s", "Could not write file %s");
}

void cAMMPAFLSourcePointArchiverRestorer::Restore(const QDir& directory, UBYTE)
{
    QFile file;
    if (ShowMemberFiles::OpenMemberFile(directory, kDirectory, kFile, file, "Could not open file %s") !=
        ShowMemberFiles::eOpened::OPEN)
        return;
    int version = 0;
    int point = 0;
    if (!ShowMemberFiles::ReadVersionLine(file, version) || version != 1) {
        DebugErrTrace(TRACE_HERE, "Unhandled Version %d", version);
        return;
    }
    if (!ShowMemberFiles::ReadNumberLine(file, point)) {
        DebugErrTrace(TRACE_HERE, "Unhandled Version %d: a source point line beyond %d characters", 1,
                      ShowMemberFiles::kNumberLineLength);
        return;
    }
    mSourcePoint = UBYTE(point & 0xFF);
    InformOtherObjectsOfNewSourcePoint();
}
