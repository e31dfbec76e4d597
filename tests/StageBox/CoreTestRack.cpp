#include "tests/StageBox/CoreTestRack.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"

#include <algorithm>

namespace {

// Takes the links made to it and drops every parameter message: an object the core links to
// that nobody builds yet.
class cAbsentObjectStandIn : public cNetObject
{
public:
    cAbsentObjectStandIn(const char* name, UWORD numberOfParameters)
        : cNetObject(name, numberOfParameters, false, false)
    {
    }
    ~cAbsentObjectStandIn() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (!IsOwnParameter(message.mMethod))
            cNetObject::EntrypointMessage(message);
    }
    // It has no value to give a new link.
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
};

// Room for the parameter a waiting link names and for the neighbours later links name.
UWORD StandInParameters(const sParameterLinkingCommand& command)
{
    const UWORD highest = std::max(command.mSourceParam, command.mDestParam);
    const int above = highest >= PARAMETER_BASE ? highest - PARAMETER_BASE : 0;
    return UWORD(std::min(0x4000, std::max(0x100, 2 * (above + 1))));
}

} // namespace

cCoreTestRack::cCoreTestRack(const QString& storagePath, const sMixerConfigurationSettings& configuration,
                             const sIPStereoConfigurationData& stereo, eWhen when)
    : mStoragePath(storagePath)
    , mPreviousIdentity(gRKIdentification)
{
    mIdentity.SetMixerConfiguration(configuration);
    mIdentity.SetInputStereoConfiguration(stereo);
    gRKIdentification = &mIdentity;
    if (when == CTR_BUILD_NOW)
        Build();
}

cCoreTestRack::~cCoreTestRack()
{
    TearDown();
    gRKIdentification = mPreviousIdentity;
}

void cCoreTestRack::Build()
{
    TearDown();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mStoragePath, kStorageSize, false, true);
    const std::array<cQSnakeStatusManager*, cAudioCoreDM::kNumberOfOptionSlots> portB = {
        &mPortBStatus[0], &mPortBStatus[1], &mPortBStatus[2]};
    mCore = std::make_unique<cAudioCoreDM>(mUSB, mDSPs, *mStorage, mUpdateFilter, mMacAddresses, &mRackStatus, portB,
                                           false);
    mCore->CreateNetObjects(*mStorage);
    StandInForAbsentObjects();
}

size_t cCoreTestRack::StandInForAbsentObjects()
{
    // A few messages at a time: a waiting link shows as the builder's head naming an object the
    // registry does not hold.
    constexpr ULONG kRound = 16;
    cSystemBuilder* builder = gSystemBuilder.Load();
    size_t created = 0;
    while (builder != nullptr && builder->IsBusy()) {
        const sParameterLinkingCommand head = builder->GetHead();
        const cSystemBuilder::eSystemBuilderState state = builder->GetState();
        const char* name = state == cSystemBuilder::SBS_FINDING_SOURCE        ? head.mSourcePath
                           : state == cSystemBuilder::SBS_FINDING_DESTINATION ? head.mDestinationPath
                                                                              : "";
        if (name[0] != '\0' && gRegistryRouter->FindObjectByName(name) == nullptr) {
            mStandIns.push_back(std::make_unique<cAbsentObjectStandIn>(name, StandInParameters(head)));
            ++created;
        }
        if (gRegistryRouter->DeliverQueuedMessages(kRound) == 0)
            break;
    }
    DeliverAll();
    return created;
}

std::vector<std::string> cCoreTestRack::AbsentObjects() const
{
    std::vector<std::string> names;
    for (const std::unique_ptr<cNetObject>& standIn : mStandIns)
        names.emplace_back(standIn->GetName());
    return names;
}

void cCoreTestRack::TearDown()
{
    if (mCore) {
        // No message may reach the core's objects while they go, as in the application.
        gRegistryRouter->MessagesPollLock();
        mCore.reset();
        mStandIns.clear();
        gRegistryRouter->MessagesPollUnLock();
        // What was still addressed to them goes nowhere now.
        DeliverAll();
    }
    mStorage.reset();
}

unsigned long cCoreTestRack::DeliverAll(unsigned long maximumMessages)
{
    // Long enough for any burst of the rack's own traffic to show in the queue.
    constexpr unsigned long kRound = 2000;
    const cSystemBuilder* builder = gSystemBuilder.Load();
    unsigned long delivered = 0;
    while (delivered < maximumMessages) {
        const ULONG linksMade = builder != nullptr ? builder->GetLinksMade() : 0;
        const ULONG round = ULONG(std::min(kRound, maximumMessages - delivered));
        const ULONG count = gRegistryRouter->DeliverQueuedMessages(round);
        delivered += count;
        if (count < round)
            break;
        const bool builderStuck = builder != nullptr && builder->IsBusy() && builder->GetLinksMade() == linksMade;
        if (builderStuck && SyscallGetNumberOfMessagesInBuffer() <= 1)
            break;
    }
    return delivered;
}

bool cCoreTestRack::IsBuilderIdle()
{
    const cSystemBuilder* builder = gSystemBuilder.Load();
    return builder == nullptr || !builder->IsBusy();
}
