// The application's two state machines: the surface's state as the rest of the system sees it,
// and the touch-screen dialog's. Every change is a queued request, applied in the main thread's
// event loop when the current state allows it.

#include "QRVEditor/Application.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/NetworkConnection.h"
#include "QRVCommon/KorvoSceneHeaderGetter.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/Surface/Discovery/SurfaceIdentification.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVEditor/EditorMeteringRepeater.h"
#include "QRVEditor/FileLocations.h"
#include "StageBox/Core/Hardware/IPCtlrStageBoxManagerHolder.h"
#include "Surface/Core/IPControllers/IPCtlrSurfaceManagerHolder.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include <QCoreApplication>

namespace {

// Per current state, the bit set of the states it may change to.
constexpr unsigned Bits(std::initializer_list<int> states)
{
    unsigned bits = 0;
    for (int state : states)
        bits |= 1u << state;
    return bits;
}

const unsigned kSurfaceSuccessors[8] = {
    Bits({1, 2, 3, 7}), Bits({3, 4, 5, 6, 7}), Bits({6, 7}), Bits({6, 7}),
    Bits({6, 7}),       Bits({6, 7}),          Bits({6, 7}), 0,
};

const unsigned kTouchscreenSuccessors[8] = {
    Bits({1, 2, 4, 7}), Bits({2, 5, 6, 7}), Bits({3, 4, 5, 6, 7}), Bits({4, 5, 6, 7}),
    Bits({6, 7}),       Bits({6, 7}),       Bits({6, 7}),          0,
};

const char* const kConnectionFailedTexts[] = {
    "ConnectionFailed - TSCFST_INVALID_STATE",
    "ConnectionFailed - TSCFST_SURFACE_CONNECTION_TIMEOUT",
    "ConnectionFailed - TSCFST_SURFACE_HARDWARE_FAILURE: %d",
    "ConnectionFailed - TSCFST_SURFACE_FIRMWARE_VERSION_MISMATCH: %d.%d %s",
    "ConnectionFailed - TSCFST_SURFACE_UNIT_TYPE_INVALID: %d",
    "ConnectionFailed - TSCFST_STAGEBOX_CONNECTION_TIMEOUT_OR_CANCELLED",
    "ConnectionFailed - TSCFST_STAGEBOX_HARDWARE_FAILURE: %d",
    "ConnectionFailed - TSCFST_STAGEBOX_FIRMWARE_VERSION_MISMATCH: %d.%d %s",
    "ConnectionFailed - TSCFST_STAGEBOX_UNIT_TYPE_INVALID: %d",
    "ConnectionFailed - TSCFST_SURFACE_REPORTS_CONNECTION_TIMEOUT_OR_CANCELLED",
    "ConnectionFailed - TSCFST_SURFACE_REPORTS_STAGEBOX_HARDWARE_FAILURE",
    "ConnectionFailed - TSCFST_SURFACE_REPORTS_STAGEBOX_FIRMWARE_VERSION_MISMATCH",
    "ConnectionFailed - TSCFST_SURFACE_REPORTS_STAGEBOX_UNIT_TYPE_INVALID",
};

bool gSafelyShutDown = false;

// Where this program version keeps its shows, and where on the USB drive.
sShowFileLocations ShowFileLocations()
{
    sShowFileLocations locations;
    locations.mFactoryShowDirectory = cFileLocations::FactoryShowDirectory();
    locations.mUserShowDirectory = cFileLocations::UserShowDirectory();
    locations.mInternalShowDirectory = cFileLocations::InternalShowDirectory();
    locations.mUSBShowDirectory = cFileLocations::USBShowDirectory();
    locations.mTempShowDirectory = cFileLocations::TempShowDirectory();
    locations.mDataDirectory = cFileLocations::DataDirectory();
    return locations;
}

} // namespace

