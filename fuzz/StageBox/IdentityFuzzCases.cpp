#include "fuzz/StageBox/IdentityFuzzCases.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/USBManager.h"
#include "StageBox/Core/Hardware/KorvoHardwareDiscovery.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/Hardware/StageBoxMacAddressManager.h"
#include "fuzz/FuzzByteReader.h"
#include "fuzz/StageBox/StageBoxFuzzRack.h"

#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr ULONG kIdentityFuzzDeliveries = 20000;
constexpr int kIdentityFuzzKinds = 4;
constexpr UWORD kIdentityFuzzParameters = 7;
constexpr uint64_t kMacAddressMask = 0xFFFFFFFFFFFFull;

// A device that takes every frame and answers with the record's bytes, as far as they go.
class cIdentityFuzzDevice : public cUSBDevice
{
public:
    explicit cIdentityFuzzDevice(std::pair<const UBYTE*, size_t> answer)
        : mAnswer(answer.first, answer.first + answer.second)
    {
    }

    bool Write(const UBYTE*, int) override { return true; }
    int Read(UBYTE* bytes, int count) override
    {
        const int available = std::min(count, int(mAnswer.size() - mRead));
        if (available <= 0)
            return 0;
        std::memcpy(bytes, mAnswer.data() + mRead, size_t(available));
        mRead += size_t(available);
        return available;
    }
    bool Flush() override { return true; }

private:
    std::vector<UBYTE> mAnswer;
    size_t mRead = 0;
};

// The audio core and the scene manager as the identity sees them: each news must come with a
// configuration the identity holds and that differs from the one before.
class cIdentityFuzzListeners : public cRKIdentificationListener, public cRKIdentificationSceneListener
{
public:
    void NewMixerConfiguration(const sMixerConfigurationSettings& previous) override
    {
        mSound = mSound && mIdentity != nullptr && mIdentity->GetMixerConfiguration().IsValid() &&
                 !(mIdentity->GetMixerConfiguration() == previous);
    }
    void NewInputStereoConfiguration(const sIPStereoConfigurationData&) override {}
    void NewMixerConfiguration(bool) override
    {
        mSound = mSound && mIdentity != nullptr && mIdentity->GetMixerConfiguration().IsValid();
    }
    void NewInputStereoConfiguration() override {}

    const cRKIdentification* mIdentity = nullptr;
    bool mSound = true;
};

const QString& IdentityFuzzStoragePath()
{
    static const QTemporaryDir folder;
    static const QString path = folder.path() + "/IdentitySRAM.dat";
    return path;
}

// An identity on storage of its own, cleared for every input so each starts as a first start.
class cIdentityFuzzObjects
{
public:
    cIdentityFuzzObjects()
        : mStorage(IdentityFuzzStoragePath(), 0x1000, true, true)
        , mBlocks(mStorage.GetNextFreeAddress())
    {
        Build();
        mBlocksLength = size_t(mStorage.GetNextFreeAddress() - mBlocks);
    }
    ~cIdentityFuzzObjects() { mIdentity.reset(); }

    // The identity again on what its blocks now hold, as after a restart.
    void Build()
    {
        mIdentity.reset();
        mStorage.SetNextFreeAddress(mBlocks);
        mIdentity = std::make_unique<cRKIdentification>();
        mIdentity->LoadMixerConfiguration(mStorage);
        mListeners.mIdentity = mIdentity.get();
        mIdentity->SetACDM(&mListeners);
        mIdentity->SetSceneListener(&mListeners);
    }

    void OverwriteBlocks(UBYTE offset, std::pair<const UBYTE*, size_t> bytes)
    {
        if (mBlocks == nullptr || mBlocksLength == 0 || bytes.second == 0)
            return;
        const size_t start = offset % mBlocksLength;
        std::memcpy(mBlocks + start, bytes.first, std::min(bytes.second, mBlocksLength - start));
    }

    cRKIdentification& Identity() { return *mIdentity; }
    bool IsSound() const
    {
        const sMixerConfigurationSettings& mixer = mIdentity->GetMixerConfiguration();
        return mListeners.mSound && mixer.IsValid() && std::strlen(mIdentity->GetDSPVersion()) <= 12;
    }

private:
    cNonVolatileStorageManager mStorage;
    UBYTE* mBlocks;
    size_t mBlocksLength = 0;
    cIdentityFuzzListeners mListeners;
    std::unique_ptr<cRKIdentification> mIdentity;
};

void IdentityFuzzDeliver(cStageBoxFuzzRack& rack)
{
    rack.System().DeliverAll(kIdentityFuzzDeliveries);
    if (SyscallGetNumberOfMessagesInBuffer() != 0)
        gRegistryRouter->DiscardQueuedMessages();
}

