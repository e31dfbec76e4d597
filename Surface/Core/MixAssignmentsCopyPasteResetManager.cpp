#include "Surface/Core/MixAssignmentsCopyPasteResetManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Strips/StripAuxChannel.h"
#include "Surface/Core/Strips/StripDCAChannel.h"
#include "Surface/Core/Strips/StripFXReturnChannel.h"
#include "Surface/Core/Strips/StripGroupChannel.h"
#include "Surface/Core/Strips/StripInputChannel.h"
#include "Surface/Core/Strips/StripMainChannel.h"
#include "Surface/Core/Strips/StripMonitorChannel.h"
#include "Surface/Core/SurfaceChannels.h"

#include <cstring>

namespace {

constexpr int kHeaderLength = 3;
// Version, target type and number, source type and number.
constexpr int kPasteBodyOffset = 5;
constexpr int kSendEntryLength = 5;
constexpr int kMainBlockLength = 13;
constexpr UWORD kCentrePan = 37;
constexpr UWORD kMixZeroDecibels = 0x8000;
constexpr UWORD kResetDivergence = 74;

// Walks a record's fields in order.
class cRecordWriter
{
public:
    cRecordWriter(cKVNetMessage& message, int offset)
        : mMessage(message)
        , mOffset(offset)
    {
    }
    void Byte(UBYTE value) { mMessage.SetDataBufferUBYTE(value, mOffset++); }
    void Flag(bool value) { Byte(value ? 1 : 0); }
    void Word(UWORD value)
    {
        mMessage.SetDataBufferUWORD(value, mOffset);
        mOffset += 2;
    }
    void Send(bool on, UWORD level, UWORD pan)
    {
        Flag(on);
        Word(level);
        Word(pan);
    }

private:
    cKVNetMessage& mMessage;
    int mOffset;
};

class cRecordReader
{
public:
    cRecordReader(const cKVNetMessage& message, int offset)
        : mMessage(message)
        , mOffset(offset)
    {
    }
    UBYTE Byte() { return mMessage.GetDataBufferUBYTE(mOffset++); }
    bool Flag() { return Byte() != 0; }
    UWORD Word()
    {
        const UWORD value = mMessage.GetDataBufferUWORD(mOffset);
        mOffset += 2;
        return value;
    }
    struct sSend
    {
        bool mOn;
        UWORD mLevel;
        UWORD mPan;
    };
    sSend Send()
    {
        sSend send;
        send.mOn = Flag();
        send.mLevel = Word();
        send.mPan = Word();
        return send;
    }

private:
    const cKVNetMessage& mMessage;
    int mOffset;
};

bool IsStripType(eChannelStripType type, std::initializer_list<eChannelStripType> types)
{
    for (eChannelStripType candidate : types) {
        if (candidate == type)
            return true;
    }
    return false;
}

// The four kinds whose mono and stereo strips take each other's assignments.
int KindOf(eChannelStripType type)
{
    switch (type) {
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
        return 1;
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
        return 2;
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND:
        return 3;
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        return 4;
    default:
        return 0;
    }
}

} // namespace

cMixAssignmentsCopyPasteResetManager::cMixAssignmentsCopyPasteResetManager(cBankSwitcherManager* manager,
                                                                           cSurfaceChannels& channels,
                                                                           const sInputConfigurationSettings& inputs)
    : cNetObject(kObjectName, 0, false, false)
    , mBankSwitcherManager(manager)
    , mChannels(channels)
{
    SetInputConfigurationSettings(inputs);
}

cMixAssignmentsCopyPasteResetManager::~cMixAssignmentsCopyPasteResetManager()
{
    Unregister();
}

void cMixAssignmentsCopyPasteResetManager::SetInputConfigurationSettings(const sInputConfigurationSettings& inputs)
{
    std::memcpy(mInputStereoConfiguration.mIsStereo, inputs.mIsStereo, sizeof(mInputStereoConfiguration.mIsStereo));
    int strips = NUMBER_OF_INPUT_CHANNELS;
    for (UBYTE pair : mInputStereoConfiguration.mIsStereo) {
        if (pair != 0)
            --strips;
    }
    mNumberOfInputStrips = UBYTE(strips);
    mInputStripChannels.fill(0);
    int channel = 0;
    for (int strip = 0; strip < mNumberOfInputStrips; ++strip) {
        mInputStripChannels[size_t(strip)] = UBYTE(channel);
        channel += mInputStereoConfiguration.mIsStereo[channel / 2] != 0 ? 2 : 1;
    }
}

bool cMixAssignmentsCopyPasteResetManager::CanCopyPasteChannelType(eChannelStripType type)
{
    return (type >= CST_INPUT && type <= CST_STEREO_FX_SEND) || (type >= CST_MONO_MATRIX && type <= CST_DCA);
}

