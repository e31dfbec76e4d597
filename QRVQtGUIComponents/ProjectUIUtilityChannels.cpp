#include "QRVQtGUIComponents/ProjectUIUtility.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"

#include <QCoreApplication>

namespace {

struct sStripTypeWords
{
    const char* mFull;
    const char* mFullPrefix;
    const char* mShort;
    const char* mShortPrefix;
    UBYTE mMaximum;
    eLCDBacklightColours mColour;
};

// By strip type 0 to 16; type 9 names no strip and has no count.
const sStripTypeWords kStripTypes[NUMBER_OF_CHANNEL_STRIP_TYPES] = {
    {"Unused", nullptr, "", nullptr, 0, LCD_BACKLIGHT_UNLIT},
    {"Input", nullptr, "Ip", nullptr, 128, LCD_BACKLIGHT_GREEN},
    {"Group", "Mono", "Grp", nullptr, 64, LCD_BACKLIGHT_BLUE},
    {"Group", "Stereo", "Grp", "St", 32, LCD_BACKLIGHT_BLUE},
    {"Aux", "Mono", "Aux", nullptr, 64, LCD_BACKLIGHT_LIGHT_BLUE},
    {"Aux", "Stereo", "Aux", "St", 32, LCD_BACKLIGHT_LIGHT_BLUE},
    {"FX Send", "Mono", "FX", nullptr, 16, LCD_BACKLIGHT_LIGHT_BLUE},
    {"FX Send", "Stereo", "FX", "St", 16, LCD_BACKLIGHT_LIGHT_BLUE},
    {"Main", nullptr, "Main", nullptr, 6, LCD_BACKLIGHT_YELLOW},
    {"Unused", nullptr, "", nullptr, 0, LCD_BACKLIGHT_UNLIT},
    {"Matrix", "Mono", "Mtx", nullptr, 64, LCD_BACKLIGHT_PURPLE},
    {"Matrix", "Stereo", "Mtx", "St", 32, LCD_BACKLIGHT_PURPLE},
    {"FX Return", nullptr, "FXRet", nullptr, 16, LCD_BACKLIGHT_GREEN},
    {"DCA", nullptr, "DCA", nullptr, 24, LCD_BACKLIGHT_RED},
    {"Wedge", "Mono", "PAFL", nullptr, 1, LCD_BACKLIGHT_RED},
    {"IEM", "Stereo", "PAFL", nullptr, 1, LCD_BACKLIGHT_RED},
    {"MIDI", nullptr, "MIDI", nullptr, 32, LCD_BACKLIGHT_WHITE},
};

const sStripTypeWords* Words(eChannelStripType type)
{
    return type < NUMBER_OF_CHANNEL_STRIP_TYPES ? &kStripTypes[type] : nullptr;
}

QString ChannelTypes(const char* text)
{
    return QCoreApplication::translate("Channel Types", QString::fromLatin1(text).toLocal8Bit().constData());
}

const QColor kChannelColours[8] = {
    QColor(45, 45, 45),   QColor(186, 49, 59),  QColor(26, 153, 77),  QColor(242, 231, 95),
    QColor(4, 65, 153),   QColor(160, 45, 152), QColor(73, 200, 206), QColor(230, 231, 232),
};

sChannelStripKey Key(eChannelStripType type, int number)
{
    sChannelStripKey key;
    key.mChannelStripType = type;
    key.mChannelStripTypeNumber = static_cast<UBYTE>(number);
    return key;
}

} // namespace

QString cProjectUIUtility::GetChannelTypeFullName(eChannelStripType type, bool withPrefix)
{
    const sStripTypeWords* words = Words(type);
    if (words == nullptr)
        return ChannelTypes("Unused");
    if (withPrefix && words->mFullPrefix != nullptr)
        return QCoreApplication::translate("cUIArgumentOrderTr", "%1 %2", "%1:Stereo prefix, %2:Channel type")
            .arg(ChannelTypes(words->mFullPrefix), ChannelTypes(words->mFull));
    return ChannelTypes(words->mFull);
}

QString cProjectUIUtility::GetChannelTypeShortName(eChannelStripType type, bool withPrefix)
{
    const sStripTypeWords* words = Words(type);
    if (words == nullptr || words->mShort[0] == '\0')
        return QString();
    if (withPrefix && words->mShortPrefix != nullptr)
        return QCoreApplication::translate("cUIArgumentOrderTr", "%1%2",
                                           "%1:Short stereo prefix, %2:Short channel type")
            .arg(GetChannelTypeShortStereoPrefix(), ChannelTypes(words->mShort));
    return ChannelTypes(words->mShort);
}

