#include "QRVCommon/TouchScreen/SceneClients/SceneImportManagerClient.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

cSceneImportManagerClient::cSceneImportManagerClient(const QString& surfaceHostName, QObject* parent)
    : QObject(parent)
    , cSeekObject(kObjectName, kNumberOfParameters, false, 0)
    , mImportManagerPath((surfaceHostName + QLatin1String(kManagerName)).toLocal8Bit())
{
    mSceneHeaders.reserve(kNumberOfScenes);
    for (int scene = 0; scene < kNumberOfScenes; ++scene)
        mSceneHeaders.append(cSceneHeader());
    // The headers are those of the show the import manager loaded.
    FollowLinkedSources(PARAMETER_BASE, kNumberOfParameters);
    CreateAssignments();
}

cSceneImportManagerClient::~cSceneImportManagerClient()
{
    Unregister();
}

void cSceneImportManagerClient::CreateAssignments()
{
    SeekObject(mImportManagerPath.constData());
    for (UWORD parameter = PARAMETER_BASE; parameter < PARAMETER_BASE + kNumberOfParameters; ++parameter)
        CreateAssignmentsUtility(mImportManagerPath.constData(), parameter, GetName(), parameter, false, 0, 0);
}

void cSceneImportManagerClient::LoadShow(const sShowKey& key)
{
    cKVNetMessage message(sShowKey::kMessageLength);
    key.PutShowKeyInMessage(message, kRequestLoadShow);
    SendToImportManager(message);
}

void cSceneImportManagerClient::ImportScene(UWORD sourceScene, UWORD targetScene)
{
    cKVNetMessage message(4);
    message.mMethod = kRequestImportScene;
    message.SetDataBufferUWORD(sourceScene, 0);
    message.SetDataBufferUWORD(targetScene, 2);
    SendToImportManager(message);
}

void cSceneImportManagerClient::SendToImportManager(cKVNetMessage& message)
{
    if (!IsImportManagerFound())
        return;
    message.mConnectionId = mImportManagerConnectionId.load(std::memory_order_relaxed);
    message.mDestination = mImportManagerHandle.load(std::memory_order_relaxed);
    message.mSource = GetHandle();
    SyscallSendMessage(message);
}

std::optional<cSceneHeader> cSceneImportManagerClient::GetSceneHeader(UWORD scene) const
{
    if (scene >= kNumberOfScenes)
        return std::nullopt;
    std::lock_guard<std::mutex> lock(mHeadersMutex);
    return mSceneHeaders.at(scene);
}

std::vector<cSceneHeader> cSceneImportManagerClient::SceneHeaders() const
{
    std::lock_guard<std::mutex> lock(mHeadersMutex);
    return std::vector<cSceneHeader>(mSceneHeaders.cbegin(), mSceneHeaders.cend());
}

void cSceneImportManagerClient::NewHeaderMessage(const cKVNetMessage& message)
{
    // The method comes from outside: only a header's may index the list.
    if (!IsHeaderMethod(message.mMethod)) {
        DebugErrTrace(TRACE_HERE, "Method 0x%X is no scene header", unsigned(message.mMethod));
        return;
    }
    // A short payload is refused by the header, which keeps its values. Only this thread writes
    // the headers.
    const int scene = message.mMethod - kFirstSceneHeader;
    cSceneHeader header = *GetSceneHeader(UWORD(scene));
    header.UnpackKVNetMessage(message);
    std::lock_guard<std::mutex> lock(mHeadersMutex);
    mSceneHeaders[scene] = header;
}

void cSceneImportManagerClient::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    if (message.mMethod == kLoadShowResult || message.mMethod == kImportSceneResult) {
        // A result without its byte would be read past the payload.
        if (message.GetLength() < 1) {
            DebugErrTrace(TRACE_HERE, "Empty scene import result 0x%X refused", unsigned(message.mMethod));
            return;
        }
        const UBYTE result = message.GetDataBufferUBYTE(0);
        if (message.mMethod == kLoadShowResult)
            Q_EMIT LoadShowResultReceived(eLoadShowResult(result));
        else
            Q_EMIT ImportSceneResultReceived(eImportSceneResult(result));
        return;
    }
    if (IsHeaderMethod(message.mMethod)) {
        NewHeaderMessage(message);
        return;
    }
    cSeekObject::EntrypointMessage(message);
}

void cSceneImportManagerClient::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    if (handle == INVALID_HANDLE || connectionId == INVALID_CONNECTION_ID || IsImportManagerFound())
        return;
    mImportManagerConnectionId.store(connectionId, std::memory_order_relaxed);
    mImportManagerHandle.store(handle, std::memory_order_relaxed);
    mImportManagerFound.store(true, std::memory_order_release);
}

#include "moc_SceneImportManagerClient.cpp"
