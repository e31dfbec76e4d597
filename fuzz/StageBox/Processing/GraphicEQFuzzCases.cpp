#include "fuzz/StageBox/Processing/GraphicEQFuzzCases.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/QueuedDelivery.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"
#include "StageBox/Core/Hardware/FPGAMixProc.h"
#include "StageBox/Core/Processing/GraphicEQDriver.h"
#include "StageBox/Core/Processing/GraphicEQUnit.h"
#include "StageBox/Core/Processing/GraphicEqIntermediate.h"
#include "StageBox/Core/Processing/InsertDriver.h"
#include "StageBox/Core/Processing/InsertIntermediate.h"
#include "StageBox/Core/Processing/PreAmpOptionManager.h"
#include "StageBox/Core/Processing/SideChainSelectDriver.h"
#include "StageBox/Core/Processing/SideChainSelectIntermediate.h"
#include "StageBox/Core/Processing/VirtualSoundCheckIntermediate.h"

#include <array>

// Named, not anonymous: the rack's parts below hold these types.
namespace GraphicEQFuzz {

constexpr ULONG kGraphicEQFuzzDeliveryLimit = 100000;
constexpr int kGraphicEQFuzzTicks = 10;

// Takes the answers to store requests.
class cGraphicEQFuzzRequester : public cNetObject
{
public:
    cGraphicEQFuzzRequester()
        : cNetObject("Graphic EQ Fuzz Requester", 1, false, false)
    {
    }
    ~cGraphicEQFuzzRequester() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod == M_REPLY_OK) {
            const UBYTE* bytes = message.GetDataBufferPointer();
            mLastReply.assign(bytes, bytes + message.GetLength());
            return;
        }
        if (message.mMethod == M_REPLY_FAIL || IsOwnParameter(message.mMethod))
            return;
        cNetObject::EntrypointMessage(message);
    }

    std::vector<UBYTE> mLastReply;
};

void DeliverGraphicEQFuzzMessages()
{
    DeliverQueuedUntilSettled(kGraphicEQFuzzDeliveryLimit);
}

} // namespace GraphicEQFuzz

using namespace GraphicEQFuzz;

struct cGraphicEQFuzzCases::sParts
{
    explicit sParts(cNonVolatileStorageManager& storage)
        : mMapper(storage, nullptr, nullptr, std::array<cQSnakeStatusManager*, 3>{}, mFilter)
        , mPreAmpOptions(storage)
        , mVirtualSoundCheck("Virtual Sound Check Input Channel 01 - Intermediate", 0, true)
    {
        const char* geq[2] = {"Graphic EQ, Stereo Group Channel 01 Left", "Graphic EQ, Stereo Group Channel 01 Right"};
        const char* insert[2] = {"Insert 1, Input Channel 01", "Insert 1, Input Channel 02"};
        const char* select[2] = {"Compressor side chain source, Input Channel 01",
                                 "Compressor side chain source, Input Channel 02"};
        for (UBYTE leg = 0; leg < 2; ++leg) {
            mGraphicEQs[leg] = std::make_unique<cGraphicEQDriver>(
                geq[leg], &mMixProc, cFPGAMixProc::GetGEQCoeffBase(leg), cFPGAMixProc::GetGEQDryBypassParamAddress(leg),
                cFPGAMixProc::GetGEQWetBypassParamAddress(leg), storage, false);
            mInserts[leg] = std::make_unique<cInsertDriver>(
                insert[leg], storage, &mInputProc, cFPGAInputProc::GetInsert1SendAddress(leg),
                cFPGAInputProc::GetInsert1ReturnAddress(leg), cFPGAInputProc::GetInsert1BypassAddress(leg), false);
            mSelects[leg] = std::make_unique<cSideChainSelectDriver>(select[leg], mMapper,
                                                                     cChannelMapper::kInputChannelKind, leg, true,
                                                                     storage, &mInputProc, 4, 6, false);
        }
        mGraphicEQIntermediate =
            std::make_unique<cGraphicEqIntermediate>("Graphic EQ, Mix Channel 01 - Intermediate", geq[0], geq[1]);
        mInsertIntermediate =
            std::make_unique<cInsertIntermediate>("Insert 1, Input Channel 01 - Intermediate", insert[0], insert[1]);
        mSelectIntermediate = std::make_unique<cSideChainSelectIntermediate>(
            "SC Select Compressor, Input Channel 01 - Intermediate", select[0], select[1]);
        DeliverGraphicEQFuzzMessages();
    }
    ~sParts()
    {
        mSelectIntermediate.reset();
        mInsertIntermediate.reset();
        mGraphicEQIntermediate.reset();
        for (int leg = 1; leg >= 0; --leg) {
            mSelects[leg].reset();
            mInserts[leg].reset();
            mGraphicEQs[leg].reset();
        }
        DeliverGraphicEQFuzzMessages();
    }

