// Reading the live option cards, comparing the live set-up with the editor's, and reconfiguring
// the editor to it across a restart.
#include "QRVEditor/RemoteConnection/RemoteConnectionManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVEditor/RemoteConnection/RemoteConnectionServices.h"
#include "QRVEditor/RemoteConnection/RemoteOptionCardManager.h"

void cRemoteConnectionManager::FailAttempt(const QString& reason)
{
    SetConnectionFailureReason(reason);
    Q_EMIT ConnectionAttemptFailedSignal();
}

std::string cRemoteConnectionManager::StageBoxPrefix() const
{
    return mStageBoxHost.empty() ? std::string() : mStageBoxHost.substr(0, 16) + "/";
}

std::string cRemoteConnectionManager::SurfacePrefix() const
{
    return mSurfaceHost.empty() ? std::string() : mSurfaceHost.substr(0, 16) + "/";
}

void cRemoteConnectionManager::Connecting_GettingIOPortCardsStateEntered()
{
    std::string liveName;
    {
        cMessagesPollLocker lock;
        const cDiscoveryObjectBase* unit = mConnectionType == CT_SURFACE_AND_STAGEBOX
                                               ? static_cast<const cDiscoveryObjectBase*>(mSurfaceDiscoveryObject)
                                               : mStageBoxDiscoveryObject;
        if (unit != nullptr)
            liveName = unit->GetUnitName();
    }
    if (!liveName.empty() && liveName != mUnitName) {
        mUnitName = liveName;
        Q_EMIT UnitNameChanged(QString::fromStdString(mUnitName));
    }
    if (mServices == nullptr)
        return;
    // Gone before its successor registers the same name.
    EndOptionCards();
    mOptionCardManager = mServices->MakeOptionCardManager(mConnectionType == CT_STAGEBOX_ONLY);
    if (mOptionCardManager == nullptr)
        return;
    connect(mOptionCardManager.get(), &cRemoteOptionCardManager::OptionCardsReceived, this,
            &cRemoteConnectionManager::OptionCardsReceivedSignal, Qt::QueuedConnection);
    QList<std::string> prefixes;
    if (mConnectionType == CT_SURFACE_AND_STAGEBOX)
        prefixes << mSurfaceHost + "/";
    prefixes << mStageBoxHost + "/";
    mServices->ReadOptionCards(*mOptionCardManager, prefixes);
}

void cRemoteConnectionManager::EndOptionCards()
{
    if (mOptionCardManager == nullptr)
        return;
    // The syscall thread may be storing a report; the links keep the ids they were made with.
    cMessagesPollLocker lock;
    mOptionCardManager.reset();
}

UBYTE cRemoteConnectionManager::LiveOptionCardId(int slot) const
{
    return mOptionCardManager != nullptr ? mOptionCardManager->OptionCardId(UBYTE(slot)) : UBYTE(0);
}

