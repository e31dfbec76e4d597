#include "Surface/Core/CustomMeteringManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "Surface/Core/SettingsFile.h"

#include <QFile>

namespace {

constexpr int kCustomMeteringFileVersion = 1;

QString FileName(UBYTE setup)
{
    return QStringLiteral("Custom%1.dat").arg(int(setup) + 1);
}

int MessageLengthOf(const cCustomMeteringManager::tSetup& setup)
{
    int length = 1 + setup.size();
    for (const cCustomMeteringManager::tRow& row : setup)
        length += 2 * row.size();
    return length;
}

} // namespace

cCustomMeteringManager::cCustomMeteringManager(const QString& folder)
    : cNetObject("Custom Metering Manager Name", kNumberOfSetups, false, false)
    , mFolder(folder)
{
    if (!QDir().mkpath(mFolder)) {
        DebugErrTrace(TRACE_HERE, "Could not create directory %s", qPrintable(mFolder));
        return;
    }
    for (UBYTE setup = 0; setup < kNumberOfSetups; ++setup) {
        std::unique_ptr<QFile> file = GetFile(setup, mFolder);
        ReadFile(setup, file.get());
    }
}

cCustomMeteringManager::~cCustomMeteringManager()
{
    Unregister();
}

std::unique_ptr<QFile> cCustomMeteringManager::GetFile(UBYTE setup, const QString& folder)
{
    return std::make_unique<QFile>(SettingsFile::FolderPath(folder) + FileName(setup));
}

cCustomMeteringManager::tRow cCustomMeteringManager::ReadRowIn(const QByteArray& line)
{
    tRow row;
    for (const QByteArray& part : line.split(';')) {
        if (part.isEmpty())
            continue;
        const QList<QByteArray> fields = part.split(',');
        if (fields.size() != 2) {
            DebugErrTrace(TRACE_HERE, "Invalid channel (%s) from file", part.constData());
            continue;
        }
        const int type = fields[0].toInt();
        const int number = fields[1].toInt();
        sChannelStripKey strip;
        // Files of older versions named a main by the type that has since gone.
        strip.mChannelStripType = eChannelStripType(type == 9 ? 8 : type);
        strip.mChannelStripTypeNumber = UBYTE(number & 0xFF);
        row.append(strip);
    }
    return row;
}

QByteArray cCustomMeteringManager::WriteRowOut(const tRow& row)
{
    QByteArray line;
    for (const sChannelStripKey& strip : row)
        line += QByteArray::number(int(strip.mChannelStripType)) + ',' +
                QByteArray::number(int(strip.mChannelStripTypeNumber)) + ';';
    return line;
}

bool cCustomMeteringManager::FitsMessage(const tSetup& setup)
{
    if (setup.size() > kMaximumRows) {
        DebugErrTrace(TRACE_HERE, "Custom meter setup of %d rows refused", int(setup.size()));
        return false;
    }
    for (const tRow& row : setup) {
        if (row.size() > kMaximumStripsInRow) {
            DebugErrTrace(TRACE_HERE, "Custom meter row of %d strips refused", int(row.size()));
            return false;
        }
    }
    if (MessageLengthOf(setup) > kMaximumMessageLength) {
        DebugErrTrace(TRACE_HERE, "Custom meter setup of %d bytes refused", MessageLengthOf(setup));
        return false;
    }
    return true;
}

void cCustomMeteringManager::ReadFile(UBYTE setup, QFile* file)
{
    const SettingsFile::sLines read = SettingsFile::ReadLines(file->fileName());
    switch (read.mStatus) {
    case SettingsFile::eReadStatus::MISSING:
        WriteFile(setup);
        return;
    case SettingsFile::eReadStatus::UNREADABLE:
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(file->fileName()));
        mSetups[setup].clear();
        InformSetup(setup);
        return;
    case SettingsFile::eReadStatus::READ:
        break;
    }
    if (read.mLines.isEmpty() || SettingsFile::VersionOf(read.mLines.front()) != kCustomMeteringFileVersion) {
        WriteFile(setup);
        return;
    }
    tSetup rows;
    for (int line = 1; line < read.mLines.size(); ++line)
        rows.append(ReadRowIn(read.mLines[line]));
    if (!FitsMessage(rows))
        return;
    mSetups[setup] = rows;
    InformSetup(setup);
}

