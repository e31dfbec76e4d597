#include "tests/Surface/SceneFrontEnd/OfflineSceneSides.h"

#include "KVNet/Core/RegistryRouter.h"

#include "Common/Qt/SceneFolders.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/SceneHeader.h"
#include "QRVCommon/SceneNumbers.h"
#include "QRVCommon/UserProfile.h"
#include "StageBox/Core/Scenes/StageBoxSceneObjectList.h"
#include "Surface/Core/SurfaceSceneObjectList.h"
#include "Surface/Core/SurfaceUserIdentification.h"

#include <algorithm>
#include <string>

namespace {

constexpr UWORD kStoreAll = 0x102;
constexpr UWORD kHeaderDownload = 0x104;
constexpr UWORD kRecallCompleteParameter = 0x100B;

// A parameter object that keeps nothing and answers every new link with a zero byte.
class cQuietParameterObject : public cNetObject
{
public:
    cQuietParameterObject(const char* name, UWORD parameters) : cNetObject(name, parameters, false, false) {}
    ~cQuietParameterObject() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (!IsOwnParameter(message.mMethod))
            cNetObject::EntrypointMessage(message);
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(0, 0);
        AddressMessageTo(connectionId, handle, destinationMethod);
        SyscallSendMessage(mMessage);
    }
};

} // namespace

cOfflineSceneObject::cOfflineSceneObject(const char* name) : cNetObject(name, 1, false, false), mStatus(24, 0x5A)
{
    mStatus[0] = 1;
}

cOfflineSceneObject::~cOfflineSceneObject()
{
    Unregister();
}

void cOfflineSceneObject::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case M_ALL_GET_CURRENT_STORE:
        mMessage.SetLength(UWORD(mStatus.size()));
        mMessage.SetDataBufferBytes(mStatus.data(), int(mStatus.size()), 0);
        ReplyOK(message);
        return;
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        message.GetDataBufferBytes(mStatus.data(), int(std::min<size_t>(mStatus.size(), message.GetLength())), 0);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

cSurfaceSceneManagerStandIn::cSurfaceSceneManagerStandIn() : cNetObject("Surface Scene Manager", 30, false, false) {}

cSurfaceSceneManagerStandIn::~cSurfaceSceneManagerStandIn()
{
    Unregister();
}

void cSurfaceSceneManagerStandIn::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD scene = message.IsInPayload(0, 2) ? message.GetDataBufferUWORD(0) : kSceneNone;
    if (message.mMethod == kHeaderDownload) {
        if (mStored.count(scene) == 0) {
            ReplyFail(message);
            return;
        }
        cSceneHeader header;
        header.SetName(("Surface " + std::to_string(scene)).c_str());
        header.mExistsWithData = true;
        header.CreateKVNetMessage(mMessage);
        ReplyOK(message);
        return;
    }
    if (message.mMethod == kStoreAll) {
        mStored.insert(scene);
        mMessage.SetLength(0);
        ReplyOK(message);
        return;
    }
    if (message.mMethod >= 0x1000 && message.mMethod <= 0x1004) {
        ++mRecalls;
        cKVNetMessage toRack(2);
        toRack.mConnectionId = LOCAL_CONNECTION_ID;
        toRack.mDestination = mRackHandle;
        toRack.mSource = GetHandle();
        toRack.mMethod = message.mMethod;
        toRack.SetDataBufferUWORD(scene, 0);
        SyscallSendMessage(toRack);
        if (mReportsRecalls) {
            PrepareOwnParameterMessage(kRecallCompleteParameter, 2);
            mMessage.SetDataBufferUWORD(scene, 0);
            InformOtherObjects(mMessage);
        }
        return;
    }
    cNetObject::EntrypointMessage(message);
}

cOfflineSceneSides::cOfflineSceneSides(eSurfaceHalf surface)
    : cOfflineSceneSides(cRKIdentification().GetMixerConfiguration(), surface)
{
}

cOfflineSceneSides::cOfflineSceneSides(const sMixerConfigurationSettings& configuration, eSurfaceHalf surface)
{
    mIdentity.SetMixerConfiguration(configuration);
    gRKIdentification = &mIdentity;
    cSceneFolders::SetRoots(mFolder.filePath("data"), mFolder.filePath("import"));
    mStorage = std::make_unique<cQRVSceneStorageManager>(cQRVSceneStorageManager::SCENE_STORAGE_STAGEBOX);
    mRack = std::make_unique<cQRVStageBoxSceneManager>("StageBox Scene Manager", mHost, *mStorage);
    for (const sStageBoxSceneObject& object :
         cStageBoxSceneObjectList::AllObjects(mIdentity.GetMixerConfiguration(), &mHost))
    {
        mObjects.push_back(std::make_unique<cOfflineSceneObject>(object.mName.c_str()));
        mRackObjects.push_back(static_cast<cOfflineSceneObject*>(mObjects.back().get()));
    }
    if (surface == SURFACE_STAND_IN) {
        mObjects.push_back(std::make_unique<cQuietParameterObject>("Surface Scene Select", 10));
        mObjects.push_back(std::make_unique<cQuietParameterObject>("Preferences Manager", 0x20));
        mSurface = std::make_unique<cSurfaceSceneManagerStandIn>();
        return;
    }
    mSurfaceApplication.mSettings.mSRAMFilePath = mFolder.filePath("Surface.nvs");
    mSurfaceControls = std::make_unique<sSurfaceControlsStandIn>();
    mSurfaceRoot = mSurfaceApplication.MakeSurface();
    // The rack objects the surface links to once the rack has answered: the user and role
    // profiles, the clock the surface follows, the input its remote controllers' gain defaults to
    // and the rack's expander links.
    for (const char* rackObject :
         {"User Profile Manager", "Role Manager", "Audio Clock Source", "Word Clock Out", "Zero dB Mic-Pre"})
        mObjects.push_back(std::make_unique<cQuietParameterObject>(rackObject, 10));
    for (const char* rackLink : {"Stagebox QSnake NetObject", "Stagebox Port B Plus QSnake Option Card, 1",
                                 "Stagebox Port B Plus QSnake Option Card, 2",
                                 "Stagebox Port B Plus QSnake Option Card, 3"})
        mObjects.push_back(std::make_unique<cQuietParameterObject>(rackLink, 0x20));
    mSurfaceRoot->InitialEnquiryComplete("");
    mSurfaceRoot->CreateStageBoxAssignments("");
    cUserProfile administrator;
    administrator.CreateAdminProfile(0);
    mSurfaceRoot->GetUserIdentification()->LogIn(administrator);
    // The objects of the surface's scene list that the root does not build itself.
    for (const sSurfaceSceneObject& object : cSurfaceSceneObjectList::AllObjects(*mSurfaceRoot, false, false))
        if (gRegistryRouter->FindObjectByName(object.mName.c_str()) == nullptr)
            mSurfaceObjects.push_back(std::make_unique<cOfflineSceneObject>(object.mName.c_str()));
}

cOfflineSceneSides::~cOfflineSceneSides()
{
    mSurfaceObjects.clear();
    mSurfaceRoot.reset();
    mSurfaceControls.reset();
    mSurface.reset();
    mRackObjects.clear();
    mObjects.clear();
    mRack.reset();
    cSceneFolders::SetRoots(QString(), QString());
    gRKIdentification = nullptr;
}
