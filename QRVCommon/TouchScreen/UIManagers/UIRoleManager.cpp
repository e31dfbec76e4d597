#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

namespace {

constexpr UBYTE kRoleLinkSync = 0xFF;

void TraceUnknownRole(UBYTE role)
{
    DebugErrTrace(TRACE_HERE, "Unknown Role ID %d", int(role));
}

} // namespace

cUIRoleManager::cUIRoleManager(const QString& rackPrefix, const QString& surfacePrefix)
    : QObject(nullptr)
    , cNetObject(kObjectName, kNumberOfParameters, false, false)
    , mRackPrefix(rackPrefix.toLocal8Bit())
    , mSurfacePrefix(surfacePrefix.toLocal8Bit())
{
    for (cRoleProfile& profile : mProfiles)
        profile.Reset();
    // The current role is the surface's, the profiles the rack's.
    FollowLinkedSources(P_CURRENT_ROLE);
    FollowLinkedSources(P_FIRST_PROFILE, kNumberOfRoles);
    CreateAssignments();
}

cUIRoleManager::~cUIRoleManager()
{
    Unregister();
}

void cUIRoleManager::CreateAssignments()
{
    const QByteArray surface = mSurfacePrefix + kSurfaceObjectName;
    const QByteArray rack = mRackPrefix + kRackObjectName;
    CreateAssignmentsUtility(surface.constData(), 0x1000, GetName(), P_CURRENT_ROLE, true, 0, kRoleLinkSync);
    for (UBYTE role = 0; role < kNumberOfRoles; ++role)
        CreateAssignmentsUtility(rack.constData(), UWORD(0x1000 + role), GetName(), UWORD(P_FIRST_PROFILE + role), true,
                                 0, kRoleLinkSync);
}

cRoleProfile cUIRoleManager::GetRoleProfile(UBYTE role) const
{
    if (!IsValidRole(role)) {
        TraceUnknownRole(role);
        role = 0;
    }
    std::lock_guard<std::mutex> lock(mProfilesMutex);
    return mProfiles[role];
}

bool cUIRoleManager::IsSceneAllowed(UWORD scene) const
{
    if (scene >= kNumberOfScenes)
        return true;
    const cRoleProfile profile = GetCurrentRoleProfile();
    return scene >= profile.GetStartScene() && scene <= profile.GetEndScene();
}

void cUIRoleManager::PostCurrentRoleID(UBYTE role)
{
    if (!IsValidRole(role)) {
        TraceUnknownRole(role);
        return;
    }
    cMessagesPollLocker lock;
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(role, 0);
    mMessage.mMethod = P_CURRENT_ROLE;
    PostToSelf();
}

void cUIRoleManager::PostRoleProfile(UBYTE role, const cRoleProfile& profile)
{
    if (!IsValidRole(role)) {
        TraceUnknownRole(role);
        return;
    }
    cMessagesPollLocker lock;
    cRoleProfile::PackKVNetMessage(profile, mMessage);
    mMessage.mMethod = UWORD(P_FIRST_PROFILE + role);
    PostToSelf();
}

void cUIRoleManager::PostToSelf()
{
    mMessage.mConnectionId = LOCAL_CONNECTION_ID;
    mMessage.mDestination = GetHandle();
    mMessage.mSource = GetHandle();
    SyscallSendMessage(mMessage);
}

void cUIRoleManager::SendStartSceneMessage(UWORD scene)
{
    SendSceneMessage(P_START_SCENE, scene);
}

void cUIRoleManager::SendEndSceneMessage(UWORD scene)
{
    SendSceneMessage(P_END_SCENE, scene);
}

void cUIRoleManager::SendSceneMessage(UWORD parameter, UWORD scene)
{
    cMessagesPollLocker lock;
    PrepareOwnParameterMessage(parameter, 2);
    mMessage.SetDataBufferUWORD(SceneToWire(scene), 0);
    InformOtherObjects(mMessage);
}

void cUIRoleManager::SendRoleProfileMessage(UBYTE role)
{
    if (!IsValidRole(role)) {
        TraceUnknownRole(role);
        return;
    }
    const cRoleProfile profile = GetRoleProfile(role);
    cMessagesPollLocker lock;
    PrepareOwnParameterMessage(UWORD(P_FIRST_PROFILE + role), profile.GetKVNetMessageLength());
    profile.PackKVNetMessage(mMessage, 0);
    InformOtherObjects(mMessage);
}

void cUIRoleManager::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    const UWORD method = message.mMethod;
    bool passOn = true;
    if (method == P_CURRENT_ROLE)
        passOn = NewCurrentRole(message);
    else if (method == P_START_SCENE || method == P_END_SCENE)
        passOn = NewSceneOfCurrentRole(message, method == P_START_SCENE);
    else if (method >= P_FIRST_PROFILE && method < P_FIRST_PROFILE + kNumberOfRoles)
        passOn = NewRoleProfile(message, UBYTE(method - P_FIRST_PROFILE));
    else {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (passOn)
        InformOtherObjects(message);
}

