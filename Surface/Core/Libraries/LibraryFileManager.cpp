#include "Surface/Core/Libraries/LibraryFileManager.h"

#include "Common/Qt/SyncFS.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Shows/DriveFolders.h"
#include "QRVCommon/Shows/USBHotPlugFileManager.h"
#include "QRVEditor/FileLocations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

namespace {

// The local drive watch, found by name each time: it may go before this manager does.
QString HotPlugDrive()
{
    if (gRegistryRouter == nullptr)
        return {};
    const auto* hotPlug =
        dynamic_cast<const cUSBHotPlugFileManager*>(gRegistryRouter->FindObjectByName(cUSBHotPlugFileManager::kObjectName));
    return hotPlug != nullptr && hotPlug->IsUSBPresent() ? hotPlug->GetUSBDriveDirectory() : QString();
}

void TraceKey(const char* format, const sLibraryKey& key)
{
    DebugErrTrace(TRACE_HERE, format, qPrintable(key.mName), int(key.mLocation), qPrintable(key.GetTypeAlias(false)));
}

// Names become lines of "Library.dat": a line break would split the record.
bool IsStorableName(const QString& name)
{
    return !name.contains(QLatin1Char('\n')) && !name.contains(QLatin1Char('\r'));
}

} // namespace

cLibraryFileManager::cLibraryFileManager(const sLibraryFileLocations& locations, tUSBDrive usbDrive)
    : cNetObject(kObjectName, kNumberOfParameters, false, false)
    , mLocations(locations)
    , mUSBDrive(usbDrive ? std::move(usbDrive) : tUSBDrive(HotPlugDrive))
{
    CreateAssignments();
    ValidateVersionString(mLocations.mFactoryFile, LIBRARY_LOCATION_FACTORY);
    ValidateVersionString(mLocations.mUserFile, LIBRARY_LOCATION_USER);
}

cLibraryFileManager::~cLibraryFileManager()
{
    Unregister();
}

sLibraryFileLocations cLibraryFileManager::ProgramLocations()
{
    return {cFileLocations::FactoryLibraryFilePath(), cFileLocations::UserLibraryFilePath(),
            cFileLocations::USBLibraryFilePath()};
}

void cLibraryFileManager::CreateAssignments()
{
    if (gSystemBuilder == nullptr) {
        DebugErrTrace(TRACE_HERE, "No system builder: the library file manager follows no USB drive");
        return;
    }
    // A link to an object that never comes would wait in the system builder for ever.
    if (gRegistryRouter == nullptr || gRegistryRouter->FindObjectByName(cUSBHotPlugFileManager::kObjectName) == nullptr) {
        DebugNotifTrace(TRACE_HERE, "No USB drive watch: the library file manager follows no USB drive");
        return;
    }
    CreateAssignmentsUtility(cUSBHotPlugFileManager::kObjectName, cUSBHotPlugFileManager::kPresentParameter,
                             kObjectName, P_USB_DRIVE, false, 0, 1);
}

// Lists

LibraryFile::tLibraries* cLibraryFileManager::ListOf(eLibraryLocation location)
{
    return const_cast<LibraryFile::tLibraries*>(GetLibrariesList(location));
}

const LibraryFile::tLibraries* cLibraryFileManager::GetLibrariesList(eLibraryLocation location) const
{
    switch (location) {
    case LIBRARY_LOCATION_FACTORY:
        return &mFactoryLibraries;
    case LIBRARY_LOCATION_USER:
        return &mUserLibraries;
    case LIBRARY_LOCATION_USB:
        return &mUSBLibraries;
    default:
        return nullptr;
    }
}

cLibraryData* cLibraryFileManager::GetLibraryData(const sLibraryKey& key) const
{
    const LibraryFile::tLibraries* list = GetLibrariesList(key.mLocation);
    if (list == nullptr)
        return nullptr;
    const auto found = std::find_if(list->begin(), list->end(),
                                    [&key](const std::unique_ptr<cLibraryData>& library) { return library->GetKey() == key; });
    return found != list->end() ? found->get() : nullptr;
}

bool cLibraryFileManager::CheckLibraryIsUnique(const sLibraryKey& key) const
{
    return GetLibraryData(key) == nullptr;
}

