#include "Surface/Core/SouthConfigManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/SouthConfig/SouthConfigViews.h"
#include "Surface/Core/SettingsFile.h"

#include <QTextStream>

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
        mViews.push_back(std::make_unique<cSeparateGraphsConfigData>());
        mViews.push_back(std::make_unique<cUnifiedGraphsConfigData>());
        mViews.push_back(std::make_unique<cValuesOnlyConfigData>());
        break;
    case SOUTH_SETTINGS_SCREEN:
        mViews.push_back(std::make_unique<cSouthMeterConfigData>(SOUTH_METER_BANK_INPUTS));
        mViews.push_back(std::make_unique<cSouthMeterConfigData>(SOUTH_METER_BANK_MIXES));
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
    std::vector<std::unique_ptr<cSouthConfigDataBase>> views;
    for (int line = 1; line < read.mLines.size() && !read.mLines[line].isEmpty(); ++line) {
        std::unique_ptr<cSouthConfigDataBase> view(
            cSouthConfigDataBase::DeserialiseConfig(QString::fromLatin1(read.mLines[line])));
        // The file's values are kept as they are; a reader of the message form limits them.
        if (view != nullptr)
            views.push_back(std::move(view));
    }
    mViews = std::move(views);
}

void cSouthConfigManager::WriteFile()
{
    if (mFilePath.isEmpty())
        return;
    QList<QByteArray> lines{QByteArray::number(kVersion)};
    for (const std::unique_ptr<cSouthConfigDataBase>& view : mViews) {
        QString text;
        QTextStream stream(&text);
        stream << *view;
        stream.flush();
        lines.append(text.toLatin1());
    }
    if (SettingsFile::WriteLines(mFolder, FileNameOf(mScreen), lines) != SettingsFile::eWriteStatus::WRITTEN)
        DebugErrTrace(TRACE_HERE, "Could not open south config file for writing: %s", qPrintable(mFilePath));
}

void cSouthConfigManager::CreateStatusMessage(cKVNetMessage& message) const
{
    int length = 1;
    for (const std::unique_ptr<cSouthConfigDataBase>& view : mViews)
        length += view->CalculateMessageLength();
    message.SetLength(UWORD(length));
    UWORD position = 0;
    message.SetDataBufferUBYTE(kVersion, position++);
    for (const std::unique_ptr<cSouthConfigDataBase>& view : mViews)
        view->FillMessage(message, position);
}

void cSouthConfigManager::StoreConfig(const cKVNetMessage& message, int start)
{
    mViews.clear();
    UWORD position = UWORD(start);
    while (position < message.GetLength()) {
        std::unique_ptr<cSouthConfigDataBase> view(cSouthConfigDataBase::GetBaseConfigFromMessage(message, position));
        // The size of a view of an unknown type cannot be told: the rest is not read.
        if (view == nullptr)
            break;
        mViews.push_back(std::move(view));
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