    cNetObject* Target(int target)
    {
        switch (target) {
        case GFT_GRAPHIC_EQ:
            return mGraphicEQs[0]->GetAudioObject();
        case GFT_GRAPHIC_EQ_RIGHT:
            return mGraphicEQs[1]->GetAudioObject();
        case GFT_GRAPHIC_EQ_INTERMEDIATE:
            return mGraphicEQIntermediate.get();
        case GFT_INSERT:
            return mInserts[0]->GetAudioObject();
        case GFT_INSERT_INTERMEDIATE:
            return mInsertIntermediate.get();
        case GFT_PREAMP_OPTIONS:
            return &mPreAmpOptions;
        case GFT_VIRTUAL_SOUND_CHECK:
            return &mVirtualSoundCheck;
        case GFT_SIDE_CHAIN_SELECT:
            return mSelects[0]->GetAudioObject();
        default:
            return mSelectIntermediate.get();
        }
    }
    void ForgetWrites()
    {
        mMixProc.ClearCoefficientWrites();
        mInputProc.ClearCoefficientWrites();
    }

    cFPGAMixProc mMixProc;
    cFPGAInputProc mInputProc;
    cStageBoxSceneSafesOrRecallFilter mFilter;
    cChannelMapper mMapper;
    cPreAmpOptionManager mPreAmpOptions;
    cVirtualSoundCheckIntermediate mVirtualSoundCheck;
    cGraphicEQFuzzRequester mRequester;
    std::unique_ptr<cGraphicEQDriver> mGraphicEQs[2];
    std::unique_ptr<cInsertDriver> mInserts[2];
    std::unique_ptr<cSideChainSelectDriver> mSelects[2];
    std::unique_ptr<cGraphicEqIntermediate> mGraphicEQIntermediate;
    std::unique_ptr<cInsertIntermediate> mInsertIntermediate;
    std::unique_ptr<cSideChainSelectIntermediate> mSelectIntermediate;
};

cGraphicEQFuzzCases::cGraphicEQFuzzCases(cNonVolatileStorageManager& storage)
    : mParts(std::make_unique<sParts>(storage))
{
}

cGraphicEQFuzzCases::~cGraphicEQFuzzCases() = default;

cNetObject& cGraphicEQFuzzCases::Target(int target)
{
    return *mParts->Target(target % GFT_NUMBER_OF_TARGETS);
}

bool RunGraphicEQFuzzCase(cGraphicEQFuzzCases& cases, const UBYTE* data, size_t size)
{
    if (size < 2 || size - 2 > 0xFFFF)
        return false;
    cGraphicEQFuzzCases::sParts& parts = cases.Parts();
    cNetObject& target = cases.Target(data[0]);
    const int parameters = target.GetNumberOfParameters();
    const int selector = data[1] % (2 + parameters + 2);
    UWORD method = 0;
    if (selector < 2)
        method = selector == 0 ? M_ALL_SET_CURRENT_STORE : M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED;
    else if (selector < 2 + parameters)
        method = UWORD(PARAMETER_BASE + selector - 2);
    else
        method = UWORD(NON_PARAMETER_BASE + selector - 2 - parameters);

    // A buffer of exactly the payload's length, so a read past it is caught.
    cKVNetMessage message(UWORD(size - 2));
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = target.GetHandle();
    message.mSource = parts.mRequester.GetHandle();
    message.mMethod = method;
    if (size > 2)
        message.SetDataBufferBytes(data + 2, int(size - 2), 0);
    {
        cMessagesPollLocker lock;
        target.EntrypointMessage(message);
    }
    DeliverGraphicEQFuzzMessages();

    bool applied = false;
    if (method == M_ALL_SET_CURRENT_STORE) {
        parts.mRequester.mLastReply.clear();
        cKVNetMessage request(0);
        request.mConnectionId = LOCAL_CONNECTION_ID;
        request.mDestination = target.GetHandle();
        request.mSource = parts.mRequester.GetHandle();
        request.mMethod = M_ALL_GET_CURRENT_STORE;
        SyscallSendMessage(request);
        DeliverGraphicEQFuzzMessages();
        applied = parts.mRequester.mLastReply == std::vector<UBYTE>(data + 2, data + size);
    }

    cKVNetMessage tick;
    MakeTickMessage(tick);
    for (int i = 0; i < kGraphicEQFuzzTicks; ++i) {
        SyscallSendMessage(tick);
        DeliverGraphicEQFuzzMessages();
    }
    parts.ForgetWrites();
    return applied;
}

