#include "Surface/Core/PreferencesManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "Surface/Core/SettingsFile.h"

#include <QTextStream>

#include <vector>

namespace {

constexpr int kPreferencesFileVersion = 3;

constexpr bool kDefaults[cPreferencesManager::kNumberOfPreferences] = {
    false, false, true,  false, false, true,  true,  false, false, false,
    false, true,  false, false, false, true,  false, false, false, true};

// The parameters each earlier file version holds, in file order.
const std::vector<UWORD>& ParametersOfVersion(int version)
{
    static const std::vector<UWORD> kVersion1 = {0x1000, 0x1001, 0x1002, 0x1003, 0x1004, 0x1005, 0x1006, 0x1007,
                                                 0x100A, 0x100B, 0x100C, 0x100D, 0x1010, 0x1011, 0x1012, 0x1013};
    static const std::vector<UWORD> kVersion2 = {0x1000, 0x1001, 0x1002, 0x1003, 0x1004, 0x1005,
                                                 0x1006, 0x1007, 0x1009, 0x100A, 0x100B, 0x100C,
                                                 0x100D, 0x100E, 0x1010, 0x1011, 0x1012, 0x1013};
    static const std::vector<UWORD> kVersion3 = [] {
        std::vector<UWORD> all;
        for (UWORD parameter = 0x1000; parameter < 0x1014; ++parameter)
            all.push_back(parameter);
        return all;
    }();
    return version == 1 ? kVersion1 : version == 2 ? kVersion2 : kVersion3;
}

} // namespace

cPreferencesManager::cPreferencesManager(const QString& folder)
    : cNetObject("Preferences Manager", kNumberOfParameters, false, false)
    , mFolder(folder)
{
    SetDefaults();
    const SettingsFile::sLines file = SettingsFile::ReadLines(GetFilePath());
    switch (file.mStatus) {
    case SettingsFile::eReadStatus::MISSING:
        WriteFile();
        break;
    case SettingsFile::eReadStatus::UNREADABLE:
        DebugErrTrace(TRACE_HERE, "Unable to read preferences file %s", qPrintable(GetFilePath()));
        break;
    case SettingsFile::eReadStatus::READ:
        ReadFile(file.mLines);
        break;
    }
}

cPreferencesManager::~cPreferencesManager()
{
    Unregister();
}

QString cPreferencesManager::GetFilePath() const
{
    return SettingsFile::FolderPath(mFolder) + kFileName;
}

bool cPreferencesManager::IsPreference(UWORD parameter)
{
    return parameter >= PARAMETER_BASE && parameter < PARAMETER_BASE + kNumberOfPreferences;
}

void cPreferencesManager::SetDefaults()
{
    for (UWORD index = 0; index < kNumberOfPreferences; ++index)
        mValues[index] = kDefaults[index];
}

UBYTE cPreferencesManager::GetValue(UWORD parameter) const
{
    return IsPreference(parameter) && mValues[parameter - PARAMETER_BASE] ? 1 : 0;
}

void cPreferencesManager::SetAndInform(UWORD parameter, bool value)
{
    bool& stored = mValues[parameter - PARAMETER_BASE];
    if (stored == value)
        return;
    stored = value;
    PrepareOwnParameterMessage(parameter, 1);
    mMessage.SetDataBufferUBYTE(value ? 1 : 0, 0);
    InformOtherObjects(mMessage);
}

void cPreferencesManager::ReadFile(const QList<QByteArray>& lines)
{
    const int version = lines.isEmpty() ? 0 : SettingsFile::VersionOf(lines.front());
    if (version < 1 || version > kPreferencesFileVersion) {
        DebugDiagnosticTrace(TRACE_HERE, "Saved preferences file invalid or missing. Resetting.");
        SetDefaults();
        WriteFile();
        return;
    }
    const std::vector<UWORD>& parameters = ParametersOfVersion(version);
    for (size_t index = 0; index < parameters.size(); ++index) {
        const int line = int(index) + 1;
        SetAndInform(parameters[index], line < lines.size() && lines[line] == "true");
        // Files before version 3 had one confirmation for storing and recalling.
        if (version < kPreferencesFileVersion && parameters[index] == kSceneStoreConfirmationParameter)
            SetAndInform(kSceneRecallConfirmationParameter, mValues[kSceneStoreConfirmationParameter - PARAMETER_BASE]);
    }
}

void cPreferencesManager::WriteFile()
{
    QList<QByteArray> lines{QByteArray::number(kPreferencesFileVersion)};
    for (bool value : mValues)
        lines.append(value ? "true" : "false");
    switch (SettingsFile::WriteLines(mFolder, kFileName, lines)) {
    case SettingsFile::eWriteStatus::NO_FOLDER:
        DebugErrTrace(TRACE_HERE, "Unable to create path %s", qPrintable(mFolder));
        break;
    case SettingsFile::eWriteStatus::NOT_WRITTEN:
        DebugErrTrace(TRACE_HERE, "Error Writing Preferences File");
        break;
    case SettingsFile::eWriteStatus::WRITTEN:
        break;
    }
}

void cPreferencesManager::LoadFromShowFile(QTextStream& stream)
{
    QList<QByteArray> lines;
    QString line;
    while (stream.readLineInto(&line))
        lines.append(line.toLatin1());
    ReadFile(lines);
    WriteFile();
}

void cPreferencesManager::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsPreference(message.mMethod)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    const bool value = UBYTEToBool(message.GetDataBufferUBYTE(0));
    bool& stored = mValues[message.mMethod - PARAMETER_BASE];
    if (stored == value)
        return;
    stored = value;
    WriteFile();
    InformOtherObjects(message);
}

void cPreferencesManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (!IsPreference(sourceMethod)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(GetValue(sourceMethod), 0);
    SyscallSendMessage(mMessage);
}

void cPreferencesManager::ControlBlocked()
{
    cMessagesPollLocker locker;
    PrepareOwnParameterMessage(kControlBlockedParameter, 0);
    InformOtherObjects(mMessage);
}