bool cLibraryFileManager::AddLibrary(std::unique_ptr<cLibraryData>& library)
{
    LibraryFile::tLibraries* list = ListOf(library->GetKey().mLocation);
    if (list == nullptr || !CheckLibraryIsUnique(library->GetKey()))
        return false;
    list->push_back(std::move(library));
    return true;
}

void cLibraryFileManager::RemoveLibrariesByLocation(eLibraryLocation location)
{
    if (LibraryFile::tLibraries* list = ListOf(location))
        list->clear();
}

QString cLibraryFileManager::LibraryFilePath(eLibraryLocation location) const
{
    switch (location) {
    case LIBRARY_LOCATION_FACTORY:
        return mLocations.mFactoryFile;
    case LIBRARY_LOCATION_USER:
        return mLocations.mUserFile;
    case LIBRARY_LOCATION_USB:
        return mUSBFile;
    default:
        return {};
    }
}

bool cLibraryFileManager::IsChangeableLocation(int location) const
{
    if (location == LIBRARY_LOCATION_USER || location == LIBRARY_LOCATION_USB)
        return true;
    if (location == LIBRARY_LOCATION_FACTORY)
        DebugErrTrace(TRACE_HERE, "Factory Libraries cannot be changed");
    else
        DebugErrTrace(TRACE_HERE, "Unhandled Location: %d", location);
    return false;
}

// Files

void cLibraryFileManager::ValidateVersionString(const QString& path, eLibraryLocation location)
{
    if (path.isEmpty())
        return;
    if (location == LIBRARY_LOCATION_FACTORY) {
        LoadFactoryFile(path);
        return;
    }
    const QFileInfo info(path);
    if (!info.exists() || info.size() == 0) {
        UpdateLibraryFile(location);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(path));
        return;
    }
    QTextStream stream(&file);
    LoadFromTextStreamByVersionString(stream, location);
}

void cLibraryFileManager::LoadFactoryFile(const QString& path)
{
    // A build tree or a test runs without the program's content: noted, not an internal error.
    if (!QFileInfo::exists(path)) {
        DebugNotifTrace(TRACE_HERE, "No factory libraries: %s is missing", qPrintable(path));
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        DebugErrTrace(TRACE_HERE, "No factory libraries: %s cannot be read: %s", qPrintable(path),
                      qPrintable(file.errorString()));
        return;
    }
    QByteArray bytes = file.readAll();
    bytes.replace("\r\n", "\n");
    QTextStream stream(bytes);
    const UBYTE version = LibraryFile::ReadVersion(stream);
    if (!LibraryFile::IsReadableVersion(version)) {
        DebugErrTrace(TRACE_HERE, "Library Version %d unsuported", int(version));
        return;
    }
    // Half a preset must not reach a unit: a file cut short or damaged on its way is refused
    // whole, before its records are read. (A legacy file is older than our writer.)
    if (version != LibraryFile::kLegacyVersion && !LibraryFile::HasWriterLayout(bytes)) {
        DebugErrTrace(TRACE_HERE, "No factory libraries: %s is cut short or damaged", qPrintable(path));
        return;
    }
    AddLibrariesFromFile(stream, LIBRARY_LOCATION_FACTORY, version == LibraryFile::kLegacyVersion);
}

void cLibraryFileManager::LoadFromTextStreamByVersionString(QTextStream& stream, eLibraryLocation location)
{
    const UBYTE version = LibraryFile::ReadVersion(stream);
    if (!LibraryFile::IsReadableVersion(version)) {
        DebugErrTrace(TRACE_HERE, "Library Version %d unsuported", int(version));
        return;
    }
    AddLibrariesFromFile(stream, location, version == LibraryFile::kLegacyVersion);
}

void cLibraryFileManager::AddLibrariesFromFile(QTextStream& stream, eLibraryLocation location, bool legacy)
{
    LibraryFile::ReadLibraries(stream, location, legacy, [this](std::unique_ptr<cLibraryData> library) {
        if (!AddLibrary(library))
            TraceKey("Library not unique. Name: \"%s\"  Loc: %d  Type: \"%s\"", library->GetKey());
    });
}

