#pragma once

#include "Common/Qt/TranslatedTexts.h"
#include "IPController/SoftSettings/SoftFunction.h"
#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/AudioSource.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/CompressorTypes.h"
#include "QRVCommon/LCDBacklightColours.h"
#include "QRVCommon/UserPermissions.h"

#include <QColor>
#include <QLinearGradient>
#include <QPixmap>
#include <QString>

class QWidget;
class cSwitchImages;
struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;
struct sRepresentedData;

// The touch screen's utilities over the system's records: the words and colours of the strip
// types, the tables list controls choose from (alive from Init to CleanUp), the names that follow
// the rack's input and mixer configuration, and the colour group.
class cProjectUIUtility
{
public:
    // Strip type words, translated in the context "Channel Types". An unknown type is "Unused"
    // in full and empty in short.
    static QString GetChannelTypeFullName(eChannelStripType type, bool withPrefix);
    static QString GetChannelTypeShortName(eChannelStripType type, bool withPrefix);
    static QString GetChannelTypeFullMonoPrefix();
    static QString GetChannelTypeFullStereoPrefix();
    static QString GetChannelTypeShortStereoPrefix();
    // "Left"/"Right" or "L"/"R" for a stereo channel's side; empty for a mono channel.
    static QString GetStereoSideSuffix(bool isStereo, bool isLeft);
    static QString GetStereoSideShortSuffix(bool isStereo, bool isLeft);
    static UBYTE GetMaximumNumberOfChannelStripType(eChannelStripType type);
    static eLCDBacklightColours GetChannelStripDefaultColour(eChannelStripType type);
    // Any index outside 1 to 7 is the unlit grey.
    static const QColor& GetQColour(int colour);

    // The strip a patch point belongs to, the none key when it belongs to none, under the rack's
    // current mixer configuration or under the one given.
    static sChannelStripKey GetChannelStripKeyForAudioSource(const sAudioSource& source);
    static sChannelStripKey GetChannelStripKeyForAudioSource(const sAudioSource& source,
                                                             const sMixerConfigurationSettings& configuration);
    static sChannelStripKey GetChannelStripKeyForAudioTarget(const sAudioTarget& target);
    static sChannelStripKey GetChannelStripKeyForAudioTarget(const sAudioTarget& target,
                                                             const sMixerConfigurationSettings& configuration);
    static bool IsChannelStripKeyInCurrentConfig(const sChannelStripKey& key);
    static bool IsChannelStripKeyInConfig(const sChannelStripKey& key, const sMixerConfigurationSettings& configuration);
    // The rack's mixer and input configuration as its discovery object holds them now (all
    // zero before the rack has answered).
    static sMixerConfigurationSettings CurrentMixerConfiguration();
    static sInputConfigurationSettings CurrentInputConfiguration();

    // Builds every table; CleanUp frees them, and every getter answers null outside the two.
    // GUI thread.
    static void Init();
    static void CleanUp();

    static const sRepresentedData* GetDefaultRepresentedData();
    static const sRepresentedData* GetStereoRepresentedData();
    static const sRepresentedData* GetExpStereoRepresentedData();
    // Null for type 9 and for types past the MIDI strip.
    static const sRepresentedData* GetRepresentedData(eChannelStripType type);
    static const sRepresentedData* GetFXUnitRepresentedData();
    static const sRepresentedData* GetFXUnitInputRepresentedData();
    static const sRepresentedData* GetFXUnitOutputRepresentedData();
    static const sRepresentedData* GetFXUnitOutputStereoRepresentedData();
    static const sRepresentedData* GetDynamicsUnitMonoRepresentedData();
    static const sRepresentedData* GetDynamicsUnitStereoRepresentedData();
    static const sRepresentedData* GetMuteGroupChannelRepresentedData();
    static const sRepresentedData* GetMonoInputRepresentedData();
    static const sRepresentedData* GetMonoMainRepresentedData();
    static const sRepresentedData* GetStereoableMainRepresentedData();
    static const sRepresentedData* GetMonoAndExpandedStereoMainRepresentedData();
    static const sRepresentedData* GetPEQWidthRepresentedData();
    static const sRepresentedData* GetEmbeddedPatchRecallDelayRepresentedData();
    static const sRepresentedData* GetCompressorStandardRatioRepresentedData();
    static const sRepresentedData* GetCompressorFerrinRatioRepresentedData();
    static const sRepresentedData* GetCompressorFerrinVURatioRepresentedData();
    static const sRepresentedData* GetCompressorGlintRatioRepresentedData();
    static const sRepresentedData* GetCompressorRatioRepresentedData(int compressType);
    static const sRepresentedData* GetStereoWidthRepresentedData();
    static const sRepresentedData* GetSceneNumberRepresentedData();
    static const sRepresentedData* GetMIDIChannelRepresentedData();
    static const sRepresentedData* GetZoneNumberRepresentedData();
    static const sRepresentedData* GetAMMNumberRepersentedData();