QString cProjectUIUtility::GetChannelTypeFullMonoPrefix()
{
    return ChannelTypes("Mono");
}

QString cProjectUIUtility::GetChannelTypeFullStereoPrefix()
{
    return ChannelTypes("Stereo");
}

QString cProjectUIUtility::GetChannelTypeShortStereoPrefix()
{
    return ChannelTypes("St");
}

QString cProjectUIUtility::GetStereoSideSuffix(bool isStereo, bool isLeft)
{
    if (!isStereo)
        return QString();
    return QCoreApplication::translate("cUICommonTr", isLeft ? "Left" : "Right", "Channel name suffix");
}

QString cProjectUIUtility::GetStereoSideShortSuffix(bool isStereo, bool isLeft)
{
    if (!isStereo)
        return QString();
    return QCoreApplication::translate("cUICommonTr", isLeft ? "L" : "R", "Channel name suffix");
}

UBYTE cProjectUIUtility::GetMaximumNumberOfChannelStripType(eChannelStripType type)
{
    const sStripTypeWords* words = Words(type);
    if (words == nullptr || type == CST_UNUSED) {
        DebugErrTrace(TRACE_HERE, "Unhandled ChannelStripType:%d", static_cast<int>(type));
        return 0;
    }
    return words->mMaximum;
}

eLCDBacklightColours cProjectUIUtility::GetChannelStripDefaultColour(eChannelStripType type)
{
    const sStripTypeWords* words = Words(type);
    return words != nullptr ? words->mColour : LCD_BACKLIGHT_UNLIT;
}

const QColor& cProjectUIUtility::GetQColour(int colour)
{
    return colour >= 1 && colour <= 7 ? kChannelColours[colour] : kChannelColours[0];
}

sMixerConfigurationSettings cProjectUIUtility::CurrentMixerConfiguration()
{
    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    if (rack != nullptr)
        return rack->GetMixerConfiguration();
    sMixerConfigurationSettings none{};
    return none;
}

sInputConfigurationSettings cProjectUIUtility::CurrentInputConfiguration()
{
    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack != nullptr ? rack->GetInputConfiguration() : sInputConfigurationSettings();
}

sChannelStripKey cProjectUIUtility::GetChannelStripKeyForAudioSource(const sAudioSource& source)
{
    return GetChannelStripKeyForAudioSource(source, CurrentMixerConfiguration());
}

sChannelStripKey cProjectUIUtility::GetChannelStripKeyForAudioSource(const sAudioSource& source,
                                                                     const sMixerConfigurationSettings& configuration)
{
    const int n = source.mSourceNumber & 0xFF;
    switch (source.mSourceType) {
    case SOURCE_DIRECT_OUT:
    case SOURCE_INSERT_A_SEND:
    case SOURCE_INSERT_B_SEND:
        return Key(CST_INPUT, n);
    case SOURCE_MONO_GROUP:
    case SOURCE_MONO_GROUP_INSERT_SEND:
        return Key(CST_MONO_GROUP, n);
    case SOURCE_STEREO_GROUP:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
        return Key(CST_STEREO_GROUP, n / 2);
    case SOURCE_MONO_AUX:
    case SOURCE_MONO_AUX_INSERT_SEND:
        return Key(CST_MONO_AUX, n);
    case SOURCE_STEREO_AUX:
    case SOURCE_STEREO_AUX_INSERT_SEND:
        return Key(CST_STEREO_AUX, n / 2);
    case SOURCE_MAIN:
    case SOURCE_MAIN_INSERT_SEND:
        // Paired mains are one strip: the right of LR is main 0, the right of sLR main 4.
        if (n < configuration.GetNumberOfMainMixChannels() && configuration.mMainLRStereo) {
            if (n == 1)
                return Key(CST_MAIN, 0);
            if (n == 5)
                return Key(CST_MAIN, 4);
        }
        return Key(CST_MAIN, n);
    case SOURCE_MONO_MATRIX:
    case SOURCE_MONO_MATRIX_INSERT_SEND:
        return Key(CST_MONO_MATRIX, n);
    case SOURCE_STEREO_MATRIX:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        return Key(CST_STEREO_MATRIX, n / 2);
    case SOURCE_FX_SEND: {
        const int mono = configuration.mNumberOfMonoFXSends;
        const int stereo = configuration.mNumberOfStereoFXSends;
        if (n < mono)
            return Key(CST_MONO_FX_SEND, n);
        if (n < mono + stereo)
            return Key(CST_STEREO_FX_SEND, n - mono);
        return sChannelStripKey();
    }
    case SOURCE_MONO_WEDGE:
        return Key(CST_MONO_WEDGE, 0);
    case SOURCE_STEREO_IEM:
        return Key(CST_STEREO_IEM, 0);
    default:
        return sChannelStripKey();
    }
}

