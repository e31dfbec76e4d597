#pragma once

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/SceneHeader.h"
#include "QRVCommon/SceneManager.h"
#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateDataParent.h"

#include <string>
#include <utility>
#include <vector>

// A scene manager as the front-end data objects see it, answering only when the test says so:
// it keeps every command it is sent, answers the last sender, and informs its own parameters
// over the links the data objects make. Shared by the tests and the fuzzer.
class cScriptedSceneManager : public cNetObject
{
public:
    explicit cScriptedSceneManager(const char* name)
        : cNetObject(name, cSceneManager::kNumberOfParameters, false, false)
    {
    }
    ~cScriptedSceneManager() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod < 0x100) {
            cNetObject::EntrypointMessage(message);
            return;
        }
        mReceived.push_back(message);
        mRequesterConnectionId = message.mConnectionId;
        mRequesterHandle = message.mSource;
        if (mAnswerHeaders && message.mMethod == cSceneManager::kSceneHeaderDownload)
            ReplyHeader(message.GetDataBufferUWORD(0));
    }

    // Nothing to tell a new link: the tests inform what they need.
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}

    // Sends an answer to the last sender; the caller delivers it.
    void Reply(UWORD method, const std::vector<UBYTE>& payload = {})
    {
        AddressMessageTo(mRequesterConnectionId, mRequesterHandle, method);
        mMessage.SetLength(UWORD(payload.size()));
        if (!payload.empty())
            mMessage.SetDataBufferBytes(payload.data(), int(payload.size()), 0);
        SyscallSendMessage(mMessage);
    }

    void ReplyWith(const cKVNetMessage& payload)
    {
        cKVNetMessage reply(payload);
        reply.mConnectionId = mRequesterConnectionId;
        reply.mDestination = mRequesterHandle;
        reply.mSource = GetHandle();
        reply.mMethod = M_REPLY_OK;
        SyscallSendMessage(reply);
    }

    // Scene n's header is named "Scene n" with a cross-fade time of n.
    static cSceneHeader HeaderOf(UWORD scene)
    {
        cSceneHeader header;
        header.SetName(("Scene " + std::to_string(scene)).c_str());
        header.mCrossFadeTime = scene;
        header.mExistsWithData = true;
        return header;
    }

    void ReplyHeader(UWORD scene)
    {
        AddressMessageTo(mRequesterConnectionId, mRequesterHandle, M_REPLY_OK);
        HeaderOf(scene).CreateKVNetMessage(mMessage);
        SyscallSendMessage(mMessage);
    }

    // Informs the manager's parameter with the payload.
    void Inform(UWORD parameter, const std::vector<UBYTE>& payload)
    {
        PrepareOwnParameterMessage(parameter, UWORD(payload.size()));
        if (!payload.empty())
            mMessage.SetDataBufferBytes(payload.data(), int(payload.size()), 0);
        InformOtherObjects(mMessage);
    }

    void InformHeaderChanged(UWORD scene)
    {
        Inform(cSceneManager::kSceneHeaderChangedParameter, {UBYTE(scene >> 8), UBYTE(scene)});
    }

    std::vector<cKVNetMessage> ReceivedWithMethod(UWORD method) const
    {
        std::vector<cKVNetMessage> found;
        for (const cKVNetMessage& message : mReceived) {
            if (message.mMethod == method)
                found.push_back(message);
        }
        return found;
    }

    // The scenes of the header requests, in order.
    std::vector<UWORD> HeaderRequests() const
    {
        std::vector<UWORD> scenes;
        for (const cKVNetMessage& message : ReceivedWithMethod(cSceneManager::kSceneHeaderDownload))
            scenes.push_back(message.GetDataBufferUWORD(0));
        return scenes;
    }

    std::vector<cKVNetMessage> mReceived;
    bool mAnswerHeaders = false;

private:
    UWORD mRequesterConnectionId = LOCAL_CONNECTION_ID;
    UWORD mRequesterHandle = INVALID_HANDLE;
};

// An owner that writes down every report, one line each, and answers the current scene.
class cRecordingSceneDataParent : public cSceneManagerIntermediateDataParent
{
public:
    void SceneHeaderChanged(eSceneDataTarget target, UWORD scene) override
    {
        Note("SceneHeaderChanged", target, scene);
    }
    void SceneRecalled(eSceneDataTarget target, UWORD scene) override { Note("SceneRecalled", target, scene); }
    void SceneRecallFilterReceived(eSceneDataTarget target, UWORD scene) override
    {
        Note("SceneRecallFilterReceived", target, scene);
    }
    void SceneStored(eSceneDataTarget target, UWORD scene) override { Note("SceneStored", target, scene); }
    void SceneReceived(eSceneDataTarget target) override { Note("SceneReceived", target); }
    void GetSceneFailed(eSceneDataTarget target) override { Note("GetSceneFailed", target); }
    void SceneSet(eSceneDataTarget target) override { Note("SceneSet", target); }
    void SetSceneFailed(eSceneDataTarget target) override { Note("SetSceneFailed", target); }
    void ScenesUpdated(eSceneDataTarget target) override { Note("ScenesUpdated", target); }
    void LastRecalledSceneNumberChanged(eSceneDataTarget target, UWORD scene) override
    {
        Note("LastRecalled", target, scene);
    }
    void LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget target, UWORD scene) override
    {
        Note("LastRecalledEmbedded", target, scene);
    }
    void GotAllHeaders(eSceneDataTarget target) override { Note("GotAllHeaders", target); }
    void AddingObjectBusyStatusChanged(eSceneDataTarget target, ULONG count) override
    {
        Note("AddingObjects", target, int(count));
    }
    void PreviewModeStatusChanged(eSceneDataTarget target, bool on) override { Note("Preview", target, on ? 1 : 0); }
    void SceneUpdateStatusChanged(eSceneDataTarget target, cSceneManager::eSceneUpdateScope scope) override
    {
        Note("UpdateScope", target, scope);
    }
    void StageBoxCopyFilterStarted() override { mReports.push_back("StageBoxCopyFilterStarted"); }
    void StageBoxCopyFilterProgressUpdated(UBYTE progress) override
    {
        mReports.push_back("StageBoxCopyFilterProgress " + std::to_string(progress));
    }
    void StageBoxCopyFilterComplete() override { mReports.push_back("StageBoxCopyFilterComplete"); }
    void SurfaceCopyFilterStarted() override { mReports.push_back("SurfaceCopyFilterStarted"); }
    void SurfaceCopyFilterProgressUpdated(UBYTE progress) override
    {
        mReports.push_back("SurfaceCopyFilterProgress " + std::to_string(progress));
    }
    void SurfaceCopyFilterComplete() override { mReports.push_back("SurfaceCopyFilterComplete"); }
    UWORD GetCurrentSceneNumber() override { return mCurrentScene; }
    void SceneStoreFailed(eSceneDataTarget target, UWORD scene) override { Note("SceneStoreFailed", target, scene); }

    int Count(const std::string& report) const
    {
        int count = 0;
        for (const std::string& line : mReports)
            count += line == report ? 1 : 0;
        return count;
    }

    std::vector<std::string> mReports;
    UWORD mCurrentScene = 0xFFFF;

private:
    void Note(const char* what, eSceneDataTarget target, int value = -1)
    {
        std::string line = std::string(what) + " " + std::to_string(int(target));
        if (value >= 0)
            line += " " + std::to_string(value);
        mReports.push_back(line);
    }
};
