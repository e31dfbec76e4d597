// The processing a channel's strip has and the rack objects that carry it.

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"

#include <cstdio>

namespace {

// Groups, auxes, main and matrices.
constexpr ULONG kMixStripTypes = 0xD3C;

} // namespace

bool cChannel::IsMixStrip() const
{
    return mKey.mChannelStripType < 32 && ((kMixStripTypes >> mKey.mChannelStripType) & 1) != 0;
}

bool cChannel::HasPEQ() const
{
    return mType == CT_INPUT || (mType == CT_MIX && mCarriesProcessing);
}

bool cChannel::HasFXUnitPEQ() const
{
    return mType == CT_FX_RETURN;
}

bool cChannel::HasStereoImage() const
{
    return mType == CT_INPUT && mStereo;
}

bool cChannel::HasPreampModel() const
{
    return mType == CT_INPUT;
}

bool cChannel::HasGate() const
{
    return mType == CT_INPUT;
}

bool cChannel::HasHPF() const
{
    return mType == CT_INPUT;
}

bool cChannel::HasLPF() const
{
    return mType == CT_INPUT;
}

bool cChannel::HasComp() const
{
    return HasPEQ();
}

bool cChannel::HasGEQ() const
{
    return mType == CT_MIX && mCarriesProcessing;
}

bool cChannel::HasInserts() const
{
    return mType == CT_INPUT || (mType == CT_MIX && !IsFXSend());
}

bool cChannel::HasInserts(eInsertPoint insert) const
{
    if (insert == INSERT_A)
        return HasInserts();
    if (insert == INSERT_B)
        return mType == CT_INPUT;
    return false;
}

bool cChannel::HasDelays() const
{
    return HasInserts();
}

bool cChannel::HasChannelTypeGotPreamp() const
{
    return IsValid() && HasInserts();
}

int cChannel::GetNumberOfParamEQBands() const
{
    if (mType == CT_INPUT || mType == CT_MIX || mType == CT_FX_RETURN)
        return 4;
    DebugErrTrace(TRACE_HERE, "Unsupported PEQ Channel Type");
    return 0;
}

QStringTrUnsafe cChannel::InputObjectName(const char* format) const
{
    char text[cChannelIntermediateNames::kLength];
    std::snprintf(text, sizeof(text), format, mNumber + 1);
    return QString::fromLatin1(RackPrefix()) + QString::fromLatin1(text);
}

QStringTrUnsafe cChannel::MixObjectName(const char* format) const
{
    const char* side = !mStereo ? "" : mLeftHand ? "Left" : "Right";
    char text[cChannelIntermediateNames::kLength];
    std::snprintf(text, sizeof(text), format, GetChannelTypeName().toLatin1().constData(),
                  mKey.mChannelStripTypeNumber + 1, side);
    return QString::fromLatin1(RackPrefix()) + QString::fromLatin1(text);
}

// The printf forms are literals at each call, so the compiler checks them there.
#define VANTOR_INPUT_OR_MIX_NAME(inputForm, mixForm, refusal)                                                    \
    do {                                                                                                            \
        if (mKey.mChannelStripType == CST_INPUT && (inputForm) != nullptr)                                         \
            return InputObjectName(inputForm);                                                                      \
        if (IsMixStrip() && (mixForm) != nullptr)                                                                   \
            return MixObjectName(mixForm);                                                                          \
        DebugErrTrace(TRACE_HERE, refusal, int(mKey.mChannelStripType));                                          \
        return QString();                                                                                           \
    } while (false)

QStringTrUnsafe cChannel::GetDigitalAttenuatorName() const
{
    VANTOR_INPUT_OR_MIX_NAME("Digital Attenuator Input Channel %02d", "Digital Attenuator, %s Channel %02d %s",
                             "No GetDigitalAttenuatorName for ChannelStripType: %d");
}

QStringTrUnsafe cChannel::GetHPFAudioObjectName() const
{
    VANTOR_INPUT_OR_MIX_NAME("Highpass Filter Input Channel %02d", nullptr,
                             "No GetHPFAudioObjectName for ChannelStripType: %d");
}

QStringTrUnsafe cChannel::GetLPFAudioObjectName() const
{
    VANTOR_INPUT_OR_MIX_NAME("Lowpass Filter Input Channel %02d", nullptr,
                             "No GetLPFAudioObjectName for ChannelStripType: %d");
}

QStringTrUnsafe cChannel::GetGateAudioObjectName() const
{
    VANTOR_INPUT_OR_MIX_NAME("Gate, Input Channel %02d", nullptr, "No GetGateAudioObjectName for ChannelStripType: %d");
}

QStringTrUnsafe cChannel::GetGateSCFAudioObjectName() const
{
    VANTOR_INPUT_OR_MIX_NAME("SCF Gate, Input Channel %02d", nullptr,
                             "No GetGateSCFAudioObjectName for ChannelStripType: %d");
}

QStringTrUnsafe cChannel::GetStereoImageAudioObjectName() const
{
    VANTOR_INPUT_OR_MIX_NAME("Stereo Image Input Channel %02d", nullptr,
                             "No GetStereoImageAudioObjectName for ChannelStripType: %d");
}

QStringTrUnsafe cChannel::GetPreampModelAudioObjectName() const
{
    VANTOR_INPUT_OR_MIX_NAME("Preamp Model Input Channel %02d", nullptr,
                             "No GetPreampModelAudioObjectName for ChannelStripType: %d");
}