sChannelStripKey cProjectUIUtility::GetChannelStripKeyForAudioTarget(const sAudioTarget& target)
{
    return GetChannelStripKeyForAudioTarget(target, CurrentMixerConfiguration());
}

sChannelStripKey cProjectUIUtility::GetChannelStripKeyForAudioTarget(const sAudioTarget& target,
                                                                     const sMixerConfigurationSettings& configuration)
{
    const int n = target.mTargetNumber & 0xFF;
    switch (target.mTargetType) {
    case INPUT_CHANNEL_TARGET:
    case VIRTUAL_SOUNDCHECK_INPUT_TARGET:
    case INSERT_A_RETURN_TARGET:
    case INSERT_B_RETURN_TARGET:
        return Key(CST_INPUT, n);
    case FX_RETURN_CHANNEL_TARGET:
        return Key(CST_FX_RETURN, n / 2);
    case MONO_GROUP_INSERT_RETURN_TARGET:
    case MONO_GROUP_EXTERNAL_INPUT_TARGET:
        return Key(CST_MONO_GROUP, n);
    case STEREO_GROUP_INSERT_RETURN_TARGET:
    case STEREO_GROUP_INSERT_RETURN_RIGHT_TARGET:
    case STEREO_GROUP_EXTERNAL_INPUT_TARGET:
    case STEREO_GROUP_EXTERNAL_INPUT_RIGHT_TARGET:
        return Key(CST_STEREO_GROUP, n);
    case MONO_AUX_INSERT_RETURN_TARGET:
    case MONO_AUX_EXTERNAL_INPUT_TARGET:
        return Key(CST_MONO_AUX, n);
    case STEREO_AUX_INSERT_RETURN_TARGET:
    case STEREO_AUX_INSERT_RETURN_RIGHT_TARGET:
    case STEREO_AUX_EXTERNAL_INPUT_TARGET:
    case STEREO_AUX_EXTERNAL_INPUT_RIGHT_TARGET:
        return Key(CST_STEREO_AUX, n);
    case MAIN_INSERT_RETURN_TARGET:
    case MAIN_EXTERNAL_INPUT_TARGET: {
        const UBYTE mix = configuration.GetNumberOfMixChannel(CST_MAIN, static_cast<UBYTE>(n));
        return Key(CST_MAIN, configuration.GetChannelStripTypeNumberFromMixNumber(mix));
    }
    case MONO_MATRIX_INSERT_RETURN_TARGET:
    case MONO_MATRIX_EXTERNAL_INPUT_TARGET:
        return Key(CST_MONO_MATRIX, n);
    case STEREO_MATRIX_INSERT_RETURN_TARGET:
    case STEREO_MATRIX_INSERT_RETURN_RIGHT_TARGET:
    case STEREO_MATRIX_EXTERNAL_INPUT_TARGET:
    case STEREO_MATRIX_EXTERNAL_INPUT_RIGHT_TARGET:
        return Key(CST_STEREO_MATRIX, n);
    default:
        return sChannelStripKey();
    }
}

bool cProjectUIUtility::IsChannelStripKeyInCurrentConfig(const sChannelStripKey& key)
{
    return IsChannelStripKeyInConfig(key, CurrentMixerConfiguration());
}

bool cProjectUIUtility::IsChannelStripKeyInConfig(const sChannelStripKey& key,
                                                  const sMixerConfigurationSettings& configuration)
{
    switch (key.mChannelStripType) {
    case CST_NONE:
        return false;
    case CST_INPUT:
        return key.mChannelStripTypeNumber < 128;
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND:
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        return configuration.DoesMixChannelExist(key.mChannelStripType, key.mChannelStripTypeNumber);
    case CST_MAIN:
        return configuration.IsMainChannelStripNumberValid(key.mChannelStripTypeNumber);
    default:
        return true;
    }
}