bool cMixAssignmentsCopyPasteResetManager::CanResetChannelType(eChannelStripType type)
{
    return (type >= CST_INPUT && type <= CST_MAIN) || (type >= CST_MONO_MATRIX && type <= CST_STEREO_IEM);
}

bool cMixAssignmentsCopyPasteResetManager::AreCompatibleChannelTypes(eChannelStripType source, eChannelStripType target)
{
    if (source > CST_MIDI_STRIP || target > CST_MIDI_STRIP)
        return false;
    const bool sendsChannel = IsStripType(source, {CST_INPUT, CST_FX_RETURN});
    if (sendsChannel)
        return IsStripType(target, {CST_INPUT, CST_FX_RETURN});
    if (KindOf(source) != 0)
        return KindOf(source) == KindOf(target);
    return (source == CST_MAIN || source == CST_DCA) && source == target;
}

template <class Strip>
std::vector<Strip*> cMixAssignmentsCopyPasteResetManager::StripsOf(
    std::initializer_list<std::pair<eChannelStripType, UBYTE>> ranges) const
{
    std::vector<Strip*> strips;
    for (const auto& [type, count] : ranges) {
        for (UBYTE number = 0; number < count; ++number) {
            if (Strip* strip = dynamic_cast<Strip*>(mChannels.GetChannel(type, number)))
                strips.push_back(strip);
        }
    }
    return strips;
}

std::vector<cStripInputChannel*> cMixAssignmentsCopyPasteResetManager::GetAllInputChannelStrips() const
{
    return StripsOf<cStripInputChannel>({{CST_INPUT, NUMBER_OF_INPUT_CHANNELS}});
}

std::vector<cStripFXReturnChannel*> cMixAssignmentsCopyPasteResetManager::GetAllFXReturnChannelStrips() const
{
    return StripsOf<cStripFXReturnChannel>({{CST_FX_RETURN, 16}});
}

std::vector<cStripGroupChannel*> cMixAssignmentsCopyPasteResetManager::GetAllGroupChannelStrips() const
{
    return StripsOf<cStripGroupChannel>({{CST_MONO_GROUP, 64}, {CST_STEREO_GROUP, 64}});
}

std::vector<cStripAuxChannel*> cMixAssignmentsCopyPasteResetManager::GetAllAuxChannelStrips() const
{
    return StripsOf<cStripAuxChannel>({{CST_MONO_AUX, 64}, {CST_STEREO_AUX, 64}});
}

std::vector<cStripAuxChannel*> cMixAssignmentsCopyPasteResetManager::GetAllFXSendChannelStrips() const
{
    return StripsOf<cStripAuxChannel>({{CST_MONO_FX_SEND, 16}, {CST_STEREO_FX_SEND, 16}});
}

std::vector<cStripMainChannel*> cMixAssignmentsCopyPasteResetManager::GetAllMainChannelStrips() const
{
    return StripsOf<cStripMainChannel>({{CST_MAIN, 6}});
}

std::vector<cStripMatrixChannel*> cMixAssignmentsCopyPasteResetManager::GetAllMatrixChannelStrips() const
{
    return StripsOf<cStripMatrixChannel>({{CST_MONO_MATRIX, 64}, {CST_STEREO_MATRIX, 32}});
}

std::vector<cChannelStripControl*> cMixAssignmentsCopyPasteResetManager::GetAllAudioChannelStrips() const
{
    std::vector<cChannelStripControl*> strips;
    auto append = [&strips](const auto& list) { strips.insert(strips.end(), list.begin(), list.end()); };
    append(GetAllInputChannelStrips());
    append(GetAllFXReturnChannelStrips());
    append(GetAllGroupChannelStrips());
    append(GetAllAuxChannelStrips());
    append(GetAllFXSendChannelStrips());
    append(GetAllMainChannelStrips());
    append(GetAllMatrixChannelStrips());
    return strips;
}

template <class Call>
void cMixAssignmentsCopyPasteResetManager::ForEachMatrixSource(Call call) const
{
    for (cStripInputChannel* source : GetAllInputChannelStrips())
        call(source);
    for (cStripFXReturnChannel* source : GetAllFXReturnChannelStrips())
        call(source);
    for (cStripGroupChannel* source : GetAllGroupChannelStrips())
        call(source);
    for (cStripAuxChannel* source : GetAllAuxChannelStrips())
        call(source);
    for (cStripMainChannel* source : GetAllMainChannelStrips())
        call(source);
}