    // Rebuild the names that follow the rack's input pairs and main mix mode, from its discovery
    // object or from the record given. Any thread: the new names are made where the call runs
    // and laid into the tables on the GUI thread in one step, so a form there reads the old
    // names or the new ones, never a mixture.
    static void InputConfigurationChanged();
    static void InputConfigurationChanged(const sInputConfigurationSettings& configuration);
    static void MixerConfigurationChanged();
    static void MixerConfigurationChanged(const sMixerConfigurationSettings& configuration);
    // "Main %1" until the mixer configuration names the mains; "Unknown Main" past main 5.
    static QString GetMainChannelAudioDescription(UBYTE main);
    static QString GetMainChannelTypeDescription(UBYTE main);

    // A permission's short name and its description (one covered item per line), translated in
    // the contexts "User Permission Names" and "User Permission Descriptions"; empty, with a
    // trace, for a number without texts (49 and anything outside 0 to 48).
    static QStringTr GetUserPermissionName(eUserPermissions permission);
    static QStringTr GetUserPermissionDescription(eUserPermissions permission);
    // A soft key function's name, translated in the context "Softkey function names"; empty, with
    // a trace, for function 18 and anything past 27.
    static QStringTr GetSoftkeyFunctionName(eSoftFunction function);

    static constexpr int kMaximumPasswordLength = 16;

    // The password value a profile stores for the typed text: refused (0, "Password is too
    // long!") past 16 characters, else padded with blanks to 16 and transformed in the local
    // 8-bit encoding. The text itself goes nowhere.
    static ULONG EncryptPassword(const QString& password);
    // The same, for a login that must tell a refused text from a stored value of 0: false (and
    // value 0) when the text is too long.
    static bool EncryptPassword(const QString& password, ULONG& value);

    // The named fills of the touch-screen look: each adds its stops to a gradient whose start and
    // final points the caller has already set.
    static void SetButtonGradient(QLinearGradient& gradient);
    static void SetGreenButtonGradient(QLinearGradient& gradient);
    static void SetRedButtonGradient(QLinearGradient& gradient);
    static void SetBlueButtonGradient(QLinearGradient& gradient);
    static void SetGreyButtonGradientUp(QLinearGradient& gradient);
    static void SetGrayButtonGradientDown(QLinearGradient& gradient);
    static void SetListSliderGradient(QLinearGradient& gradient);
    static void SetListItemGradientActive(QLinearGradient& gradient);
    static void SetListItemGradientTouched(QLinearGradient& gradient);
    static void SetBackgroundGradient(QLinearGradient& gradient);
    static void SetPanelSteelGradient(QLinearGradient& gradient);
    static void SetButtonOuterBorderGradient(QLinearGradient& gradient);
    static void SetGreyButtonInnerBorderGradient(QLinearGradient& gradient);
    static void SetBlueButtonInnerBorderGradient(QLinearGradient& gradient);

    // Pressed and disabled looks made from an up image, always of the up image's size: the up
    // image shrunk about its centre by the factor, or under a grey veil that follows its shape.
    static QPixmap CreateDownFromUp(QPixmap up, float factor);
    static QPixmap CreateDisabledFromUp(QPixmap up);
    static void SetDownPixmapsFromUpPixmaps(cSwitchImages* images, float factor);
    static void SetDisabledPixmapsFromUpPixmaps(cSwitchImages* images);

    // The sonogram's colour ramp, black through purple, blue, cyan, green and yellow to red for
    // levels 0 to 1. Any thread.
    static QColor GetSonogramColour(double level);

    static void SetDropShadow(QWidget* widget);

    // Relative luminance and contrast ratio as accessibility guidelines define them; the ratio
    // is at least 1 when the lighter colour comes first. Any thread.
    static double GetLuminance(const QColor& colour);
    static double GetLuminancePartial(double channel);
    static double GetContrastRatio(const QColor& first, const QColor& second);
};
