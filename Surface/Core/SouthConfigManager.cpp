#include "Surface/Core/SouthConfigManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "Surface/Core/SettingsFile.h"

namespace {

const char* FileNameOf(cSouthConfigManager::eSouthScreen screen)
{
    switch (screen) {
    case cSouthConfigManager::SOUTH_PROCESSING_SCREEN:
        return "SouthProcessingScreen.dat";
    case cSouthConfigManager::SOUTH_SETTINGS_SCREEN:
        return "SouthSettingsScreen.dat";
    }
    return nullptr;
}

} // namespace

cSouthConfigManager::cSouthConfigManager(const char* name, eSouthScreen screen, const QString& folder)
    : cNetObject(name, 1, false, false)
    , mScreen(screen)
    , mFolder(folder)
{
    if (const char* fileName = FileNameOf(screen))
        mFilePath = SettingsFile::FolderPath(folder) + fileName;
    ReadFile();
}

cSouthConfigManager::~cSouthConfigManager()
{
    Unregister();
}

void cSouthConfigManager::LoadDefaults()
{
    switch (mScreen) {
    case SOUTH_PROCESSING_SCREEN:
        mViews.push_back(sSouthViewConfig::Graphs(SOUTH_VIEW_SEPARATE_GRAPHS));
        mViews.push_back(sSouthViewConfig::Graphs(SOUTH_VIEW_UNIFIED_GRAPHS));
        mViews.push_back(sSouthViewConfig::Graphs(SOUTH_VIEW_VALUES_ONLY));
        break;
    case SOUTH_SETTINGS_SCREEN:
        mViews.push_back(sSouthViewConfig::Meters(SOUTH_INPUT_METERS));
        mViews.push_back(sSouthViewConfig::Meters(SOUTH_MIX_METERS));
        break;
    }
}

void cSouthConfigManager::ReadFile()
{
    if (mFilePath.isEmpty())
        return;
    const SettingsFile::sLines read = SettingsFile::ReadLines(mFilePath);
    if (read.mStatus == SettingsFile::eReadStatus::MISSING) {
        LoadDefaults();
        WriteFile();
        return;
    }
    if (read.mStatus == SettingsFile::eReadStatus::UNREADABLE) {
        DebugErrTrace(TRACE_HERE, "Could not open south config file for reading: %s", qPrintable(mFilePath));
        return;
    }
    QByteArray versionLine = read.mLines.isEmpty() ? QByteArray() : read.mLines.front();
    if (const int end = versionLine.indexOf('\0'); end >= 0)
        versionLine.truncate(end);
    const long long version = versionLine.trimmed().toLongLong();
    if (version > kVersion) {
        DebugErrTrace(TRACE_HERE, "Mismatched version numbers");
        LoadDefaults();
        WriteFile();
        return;
    }
    std::vector<sSouthViewConfig> views;
    for (int line = 1; line < read.mLines.size() && !read.mLines[line].isEmpty(); ++line) {
        if (std::optional<sSouthViewConfig> view = sSouthViewConfig::FromText(read.mLines[line]))
            views.push_back(*view);
    }
    mViews = std::move(views);
}

void cSouthConfigManager::WriteFile()
{
    if (mFilePath.isEmpty())
        return;
    QList<QByteArray> lines{QByteArray::number(kVersion)};
    for (const sSouthViewConfig& view : mViews)
        lines.append(view.ToText());
    if (SettingsFile::WriteLines(mFolder, FileNameOf(mScreen), lines) != SettingsFile::eWriteStatus::WRITTEN)
        DebugErrTrace(TRACE_HERE, "Could not open south config file for writing: %s", qPrintable(mFilePath));
}

void cSouthConfigManager::CreateStatusMessage(cKVNetMessage& message) const
{
    int length = 1;
    for (const sSouthViewConfig& view : mViews)
        length += view.CalculateMessageLength();
    message.SetLength(UWORD(length));
    int position = 0;
    message.SetDataBufferUBYTE(kVersion, position++);
    for (const sSouthViewConfig& view : mViews)
        view.FillMessage(message, position);
}

void cSouthConfigManager::StoreConfig(const cKVNetMessage& message, int position)
{
    mViews.clear();
    while (position < message.GetLength()) {
        std::optional<sSouthViewConfig> view = sSouthViewConfig::FromMessage(message, position);
        // The size of a view of an unknown type cannot be told: the rest is not read.
        if (!view)
            break;
        mViews.push_back(*view);
    }
    WriteFile();
}

void cSouthConfigManager::SetStatus(const cKVNetMessage& message)
{
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) > kVersion) {
        DebugErrTrace(TRACE_HERE, "Mismatched version numbers");
        return;
    }
    StoreConfig(message, 1);
    PrepareOwnParameterMessage(PARAMETER_BASE, 0);
    CreateStatusMessage(mMessage);
    InformOtherObjects(mMessage);
}

void cSouthConfigManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        CreateStatusMessage(mMessage);
        ReplyOK(message);
        return;
    case PARAMETER_BASE:
        StoreConfig(message, 1);
        InformOtherObjects(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cSouthConfigManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != PARAMETER_BASE) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    CreateStatusMessage(mMessage);
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}
