#include "QRVCommon/TouchScreen/SceneClients/SceneImportManagerClient.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

cSceneImportManagerClient::cSceneImportManagerClient(const QString& surfaceHostName, QObject* parent)
    : QObject(parent)
    , cSeekObject(kObjectName, kNumberOfParameters, true, 0)
    , mSceneHeaders(kNumberOfScenes)
    , mImportManager(surfaceHostName, kManagerName)
{
    SeekObject(mImportManager.Path());
    CreateAssignments();
}

cSceneImportManagerClient::~cSceneImportManagerClient()
{
    Unregister();
}

void cSceneImportManagerClient::CreateAssignments()
{
    for (UWORD parameter = PARAMETER_BASE; parameter < PARAMETER_BASE + kNumberOfParameters; ++parameter)
        CreateAssignmentsUtility(mImportManager.Path(), parameter, GetName(), parameter, false, 0, 0);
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
    if (!mImportManager.Address(message, GetHandle())) {
        DebugErrTrace(TRACE_HERE, "Scene import request 0x%X dropped: \"%s\" not found", unsigned(message.mMethod),
                      mImportManager.Path());
        return;
    }
    SyscallSendMessage(message);
}

std::optional<cSceneHeader> cSceneImportManagerClient::GetSceneHeader(UWORD scene) const
{
    if (scene >= kNumberOfScenes)
        return std::nullopt;
    std::lock_guard<std::mutex> lock(mHeadersMutex);
    return mSceneHeaders[scene];
}

std::vector<cSceneHeader> cSceneImportManagerClient::SceneHeaders() const
{
    std::lock_guard<std::mutex> lock(mHeadersMutex);
    return mSceneHeaders;
}

void cSceneImportManagerClient::NewHeaderMessage(const cKVNetMessage& message)
{
    if (!IsHeaderMethod(message.mMethod)) {
        DebugErrTrace(TRACE_HERE, "Method 0x%X is no scene header", unsigned(message.mMethod));
        return;
    }
    // Unpacked aside and stored whole, so that a reader never copies half a name. A short payload
    // is refused by the header, which keeps its values. Only this thread writes the headers.
    const int scene = message.mMethod - kFirstSceneHeader;
    cSceneHeader header = *GetSceneHeader(UWORD(scene));
    header.UnpackKVNetMessage(message);
    std::lock_guard<std::mutex> lock(mHeadersMutex);
    mSceneHeaders[size_t(scene)] = header;
}

void cSceneImportManagerClient::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == kLoadShowResult || message.mMethod == kImportSceneResult) {
        if (message.GetLength() < 1) {
            DebugErrTrace(TRACE_HERE, "Empty scene import result 0x%X refused", unsigned(message.mMethod));
            return;
        }
        const UBYTE result = message.GetDataBufferUBYTE(0);
        if (message.mMethod == kLoadShowResult)
            Q_EMIT LoadShowResultReceived(result);
        else
            Q_EMIT ImportSceneResultReceived(result);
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
    if (mImportManager.Found(connectionId, handle))
        CreateAssignments();
    // A failed lookup asks for another on the next tick.
    WakeForTicks();
}

// Its ticks only start a lookup again after a failed one; otherwise it rests.
void cSceneImportManagerClient::ActionTick()
{
    if (mImportManager.TakeSeekAgain())
        SeekObject(mImportManager.Path());
    else
        RestFromTicks();
}

#include "moc_SceneImportManagerClient.cpp"