std::vector<std::vector<UBYTE>> GraphicEQFuzzSeeds()
{
    using tTarget = cGraphicEQFuzzCases::eTarget;
    auto seed = [](tTarget target, UBYTE selector, std::vector<UBYTE> payload) {
        payload.insert(payload.begin(), {UBYTE(target), selector});
        return payload;
    };
    std::vector<std::vector<UBYTE>> seeds;

    // A graphic EQ record (bands of +3 dB faders and flat words, hybrid type) and the same as a
    // settings message.
    std::vector<UBYTE> record = {cGraphicEQUnit::kStatusRecordVersion};
    std::vector<UBYTE> settings = {0, GEQ_HYBRID};
    for (UBYTE b = 0; b < kGraphicEQNumberOfBands; ++b) {
        ULONG words[5];
        cGraphicEQUnit::DefaultWords(b, words);
        std::vector<UBYTE> block = {0x83, 0x00};
        for (ULONG word : words)
            block.insert(block.end(), {UBYTE(word >> 24), UBYTE(word >> 16), UBYTE(word >> 8), UBYTE(word)});
        record.insert(record.end(), block.begin(), block.end());
        settings.insert(settings.end(), block.begin(), block.end());
    }
    record.insert(record.end(), {0, GEQ_HYBRID});
    seeds.push_back(seed(cGraphicEQFuzzCases::GFT_GRAPHIC_EQ, 0, record));
    seeds.push_back(seed(cGraphicEQFuzzCases::GFT_GRAPHIC_EQ_RIGHT, 2 + 1, settings));
    seeds.push_back(seed(cGraphicEQFuzzCases::GFT_GRAPHIC_EQ_INTERMEDIATE, 2 + 0x21 + 4, {0x8C, 0x00}));
    seeds.push_back(seed(cGraphicEQFuzzCases::GFT_GRAPHIC_EQ, 2 + 2, {GEQ_PROPORTIONAL_Q}));

    // Insert records of both versions and a level mode.
    seeds.push_back(seed(cGraphicEQFuzzCases::GFT_INSERT, 0, {1, 1, 0}));
    seeds.push_back(seed(cGraphicEQFuzzCases::GFT_INSERT, 0, {2, 0, 1}));
    seeds.push_back(seed(cGraphicEQFuzzCases::GFT_INSERT_INTERMEDIATE, 2 + 2, {2}));

    seeds.push_back(seed(cGraphicEQFuzzCases::GFT_PREAMP_OPTIONS, 2 + 5, {1}));
    seeds.push_back(seed(cGraphicEQFuzzCases::GFT_PREAMP_OPTIONS, 2 + 128, {1}));
    seeds.push_back(seed(cGraphicEQFuzzCases::GFT_VIRTUAL_SOUND_CHECK, 2 + 1, {1}));

    // A side-chain record keyed from input 5, and a stereo group chosen by message.
    seeds.push_back(seed(cGraphicEQFuzzCases::GFT_SIDE_CHAIN_SELECT, 0, {1, 1, 5}));
    seeds.push_back(seed(cGraphicEQFuzzCases::GFT_SIDE_CHAIN_SELECT_INTERMEDIATE, 2, {3, 0}));
    return seeds;
}