const sMixerConfigurationSettings& cMixAssignmentsCopyPasteResetManager::MixerConfiguration() const
{
    static const sMixerConfigurationSettings kNone{};
    const cStageBoxDiscoveryObjectBase* rack =
        mBankSwitcherManager != nullptr ? mBankSwitcherManager->GetRackDiscovery() : nullptr;
    return rack != nullptr ? rack->GetMixerConfiguration() : kNone;
}

std::vector<UBYTE> cMixAssignmentsCopyPasteResetManager::MatrixMixNumbers() const
{
    std::vector<UBYTE> matrices;
    const sMixerConfigurationSettings& mixer = MixerConfiguration();
    for (UBYTE mix = 0; mix < NUMBER_OF_MIX_NUMBERS; ++mix) {
        const eChannelStripType type = mixer.GetChannelStripTypeFromMixNumber(mix);
        if (type == CST_MONO_MATRIX || type == CST_STEREO_MATRIX)
            matrices.push_back(mix);
    }
    return matrices;
}

UBYTE cMixAssignmentsCopyPasteResetManager::MainMixMode() const
{
    return UBYTE(MixerConfiguration().mMainMixMode);
}

void cMixAssignmentsCopyPasteResetManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        ResetStatus(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

// --- Records ----------------------------------------------------------------------------------

int cMixAssignmentsCopyPasteResetManager::GetStatusPrefixLength()
{
    return kHeaderLength;
}

int cMixAssignmentsCopyPasteResetManager::AddGetStatusPrefixToMessage(cKVNetMessage& message, int offset) const
{
    message.SetDataBufferUBYTE(kVersion, offset);
    message.SetDataBufferUBYTE(UBYTE(mRequestChannel.mChannelStripType), offset + 1);
    message.SetDataBufferUBYTE(mRequestChannel.mChannelStripTypeNumber, offset + 2);
    return offset + kHeaderLength;
}

int cMixAssignmentsCopyPasteResetManager::BodyLength(const cChannelStripControl& strip) const
{
    const int inputs = mNumberOfInputStrips;
    switch (strip.GetType()) {
    case CST_INPUT:
    case CST_FX_RETURN:
        return NUMBER_OF_MIX_NUMBERS * (1 + kSendEntryLength) + kSendEntryLength * int(MatrixMixNumbers().size()) +
               kMainBlockLength + NUMBER_OF_DCAS;
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
        return inputs + NUMBER_OF_FX_RETURN_LEGS;
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND:
        return kSendEntryLength * (inputs + NUMBER_OF_FX_RETURN_LEGS + int(GetAllGroupChannelStrips().size()));
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        return kSendEntryLength * int(GetAllInputChannelStrips().size() + GetAllFXReturnChannelStrips().size() +
                                      GetAllGroupChannelStrips().size() + GetAllAuxChannelStrips().size() +
                                      GetAllMainChannelStrips().size());
    case CST_DCA:
        return int(GetAllAudioChannelStrips().size());
    default:
        return 0;
    }
}

int cMixAssignmentsCopyPasteResetManager::StartRecord(cKVNetMessage& message, int length) const
{
    message.SetLength(UWORD(length));
    for (int offset = 0; offset < length; ++offset)
        message.SetDataBufferUBYTE(0, offset);
    return AddGetStatusPrefixToMessage(message, 0);
}

template <class tStrip>
void cMixAssignmentsCopyPasteResetManager::GetSendsChannelStatus(const tStrip& strip, cKVNetMessage& message) const
{
    cRecordWriter out(message, StartRecord(message, kSendsChannelRecordLength));
    for (UBYTE mix = 0; mix < NUMBER_OF_MIX_NUMBERS; ++mix)
        out.Flag(strip.GetGroupAssign(mix));
    for (UBYTE mix = 0; mix < NUMBER_OF_MIX_NUMBERS; ++mix)
        out.Send(strip.GetAuxAssign(mix), strip.GetAuxGain(mix), strip.GetAuxPan(mix));
    for (UBYTE mix : MatrixMixNumbers())
        out.Send(strip.GetMatrixAssign(mix), strip.GetMatrixGain(mix), strip.GetMatrixPan(mix));
    out.Flag(strip.GetMainOn());
    out.Flag(strip.GetMainMonoOn());
    out.Word(strip.GetMainPan());
    out.Word(strip.GetImageControl2());
    out.Byte(strip.GetMainLCRMode());
    out.Word(strip.GetMainDivergence());
    out.Word(strip.GetMainLFESend());
    out.Word(strip.GetMainNonLFELevel());
    for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
        out.Flag(strip.GetDCAAssign(dca));
}

void cMixAssignmentsCopyPasteResetManager::GetInputChannelStatus(const cStripInputChannel& strip,
                                                                 cKVNetMessage& message) const
{
    GetSendsChannelStatus(strip, message);
}

void cMixAssignmentsCopyPasteResetManager::GetFXReturnChannelStatus(const cStripFXReturnChannel& strip,
                                                                    cKVNetMessage& message) const
{
    GetSendsChannelStatus(strip, message);
}

void cMixAssignmentsCopyPasteResetManager::GetGroupChannelStatus(const cStripGroupChannel& strip,
                                                                 cKVNetMessage& message) const
{
    cRecordWriter out(message, StartRecord(message, kHeaderLength + BodyLength(strip)));
    for (int index = 0; index < mNumberOfInputStrips; ++index)
        out.Flag(strip.GetInputAssign(mInputStripChannels[size_t(index)]));
    for (UBYTE leg = 0; leg < NUMBER_OF_FX_RETURN_LEGS; ++leg)
        out.Flag(strip.GetFXReturnAssign(leg));
}

void cMixAssignmentsCopyPasteResetManager::GetMixSendsChannelStatus(const cStripAuxChannel& strip,
                                                                    cKVNetMessage& message) const
{
    cRecordWriter out(message, StartRecord(message, kHeaderLength + BodyLength(strip)));
    for (int index = 0; index < mNumberOfInputStrips; ++index) {
        const UBYTE channel = mInputStripChannels[size_t(index)];
        out.Send(strip.GetInputAuxAssign(channel), strip.GetInputAuxGain(channel), strip.GetInputAuxPan(channel));
    }
    for (UBYTE leg = 0; leg < NUMBER_OF_FX_RETURN_LEGS; ++leg)
        out.Send(strip.GetFXReturnAuxAssign(leg), strip.GetFXReturnAuxGain(leg), strip.GetFXReturnAuxPan(leg));
    for (const cStripGroupChannel* group : GetAllGroupChannelStrips()) {
        const UBYTE mix = group->GetMixNumber();
        out.Send(strip.GetGroupAuxAssign(mix), strip.GetGroupAuxGain(mix), strip.GetGroupAuxPan(mix));
    }
}

void cMixAssignmentsCopyPasteResetManager::GetAuxChannelStatus(const cStripAuxChannel& strip,
                                                               cKVNetMessage& message) const
{
    GetMixSendsChannelStatus(strip, message);
}

void cMixAssignmentsCopyPasteResetManager::GetFXSendChannelStatus(const cStripAuxChannel& strip,
                                                                  cKVNetMessage& message) const
{
    GetMixSendsChannelStatus(strip, message);
}

void cMixAssignmentsCopyPasteResetManager::GetMatrixChannelStatus(const cStripMatrixChannel& strip,
                                                                  cKVNetMessage& message) const
{
    cRecordWriter out(message, StartRecord(message, kHeaderLength + BodyLength(strip)));
    const UBYTE mix = strip.GetMixNumber();
    const bool stereo = strip.GetStereo();
    // A mono matrix takes no pan: the centre stands in.
    ForEachMatrixSource([&](const auto* source) {
        out.Send(source->GetMatrixAssign(mix), source->GetMatrixGain(mix),
                 stereo ? source->GetMatrixPan(mix) : kCentrePan);
    });
}

void cMixAssignmentsCopyPasteResetManager::GetDCAChannelStatus(const cStripDCAChannel& strip,
                                                               cKVNetMessage& message) const
{
    cRecordWriter out(message, StartRecord(message, kHeaderLength + BodyLength(strip)));
    const UBYTE dca = strip.GetNumber();
    for (const cChannelStripControl* member : GetAllAudioChannelStrips())
        out.Flag(member->GetDCAAssign(dca));
}

bool cMixAssignmentsCopyPasteResetManager::WriteChannelStatus(cChannelStripControl& strip,
                                                              cKVNetMessage& message) const
{
    switch (strip.GetType()) {
    case CST_INPUT:
        GetInputChannelStatus(static_cast<const cStripInputChannel&>(strip), message);
        return true;
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
        GetGroupChannelStatus(static_cast<const cStripGroupChannel&>(strip), message);
        return true;
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
        GetAuxChannelStatus(static_cast<const cStripAuxChannel&>(strip), message);
        return true;
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND:
        GetFXSendChannelStatus(static_cast<const cStripAuxChannel&>(strip), message);
        return true;
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        GetMatrixChannelStatus(static_cast<const cStripMatrixChannel&>(strip), message);
        return true;
    case CST_FX_RETURN:
        GetFXReturnChannelStatus(static_cast<const cStripFXReturnChannel&>(strip), message);
        return true;
    case CST_DCA:
        GetDCAChannelStatus(static_cast<const cStripDCAChannel&>(strip), message);
        return true;
    default:
        return false;
    }
}

void cMixAssignmentsCopyPasteResetManager::GetStatus(const cKVNetMessage& request)
{
    if (request.GetLength() < 2) {
        DebugErrTrace(TRACE_HERE, "Mix assignments request of %d bytes", int(request.GetLength()));
        ReplyFail(request);
        return;
    }
    mRequestChannel.mChannelStripType = eChannelStripType(request.GetDataBufferUBYTE(0));
    mRequestChannel.mChannelStripTypeNumber = request.GetDataBufferUBYTE(1);
    cChannelStripControl* strip = CanCopyPasteChannelType(mRequestChannel.mChannelStripType)
                                      ? mChannels.GetChannel(mRequestChannel)
                                      : nullptr;
    if (strip == nullptr || !WriteChannelStatus(*strip, mMessage)) {
        DebugErrTrace(TRACE_HERE, "Cannot Copy mix assignments for channel type %d",
                      int(mRequestChannel.mChannelStripType));
        ReplyFail(request);
        return;
    }
    ReplyOK(request);
}

template <class tStrip>
void cMixAssignmentsCopyPasteResetManager::SetSendsChannelStatus(tStrip& strip, const cKVNetMessage& message,
                                                                 int offset)
{
    cRecordReader in(message, offset);
    for (UBYTE mix = 0; mix < NUMBER_OF_MIX_NUMBERS; ++mix)
        strip.SetGroupAssign(in.Flag(), mix);
    for (UBYTE mix = 0; mix < NUMBER_OF_MIX_NUMBERS; ++mix) {
        const cRecordReader::sSend send = in.Send();
        strip.SetAuxAssign(send.mOn, mix);
        strip.SetAuxGain(send.mLevel, mix);
        strip.SetAuxPan(send.mPan, mix);
    }
    for (UBYTE mix : MatrixMixNumbers()) {
        const cRecordReader::sSend send = in.Send();
        strip.SetMatrixAssign(send.mOn, mix);
        strip.SetMatrixGain(send.mLevel, mix);
        strip.SetMatrixPan(send.mPan, mix);
    }
    const bool mainOn = in.Flag();
    const bool mainMonoOn = in.Flag();
    const UWORD pan = in.Word();
    const UWORD imageControl2 = in.Word();
    const UBYTE lcrMode = in.Byte();
    const UWORD divergence = in.Word();
    const UWORD lfeSend = in.Word();
    const UWORD nonLFELevel = in.Word();
    strip.SetMainAssign(mainOn);
    if (MainMixMode() == MAIN_MIX_MODE_LR_M) {
        strip.SetMainMonoAssign(mainMonoOn);
        strip.SetMainPan(pan);
    } else {
        strip.SetMainPan(pan);
        if (MainMixMode() == MAIN_MIX_MODE_5_1) {
            strip.SetImageControl2(imageControl2);
            strip.SetMainLCRMode(lcrMode);
            strip.SetMainDivergence(divergence);
            strip.SetMainLFESend(lfeSend);
            strip.SetMainNonLFELevel(nonLFELevel);
        }
    }
    for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
        strip.SetDCAAssign(in.Flag(), dca);
}

void cMixAssignmentsCopyPasteResetManager::SetInputChannelStatus(cStripInputChannel& strip,
                                                                 const cKVNetMessage& message, int offset)
{
    SetSendsChannelStatus(strip, message, offset);
}

void cMixAssignmentsCopyPasteResetManager::SetFXReturnChannelStatus(cStripFXReturnChannel& strip,
                                                                    const cKVNetMessage& message, int offset)
{
    SetSendsChannelStatus(strip, message, offset);
}

void cMixAssignmentsCopyPasteResetManager::SetGroupChannelStatus(cStripGroupChannel& strip,
                                                                 const cKVNetMessage& message, int offset)
{
    cRecordReader in(message, offset);
    for (int index = 0; index < mNumberOfInputStrips; ++index)
        strip.SetInputAssign(in.Flag(), mInputStripChannels[size_t(index)]);
    for (UBYTE leg = 0; leg < NUMBER_OF_FX_RETURN_LEGS; ++leg)
        strip.SetFXReturnAssign(in.Flag(), leg);
}

void cMixAssignmentsCopyPasteResetManager::SetMixSendsChannelStatus(cStripAuxChannel& strip,
                                                                    const cKVNetMessage& message, int offset)
{
    cRecordReader in(message, offset);
    for (int index = 0; index < mNumberOfInputStrips; ++index) {
        const UBYTE channel = mInputStripChannels[size_t(index)];
        const cRecordReader::sSend send = in.Send();
        strip.SetInputAuxAssign(send.mOn, channel);
        strip.SetInputAuxGain(send.mLevel, channel);
        strip.SetInputAuxPan(send.mPan, channel);
    }
    for (UBYTE leg = 0; leg < NUMBER_OF_FX_RETURN_LEGS; ++leg) {
        const cRecordReader::sSend send = in.Send();
        strip.SetFXReturnAuxAssign(send.mOn, leg);
        strip.SetFXReturnAuxGain(send.mLevel, leg);
        strip.SetFXReturnAuxPan(send.mPan, leg);
    }
    for (const cStripGroupChannel* group : GetAllGroupChannelStrips()) {
        const cRecordReader::sSend send = in.Send();
        strip.SetGroupAuxAssign(send.mOn, group->GetMixNumber());
        strip.SetGroupAuxGain(send.mLevel, group->GetMixNumber());
        strip.SetGroupAuxPan(send.mPan, group->GetMixNumber());
    }
}

void cMixAssignmentsCopyPasteResetManager::SetAuxChannelStatus(cStripAuxChannel& strip, const cKVNetMessage& message,
                                                               int offset)
{
    SetMixSendsChannelStatus(strip, message, offset);
}

void cMixAssignmentsCopyPasteResetManager::SetFXSendChannelStatus(cStripAuxChannel& strip,
                                                                  const cKVNetMessage& message, int offset)
{
    SetMixSendsChannelStatus(strip, message, offset);
}

void cMixAssignmentsCopyPasteResetManager::SetMatrixChannelStatus(cStripMatrixChannel& strip,
                                                                  const cKVNetMessage& message, int offset)
{
    cRecordReader in(message, offset);
    const UBYTE mix = strip.GetMixNumber();
    ForEachMatrixSource([&](auto* source) {
        const cRecordReader::sSend send = in.Send();
        source->SetMatrixAssign(send.mOn, mix);
        source->SetMatrixGain(send.mLevel, mix);
        source->SetMatrixPan(send.mPan, mix);
    });
}

void cMixAssignmentsCopyPasteResetManager::SetDCAChannelStatus(cStripDCAChannel& strip, const cKVNetMessage& message,
                                                               int offset)
{
    cRecordReader in(message, offset);
    const UBYTE dca = strip.GetNumber();
    for (cChannelStripControl* member : GetAllAudioChannelStrips())
        member->SetDCAAssign(in.Flag(), dca);
}

void cMixAssignmentsCopyPasteResetManager::ReadChannelStatus(cChannelStripControl& strip,
                                                             const cKVNetMessage& message, int offset)
{
    switch (strip.GetType()) {
    case CST_INPUT:
        SetInputChannelStatus(static_cast<cStripInputChannel&>(strip), message, offset);
        break;
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
        SetGroupChannelStatus(static_cast<cStripGroupChannel&>(strip), message, offset);
        break;
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
        SetAuxChannelStatus(static_cast<cStripAuxChannel&>(strip), message, offset);
        break;
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND:
        SetFXSendChannelStatus(static_cast<cStripAuxChannel&>(strip), message, offset);
        break;
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        SetMatrixChannelStatus(static_cast<cStripMatrixChannel&>(strip), message, offset);
        break;
    case CST_FX_RETURN:
        SetFXReturnChannelStatus(static_cast<cStripFXReturnChannel&>(strip), message, offset);
        break;
    case CST_DCA:
        SetDCAChannelStatus(static_cast<cStripDCAChannel&>(strip), message, offset);
        break;
    default:
        break;
    }
}

void cMixAssignmentsCopyPasteResetManager::SetStatus(const cKVNetMessage& message)
{
    if (message.GetLength() < kPasteBodyOffset) {
        DebugErrTrace(TRACE_HERE, "Mix assignments paste of %d bytes", int(message.GetLength()));
        return;
    }
    if (message.GetDataBufferUBYTE(0) != kVersion) {
        DebugErrTrace(TRACE_HERE, "Version number mismatch");
        return;
    }
    const eChannelStripType target = eChannelStripType(message.GetDataBufferUBYTE(1));
    const eChannelStripType source = eChannelStripType(message.GetDataBufferUBYTE(3));
    if (!CanCopyPasteChannelType(target)) {
        DebugErrTrace(TRACE_HERE, "Cannot Paste mix assignments for channel type %d", int(target));
        return;
    }
    if (source > CST_MIDI_STRIP || !AreCompatibleChannelTypes(source, target)) {
        DebugErrTrace(TRACE_HERE, "Mix assignments for channel type %d are not compatible with channel type %d",
                      int(target), int(source));
        return;
    }
    cChannelStripControl* strip = mChannels.GetChannel(target, message.GetDataBufferUBYTE(2));
    if (strip == nullptr) {
        DebugErrTrace(TRACE_HERE, "No strip for mix assignments of type %d number %d", int(target),
                      int(message.GetDataBufferUBYTE(2)));
        return;
    }
    // A record shorter than the target's lists is refused whole: nothing half pasted.
    if (message.GetLength() < kPasteBodyOffset + BodyLength(*strip)) {
        DebugErrTrace(TRACE_HERE, "Mix assignments record of %d bytes is too short", int(message.GetLength()));
        return;
    }
    ReadChannelStatus(*strip, message, kPasteBodyOffset);
    RefrechSurface();
}

// --- Resets -----------------------------------------------------------------------------------

void cMixAssignmentsCopyPasteResetManager::ResetMainBlock(cChannelStripControl& strip, bool lcrByStereo)
{
    strip.SetMainGain(0);
    strip.SetMainPan(kCentrePan);
    if (MainMixMode() == MAIN_MIX_MODE_5_1) {
        strip.SetImageControl2(0);
        strip.SetMainLCRMode(lcrByStereo && !strip.GetStereo() ? 1 : 0);
        strip.SetMainDivergence(kResetDivergence);
        strip.SetMainLFESend(0);
        strip.SetMainNonLFELevel(kMixZeroDecibels);
    }
}

template <class tStrip>
void cMixAssignmentsCopyPasteResetManager::ResetSendsChannel(tStrip& strip, bool fxReturn)
{
    const sMixerConfigurationSettings& mixer = MixerConfiguration();
    int fxSendCount = -1;
    for (UBYTE mix = 0; mix < NUMBER_OF_MIX_NUMBERS; ++mix) {
        strip.SetGroupAssign(false, mix);
        bool on = true;
        if (fxReturn) {
            // An FX return does not send into the FX send of its own effect.
            const eChannelStripType type = mixer.GetChannelStripTypeFromMixNumber(mix);
            if (type == CST_MONO_FX_SEND || (type == CST_STEREO_FX_SEND && mixer.IsMixChannelStereoLHS(mix)))
                ++fxSendCount;
            if (type == CST_MONO_FX_SEND || type == CST_STEREO_FX_SEND)
                on = fxSendCount != strip.GetNumber();
        }
        strip.SetAuxAssign(on, mix);
        strip.SetAuxGain(0, mix);
        strip.SetAuxPan(kCentrePan, mix);
    }
    for (UBYTE mix : MatrixMixNumbers()) {
        strip.SetMatrixAssign(true, mix);
        strip.SetMatrixGain(0, mix);
        strip.SetMatrixPan(kCentrePan, mix);
    }
    const bool anyMain = MainMixMode() != MAIN_MIX_MODE_NONE;
    strip.SetMainAssign(anyMain);
    strip.SetMainMonoAssign(anyMain);
    ResetMainBlock(strip, !fxReturn);
    for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
        strip.SetDCAAssign(false, dca);
}

void cMixAssignmentsCopyPasteResetManager::ResetInputChannel(cStripInputChannel& strip)
{
    ResetSendsChannel(strip, false);
}

void cMixAssignmentsCopyPasteResetManager::ResetFXReturnChannel(cStripFXReturnChannel& strip)
{
    ResetSendsChannel(strip, true);
}

void cMixAssignmentsCopyPasteResetManager::ResetGroupChannel(cStripGroupChannel& strip)
{
    for (int index = 0; index < mNumberOfInputStrips; ++index)
        strip.SetInputAssign(false, mInputStripChannels[size_t(index)]);
    for (UBYTE leg = 0; leg < NUMBER_OF_FX_RETURN_LEGS; ++leg)
        strip.SetFXReturnAssign(false, leg);
}

// ownReturn: the FX return whose two legs stay out of the send; -1 for none.
void cMixAssignmentsCopyPasteResetManager::ResetMixSendsChannel(cStripAuxChannel& strip, int ownReturn)
{
    for (int index = 0; index < mNumberOfInputStrips; ++index) {
        const UBYTE channel = mInputStripChannels[size_t(index)];
        strip.SetInputAuxAssign(true, channel);
        strip.SetInputAuxGain(0, channel);
        strip.SetInputAuxPan(kCentrePan, channel);
    }
    for (UBYTE leg = 0; leg < NUMBER_OF_FX_RETURN_LEGS; ++leg) {
        strip.SetFXReturnAuxAssign(leg / 2 != ownReturn, leg);
        strip.SetFXReturnAuxGain(0, leg);
        strip.SetFXReturnAuxPan(kCentrePan, leg);
    }
    for (const cStripGroupChannel* group : GetAllGroupChannelStrips()) {
        strip.SetGroupAuxAssign(true, group->GetMixNumber());
        strip.SetGroupAuxGain(0, group->GetMixNumber());
        strip.SetGroupAuxPan(kCentrePan, group->GetMixNumber());
    }
}

void cMixAssignmentsCopyPasteResetManager::ResetAuxChannel(cStripAuxChannel& strip)
{
    ResetMixSendsChannel(strip, -1);
}

void cMixAssignmentsCopyPasteResetManager::ResetFXSendChannel(cStripAuxChannel& strip)
{
    ResetMixSendsChannel(strip, strip.GetFXChannelNumber());
}

void cMixAssignmentsCopyPasteResetManager::ResetMainChannel(cStripMainChannel& strip)
{
    const UBYTE main = strip.GetNumber();
    auto joinMain = [main](cChannelStripControl* source, bool on) {
        if (source->UsingMainMonoAssign(main))
            source->SetMainMonoAssign(on);
        else
            source->SetMainAssign(on);
    };
    for (cStripInputChannel* input : GetAllInputChannelStrips()) {
        joinMain(input, true);
        ResetMainBlock(*input, true);
    }
    for (cStripFXReturnChannel* fxReturn : GetAllFXReturnChannelStrips()) {
        joinMain(fxReturn, true);
        ResetMainBlock(*fxReturn, false);
    }
    for (cStripGroupChannel* group : GetAllGroupChannelStrips())
        joinMain(group, false);
}

void cMixAssignmentsCopyPasteResetManager::ResetMatrixChannel(cStripMatrixChannel& strip)
{
    const UBYTE mix = strip.GetMixNumber();
    ForEachMatrixSource([mix](auto* source) {
        source->SetMatrixAssign(true, mix);
        source->SetMatrixGain(0, mix);
        source->SetMatrixPan(kCentrePan, mix);
    });
}

void cMixAssignmentsCopyPasteResetManager::ResetDCAChannel(cStripDCAChannel& strip)
{
    for (cChannelStripControl* member : GetAllAudioChannelStrips())
        member->SetDCAAssign(false, strip.GetNumber());
}

void cMixAssignmentsCopyPasteResetManager::ResetWedgeChannel(cStripMonitorChannel&)
{
    for (cChannelStripControl* member : GetAllAudioChannelStrips())
        member->SetWedgeAssign(false);
}

void cMixAssignmentsCopyPasteResetManager::ResetIEMChannel(cStripMonitorChannel&)
{
    for (cChannelStripControl* member : GetAllAudioChannelStrips())
        member->SetIEMAssign(false);
}

void cMixAssignmentsCopyPasteResetManager::ResetChannel(cChannelStripControl& strip)
{
    switch (strip.GetType()) {
    case CST_INPUT:
        ResetInputChannel(static_cast<cStripInputChannel&>(strip));
        break;
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
        ResetGroupChannel(static_cast<cStripGroupChannel&>(strip));
        break;
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
        ResetAuxChannel(static_cast<cStripAuxChannel&>(strip));
        break;
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND:
        ResetFXSendChannel(static_cast<cStripAuxChannel&>(strip));
        break;
    case CST_MAIN:
        ResetMainChannel(static_cast<cStripMainChannel&>(strip));
        break;
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        ResetMatrixChannel(static_cast<cStripMatrixChannel&>(strip));
        break;
    case CST_FX_RETURN:
        ResetFXReturnChannel(static_cast<cStripFXReturnChannel&>(strip));
        break;
    case CST_DCA:
        ResetDCAChannel(static_cast<cStripDCAChannel&>(strip));
        break;
    case CST_MONO_WEDGE:
        ResetWedgeChannel(static_cast<cStripMonitorChannel&>(strip));
        break;
    case CST_STEREO_IEM:
        ResetIEMChannel(static_cast<cStripMonitorChannel&>(strip));
        break;
    default:
        break;
    }
}

void cMixAssignmentsCopyPasteResetManager::ResetStatus(const cKVNetMessage& message)
{
    if (message.GetLength() < 2) {
        DebugErrTrace(TRACE_HERE, "Mix assignments reset of %d bytes", int(message.GetLength()));
        return;
    }
    const eChannelStripType type = eChannelStripType(message.GetDataBufferUBYTE(0));
    if (!CanResetChannelType(type)) {
        DebugErrTrace(TRACE_HERE, "Cannot Reset mix assignments for channel type %d", int(type));
        return;
    }
    cChannelStripControl* strip = mChannels.GetChannel(type, message.GetDataBufferUBYTE(1));
    if (strip == nullptr) {
        DebugErrTrace(TRACE_HERE, "No strip for mix assignments of type %d number %d", int(type),
                      int(message.GetDataBufferUBYTE(1)));
        return;
    }
    ResetChannel(*strip);
    RefrechSurface();
}

void cMixAssignmentsCopyPasteResetManager::RefrechSurface()
{
    if (mBankSwitcherManager != nullptr)
        mBankSwitcherManager->UpdateSurfaceToNewLayer();
}