void cApplication::SurfaceApplicationStateSlot(eSurfaceApplicationState ApplicationState,
                                               eSurfaceConnectionFailedSubTypes ConnectionFailedSubType)
{
    if (unsigned(mSurfaceApplicationState) > SAS_SAFE_SHUTDOWN) {
        DebugErrTrace(TRACE_HERE, "Unhandled mSurfaceApplicationState: %d", int(mSurfaceApplicationState));
        return;
    }
    if (unsigned(ApplicationState) > SAS_SAFE_SHUTDOWN) {
        DebugErrTrace(TRACE_HERE, "Unhandled ApplicationState: %d", int(ApplicationState));
        return;
    }
    if ((kSurfaceSuccessors[mSurfaceApplicationState] & (1u << ApplicationState)) == 0)
        return;
    DebugDiagnosticTrace(TRACE_HERE, "SurfaceActionStateChange SurfaceIdentification %d :: %d", int(ApplicationState),
                         int(ConnectionFailedSubType));
    mSurfaceApplicationState = ApplicationState;
    if (!mSurface)
        return;
    if (ApplicationState == SAS_CONNECTED_OK && mSurface->GetShowFileManager() == nullptr)
        mSurface->CreateShowFileManager(ShowFileLocations(), mUSBHotPlugFileManager,
                                        cFileLocations::TempSceneImportDirectory());
    if (cSurfaceIdentification* identification = mSurface->GetIdentification())
        identification->ApplicationStateChanged(UBYTE(ApplicationState), UBYTE(ConnectionFailedSubType));
}

void cApplication::TouchscreenApplicationStateSlot(eTouchScreenApplicationState ApplicationState,
                                                   eTouchScreenConnectionFailedSubTypes ConnectionFailedSubType)
{
    if (unsigned(mTouchscreenApplicationState) > TSAS_SAFE_SHUTDOWN) {
        DebugErrTrace(TRACE_HERE, "Unhandled mTouchscreenApplicationState: %d", int(mTouchscreenApplicationState));
        return;
    }
    if (unsigned(ApplicationState) > TSAS_SAFE_SHUTDOWN) {
        DebugErrTrace(TRACE_HERE, "Unhandled ApplicationState: %d", int(ApplicationState));
        return;
    }
    if ((kTouchscreenSuccessors[mTouchscreenApplicationState] & (1u << ApplicationState)) == 0)
        return;
    mTouchscreenApplicationState = ApplicationState;
    EnterTouchscreenState(ApplicationState, ConnectionFailedSubType);
}