void cCustomMeteringManager::WriteFile(UBYTE setup)
{
    QList<QByteArray> lines{QByteArray::number(kCustomMeteringFileVersion)};
    for (const tRow& row : mSetups[setup])
        lines.append(WriteRowOut(row));
    switch (SettingsFile::WriteLines(mFolder, FileName(setup), lines)) {
    case SettingsFile::eWriteStatus::NO_FOLDER:
        DebugErrTrace(TRACE_HERE, "Could not create directory %s", qPrintable(mFolder));
        break;
    case SettingsFile::eWriteStatus::NOT_WRITTEN:
        DebugErrTrace(TRACE_HERE, "Could not write to file %s", qPrintable(FileName(setup)));
        break;
    case SettingsFile::eWriteStatus::WRITTEN:
        break;
    }
}

void cCustomMeteringManager::LoadFromShowFile(const QDir& showFolder)
{
    for (UBYTE setup = 0; setup < kNumberOfSetups; ++setup) {
        std::unique_ptr<QFile> file = GetFile(setup, showFolder.path());
        ReadFile(setup, file.get());
        WriteFile(setup);
    }
}

void cCustomMeteringManager::AddCustomeMetersToMessage(cKVNetMessage& message, UBYTE setup) const
{
    const tSetup& rows = mSetups[setup];
    message.SetLength(UWORD(MessageLengthOf(rows)));
    int offset = 0;
    message.SetDataBufferUBYTE(UBYTE(rows.size()), offset++);
    for (const tRow& row : rows) {
        message.SetDataBufferUBYTE(UBYTE(row.size()), offset++);
        for (const sChannelStripKey& strip : row) {
            message.SetDataBufferUBYTE(UBYTE(strip.mChannelStripType), offset++);
            message.SetDataBufferUBYTE(strip.mChannelStripTypeNumber, offset++);
        }
    }
}

bool cCustomMeteringManager::ReadSetupFromMessage(const cKVNetMessage& message, tSetup& setup)
{
    const UBYTE* bytes = message.GetDataBufferPointer();
    const int length = message.GetLength();
    if (bytes == nullptr || length < 1) {
        DebugErrTrace(TRACE_HERE, "Custom meter setup of %d bytes refused", length);
        return false;
    }
    tSetup rows;
    int offset = 1;
    for (int row = 0; row < bytes[0]; ++row) {
        if (offset >= length) {
            DebugErrTrace(TRACE_HERE, "Custom meter setup shorter than its rows claim");
            return false;
        }
        const int strips = bytes[offset++];
        if (offset + 2 * strips > length) {
            DebugErrTrace(TRACE_HERE, "Custom meter setup shorter than its rows claim");
            return false;
        }
        tRow entries;
        for (int strip = 0; strip < strips; ++strip, offset += 2)
            entries.append({eChannelStripType(bytes[offset]), bytes[offset + 1]});
        rows.append(entries);
    }
    if (offset != length) {
        DebugErrTrace(TRACE_HERE, "Custom meter setup longer than its rows claim");
        return false;
    }
    setup = rows;
    return true;
}

bool cCustomMeteringManager::GetCustomeMetersFromMessage(const cKVNetMessage& message, UBYTE setup)
{
    if (setup >= kNumberOfSetups || !ReadSetupFromMessage(message, mSetups[setup]))
        return false;
    WriteFile(setup);
    return true;
}

void cCustomMeteringManager::InformSetup(UBYTE setup)
{
    PrepareOwnParameterMessage(UWORD(PARAMETER_BASE + setup), 0);
    AddCustomeMetersToMessage(mMessage, setup);
    InformOtherObjects(mMessage);
}

void cCustomMeteringManager::EntrypointMessage(cKVNetMessage& message)
{
    const bool parameter = IsOwnParameter(message.mMethod);
    const bool command = message.mMethod >= kSetSetupCommand && message.mMethod < kSetSetupCommand + kNumberOfSetups;
    if (!parameter && !command) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const UBYTE setup = UBYTE(message.mMethod - (parameter ? PARAMETER_BASE : kSetSetupCommand));
    if (!GetCustomeMetersFromMessage(message, setup))
        return;
    if (parameter)
        InformOtherObjects(message);
    else
        InformSetup(setup);
}

void cCustomMeteringManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddCustomeMetersToMessage(mMessage, UBYTE(sourceMethod - PARAMETER_BASE));
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}
