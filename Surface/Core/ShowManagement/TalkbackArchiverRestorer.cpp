#include "Surface/Core/ShowManagement/TalkbackArchiverRestorer.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "Surface/Core/ShowManagement/MirrorLinks.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "Surface/Core/ShowManagement/ShowMemberFiles.h"

#include <QFile>

namespace {
constexpr int kTalkbackFileVersion = 1;
// The version, 64 assignments, latching, dimming and the trim.
constexpr int kTalkbackLines = 68;

QByteArray BoolText(bool value)
{
    return value ? "true" : "false";
}
} // namespace

cTalkbackArchiverRestorer::cTalkbackArchiverRestorer(cShowFileManager* manager)
    : cNetObject(kObjectName, 3, false, false)
    , mManager(manager)
{
    const std::string rack = mManager->Services().mRackDiscovery->GetUnitPrefix();
    QueueMirrorLink("Talkback Settings", 0x1000, kObjectName, P_LATCHING);
    QueueMirrorLink(rack + "Monitor Mixer", 0x1006, kObjectName, P_DIM_PAFL);
    QueueMirrorLink(rack + "Talkback Digital Attenuator", 0x1000, kObjectName, P_TRIM);
}

cTalkbackArchiverRestorer::~cTalkbackArchiverRestorer()
{
    Unregister();
}

void cTalkbackArchiverRestorer::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case P_LATCHING:
    case P_DIM_PAFL:
        if (message.GetLength() >= 1)
            (message.mMethod == P_LATCHING ? mLatching : mDimPAFL) = message.GetDataBufferUBYTE(0) != 0;
        return;
    case P_TRIM:
        if (message.GetLength() >= 2)
            mTrim = message.GetDataBufferUWORD(0);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cTalkbackArchiverRestorer::InformOtherObjectsOfNewTalbackSetting(UBYTE value, UWORD parameter)
{
    PrepareOwnParameterMessage(parameter, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

void cTalkbackArchiverRestorer::InformOtherObjectsOfNewTalbackSetting(UWORD value, UWORD parameter)
{
    PrepareOwnParameterMessage(parameter, 2);
    mMessage.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mMessage);
}

void cTalkbackArchiverRestorer::Archive(const QDir& directory)
{
    const cStageBoxDiscoveryObjectBase& rack = *mManager->Services().mRackDiscovery;
    QByteArray text = QByteArray::number(kTalkbackFileVersion) + '\n';
    for (int mix = 0; mix < kNumberOfMixes; ++mix)
        text += BoolText(rack.GetTalkBackAssign(UBYTE(mix))) + '\n';
    text += BoolText(mLatching) + '\n' + BoolText(mDimPAFL) + '\n' + QByteArray::number(mTrim) + '\n';
    ShowMemberFiles::WriteMemberFile(directory, kDirectory, kFile, text);
}

void cTalkbackArchiverRestorer::Restore(const QDir& directory, UBYTE)
{
    QFile file;
    if (ShowMemberFiles::OpenMemberFile(directory, kDirectory, kFile, file, "Could not open file %s") !=
        ShowMemberFiles::eOpened::OPEN)
        return;
    // The whole file is read before anything is applied: a short or overlong one changes nothing.
    QByteArray lines[kTalkbackLines];
    for (int line = 0; line < kTalkbackLines; ++line) {
        if (!ShowMemberFiles::ReadLine(file, ShowMemberFiles::kNumberLineLength, lines[line])) {
            DebugErrTrace(TRACE_HERE, "Invalid Talkback Version: line %d", line + 1);
            return;
        }
    }
    if (ShowMemberFiles::ToNumber(lines[0]) > kTalkbackFileVersion) {
        DebugErrTrace(TRACE_HERE, "Invalid Talkback Version");
        return;
    }
    const bool partial = mManager->IsPartialRecall();
    if (!partial) {
        cStageBoxDiscoveryObjectBase& rack = *mManager->Services().mRackDiscovery;
        for (int mix = 0; mix < kNumberOfMixes; ++mix)
            rack.SetTalkBackAssign(UBYTE(mix), lines[1 + mix] == "true");
    }
    mLatching = lines[65] == "true";
    InformOtherObjectsOfNewTalbackSetting(UBYTE(mLatching), P_LATCHING);
    if (partial)
        return;
    mDimPAFL = lines[66] == "true";
    InformOtherObjectsOfNewTalbackSetting(UBYTE(mDimPAFL), P_DIM_PAFL);
    mTrim = UWORD(ShowMemberFiles::ToNumber(lines[67]) & 0xFFFF);
    InformOtherObjectsOfNewTalbackSetting(mTrim, P_TRIM);
}