bool cLibraryFileManager::UpdateLibraryFile(eLibraryLocation location)
{
    const LibraryFile::tLibraries* list = GetLibrariesList(location);
    const QString path = LibraryFilePath(location);
    if (location == LIBRARY_LOCATION_FACTORY || list == nullptr || path.isEmpty())
        return false;
    // The drive's file is written only while the drive is there, and never makes its folder.
    const QString drive = location == LIBRARY_LOCATION_USB ? mUSBDrive() : QString();
    if (location == LIBRARY_LOCATION_USB && drive.isEmpty()) {
        DebugErrTrace(TRACE_HERE, "Cannot write %s: no USB drive is present", qPrintable(path));
        return false;
    }
    if (!LibraryFile::Write(path, *list, drive))
        return false;
    // What is on a drive must be there when the drive is pulled out.
    if (location == LIBRARY_LOCATION_USB)
        SyncFolder(QFileInfo(path).absolutePath());
    return true;
}

void cLibraryFileManager::LoadUserLibrariesFromShowFile(QFile& file)
{
    QTextStream stream(&file);
    const UBYTE version = LibraryFile::ReadVersion(stream);
    if (!LibraryFile::IsReadableVersion(version)) {
        DebugErrTrace(TRACE_HERE, "Library Version %d unsuported", int(version));
        return;
    }
    RemoveLibrariesByLocation(LIBRARY_LOCATION_USER);
    AddLibrariesFromFile(stream, LIBRARY_LOCATION_USER, version == LibraryFile::kLegacyVersion);
    UpdateLibraryFile(LIBRARY_LOCATION_USER);
    ReSync(LIBRARY_LOCATION_USER);
}

// Clients

void cLibraryFileManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case CMD_SYNC_FACTORY:
        Sync(message.mConnectionId, message.mSource, LIBRARY_LOCATION_FACTORY);
        return;
    case CMD_SYNC_USER:
        SyncLocal(message.mConnectionId, message.mSource);
        return;
    case CMD_SYNC_USB:
        Sync(message.mConnectionId, message.mSource, LIBRARY_LOCATION_USB);
        return;
    case P_USER_CLEARED:
        RemoveLibrariesByLocation(LIBRARY_LOCATION_USER);
        break;
    case P_USER_DELETED:
    case P_USB_DELETED:
        DeleteLibrary(message);
        break;
    case P_USER_ADDED:
    case P_USB_ADDED:
        AddLibrary(message);
        break;
    case P_USER_UPDATED:
    case P_USB_UPDATED:
        UpdateLibrary(message);
        break;
    case P_USB_DRIVE:
        USBHotplugChanged();
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Every linked object applies or refuses the change by the same rules.
    InformOtherObjects(message);
}

void cLibraryFileManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod == P_USER_SYNC_UP)
        SyncLocal(connectionId, handle);
    else
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

void cLibraryFileManager::Sync(UWORD connectionId, UWORD handle, eLibraryLocation location)
{
    static const UWORD kMethods[] = {FACTORY_LIBRARY, P_USER_ADDED, P_USB_ADDED};
    const LibraryFile::tLibraries* list = GetLibrariesList(location);
    if (list == nullptr)
        return;
    for (const auto& library : *list) {
        AddressMessageTo(connectionId, handle, kMethods[location]);
        if (library->PutLibraryInMessage(mMessage, kMethods[location]))
            SyscallSendMessage(mMessage);
    }
}

void cLibraryFileManager::SyncLocal(UWORD connectionId, UWORD handle)
{
    AddressMessageTo(connectionId, handle, P_USER_CLEARED);
    mMessage.SetLength(0);
    SyscallSendMessage(mMessage);
    Sync(connectionId, handle, LIBRARY_LOCATION_USER);
}

void cLibraryFileManager::ReSync(eLibraryLocation location)
{
    if (location == LIBRARY_LOCATION_FACTORY) {
        DebugErrTrace(TRACE_HERE, "Cannot ReSync Factory Libraries");
        return;
    }
    if (location != LIBRARY_LOCATION_USER && location != LIBRARY_LOCATION_USB) {
        DebugErrTrace(TRACE_HERE, "Unhandled Location: %d", int(location));
        return;
    }
    const bool user = location == LIBRARY_LOCATION_USER;
    PrepareOwnParameterMessage(user ? P_USER_CLEARED : P_USB_CLEARED, 0);
    InformOtherObjects(mMessage);
    const UWORD method = user ? P_USER_ADDED : P_USB_ADDED;
    for (const auto& library : *GetLibrariesList(location)) {
        PrepareOwnParameterMessage(method, 0);
        if (library->PutLibraryInMessage(mMessage, method))
            InformOtherObjects(mMessage);
    }
}

