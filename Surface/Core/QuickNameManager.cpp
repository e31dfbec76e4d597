#include "Surface/Core/QuickNameManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "Surface/Core/SettingsFile.h"

#include <QFile>

#include <algorithm>

namespace {

constexpr int kQuickNameFileVersion = 1;
constexpr int kNameBytes = cQuickNameManager::kNameMessageLength - 1;

// The NUL-terminated Latin-1 text from the offset to the end of the payload.
QString NameFrom(const cKVNetMessage& message, int offset)
{
    const UBYTE* bytes = message.GetDataBufferPointer();
    if (bytes == nullptr || offset >= message.GetLength())
        return QString();
    const char* text = reinterpret_cast<const char*>(bytes + offset);
    const int available = message.GetLength() - offset;
    QString name = QString::fromLatin1(text, int(std::find(text, text + available, '\0') - text));
    // A line break would split the name over two lines of the file.
    name.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return name;
}

} // namespace

cQuickNameManager::cQuickNameManager(const QString& folder)
    : cNetObject("Quick Name Manager", kNumberOfNames, false, false)
    , mFolder(folder)
{
    if (!QDir().mkpath(mFolder)) {
        DebugErrTrace(TRACE_HERE, "Could not create directory %s", qPrintable(mFolder));
        return;
    }
    std::unique_ptr<QFile> file = GetFile(CHANNEL_QUICK_NAME, mFolder);
    ReadFile(CHANNEL_QUICK_NAME, file.get());
}

cQuickNameManager::~cQuickNameManager()
{
    Unregister();
}

std::unique_ptr<QFile> cQuickNameManager::GetFile(eQuickNameType type, const QString& folder)
{
    if (type != CHANNEL_QUICK_NAME) {
        DebugErrTrace(TRACE_HERE, "Unknown Quick Name type");
        return nullptr;
    }
    return std::make_unique<QFile>(SettingsFile::FolderPath(folder) + kFileName);
}

void cQuickNameManager::ReadFile(eQuickNameType type, QFile* file)
{
    if (file == nullptr)
        return;
    const SettingsFile::sLines read = SettingsFile::ReadLines(file->fileName());
    if (read.mStatus == SettingsFile::eReadStatus::UNREADABLE)
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(file->fileName()));
    const bool complete = read.mStatus == SettingsFile::eReadStatus::READ && !read.mLines.isEmpty() &&
                          SettingsFile::VersionOf(read.mLines.front()) == kQuickNameFileVersion &&
                          read.mLines.size() == kNumberOfNames + 1;
    if (!complete) {
        WriteFile(type);
        return;
    }
    for (UBYTE index = 0; index < kNumberOfNames; ++index) {
        const QString name = QString::fromLatin1(read.mLines[index + 1]);
        if (name != mNames[index])
            SetQuickNameAndInform(index, name);
    }
}

void cQuickNameManager::WriteFile(eQuickNameType type)
{
    if (type != CHANNEL_QUICK_NAME) {
        DebugErrTrace(TRACE_HERE, "Unknown Quick Name type");
        return;
    }
    QList<QByteArray> lines{QByteArray::number(kQuickNameFileVersion)};
    for (const QString& name : mNames)
        lines.append(name.toLatin1());
    switch (SettingsFile::WriteLines(mFolder, kFileName, lines)) {
    case SettingsFile::eWriteStatus::NO_FOLDER:
        DebugErrTrace(TRACE_HERE, "Could not create directory %s", qPrintable(mFolder));
        break;
    case SettingsFile::eWriteStatus::NOT_WRITTEN:
        DebugErrTrace(TRACE_HERE, "Could not write to file %s", kFileName);
        break;
    case SettingsFile::eWriteStatus::WRITTEN:
        break;
    }
}

void cQuickNameManager::LoadFromShowFile(const QDir& showFolder)
{
    std::unique_ptr<QFile> file = GetFile(CHANNEL_QUICK_NAME, showFolder.path());
    ReadFile(CHANNEL_QUICK_NAME, file.get());
    WriteFile(CHANNEL_QUICK_NAME);
}

void cQuickNameManager::FillNameMessage(UBYTE index)
{
    // The first 8 bytes of the name, NUL-terminated, in Latin-1 as names arrive: sent in the
    // locale's encoding, a name taken from a touch screen would go back to it garbled.
    const QByteArray bytes = mNames[index].toLatin1().left(kNameBytes);
    PrepareOwnParameterMessage(UWORD(PARAMETER_BASE + index), kNameMessageLength);
    for (int offset = 0; offset < kNameMessageLength; ++offset)
        mMessage.SetDataBufferUBYTE(offset < bytes.size() ? UBYTE(bytes[offset]) : 0, offset);
}

void cQuickNameManager::SetQuickNameAndInform(UBYTE index, const QString& name)
{
    mNames[index] = name;
    FillNameMessage(index);
    InformOtherObjects(mMessage);
}

void cQuickNameManager::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == kSetNameCommand) {
        if (message.GetLength() < 2) {
            DebugErrTrace(TRACE_HERE, "Quick name command of %d bytes", int(message.GetLength()));
            return;
        }
        const UBYTE type = message.GetDataBufferUBYTE(0);
        const UBYTE index = message.GetDataBufferUBYTE(1);
        if (type != CHANNEL_QUICK_NAME || index >= kNumberOfNames) {
            DebugErrTrace(TRACE_HERE, "Invalid quick name type %d index %d", int(type), int(index));
            return;
        }
        SetQuickNameAndInform(index, NameFrom(message, 2));
        WriteFile(CHANNEL_QUICK_NAME);
        return;
    }
    if (IsOwnParameter(message.mMethod)) {
        const UBYTE index = UBYTE(message.mMethod - PARAMETER_BASE);
        // Kept and passed on whole; only a newly linked object gets the 9-byte form.
        mNames[index] = NameFrom(message, 0);
        WriteFile(CHANNEL_QUICK_NAME);
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cQuickNameManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    FillNameMessage(UBYTE(sourceMethod - PARAMETER_BASE));
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}
