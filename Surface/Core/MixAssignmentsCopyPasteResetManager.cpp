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
                                                                           const cStageBoxDiscoveryObjectBase& rack,
                                                                           const sInputConfigurationSettings& inputs)
    : cNetObject(kObjectName, 0, false, false)
    , mBankSwitcherManager(manager)
    , mChannels(channels)
    , mRack(rack)
{
    SetInputConfigurationSettings(inputs);
}

cMixAssignmentsCopyPasteResetManager::~cMixAssignmentsCopyPasteResetManager()
{
    Unregister();
}

void cMixAssignmentsCopyPasteResetManager::SetInputConfigurationSettings(const sInputConfigurationSettings& inputs)
{
    mInputStripChannels.clear();
    for (int channel = 0; channel < NUMBER_OF_INPUT_CHANNELS;)
        mInputStripChannels.push_back(UBYTE(channel)), channel += inputs.mIsStereo[channel / 2] != 0 ? 2 : 1;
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

std::vector<UBYTE> cMixAssignmentsCopyPasteResetManager::MatrixMixNumbers() const
{
    std::vector<UBYTE> matrices;
    const sMixerConfigurationSettings& mixer = mRack.GetMixerConfiguration();
    for (UBYTE mix = 0; mix < NUMBER_OF_MIX_NUMBERS; ++mix) {
        const eChannelStripType type = mixer.GetChannelStripTypeFromMixNumber(mix);
        if (type == CST_MONO_MATRIX || type == CST_STEREO_MATRIX)
            matrices.push_back(mix);
    }
    return matrices;
}

UBYTE cMixAssignmentsCopyPasteResetManager::MainMixMode() const
{
    return UBYTE(mRack.GetMixerConfiguration().mMainMixMode);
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

int cMixAssignmentsCopyPasteResetManager::BodyLength(const cChannelStripControl& strip) const
{
    const int inputs = int(mInputStripChannels.size());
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

int cMixAssignmentsCopyPasteResetManager::RecordLength(const cChannelStripControl& strip) const
{
    if (strip.GetType() == CST_INPUT || strip.GetType() == CST_FX_RETURN)
        return kSendsChannelRecordLength;
    return kHeaderLength + BodyLength(strip);
}

void cMixAssignmentsCopyPasteResetManager::WriteRecord(cChannelStripControl& strip, cKVNetMessage& message,
                                                       int offset) const
{
    cRecordWriter out(message, offset);
    switch (strip.GetType()) {
    case CST_INPUT:
    case CST_FX_RETURN: {
        const auto& sends = static_cast<const cStripSendsChannel&>(strip);
        for (UBYTE mix = 0; mix < NUMBER_OF_MIX_NUMBERS; ++mix)
            out.Flag(sends.GetGroupAssign(mix));
        for (UBYTE mix = 0; mix < NUMBER_OF_MIX_NUMBERS; ++mix)
            out.Send(sends.GetAuxAssign(mix), sends.GetAuxGain(mix), sends.GetAuxPan(mix));
        for (UBYTE mix : MatrixMixNumbers())
            out.Send(sends.GetMatrixAssign(mix), sends.GetMatrixGain(mix), sends.GetMatrixPan(mix));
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
        break;
    }
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP: {
        const auto& group = static_cast<const cStripGroupChannel&>(strip);
        for (UBYTE channel : mInputStripChannels)
            out.Flag(group.GetInputAssign(channel));
        for (UBYTE leg = 0; leg < NUMBER_OF_FX_RETURN_LEGS; ++leg)
            out.Flag(group.GetFXReturnAssign(leg));
        break;
    }
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND: {
        const auto& aux = static_cast<const cStripAuxChannel&>(strip);
        for (UBYTE channel : mInputStripChannels)
            out.Send(aux.GetInputAuxAssign(channel), aux.GetInputAuxGain(channel), aux.GetInputAuxPan(channel));
        for (UBYTE leg = 0; leg < NUMBER_OF_FX_RETURN_LEGS; ++leg)
            out.Send(aux.GetFXReturnAuxAssign(leg), aux.GetFXReturnAuxGain(leg), aux.GetFXReturnAuxPan(leg));
        for (const cStripGroupChannel* group : GetAllGroupChannelStrips()) {
            const UBYTE mix = group->GetMixNumber();
            out.Send(aux.GetGroupAuxAssign(mix), aux.GetGroupAuxGain(mix), aux.GetGroupAuxPan(mix));
        }
        break;
    }
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX: {
        const auto& matrix = static_cast<const cMixStrip&>(strip);
        const UBYTE mix = matrix.GetMixNumber();
        const bool stereo = strip.GetStereo();
        // A mono matrix takes no pan: the centre stands in.
        ForEachMatrixSource([&](const auto* source) {
            out.Send(source->GetMatrixAssign(mix), source->GetMatrixGain(mix),
                     stereo ? source->GetMatrixPan(mix) : kCentrePan);
        });
        break;
    }
    case CST_DCA: {
        const UBYTE dca = strip.GetNumber();
        for (const cChannelStripControl* member : GetAllAudioChannelStrips())
            out.Flag(member->GetDCAAssign(dca));
        break;
    }
    default:
        break;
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
    if (strip == nullptr) {
        DebugErrTrace(TRACE_HERE, "Cannot Copy mix assignments for channel type %d",
                      int(mRequestChannel.mChannelStripType));
        ReplyFail(request);
        return;
    }
    const int length = RecordLength(*strip);
    mMessage.SetLength(UWORD(length));
    for (int offset = 0; offset < length; ++offset)
        mMessage.SetDataBufferUBYTE(0, offset);
    mMessage.SetDataBufferUBYTE(kVersion, 0);
    mMessage.SetDataBufferUBYTE(UBYTE(mRequestChannel.mChannelStripType), 1);
    mMessage.SetDataBufferUBYTE(mRequestChannel.mChannelStripTypeNumber, 2);
    WriteRecord(*strip, mMessage, kHeaderLength);
    ReplyOK(request);
}

void cMixAssignmentsCopyPasteResetManager::ReadRecord(cChannelStripControl& strip, const cKVNetMessage& message,
                                                      int offset)
{
    cRecordReader in(message, offset);
    switch (strip.GetType()) {
    case CST_INPUT:
    case CST_FX_RETURN: {
        auto& sends = static_cast<cStripSendsChannel&>(strip);
        for (UBYTE mix = 0; mix < NUMBER_OF_MIX_NUMBERS; ++mix)
            sends.SetGroupAssign(in.Flag(), mix);
        for (UBYTE mix = 0; mix < NUMBER_OF_MIX_NUMBERS; ++mix) {
            const cRecordReader::sSend send = in.Send();
            sends.SetAuxAssign(send.mOn, mix);
            sends.SetAuxGain(send.mLevel, mix);
            sends.SetAuxPan(send.mPan, mix);
        }
        for (UBYTE mix : MatrixMixNumbers()) {
            const cRecordReader::sSend send = in.Send();
            sends.SetMatrixAssign(send.mOn, mix);
            sends.SetMatrixGain(send.mLevel, mix);
            sends.SetMatrixPan(send.mPan, mix);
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
        break;
    }
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP: {
        auto& group = static_cast<cStripGroupChannel&>(strip);
        for (UBYTE channel : mInputStripChannels)
            group.SetInputAssign(in.Flag(), channel);
        for (UBYTE leg = 0; leg < NUMBER_OF_FX_RETURN_LEGS; ++leg)
            group.SetFXReturnAssign(in.Flag(), leg);
        break;
    }
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND: {
        auto& aux = static_cast<cStripAuxChannel&>(strip);
        for (UBYTE channel : mInputStripChannels) {
            const cRecordReader::sSend send = in.Send();
            aux.SetInputAuxAssign(send.mOn, channel);
            aux.SetInputAuxGain(send.mLevel, channel);
            aux.SetInputAuxPan(send.mPan, channel);
        }
        for (UBYTE leg = 0; leg < NUMBER_OF_FX_RETURN_LEGS; ++leg) {
            const cRecordReader::sSend send = in.Send();
            aux.SetFXReturnAuxAssign(send.mOn, leg);
            aux.SetFXReturnAuxGain(send.mLevel, leg);
            aux.SetFXReturnAuxPan(send.mPan, leg);
        }
        for (const cStripGroupChannel* group : GetAllGroupChannelStrips()) {
            const cRecordReader::sSend send = in.Send();
            aux.SetGroupAuxAssign(send.mOn, group->GetMixNumber());
            aux.SetGroupAuxGain(send.mLevel, group->GetMixNumber());
            aux.SetGroupAuxPan(send.mPan, group->GetMixNumber());
        }
        break;
    }
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX: {
        const UBYTE mix = static_cast<cMixStrip&>(strip).GetMixNumber();
        ForEachMatrixSource([&](auto* source) {
            const cRecordReader::sSend send = in.Send();
            source->SetMatrixAssign(send.mOn, mix);
            source->SetMatrixGain(send.mLevel, mix);
            source->SetMatrixPan(send.mPan, mix);
        });
        break;
    }
    case CST_DCA: {
        const UBYTE dca = strip.GetNumber();
        for (cChannelStripControl* member : GetAllAudioChannelStrips())
            member->SetDCAAssign(in.Flag(), dca);
        break;
    }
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
    ReadRecord(*strip, message, kPasteBodyOffset);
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

void cMixAssignmentsCopyPasteResetManager::ResetChannel(cChannelStripControl& strip)
{
    const std::vector<UBYTE> matrices = MatrixMixNumbers();
    switch (strip.GetType()) {
    case CST_INPUT:
    case CST_FX_RETURN: {
        auto& sends = static_cast<cStripSendsChannel&>(strip);
        const bool fxReturn = strip.GetType() == CST_FX_RETURN;
        const sMixerConfigurationSettings& mixer = mRack.GetMixerConfiguration();
        int fxSendCount = -1;
        for (UBYTE mix = 0; mix < NUMBER_OF_MIX_NUMBERS; ++mix) {
            sends.SetGroupAssign(false, mix);
            bool on = true;
            if (fxReturn) {
                // An FX return does not send into the FX send of its own effect.
                const eChannelStripType type = mixer.GetChannelStripTypeFromMixNumber(mix);
                if (type == CST_MONO_FX_SEND || (type == CST_STEREO_FX_SEND && mixer.IsMixChannelStereoLHS(mix)))
                    ++fxSendCount;
                if (type == CST_MONO_FX_SEND || type == CST_STEREO_FX_SEND)
                    on = fxSendCount != strip.GetNumber();
            }
            sends.SetAuxAssign(on, mix);
            sends.SetAuxGain(0, mix);
            sends.SetAuxPan(kCentrePan, mix);
        }
        for (UBYTE mix : matrices) {
            sends.SetMatrixAssign(true, mix);
            sends.SetMatrixGain(0, mix);
            sends.SetMatrixPan(kCentrePan, mix);
        }
        const bool anyMain = MainMixMode() != MAIN_MIX_MODE_NONE;
        strip.SetMainAssign(anyMain);
        strip.SetMainMonoAssign(anyMain);
        ResetMainBlock(strip, !fxReturn);
        for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
            strip.SetDCAAssign(false, dca);
        break;
    }
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP: {
        auto& group = static_cast<cStripGroupChannel&>(strip);
        for (UBYTE channel : mInputStripChannels)
            group.SetInputAssign(false, channel);
        for (UBYTE leg = 0; leg < NUMBER_OF_FX_RETURN_LEGS; ++leg)
            group.SetFXReturnAssign(false, leg);
        break;
    }
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND: {
        auto& aux = static_cast<cStripAuxChannel&>(strip);
        const bool fxSend = strip.GetType() == CST_MONO_FX_SEND || strip.GetType() == CST_STEREO_FX_SEND;
        const int ownReturn = fxSend ? aux.GetFXChannelNumber() : -1;
        for (UBYTE channel : mInputStripChannels) {
            aux.SetInputAuxAssign(true, channel);
            aux.SetInputAuxGain(0, channel);
            aux.SetInputAuxPan(kCentrePan, channel);
        }
        for (UBYTE leg = 0; leg < NUMBER_OF_FX_RETURN_LEGS; ++leg) {
            aux.SetFXReturnAuxAssign(leg / 2 != ownReturn, leg);
            aux.SetFXReturnAuxGain(0, leg);
            aux.SetFXReturnAuxPan(kCentrePan, leg);
        }
        for (const cStripGroupChannel* group : GetAllGroupChannelStrips()) {
            aux.SetGroupAuxAssign(true, group->GetMixNumber());
            aux.SetGroupAuxGain(0, group->GetMixNumber());
            aux.SetGroupAuxPan(kCentrePan, group->GetMixNumber());
        }
        break;
    }
    case CST_MAIN: {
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
        break;
    }
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX: {
        const UBYTE mix = static_cast<cMixStrip&>(strip).GetMixNumber();
        ForEachMatrixSource([mix](auto* source) {
            source->SetMatrixAssign(true, mix);
            source->SetMatrixGain(0, mix);
            source->SetMatrixPan(kCentrePan, mix);
        });
        break;
    }
    case CST_DCA:
        for (cChannelStripControl* member : GetAllAudioChannelStrips())
            member->SetDCAAssign(false, strip.GetNumber());
        break;
    case CST_MONO_WEDGE:
        for (cChannelStripControl* member : GetAllAudioChannelStrips())
            member->SetWedgeAssign(false);
        break;
    case CST_STEREO_IEM:
        for (cChannelStripControl* member : GetAllAudioChannelStrips())
            member->SetIEMAssign(false);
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