void PostToIdentity(cStageBoxFuzzRack& rack, cRKIdentification& identity, UWORD method,
                    std::pair<const UBYTE*, size_t> payload)
{
    cKVNetMessage message(UWORD(payload.second));
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = identity.GetHandle();
    message.mSource = rack.Remote().GetHandle();
    message.mMethod = method;
    if (payload.second != 0)
        message.SetDataBufferBytes(payload.first, int(payload.second), 0);
    SyscallSendMessage(message);
    IdentityFuzzDeliver(rack);
}

// The payload of the last answer the remote object got, after asking the identity.
std::vector<UBYTE> AskIdentity(cStageBoxFuzzRack& rack, cRKIdentification& identity, UWORD method)
{
    rack.Remote().ClearReceived();
    PostToIdentity(rack, identity, method, {nullptr, 0});
    const std::vector<cKVNetMessage> replies = rack.Remote().ReceivedWithMethod(M_REPLY_OK);
    rack.Remote().ClearReceived();
    if (replies.empty())
        return {};
    const UBYTE* bytes = replies.back().GetDataBufferPointer();
    return bytes != nullptr ? std::vector<UBYTE>(bytes, bytes + replies.back().GetLength()) : std::vector<UBYTE>();
}

// The start-up steps that read the device: the version text, the MAC address and the hardware
// id; the identity answers for the text and the jumper flags as the surface asks.
bool RunIdentityFuzzStartUp(cStageBoxFuzzRack& rack, cIdentityFuzzObjects& objects, cFuzzByteReader& reader)
{
    const UBYTE jumpers = reader.Byte();
    const std::pair<const UBYTE*, size_t> text = reader.Bytes(reader.Byte());
    cIdentityFuzzDevice device(reader.Bytes(reader.Byte()));
    cUSBManager usb("/dev/kv_korvo");
    usb.SetDevice(&device);
    usb.SetVersionText(std::string(reinterpret_cast<const char*>(text.first), text.second).c_str());
    const cStageBoxMacAddressManager macAddresses(usb);
    const cKorvoHardwareDiscovery discovery(usb);
    usb.SetDevice(nullptr);

    cRKIdentification& identity = objects.Identity();
    identity.SetJumperFlags({UBYTE(jumpers & 3), UBYTE(jumpers >> 2 & 3), UBYTE(jumpers >> 4 & 3), UBYTE(jumpers >> 6)});
    identity.SetDSPVersion(usb.GetVersionText().c_str());
    const std::vector<UBYTE> version = AskIdentity(rack, identity, cRKIdentification::kGetDSPVersion);
    const std::vector<UBYTE> flags = AskIdentity(rack, identity, cRKIdentification::kGetJumperSettings);
    return version.size() == cRKIdentification::kDSPVersionLength + 1 && version.back() == 0 && flags.size() == 4 &&
           std::all_of(flags.begin(), flags.end(), [](UBYTE flag) { return flag <= 1; }) &&
           macAddresses.GetVeloxMacAddress() <= kMacAddressMask && macAddresses.GetBaseAddress() <= kMacAddressMask;
}

void LinkToIdentity(cStageBoxFuzzRack& rack, cRKIdentification& identity, UWORD parameter)
{
    cKVNetMessage message;
    MakeLocalLinkRequest(message, identity.GetHandle(), parameter, rack.Remote().GetHandle(), parameter, true);
    SyscallSendMessage(message);
    IdentityFuzzDeliver(rack);
}

} // namespace

sIdentityFuzzOutcome RunIdentityFuzzInput(cStageBoxFuzzRack& rack, const UBYTE* data, size_t size)
{
    sIdentityFuzzOutcome outcome;
    auto objects = std::make_unique<cIdentityFuzzObjects>();
    IdentityFuzzDeliver(rack);
    cFuzzByteReader reader(data, size);
    while (!reader.AtEnd()) {
        const int kind = reader.Byte() % kIdentityFuzzKinds;
        ++outcome.mRecords;
        if (kind == 0) {
            const UWORD method = reader.Word();
            PostToIdentity(rack, objects->Identity(), method, reader.Bytes(reader.Byte()));
            ++outcome.mMessagesPosted;
        } else if (kind == 1) {
            const UBYTE offset = reader.Byte();
            objects->OverwriteBlocks(offset, reader.Bytes(reader.Byte()));
            objects->Build();
            IdentityFuzzDeliver(rack);
        } else if (kind == 2) {
            outcome.mStateValid = RunIdentityFuzzStartUp(rack, *objects, reader) && outcome.mStateValid;
            outcome.mMessagesPosted += 2;
        } else {
            LinkToIdentity(rack, objects->Identity(), UWORD(PARAMETER_BASE + reader.Byte() % kIdentityFuzzParameters));
            ++outcome.mMessagesPosted;
        }
        outcome.mStateValid = objects->IsSound() && outcome.mStateValid;
    }
    gRegistryRouter->MessagesPollLock();
    objects.reset();
    gRegistryRouter->MessagesPollUnLock();
    IdentityFuzzDeliver(rack);
    rack.Remote().ClearReceived();
    return outcome;
}
