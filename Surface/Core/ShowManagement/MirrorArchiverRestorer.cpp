#include "Surface/Core/ShowManagement/MirrorArchiverRestorer.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "Surface/Core/ShowManagement/MemberTextFile.h"
#include "Surface/Core/ShowManagement/MirrorLinks.h"

#include <QFile>
#include <QTextStream>

cFlagMirrorArchiverRestorer::cFlagMirrorArchiverRestorer(const char* name, sForm form,
                                                         const std::vector<std::string>& holders,
                                                         const std::vector<UWORD>& holderParameters)
    : cNetObject(name, UWORD(holders.size()), false, false)
    , mForm(form)
    , mFlags(holders.size(), false)
{
    bool linked = true;
    for (size_t index = 0; index < holders.size(); ++index)
        linked = QueueMirrorLink(holders[index], holderParameters[index], name, UWORD(PARAMETER_BASE + index)) && linked;
    if (!linked)
        DebugErrTrace(TRACE_HERE, "No system builder: %s stays unlinked", name);
}

cFlagMirrorArchiverRestorer::~cFlagMirrorArchiverRestorer()
{
    Unregister();
}

void cFlagMirrorArchiverRestorer::EntrypointMessage(cKVNetMessage& message)
{
    if (IsOwnParameter(message.mMethod)) {
        if (message.GetLength() >= 1)
            mFlags[size_t(message.mMethod - PARAMETER_BASE)] = UBYTEToBool(message.GetDataBufferUBYTE(0));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cFlagMirrorArchiverRestorer::InformOtherObjectsOfNewFlag(UBYTE value, UWORD parameter)
{
    PrepareOwnParameterMessage(parameter, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

void cFlagMirrorArchiverRestorer::Archive(const QDir& directory)
{
    QFile file;
    mArchiveFailed = !OpenMemberFileForWriting(directory, QLatin1String(mForm.mFolder), QLatin1String(mForm.mFileName), file);
    if (mArchiveFailed)
        return;
    {
        QTextStream out(&file);
        out << "1\n";
        for (bool flag : mFlags)
            out << FlagText(flag) << '\n';
    }
    mArchiveFailed = !FinishMemberFile(file);
}

void cFlagMirrorArchiverRestorer::Restore(const QDir& directory, UBYTE)
{
    QFile file;
    switch (OpenMemberFileForReading(directory, QLatin1String(mForm.mFolder), QLatin1String(mForm.mFileName), file)) {
    case MEMBER_FILE_MISSING: return;
    case MEMBER_FILE_UNREADABLE: DebugErrTrace(TRACE_HERE, "Could not read from file %s", qPrintable(file.fileName())); return;
    case MEMBER_FILE_OPEN: break;
    }
    cMemberLineReader reader(file);
    const bool known = reader.ReadVersion() == 1;
    std::vector<bool> flags(mFlags.size(), false);
    for (size_t index = 0; known && index < flags.size(); ++index)
        flags[index] = IsTrueLine(reader.ReadLine());
    if (!known || reader.IsSpoiled() || reader.HasMoreLines()) {
        DebugErrTrace(TRACE_HERE, "%s", mForm.mVersionTrace);
        return;
    }
    for (size_t index = 0; index < flags.size(); ++index) {
        mFlags[index] = flags[index];
        InformOtherObjectsOfNewFlag(flags[index] ? 1 : 0, UWORD(PARAMETER_BASE + index));
    }
}