void cLibraryFileManager::USBHotplugChanged()
{
    RemoveLibrariesByLocation(LIBRARY_LOCATION_USB);
    const QString drive = mUSBDrive();
    mUSBFile.clear();
    if (!drive.isEmpty()) {
        const QString path = QDir(drive).filePath(mLocations.mUSBFile);
        const QString folder = QFileInfo(path).absolutePath();
        if (!QDir(folder).exists() && !MakeFolderBelow(drive, folder))
            DebugErrTrace(TRACE_HERE, "Failed to Aquire USB File");
        mUSBFile = path;
        // A drive without a file gets one with its first change.
        if (QFileInfo::exists(path))
            ValidateVersionString(path, LIBRARY_LOCATION_USB);
    }
    ReSync(LIBRARY_LOCATION_USB);
}

// Changes

void cLibraryFileManager::DeleteLibrary(const cKVNetMessage& message)
{
    sLibraryKey key;
    if (!cLibraryData::GetKeyFromMessage(message, key) || !IsChangeableLocation(key.mLocation))
        return;
    LibraryFile::tLibraries* list = ListOf(key.mLocation);
    const auto found = std::find_if(list->begin(), list->end(),
                                    [&key](const std::unique_ptr<cLibraryData>& library) { return library->GetKey() == key; });
    if (found == list->end())
        return;
    list->erase(found);
    UpdateLibraryFile(key.mLocation);
}

void cLibraryFileManager::AddLibrary(const cKVNetMessage& message)
{
    sLibraryKey key;
    QList<QList<UBYTE>> data;
    if (!cLibraryData::GetKeyFromMessage(message, key) || !IsChangeableLocation(key.mLocation) ||
        !cLibraryData::GetDataFromMessage(message, data))
        return;
    if (!IsStorableName(key.mName)) {
        DebugErrTrace(TRACE_HERE, "Library name with a line break refused");
        return;
    }
    if (cLibraryData* existing = GetLibraryData(key)) {
        existing->AddAllLibraryData(data);
        UpdateLibraryFile(key.mLocation);
        return;
    }
    auto library = std::make_unique<cLibraryData>(key);
    library->AddAllLibraryData(data);
    if (!AddLibrary(library)) {
        TraceKey("Library not unique. Name: \"%s\"  Loc: %d  Type: \"%s\"", key);
        return;
    }
    UpdateLibraryFile(key.mLocation);
}

void cLibraryFileManager::UpdateLibrary(const cKVNetMessage& message)
{
    sLibraryKey oldKey;
    sLibraryKey newKey;
    if (!cLibraryData::GetUpdateKeysFromMessage(message, oldKey, newKey))
        return;
    if (!IsChangeableLocation(oldKey.mLocation) || !IsChangeableLocation(newKey.mLocation))
        return;
    if (!IsStorableName(newKey.mName)) {
        DebugErrTrace(TRACE_HERE, "Library name with a line break refused");
        return;
    }
    LibraryFile::tLibraries* from = ListOf(oldKey.mLocation);
    const auto found = std::find_if(from->begin(), from->end(), [&oldKey](const std::unique_ptr<cLibraryData>& library) {
        return library->GetKey() == oldKey;
    });
    if (found == from->end()) {
        TraceKey("Library not found. Name: \"%s\"  Loc: %d  Type: \"%s\"", oldKey);
        return;
    }
    if (!CheckLibraryIsUnique(newKey)) {
        TraceKey("Library not unique. Name: \"%s\"  Loc: %d  Type: \"%s\"", newKey);
        return;
    }
    std::unique_ptr<cLibraryData> library = std::move(*found);
    from->erase(found);
    library->UpdateKey(newKey.mName, newKey.mLocation);
    ListOf(newKey.mLocation)->push_back(std::move(library));
    UpdateLibraryFile(oldKey.mLocation);
    if (newKey.mLocation != oldKey.mLocation)
        UpdateLibraryFile(newKey.mLocation);
}