QStringTrUnsafe cChannel::GetCompAudioObjectName() const
{
    VANTOR_INPUT_OR_MIX_NAME("Compressor, Input Channel %02d", "Compressor, %s Channel %02d %s",
                             "No GetCompAudioObjectName for ChannelStripType: %d");
}

QStringTrUnsafe cChannel::GetPEQAudioObjectName() const
{
    if (mKey.mChannelStripType == CST_FX_RETURN) {
        DebugErrTrace(TRACE_HERE, "This has an FX Unit PEQ. No GetPEQAudioObjectName for ChannelStripType: %d",
                      int(mKey.mChannelStripType));
        return QString();
    }
    VANTOR_INPUT_OR_MIX_NAME("Parametric EQ, Input Channel %02d", "Parametric EQ, %s Channel %02d %s",
                             "No GetPEQAudioObjectName for ChannelStripType: %d");
}

QStringTrUnsafe cChannel::GetGEQAudioObjectName() const
{
    VANTOR_INPUT_OR_MIX_NAME(nullptr, "Graphic EQ, %s Channel %02d %s",
                             "No GetGEQAudioObjectName for ChannelStripType: %d");
}

QStringTrUnsafe cChannel::GetDelayAudioObjectName() const
{
    if (IsFXSend())
        return MixObjectName("Mix Delay, %s Channel %02d %s");
    VANTOR_INPUT_OR_MIX_NAME("Delay, Input Channel %02d", "Mix Delay, %s Channel %02d %s",
                             "No Delay for channel type %d");
}

#undef VANTOR_INPUT_OR_MIX_NAME

QStringTrUnsafe cChannel::GetFXUnitPEQAudioObjectName() const
{
    if (mKey.mChannelStripType != CST_FX_RETURN) {
        DebugErrTrace(TRACE_HERE, "No GetFXUnitPEQAudioObjectName for ChannelStripType: %d",
                      int(mKey.mChannelStripType));
        return QString();
    }
    char text[cChannelIntermediateNames::kLength];
    if (mLeftHand)
        std::snprintf(text, sizeof(text), "Parametric EQ, FX Return Left %02d", mKey.mChannelStripTypeNumber + 1);
    else
        std::snprintf(text, sizeof(text), "Parametric EQ, FX Return Right %02d", mKey.mChannelStripTypeNumber + 1);
    return QString::fromLatin1(RackPrefix()) + QString::fromLatin1(text);
}

const char* cChannel::IntermediateName(cChannelIntermediateNames::eName name, bool allowed, const char* format,
                                       int number, const char* refusal)
{
    if (!allowed) {
        DebugErrTrace(TRACE_HERE, "%s", refusal);
        return nullptr;
    }
    return mIntermediateNames.Get(name, RackPrefix(), format, number);
}

const char* cChannel::GetHPFIntermediateName()
{
    return IntermediateName(cChannelIntermediateNames::HPF, mType == CT_INPUT,
                            "Highpass Filter Input Channel %02d - Intermediate", mKey.mChannelStripTypeNumber + 1,
                            "Asking to GetHPFIntermediateName() on an invalid channel!");
}

const char* cChannel::GetLPFIntermediateName()
{
    return IntermediateName(cChannelIntermediateNames::LPF, mType == CT_INPUT,
                            "Lowpass Filter Input Channel %02d - Intermediate", mKey.mChannelStripTypeNumber + 1,
                            "Asking to GetLPFIntermediateName() on an invalid channel!");
}

const char* cChannel::GetGateIntermediateName()
{
    return IntermediateName(cChannelIntermediateNames::GATE, mType == CT_INPUT,
                            "Gate, Input Channel %02d - Intermediate", mKey.mChannelStripTypeNumber + 1,
                            "Asking to GetGateIntermediateName() on an invalid channel!");
}

const char* cChannel::GetCompIntermediateName()
{
    return IntermediateName(cChannelIntermediateNames::COMPRESSOR, mType == CT_INPUT || mType == CT_MIX,
                            mType == CT_INPUT ? "Compressor, Input Channel %02d - Intermediate"
                                              : "Compressor, Mix Channel %02d - Intermediate",
                            mNumber + 1, "Asking to GetCompIntermediateName() on an invalid channel!");
}

const char* cChannel::GetPEQIntermediateName()
{
    return IntermediateName(cChannelIntermediateNames::PEQ, mType == CT_INPUT || mType == CT_MIX,
                            mType == CT_INPUT ? "Parametric EQ, Input Channel %02d - Intermediate"
                                              : "Parametric EQ, Mix Channel %02d - Intermediate",
                            mNumber + 1, "Asking to GetPEQIntermediateName() on an invalid channel!");
}

const char* cChannel::GetFXUnitPEQIntermediateName()
{
    return IntermediateName(cChannelIntermediateNames::FX_UNIT_PEQ, mType == CT_FX_RETURN,
                            "Parametric EQ, FX Return %02d - Intermediate", mNumber / 2 + 1,
                            "Asking to GetFXUnitPEQIntermediateName() on an invalid channel!");
}

const char* cChannel::GetProcessingOrderingSelectNetObjectName()
{
    return IntermediateName(cChannelIntermediateNames::PROCESSING_ORDERING_SELECT, mType == CT_INPUT,
                            "Processing Ordering Select, Input Channel %02d", mNumber + 1,
                            "Asking to GetProcessingOrderingSelectNetObjectName() on an invalid channel!");
}