void cRemoteConnectionManager::Connecting_CheckingSystemSetupStateEntered()
{
    if (mServices == nullptr)
        return;
    ReleaseOfflineSystemManager();
    mOfflineSystemManager = mServices->MakeOfflineSystemManager(*this);
    mServices->ReadOfflineSetup(mOfflineSystemManager, mStageBoxUnitType, mSurfaceUnitType, mOptionCardIds);
    while (mOptionCardIds.size() < kNumberOfOptionCardSlots)
        mOptionCardIds << 0;
    eUnitType liveStageBox = UNIT_TYPE_NONE;
    eUnitType liveSurface = UNIT_TYPE_NONE;
    {
        cMessagesPollLocker lock;
        if (mStageBoxDiscoveryObject != nullptr)
            liveStageBox = mStageBoxDiscoveryObject->GetUnitType();
        if (mSurfaceDiscoveryObject != nullptr)
            liveSurface = mSurfaceDiscoveryObject->GetUnitType();
    }
    bool differs = false;
    if (liveStageBox != mStageBoxUnitType) {
        mStageBoxUnitType = liveStageBox;
        differs = true;
    }
    const bool withSurface = mConnectionType == CT_SURFACE_AND_STAGEBOX;
    if (withSurface && liveSurface != mSurfaceUnitType) {
        mSurfaceUnitType = liveSurface;
        differs = true;
    }
    // Every slot is compared, so that all the live cards are known for the restart.
    const int slots = withSurface ? kNumberOfOptionCardSlots : kNumberOfStageBoxOptionCardSlots;
    for (int slot = 0; slot < slots; ++slot) {
        const UBYTE live = LiveOptionCardId(slot);
        if (mOptionCardIds[slot] != live) {
            mOptionCardIds[slot] = live;
            differs = true;
        }
    }
    if (differs) {
        // Kept for the restart step, which writes the live set-up through it.
        Q_EMIT RequestingPermissionToReconfigureSignal();
        return;
    }
    ReleaseOfflineSystemManager();
    Q_EMIT SystemSetupCorrectSignal();
}

void cRemoteConnectionManager::ReleaseOfflineSystemManager()
{
    if (mOfflineSystemManager != nullptr)
        mOfflineSystemManager->deleteLater();
    mOfflineSystemManager = nullptr;
}

void cRemoteConnectionManager::Connecting_StoringShowStateEntered()
{
    if (mServices != nullptr)
        mServices->StoreReconfigurationShow(*this);
}

void cRemoteConnectionManager::ShowStoredSlot(bool ok)
{
    if (GetCurrentStateName() != QLatin1String("StoringShow"))
        return;
    // The restart rewrites the settings: without the stored show the editor's own settings
    // would be lost, so a failed store ends the attempt before it.
    if (!ok) {
        FailAttempt(QStringLiteral("Failed to store the show \"Vantor Reconf\""));
        return;
    }
    Q_EMIT ShowStoredSignal();
}

void cRemoteConnectionManager::Connecting_ApplicationRestartingStateEntered()
{
    // The settings are written only from a stored show; a refused set-up restarts nothing.
    const bool written = mServices != nullptr
                         && mServices->WriteOfflineSetupAndRestart(mOfflineSystemManager, mStageBoxUnitType,
                                                                   mSurfaceUnitType, mOptionCardIds);
    ReleaseOfflineSystemManager();
    if (!written)
        FailAttempt(QStringLiteral("The live system's set-up cannot be used"));
}

void cRemoteConnectionManager::Connecting_RecallingShowStateEntered()
{
    WhenBuilderIdle([this] {
        if (mServices != nullptr)
            mServices->RecallReconfigurationShow(*this);
    });
}

void cRemoteConnectionManager::ShowRecalledSlot(bool ok)
{
    if (GetCurrentStateName() != QLatin1String("RecallingShow"))
        return;
    // Without the recall the editor holds the new pass's blank settings, which the connection
    // would then push to the live system or report as synchronised.
    if (!ok) {
        FailAttempt(QStringLiteral("Failed to recall the show \"Vantor Reconf\""));
        return;
    }
    Q_EMIT ShowRecalledSignal();
}

void cRemoteConnectionManager::ShowDeletedSlot(bool ok)
{
    if (GetCurrentStateName() != QLatin1String("DeletingShow"))
        return;
    if (!ok)
        DebugErrTrace(TRACE_HERE, "The show \"Vantor Reconf\" was not deleted");
    Q_EMIT ShowDeletedSignal();
}

void cRemoteConnectionManager::Connecting_RecreateSurfaceDiscoveryNetObjectStateEntered()
{
    switch (mConnectionType) {
    case CT_STAGEBOX_ONLY:
        Q_EMIT SurfaceDiscoveryObjectNotRequiredSignal();
        break;
    case CT_SURFACE_AND_STAGEBOX:
        ConnectToSurface();
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unexpected connection type");
        break;
    }
}