bool cUIRoleManager::NewCurrentRole(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 1)) {
        DebugErrTrace(TRACE_HERE, "Role message of %d bytes", int(message.GetLength()));
        return false;
    }
    const UBYTE role = message.GetDataBufferUBYTE(0);
    // A role the system does not have is refused whole: passed on, it would reach the drivers.
    if (!IsValidRole(role)) {
        TraceUnknownRole(role);
        return false;
    }
    if (role == mCurrentRole)
        return true;
    mCurrentRole = role;
    const cRoleProfile profile = GetRoleProfile(role);
    SendStartSceneMessage(profile.GetStartScene());
    SendEndSceneMessage(profile.GetEndScene());
    Q_EMIT CurrentRoleIDChanged(role);
    return true;
}

bool cUIRoleManager::NewSceneOfCurrentRole(const cKVNetMessage& message, bool start)
{
    if (!message.IsInPayload(0, 2)) {
        DebugErrTrace(TRACE_HERE, "Scene message of %d bytes", int(message.GetLength()));
        return false;
    }
    const UWORD scene = UWORD(message.GetDataBufferUWORD(0) - 1);
    const UBYTE role = mCurrentRole;
    if (role == 0 && scene != (start ? 0 : cRoleProfile::kLastScene)) {
        DebugErrTrace(TRACE_HERE, start ? "Attempted to change role 0 start scene to %d"
                                        : "Attempted to change role 0 end scene to %d",
                      int(scene));
        return true;
    }
    if (scene > cRoleProfile::kLastScene) {
        DebugErrTrace(TRACE_HERE, "Invalid Scene Number %d", int(scene));
        return true;
    }
    bool bothMoved = false;
    cRoleProfile profile;
    {
        std::lock_guard<std::mutex> lock(mProfilesMutex);
        cRoleProfile& stored = mProfiles[role];
        if ((start ? stored.GetStartScene() : stored.GetEndScene()) == scene)
            return true;
        if (start) {
            stored.SetStartScene(scene);
            if (stored.GetEndScene() <= cRoleProfile::kLastScene && stored.GetEndScene() < scene) {
                stored.SetEndScene(scene);
                bothMoved = true;
            }
        } else {
            stored.SetEndScene(scene);
            if (stored.GetStartScene() <= cRoleProfile::kLastScene && stored.GetStartScene() > scene) {
                stored.SetStartScene(scene);
                bothMoved = true;
            }
        }
        profile = stored;
    }
    if (bothMoved) {
        SendStartSceneMessage(profile.GetStartScene());
        SendEndSceneMessage(profile.GetEndScene());
    }
    SendRoleProfileMessage(role);
    Q_EMIT RoleProfileChanged(role);
    return true;
}

bool cUIRoleManager::NewRoleProfile(const cKVNetMessage& message, UBYTE role)
{
    cRoleProfile received;
    // A message that cannot be read leaves the record reset: stored, it would wipe the role's
    // name and scene range, so it is passed on only.
    if (!received.UnpackKVNetMessage(message, 0)) {
        DebugErrTrace(TRACE_HERE, "Role profile %d refused", int(role));
        return true;
    }
    if (role == 0 && received.GetStartScene() != 0) {
        DebugErrTrace(TRACE_HERE, "Attempted to change role 0 start scene to %d", int(received.GetStartScene()));
        return true;
    }
    if (role == 0 && received.GetEndScene() != cRoleProfile::kLastScene) {
        DebugErrTrace(TRACE_HERE, "Attempted to change role 0 end scene to %d", int(received.GetEndScene()));
        return true;
    }
    bool changed = false;
    {
        std::lock_guard<std::mutex> lock(mProfilesMutex);
        changed = mProfiles[role] != received;
        mProfiles[role] = received;
    }
    if (role == mCurrentRole) {
        SendStartSceneMessage(received.GetStartScene());
        SendEndSceneMessage(received.GetEndScene());
    }
    if (changed)
        Q_EMIT RoleProfileChanged(role);
    return true;
}

void cUIRoleManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod == P_CURRENT_ROLE) {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mCurrentRole, 0);
    } else if (sourceMethod == P_START_SCENE || sourceMethod == P_END_SCENE) {
        const cRoleProfile profile = GetCurrentRoleProfile();
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(
            SceneToWire(sourceMethod == P_START_SCENE ? profile.GetStartScene() : profile.GetEndScene()), 0);
    } else {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}

#include "moc_UIRoleManager.cpp"