void cApplication::EnterTouchscreenState(eTouchScreenApplicationState state,
                                         eTouchScreenConnectionFailedSubTypes subType)
{
    switch (state) {
    case TSAS_CONNECTING_TO_SURFACE:
        cSurfaceDiscovery::Instance()->Connect(mTargetSurfaceHostName, this);
        break;
    case TSAS_SURFACE_CONNECTED:
        if (mUserInterfaceDialog != nullptr)
            mUserInterfaceDialog->ShowCancelConnectionScreen();
        break;
    case TSAS_CONNECTING_TO_STAGEBOX: {
        QByteArray host;
        {
            cMessagesPollLocker locker;
            if (const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
                host = surface->GetStageBoxHostName();
        }
        cDiscovery::Instance()->Connect(host.constData(), this, false);
        if (mUserInterfaceDialog != nullptr)
            mUserInterfaceDialog->ShowConnectingToKorvoScreen();
        break;
    }
    case TSAS_CONNECTED_OK:
        InitialEnquiryComplete();
        break;
    case TSAS_CONNECTION_FAILED:
        ConnectionFailed(subType);
        break;
    case TSAS_LOST_COMMS:
        if (mUserInterfaceDialog != nullptr)
            mUserInterfaceDialog->ShowLostCommsScreen(mSurfaceReportsLostComms, mSurfaceLostCommsReported,
                                                      mStageboxLostCommsReported);
        break;
    case TSAS_SAFE_SHUTDOWN:
        SafeShutDown(mQuitOnShutdown);
        break;
    case TSAS_INITIALISING:
        break;
    }
}

void cApplication::ConnectionFailed(eTouchScreenConnectionFailedSubTypes subType)
{
    mConnectionFailedSubType = subType;
    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    switch (subType) {
    case TSCFST_STAGEBOX_HARDWARE_FAILURE:
        DebugErrTrace(TRACE_HERE, kConnectionFailedTexts[subType], rack != nullptr ? int(rack->GetBootStatus()) : 0);
        break;
    case TSCFST_STAGEBOX_FIRMWARE_VERSION_MISMATCH:
        DebugErrTrace(TRACE_HERE, kConnectionFailedTexts[subType], rack != nullptr ? int(rack->GetMajorVersion()) : 0,
                      rack != nullptr ? int(rack->GetMinorVersion()) : 0,
                      rack != nullptr && rack->HasVersionLetter() ? "BETA" : "");
        break;
    case TSCFST_STAGEBOX_UNIT_TYPE_INVALID:
        DebugErrTrace(TRACE_HERE, kConnectionFailedTexts[subType], rack != nullptr ? int(rack->GetUnitType()) : 0);
        break;
    case TSCFST_SURFACE_HARDWARE_FAILURE:
        DebugErrTrace(TRACE_HERE, kConnectionFailedTexts[subType], surface != nullptr ? int(surface->GetBootStatus()) : 0);
        break;
    case TSCFST_SURFACE_UNIT_TYPE_INVALID:
        DebugErrTrace(TRACE_HERE, kConnectionFailedTexts[subType], surface != nullptr ? int(surface->GetUnitType()) : 0);
        break;
    case TSCFST_SURFACE_FIRMWARE_VERSION_MISMATCH:
        DebugErrTrace(TRACE_HERE, kConnectionFailedTexts[subType], surface != nullptr ? int(surface->GetMajorVersion()) : 0,
                      surface != nullptr ? int(surface->GetMinorVersion()) : 0,
                      surface != nullptr && surface->HasVersionLetter() ? "BETA" : "");
        break;
    default:
        if (unsigned(subType) > TSCFST_SURFACE_REPORTS_STAGEBOX_UNIT_TYPE_INVALID) {
            DebugErrTrace(TRACE_HERE, "Unhandled ConnectionFailedSubType: %d", int(subType));
            break;
        }
        DebugErrTrace(TRACE_HERE, "%s", kConnectionFailedTexts[subType]);
        break;
    }
    if (mUserInterfaceDialog != nullptr)
        mUserInterfaceDialog->ShowConnectionFailedScreen(subType);
}

void cApplication::SurfaceInitialEnquiryComplete()
{
    const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    mSurfaceConnectionId = surface != nullptr ? surface->GetIdentityConnectionId() : INVALID_CONNECTION_ID;
    if (surface != nullptr && surface->GetBootStatus() != HARDWARE_OKAY)
        Q_EMIT SetTouchscreenApplicationState(TSAS_CONNECTION_FAILED, TSCFST_SURFACE_HARDWARE_FAILURE);
    else
        Q_EMIT SetTouchscreenApplicationState(TSAS_SURFACE_CONNECTED);
}

void cApplication::SurfaceConnectionTimeout()
{
    DebugErrTrace(TRACE_HERE, "SurfaceConnectionTimeout");
    Q_EMIT SetTouchscreenApplicationState(TSAS_CONNECTION_FAILED, TSCFST_SURFACE_CONNECTION_TIMEOUT);
}

void cApplication::SurfaceVersionMissmatch()
{
    DebugErrTrace(TRACE_HERE, "SurfaceVersionMissmatch");
    if (const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        mSurfaceConnectionId = surface->GetIdentityConnectionId();
    Q_EMIT SetTouchscreenApplicationState(TSAS_CONNECTION_FAILED, TSCFST_SURFACE_FIRMWARE_VERSION_MISMATCH);
}

void cApplication::SurfaceUnitTypeInvalid()
{
    DebugErrTrace(TRACE_HERE, "SurfaceUnitTypeInvalid");
    if (const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        mSurfaceConnectionId = surface->GetIdentityConnectionId();
    Q_EMIT SetTouchscreenApplicationState(TSAS_CONNECTION_FAILED, TSCFST_SURFACE_UNIT_TYPE_INVALID);
}

void cApplication::SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType)
{
    switch (state) {
    case SAS_CONNECTED_OK:
        Q_EMIT SetTouchscreenApplicationState(TSAS_CONNECTING_TO_STAGEBOX);
        return;
    case SAS_CONNECTION_FAILED:
        switch (subType) {
        case SCFST_INVALID_STATE:
            Q_EMIT SetTouchscreenApplicationState(TSAS_CONNECTION_FAILED, TSCFST_INVALID_STATE);
            return;
        case SCFST_STAGEBOX_CONNECTION_TIMEOUT_OR_CANCELLED:
        case SCFST_STAGEBOX_HARDWARE_FAILURE:
        case SCFST_STAGEBOX_FIRMWARE_VERSION_MISMATCH:
        case SCFST_STAGEBOX_UNIT_TYPE_INVALID:
            Q_EMIT SetTouchscreenApplicationState(
                TSAS_CONNECTION_FAILED,
                eTouchScreenConnectionFailedSubTypes(TSCFST_SURFACE_REPORTS_CONNECTION_TIMEOUT_OR_CANCELLED + subType - 1));
            return;
        }
        DebugErrTrace(TRACE_HERE, "Unhandled ConnectionFailedSubType: %d", int(subType));
        return;
    case SAS_LOST_COMMS:
        mSurfaceReportsLostComms = true;
        Q_EMIT SetTouchscreenApplicationState(TSAS_LOST_COMMS);
        return;
    case SAS_SAFE_SHUTDOWN:
        Q_EMIT SetTouchscreenApplicationState(TSAS_SAFE_SHUTDOWN);
        return;
    case SAS_INITIALISING:
    case SAS_CONNECTING_TO_STAGEBOX:
    case SAS_SURFACE_HARDWARE_FAILURE:
    case SAS_CONNECTION_CANCELED:
        return;
    }
    DebugErrTrace(TRACE_HERE, "Unhandled ApplicationState: %d", int(state));
}

void cApplication::SurfacePAFLNumberChanged(UBYTE paflNumber)
{
    Q_EMIT SurfacePAFLNumberChangedSignal(paflNumber);
}

void cApplication::StageBoxInitialEnquiryComplete()
{
    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    mStageboxConnectionId = rack != nullptr ? rack->GetIdentityConnectionId() : INVALID_CONNECTION_ID;
    if (rack != nullptr && rack->GetBootStatus() != HARDWARE_OKAY) {
        Q_EMIT SetSurfaceApplicationState(SAS_CONNECTION_FAILED, SCFST_STAGEBOX_HARDWARE_FAILURE);
        Q_EMIT SetTouchscreenApplicationState(TSAS_CONNECTION_FAILED, TSCFST_STAGEBOX_HARDWARE_FAILURE);
        return;
    }
    {
        cMessagesPollLocker locker;
        if (rack != nullptr) {
            // The strips are first built for the pairing the enquiry read.
            mInputPairs = rack->GetInputConfiguration();
            mInputPairsHeard = true;
            mRecallAwaitsPairing = false;
        }
        if (mSurface) {
            mMeteringRepeater =
                std::make_unique<cEditorMeteringRepeater>(cEditorMeteringRepeater::kObjectName, *mSurface->GetStorage());
            mSurface->InitialEnquiryComplete(rack != nullptr ? rack->GetUnitPrefix() : "");
        }
        mSceneHeaderGetter =
            std::make_unique<cKorvoSceneHeaderGetter>("Scene Header Getter", rack != nullptr ? rack->GetUnitPrefix() : "");
        // The rack's and the surface's remote controllers browse scenes by the names this getter
        // reads.
        if (mSurface && mSurface->GetIPCtlrSurfaceManagerHolder() != nullptr)
            mSurface->GetIPCtlrSurfaceManagerHolder()->SetSceneHeaderGetter(mSceneHeaderGetter.get());
        if (cIPCtlrStageBoxManagerHolder* rackControllers = RackIPControllers())
            rackControllers->SetSceneHeaderGetter(mSceneHeaderGetter.get());
    }
    Q_EMIT SetSurfaceApplicationState(SAS_CONNECTED_OK);
    Q_EMIT SetTouchscreenApplicationState(TSAS_CONNECTED_OK);
}

void cApplication::StageBoxConnectionTimeout()
{
    DebugErrTrace(TRACE_HERE, "StageBoxConnectionTimeout");
    Q_EMIT SetSurfaceApplicationState(SAS_CONNECTION_FAILED, SCFST_STAGEBOX_CONNECTION_TIMEOUT_OR_CANCELLED);
    Q_EMIT SetTouchscreenApplicationState(TSAS_CONNECTION_FAILED, TSCFST_STAGEBOX_CONNECTION_TIMEOUT_OR_CANCELLED);
}

void cApplication::StageBoxVersionMissmatch()
{
    DebugErrTrace(TRACE_HERE, "StageBoxVersionMissmatch");
    if (const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        mStageboxConnectionId = rack->GetIdentityConnectionId();
    Q_EMIT SetSurfaceApplicationState(SAS_CONNECTION_FAILED, SCFST_STAGEBOX_FIRMWARE_VERSION_MISMATCH);
    Q_EMIT SetTouchscreenApplicationState(TSAS_CONNECTION_FAILED, TSCFST_STAGEBOX_FIRMWARE_VERSION_MISMATCH);
}

void cApplication::StageBoxUnitTypeInvalid()
{
    DebugErrTrace(TRACE_HERE, "StageBoxUnitTypeInvalid");
    if (const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        mStageboxConnectionId = rack->GetIdentityConnectionId();
    Q_EMIT SetSurfaceApplicationState(SAS_CONNECTION_FAILED, SCFST_STAGEBOX_UNIT_TYPE_INVALID);
    Q_EMIT SetTouchscreenApplicationState(TSAS_CONNECTION_FAILED, TSCFST_STAGEBOX_UNIT_TYPE_INVALID);
}

void cApplication::LostComms(UWORD ConnectionId, std::string HostName)
{
    if (ConnectionId == INVALID_CONNECTION_ID) {
        DebugErrTrace(TRACE_HERE, "LostComms reported for INVALID_CONNECTION_ID, %s", HostName.c_str());
        return;
    }
    if (ConnectionId == mSurfaceConnectionId) {
        if (mSurfaceLostCommsReported) {
            DebugErrTrace(TRACE_HERE, "LostComms allready reported for mSurfaceConnectionId: %d, %s, %s",
                          int(ConnectionId), mSurfaceLostCommsHostName.c_str(), HostName.c_str());
            return;
        }
        mSurfaceLostCommsHostName = HostName;
        mSurfaceLostCommsReported = true;
    } else if (ConnectionId == mStageboxConnectionId) {
        if (mStageboxLostCommsReported) {
            DebugErrTrace(TRACE_HERE, "LostComms allready reported for mStageboxConnectionId: %d, %s, %s",
                          int(ConnectionId), mStageboxLostCommsHostName.c_str(), HostName.c_str());
            return;
        }
        mStageboxLostCommsHostName = HostName;
        mStageboxLostCommsReported = true;
    } else {
        return;
    }
    Q_EMIT SetSurfaceApplicationState(SAS_LOST_COMMS);
    Q_EMIT SetTouchscreenApplicationState(TSAS_LOST_COMMS);
}

void cApplication::ConnectionDisconnected(UWORD ConnectionId, std::string HostName, bool ErrorOccured,
                                          QAbstractSocket::SocketError Error)
{
    if (ConnectionId == INVALID_CONNECTION_ID) {
        DebugErrTrace(TRACE_HERE, "ConnectionDisconnected reported for INVALID_CONNECTION_ID, %s", HostName.c_str());
        return;
    }
    sDisconnection* record = nullptr;
    if (ConnectionId == mSurfaceConnectionId) {
        if (mSurfaceDisconnection.mReported) {
            DebugErrTrace(TRACE_HERE, "ConnectionDisconnected allready reported for mSurfaceConnectionId: %d, %s",
                          int(ConnectionId), HostName.c_str());
            return;
        }
        record = &mSurfaceDisconnection;
    } else if (ConnectionId == mStageboxConnectionId) {
        if (mStageboxDisconnection.mReported) {
            DebugErrTrace(TRACE_HERE, "ConnectionDisconnected allready reported for mStageboxConnectionId: %d, %s",
                          int(ConnectionId), HostName.c_str());
            return;
        }
        record = &mStageboxDisconnection;
    } else {
        return;
    }
    record->mReported = true;
    record->mErrorOccurred = ErrorOccured;
    record->mError = Error;
    Q_EMIT SetSurfaceApplicationState(SAS_LOST_COMMS);
    Q_EMIT SetTouchscreenApplicationState(TSAS_LOST_COMMS);
}

void cApplication::SafeShutDown(bool quit)
{
    DebugDiagnosticTrace(TRACE_HERE, "System Shutdown");
    SyscallSetStartTicks(false);
    cApplication* application = nullptr;
    {
        QMutexLocker locker(&SingletonMutex);
        application = static_cast<cApplication*>(Application);
        Application = nullptr;
    }
    if (application != nullptr)
        application->QuitSyscallAndWait();
    // The pass's connection table goes with the syscall thread; the launcher sees that it need
    // not stop them again.
    if (cNetworkConnection* connections = cNetworkConnection::Instance()) {
        connections->UninitialiseLostComms();
        cNetworkConnection::DeleteInstance();
        cNetworkConnection::AllowInstanceOf(false);
    }
    gSafelyShutDown = true;
    // The slot that brought us here belongs to the object: it goes once the event loop has left it.
    if (application != nullptr)
        application->deleteLater();
    if (quit)
        QCoreApplication::quit();
}

bool cApplication::WasSafelyShutDown()
{
    return gSafelyShutDown;
}

void cApplication::ClearSafeShutDown()
{
    gSafelyShutDown = false;
}

void cApplication::CloseApplication()
{
    QCoreApplication::quit();
}
