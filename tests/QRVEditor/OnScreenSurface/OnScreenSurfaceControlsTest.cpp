#include "KVNet/Core/ParameterLinkingCommand.h"
#include "QRVEditor/OnScreenSurface/QmlAssignmentsUtility.h"
#include "tests/QRVEditor/OnScreenSurface/RecordingLinkCommands.h"

#include <QMetaMethod>
#include <QString>
#include <QVariant>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

enum eLinkKind { kNone, kSwitch, kLED, kController, kMeter, kBankPress, kBankIndicator };

struct sControl
{
    const char* mNameOperation;
    const char* mLinkOperation;
    std::vector<QVariant> mArguments;
    const char* mQmlName;
    eLinkKind mKind;
    const char* mSurfaceObject;
    UWORD mSurfaceParameter;
    // The soft rotaries' links are one per rotary, without the number their names take.
    bool mLinkWithoutArguments = false;
};

// Every control with sample numbers: channel 7, bank 2 (the middle bank switcher), layer 6,
// strip index 5, switch 3, soft key 12, page 2, strip 4, the postfix " Right".
const sControl kControls[] = {
    {"qmlControlSurfaceLeftPrePostSwitchName", "createControlSurfaceLeftPrePostSwitchLink", {}, "Editor Qml Control Surface Left Pre Post Switch", kSwitch, "Control Surface Left Pre Post Switch", 0x1000},
    {"qmlControlSurfaceMiddlePrePostSwitchName", "createControlSurfaceMiddlePrePostSwitchLink", {}, "Editor Qml Control Surface Middle Pre Post Switch", kSwitch, "Control Surface Middle Pre Post Switch", 0x1000},
    {"qmlControlSurfaceLeftAssignSwitchName", "createControlSurfaceLeftAssignSwitchLink", {}, "Editor Qml Control Surface Left Assign Switch", kSwitch, "Control Surface Left Assign Switch", 0x1000},
    {"qmlControlSurfaceMiddleAssignSwitchName", "createControlSurfaceMiddleAssignSwitchLink", {}, "Editor Qml Control Surface Middle Assign Switch", kSwitch, "Control Surface Middle Assign Switch", 0x1000},
    {"qmlControlSurfaceSafesSwitchName", "createControlSurfaceSafesSwitchLink", {}, "Editor Qml Control Surface Safes Switch", kSwitch, "Control Surface Safes Switch", 0x1000},
    {"qmlControlSurfaceFreezeInLayersSwitchName", "createControlSurfaceFreezeInLayersSwitchLink", {}, "Editor Qml Control Surface Freeze In Layers Switch", kSwitch, "Control Surface Freeze In Layers Switch", 0x1000},
    {"qmlControlSurfaceGEQFaderFlipSwitchName", "createControlSurfaceGEQFaderFlipSwitchLink", {}, "Editor Qml Control Surface GEQ Fader Flip Switch", kSwitch, "Control Surface GEQ Fader Flip Switch", 0x1000},
    {"qmlControlSurface48VSwitchName", "createControlSurface48VSwitchLink", {}, "Editor QML Control Surface 48V Switch", kSwitch, "Control Surface 48V Switch", 0x1000},
    {"qmlControlSurfacePadSwitchName", "createControlSurfacePadSwitchLink", {}, "Editor QML Control Surface Pad Switch", kSwitch, "Control Surface Pad Switch", 0x1000},
    {"qmlControlSurfacePolaritySwitchName", "createControlSurfacePolaritySwitchLink", {}, "Editor QML Control Surface Polarity Switch", kSwitch, "Control Surface Polarity Switch", 0x1000},
    {"qmlControlSurfaceHPFInSwitchName", "createControlSurfaceHPFInSwitchLink", {}, "Editor QML Control Surface HPF In Switch", kSwitch, "Control Surface HPF In Switch", 0x1000},
    {"qmlControlSurfaceLPFInSwitchName", "createControlSurfaceLPFInSwitchLink", {}, "Editor QML Control Surface LPF In Switch", kSwitch, "Control Surface LPF In Switch", 0x1000},
    {"qmlControlSurfaceInsertInSwitchName", "createControlSurfaceInsertInSwitchLink", {}, "Editor QML Control Surface Insert In Switch", kSwitch, "Control Surface Insert In Switch", 0x1000},
    {"qmlControlSurfaceProcessingSoftUpperInSwitchName", "createControlSurfaceProcessingSoftUpperInSwitchLink", {}, "Editor Qml Control Surface Processing Soft Upper In Switch", kSwitch, "Control Surface Processing Soft Upper In Switch", 0x1000},
    {"qmlControlSurfaceProcessingSoftLowerInSwitchName", "createControlSurfaceProcessingSoftLowerInSwitchLink", {}, "Editor Qml Control Surface Processing Soft Lower In Switch", kSwitch, "Control Surface Processing Soft Lower In Switch", 0x1000},
    {"qmlControlSurfaceProcessingViewSwitchName", "createControlSurfaceProcessingViewSwitchLink", {}, "Editor Qml Control Surface Processing View Switch", kSwitch, "Control Surface Processing View Switch", 0x1000},
    {"qmlControlSurfaceProcessingHelpSwitchName", "createControlSurfaceProcessingHelpSwitchLink", {}, "Editor Qml Control Surface Processing Help Switch", kSwitch, "Control Surface Processing Help Switch", 0x1000},
    {"qmlControlSurfacePEQInSwitchName", "createControlSurfacePEQInSwitchLink", {}, "Editor Qml Control Surface PEQ In Switch", kSwitch, "Control Surface PEQ In Switch", 0x1000},
    {"qmlControlSurfaceSettingsSoftUpperInSwitchName", "createControlSurfaceSettingsSoftUpperInSwitchLink", {}, "Editor Qml Control Surface Settings Soft Upper In Switch", kSwitch, "Control Surface Settings Soft Upper In Switch", 0x1000},
    {"qmlControlSurfaceSettingsSoftLowerInSwitchName", "createControlSurfaceSettingsSoftLowerInSwitchLink", {}, "Editor Qml Control Surface Settings Soft Lower In Switch", kSwitch, "Control Surface Settings Soft Lower In Switch", 0x1000},
    {"qmlControlSurfacePAFLClearSwitchName", "createControlSurfacePAFLClearSwitchLink", {}, "Editor Qml Control Surface PAFL Clear Switch", kSwitch, "Control Surface PAFL Clear Switch", 0x1000},
    {"qmlControlSurfaceTalkSwitchName", "createControlSurfaceTalkSwitchLink", {}, "Editor Qml Control Surface Talk Switch", kSwitch, "Control Surface Talk Switch", 0x1000},
    {"qmlControlSurfaceHomeSwitchName", "createControlSurfaceHomeSwitchLink", {}, "Editor Qml Control Surface Home Switch", kSwitch, "Control Surface Home Switch", 0x1000},
    {"qmlControlSurfaceStoreSwitchName", "createControlSurfaceStoreSwitchLink", {}, "Editor Qml Control Surface Store Switch", kSwitch, "Control Surface Store Switch", 0x1000},
    {"qmlControlSurfaceUpdateSwitchName", "createControlSurfaceUpdateSwitchLink", {}, "Editor Qml Control Surface Update Switch", kSwitch, "Control Surface Update Switch", 0x1000},
    {"qmlControlSurfacePreviousSwitchName", "createControlSurfacePreviousSwitchLink", {}, "Editor Qml Control Surface Previous Switch", kSwitch, "Control Surface Previous Switch", 0x1000},
    {"qmlControlSurfaceNextSwitchName", "createControlSurfaceNextSwitchLink", {}, "Editor Qml Control Surface Next Switch", kSwitch, "Control Surface Next Switch", 0x1000},
    {"qmlControlSurfaceGoSwitchName", "createControlSurfaceGoSwitchLink", {}, "Editor Qml Control Surface Go Switch", kSwitch, "Control Surface Go Switch", 0x1000},
    {"qmlControlSurfaceMetersSwitchName", "createControlSurfaceMetersSwitchLink", {QString(" Right")}, "Editor Qml Control Surface Meters Switch Right", kSwitch, "Control Surface Meters Switch", 0x1000},
    {"qmlControlSurfaceFXSwitchName", "createControlSurfaceFXSwitchLink", {QString(" Right")}, "Editor Qml Control Surface FX Switch Right", kSwitch, "Control Surface FX Switch", 0x1000},
    {"qmlControlSurfaceIOSwitchName", "createControlSurfaceIOSwitchLink", {QString(" Right")}, "Editor Qml Control Surface IO Switch Right", kSwitch, "Control Surface IO Switch", 0x1000},
    {"qmlControlSurfaceScenesSwitchName", "createControlSurfaceScenesSwitchLink", {QString(" Right")}, "Editor Qml Control Surface Scenes Switch Right", kSwitch, "Control Surface Scenes Switch", 0x1000},
    {"qmlControlSurfaceGangingSwitchName", "createControlSurfaceGangingSwitchLink", {QString(" Right")}, "Editor Qml Control Surface Ganging Switch Right", kSwitch, "Control Surface Ganging Switch", 0x1000},
    {"qmlControlSurfaceSetupKorvoSwitchName", "createControlSurfaceSetupKorvoSwitchLink", {QString(" Right")}, "Editor Qml Control Surface Setup Korvo Switch Right", kSwitch, "Control Surface Setup Korvo Switch", 0x1000},
    {"qmlControlSurfaceSetupSurfaceSwitchName", "createControlSurfaceSetupSurfaceSwitchLink", {QString(" Right")}, "Editor Qml Control Surface Setup Surface Switch Right", kSwitch, "Control Surface Setup Surface Switch", 0x1000},
    {"qmlControlSurfaceSetupUtilitySwitchName", "createControlSurfaceSetupUtilitySwitchLink", {QString(" Right")}, "Editor Qml Control Surface Setup Utility Switch Right", kSwitch, "Control Surface Setup Utility Switch", 0x1000},
    {"qmlControlSurfaceRoutingSwitchName", "createControlSurfaceRoutingSwitchLink", {QString(" Right")}, "Editor Qml Control Surface Routing Switch Right", kSwitch, "Control Surface Routing Switch", 0x1000},
    {"qmlControlSurfaceProcessingSwitchName", "createControlSurfaceProcessingSwitchLink", {QString(" Right")}, "Editor Qml Control Surface Processing Switch Right", kSwitch, "Control Surface Processing Switch", 0x1000},
    {"qmlControlSurfaceLibrariesSwitchName", "createControlSurfaceLibrariesSwitchLink", {QString(" Right")}, "Editor QML Control Surface Libraries Switch Right", kSwitch, "Control Surface Libraries Switch", 0x1000},
    {"qmlControlSurfaceSetupSwitchName", "createControlSurfaceSetupSwitchLink", {QString(" Right")}, "Editor QML Control Surface Setup Switch Right", kSwitch, "Control Surface Setup Switch", 0x1000},
    {"qmlControlSurfaceListenSwitchName", "createControlSurfaceListenSwitchLink", {QString(" Right")}, "Editor QML Control Surface Listen Switch Right", kSwitch, "Control Surface Listen Switch", 0x1000},
    {"qmlControlSurfaceSettingsViewSwitchName", "createControlSurfaceSettingsViewSwitchLink", {QString(" Right")}, "Editor Qml Control Surface Settings View Switch Right", kSwitch, "Control Surface Settings View Switch", 0x1000},
    {"qmlControlSurfaceSettingsHelpSwitchName", "createControlSurfaceSettingsHelpSwitchLink", {QString(" Right")}, "Editor Qml Control Surface Settings Help Switch Right", kSwitch, "Control Surface Settings Help Switch", 0x1000},
    {"qmlControlSurfaceViewSwitchName", "createControlSurfaceViewSwitchLink", {3}, "Editor Qml Control Surface View 3 Switch", kSwitch, "Control Surface View 03 Switch", 0x1000},
    {"qmlControlSurfaceChannelMuteSwitchName", "createControlSurfaceChannelMuteSwitchLink", {7}, "Editor Qml Control Surface Channel 7 Mute Switch", kSwitch, "Control Surface Channel 07 Mute Switch", 0x1000},
    {"qmlControlSurfaceChannelSelectSwitchName", "createControlSurfaceChannelSelectSwitchLink", {7}, "Editor Qml Control Surface Channel 7 Select Switch", kSwitch, "Control Surface Channel 07 Select Switch", 0x1000},
    {"qmlControlSurfaceChannelMixSwitchName", "createControlSurfaceChannelMixSwitchLink", {7}, "Editor Qml Control Surface Channel 7 Mix Switch", kSwitch, "Control Surface Channel 07 Mix Switch", 0x1000},
    {"qmlControlSurfaceChannelPAFLSwitchName", "createControlSurfaceChannelPAFLSwitchLink", {7}, "Editor Qml Control Surface Channel 7 PAFL Switch", kSwitch, "Control Surface Channel 07 PAFL Switch", 0x1000},
    {"qmlControlSurfaceFaderBankLayerSwitchName", "createControlSurfaceFaderBankLayerSwitchLink", {2, 6}, "Editor Qml Control Surface Fader Bank 2 Layer 6 Switch", kSwitch, "Control Surface Fader Bank 02 Layer 06 Switch", 0x1000},
    {"qmlControlSurfacePreampPeakLEDName", "createControlSurfacePreampPeakLEDLink", {}, "Editor Qml Control Surface Preamp Peak LED", kLED, "Control Surface Preamp Peak LED", 0x1000},
    {"qmlControlSurfaceInsertAssignedLEDName", "createControlSurfaceInsertAssignedLEDLink", {}, "Editor Qml Control Surface Insert Assigned LED", kLED, "Control Surface Insert Assigned LED", 0x1000},
    {"qmlControlSurfaceProcessingSoftUpperPeakLEDName", "createControlSurfaceProcessingSoftUpperPeakLEDLink", {}, "Editor Qml Control Surface Processing Soft Upper Peak LED", kLED, "Control Surface Processing Soft Upper Peak LED", 0x1000},
    {"qmlControlSurfaceProcessingSoftLowerPeakLEDName", "createControlSurfaceProcessingSoftLowerPeakLEDLink", {}, "Editor Qml Control Surface Processing Soft Lower Peak LED", kLED, "Control Surface Processing Soft Lower Peak LED", 0x1000},
    {"qmlControlSurfaceProcessingSoftUpperInLEDName", "createControlSurfaceProcessingSoftUpperInLEDLink", {}, "Editor Qml Control Surface Processing Soft Upper In LED", kLED, "Control Surface Processing Soft Upper In LED", 0x1000},
    {"qmlControlSurfaceProcessingSoftLowerInLEDName", "createControlSurfaceProcessingSoftLowerInLEDLink", {}, "Editor Qml Control Surface Processing Soft Lower In LED", kLED, "Control Surface Processing Soft Lower In LED", 0x1000},
    {"qmlControlSurfacePEQPeakLEDName", "createControlSurfacePEQPeakLEDLink", {}, "Editor Qml Control Surface PEQ Peak LED", kLED, "Control Surface PEQ Peak LED", 0x1000},
    {"qmlControlSurfaceSettingsSoftUpperPeakLEDName", "createControlSurfaceSettingsSoftUpperPeakLEDLink", {}, "Editor Qml Control Surface Settings Soft Upper Peak LED", kLED, "Control Surface Settings Soft Upper Peak LED", 0x1000},
    {"qmlControlSurfaceSettingsSoftLowerPeakLEDName", "createControlSurfaceSettingsSoftLowerPeakLEDLink", {}, "Editor Qml Control Surface Settings Soft Lower Peak LED", kLED, "Control Surface Settings Soft Lower Peak LED", 0x1000},
    {"qmlControlSurfaceSettingsSoftUpperInLEDName", "createControlSurfaceSettingsSoftUpperInLEDLink", {}, "Editor Qml Control Surface Settings Soft Upper In LED", kLED, "Control Surface Settings Soft Upper In LED", 0x1000},
    {"qmlControlSurfaceSettingsSoftLowerInLEDName", "createControlSurfaceSettingsSoftLowerInLEDLink", {}, "Editor Qml Control Surface Settings Soft Lower In LED", kLED, "Control Surface Settings Soft Lower In LED", 0x1000},
    {"qmlControlSurfacePAFLLedName", "createControlSurfacePAFLLedLink", {}, "Editor Qml Control Surface PAFL LED", kLED, "Control Surface PAFL LED", 0x1000},
    {"qmlControlSurfaceTalkActiveLedName", "createControlSurfaceTalkActiveLedLink", {}, "Editor Qml Control Surface Talk Active LED", kLED, "Control Surface Talk Active LED", 0x1000},
    {"qmlControlSurfaceAutoLedName", "createControlSurfaceAutoLedLink", {}, "Editor Qml Control Surface Auto LED", kLED, "Control Surface Auto LED", 0x1000},
    {"qmlControlSurfaceMetersLEDName", "createControlSurfaceMetersLEDLink", {QString(" Right")}, "Editor Qml Control Surface Meters LED Right", kLED, "Control Surface Meters LED", 0x1000},
    {"qmlControlSurfaceFXLEDName", "createControlSurfaceFXLEDLink", {QString(" Right")}, "Editor Qml Control Surface FX LED Right", kLED, "Control Surface FX LED", 0x1000},
    {"qmlControlSurfaceIOLEDName", "createControlSurfaceIOLEDLink", {QString(" Right")}, "Editor Qml Control Surface IO LED Right", kLED, "Control Surface IO LED", 0x1000},
    {"qmlControlSurfaceScenesLEDName", "createControlSurfaceScenesLEDLink", {QString(" Right")}, "Editor Qml Control Surface Scenes LED Right", kLED, "Control Surface Scenes LED", 0x1000},
    {"qmlControlSurfaceGangingLEDName", "createControlSurfaceGangingLEDLink", {QString(" Right")}, "Editor Qml Control Surface Ganging LED Right", kLED, "Control Surface Ganging LED", 0x1000},
    {"qmlControlSurfaceSetupKorvoLEDName", "createControlSurfaceSetupKorvoLEDLink", {QString(" Right")}, "Editor Qml Control Surface Setup Korvo LED Right", kLED, "Control Surface Setup Korvo LED", 0x1000},
    {"qmlControlSurfaceSetupSurfaceLEDName", "createControlSurfaceSetupSurfaceLEDLink", {QString(" Right")}, "Editor Qml Control Surface Setup Surface LED Right", kLED, "Control Surface Setup Surface LED", 0x1000},
    {"qmlControlSurfaceSetupUtilityLEDName", "createControlSurfaceSetupUtilityLEDLink", {QString(" Right")}, "Editor Qml Control Surface Setup Utility LED Right", kLED, "Control Surface Setup Utility LED", 0x1000},
    {"qmlControlSurfaceRoutingLEDName", "createControlSurfaceRoutingLEDLink", {QString(" Right")}, "Editor Qml Control Surface Routing LED Right", kLED, "Control Surface Routing LED", 0x1000},
    {"qmlControlSurfaceChannelDCAMuteLEDName", "createControlSurfaceChannelDCAMuteLEDLink", {7}, "Editor Qml Control Surface Channel 7 DCA Mute LED", kLED, "Control Surface Channel 07 DCA Mute LED", 0x1000},
    {"qmlControlSurfaceFaderBankLayerPeakLEDName", "createControlSurfaceFaderBankLayerPeakLEDLink", {2, 6}, "Editor Qml Control Surface Fader Bank 2 Layer 6 Peak LED", kLED, "Control Surface Fader Bank 02 Layer 06 Peak LED", 0x1000},
    {"qmlControlSurfacePreampGainRotaryName", "createControlSurfacePreampGainRotaryLink", {}, "Editor Qml Control Surface Preamp Gain Rotary", kController, "Control Surface Preamp Gain Rotary", 0x1000},
    {"qmlControlSurfacePreampTrimRotaryName", "createControlSurfacePreampTrimRotaryLink", {}, "Editor Qml Control Surface Preamp Trim Rotary", kController, "Control Surface Preamp Trim Rotary", 0x1000},
    {"qmlControlSurfaceHPFRotaryName", "createControlSurfaceHPFRotaryLink", {}, "Editor Qml Control Surface HPF Rotary", kController, "Control Surface HPF Rotary", 0x1000},
    {"qmlControlSurfaceLPFRotaryName", "createControlSurfaceLPFRotaryLink", {}, "Editor Qml Control Surface LPF Rotary", kController, "Control Surface LPF Rotary", 0x1000},
    {"qmlControlSurfacePEQLFGainRotaryName", "createControlSurfacePEQLFGainRotaryLink", {}, "Editor Qml Control Surface PEQ LF Gain Rotary", kController, "Control Surface PEQ LF Gain Rotary", 0x1000},
    {"qmlControlSurfacePEQLMGainRotaryName", "createControlSurfacePEQLMGainRotaryLink", {}, "Editor Qml Control Surface PEQ LM Gain Rotary", kController, "Control Surface PEQ LM Gain Rotary", 0x1000},
    {"qmlControlSurfacePEQHMGainRotaryName", "createControlSurfacePEQHMGainRotaryLink", {}, "Editor Qml Control Surface PEQ HM Gain Rotary", kController, "Control Surface PEQ HM Gain Rotary", 0x1000},
    {"qmlControlSurfacePEQHFGainRotaryName", "createControlSurfacePEQHFGainRotaryLink", {}, "Editor Qml Control Surface PEQ HF Gain Rotary", kController, "Control Surface PEQ HF Gain Rotary", 0x1000},
    {"qmlControlSurfaceChannelMotorFaderName", "createControlSurfaceChannelMotorFaderLink", {7}, "Editor Qml Control Surface Motor Fader 7", kController, "Control Surface Motor Fader 07", 0x1000},
    {"qmlControlSurfaceChannelMeterName", "createControlSurfaceChannelMeterLink", {7}, "Editor Qml Control Surface Channel Meter 7", kMeter, "Control Surface Channel Meter 07", 0x1001},
    {"qmlControlSurfaceSpillActiveSwitchName", "createControlSurfaceSpillActiveSwitchLink", {}, "Editor Qml Control Surface Spill Active Switch", kSwitch, "Bank Switcher Manager", 0x1018},
    {"qmlControlSurfaceRotaryFunctionIndexSwitchName", "createControlSurfaceRotaryFunctionIndexSwitchLink", {}, "Editor Qml Control Surface Rotary Function Index Switch", kSwitch, "Control Surface Encoder Function Switch Manager", 0x1000},
    {"qmlControlSurfaceCopySwitchName", "createControlSurfaceCopySwitchLink", {}, "Editor Qml Control Surface Copy Switch", kSwitch, "Surface Switch Manager", 0x1002},
    {"qmlControlSurfacePasteSwitchName", "createControlSurfacePasteSwitchLink", {}, "Editor Qml Control Surface Paste Switch", kSwitch, "Surface Switch Manager", 0x1003},
    {"qmlControlSurfaceResetSwitchName", "createControlSurfaceResetSwitchLink", {}, "Editor Qml Control Surface Reset Switch", kSwitch, "Surface Switch Manager", 0x1004},
    {"qmlControlSurfaceTalkAssignLevelSwitchName", "createControlSurfaceTalkAssignLevelSwitchLink", {}, "Editor Qml Control Surface Talk Assign Level Switch", kSwitch, "Control Surface Talk Assign-Level Switch", 0x1000},
    {"qmlControlSurfaceNewSwitchName", "createControlSurfaceNewSwitchLink", {}, "Editor Qml Control Surface New Switch", kSwitch, "Control Surface Insert New Switch", 0x1000},
    {"qmlTalkbackSettingsLatchingName", "createTalkbackSettingsLatchingLink", {}, "Editor Qml Talkback Settings Latching Switch", kSwitch, "Talkback Settings", 0x1000},
    {"qmlControlSurfaceProcessingLEDName", "createControlSurfaceProcessingLEDLink", {QString(" Right")}, "Editor Qml Control Surface Setup Processing LED Right", kLED, "Control Surface Processing LED", 0x1000},
    {"qmlControlSurfaceGainRotaryLEDName", "createControlSurfaceGainRotaryLEDLink", {}, "Editor Qml Control Surface Gain Rotary LED", kLED, "Control Surface Preamp Gain Rotary LED", 0x1000},
    {"qmlControlSurfaceTrimRotaryLEDName", "createControlSurfaceTrimRotaryLEDLink", {}, "Editor Qml Control Surface Trim Rotary LED", kLED, "Control Surface Preamp Trim Rotary LED", 0x1000},
    {"qmlControlSurfaceHPFRotaryLEDName", "createControlSurfaceHPFRotaryLEDLink", {}, "Editor Qml Control Surface HPF Rotary LED", kLED, "Control Surface HPF Freq Rotary LED", 0x1000},
    {"qmlControlSurfaceLPFRotaryLEDName", "createControlSurfaceLPFRotaryLEDLink", {}, "Editor Qml Control Surface LPF Rotary LED", kLED, "Control Surface LPF Freq Rotary LED", 0x1000},
    {"qmlControlSurfaceMainLeftMeterName", "createControlSurfaceMainLeftMeterLink", {}, "Editor Qml Control Surface Main Left Meter", kMeter, "Control Surface Main Meter Left", 0x1001},
    {"qmlControlSurfaceMainRightMeterName", "createControlSurfaceMainRightMeterLink", {}, "Editor Qml Control Surface Main Right Meter", kMeter, "Control Surface Main Meter Right", 0x1001},
    {"qmlControlSurfaceMainMonoMeterName", "createControlSurfaceMainMonoMeterLink", {}, "Editor Qml Control Surface Main Mono Meter", kMeter, "Control Surface Main Meter Mono", 0x1001},
    {"qmlControlSurfaceChannelDisplaySelectSwitchName", "createControlSurfaceChannelDisplaySelectSwitchLink", {7}, "Editor Qml Control Surface Channel Display 7 Select Switch", kSwitch, "Control Surface Channel 07 Select Switch", 0x1000},
    {"qmlControlSurfaceChannelMixLEDName", "createControlSurfaceChannelMixLEDLink", {7}, "Editor Qml Control Surface Channel 7 Mix LED", kLED, "Control Surface Channel 07 Mix Switch LED", 0x1000},
    {"qmlControlSurfaceChannelRotaryLEDName", "createControlSurfaceChannelRotaryLEDLink", {7}, "Editor Qml Control Surface 7 Rotary LED", kLED, "Control Surface Channel 07 Rotary LED", 0x1000},
    {"qmlControlSurfaceChannelGateActiveLEDName", "createControlSurfaceChannelGateActiveLEDLink", {7}, "Editor Qml Control Surface Channel Gate Active LED 7", kLED, "Control Surface Channel 07 Gate Active", 0x1000},
    {"qmlControlSurfaceChannelGRMeterName", "createControlSurfaceChannelGRMeterLink", {7}, "Editor Qml Control Surface Channel GR Meter 7", kMeter, "Control Surface GR Meter 07", 0x1000},
    {"qmlControlSurfaceEncoderFunctionSwitchName", "createControlSurfaceEncoderFunctionSwitchLink", {3}, "Editor Qml Control Surface Endcoder Function 3 Switch", kSwitch, "Control Surface Encoder Function 03 Switch", 0x1000},
    {"qmlControlSurfaceSoftKeySwitchName", "createControlSurfaceSoftKeySwitchLink", {12}, "Editor Qml Control Surface Soft Key 12 Switch", kSwitch, "Control Surface User 12 Switch", 0x1000},
    {"qmlControlSurfaceSoftKeyLedName", "createControlSurfaceSoftKeyLedLink", {12}, "Editor Qml Control Surface Soft Key 12 Led", kSwitch, "Control Surface User 12 LED", 0x1000},
    {"qmlControlSurfaceProcessingPageSwitchName", "createControlSurfaceProcessingPageSwitchLink", {2}, "Editor QML Control Surface Processing Page 2 Switch", kSwitch, "Control Surface Processing East Page 02 Switch", 0x1000},
    {"qmlControlSurfaceSettingsPageSwitchName", "createControlSurfaceSettingsPageSwitchLink", {2}, "Editor QML Control Surface Settings Page 2 Switch", kSwitch, "Control Surface Settings East Page 02 Switch", 0x1000},
    {"qmlProcessingFaderBankLayerSwitchName", "createProcessingFaderBankLayerSwitchLink", {2, 6}, "Editor Qml Processing Fader Bank 2 Layer 6 Switch", kSwitch, "Control Surface Fader Bank 02 Layer 06 Switch", 0x1000},
    {"qmlControlSurfaceChannelPadSwitchName", "", {4}, "Editor Qml Channel 4 Pad Switch", kNone, "", 0},
    {"qmlControlSurfacePEQLFFreqRotaryName", "createControlSurfacePEQLFFreqRotaryLink", {}, "Editor Qml Control Surface PEQ LF Freq Rotary", kController, "Control Surface PEQ LF Freq Width Rotary - Child 01", 0x1000},
    {"qmlControlSurfacePEQLFWidthRotaryName", "createControlSurfacePEQLFWidthRotaryLink", {}, "Editor Qml Control Surface PEQ LF Width Rotary", kController, "Control Surface PEQ LF Freq Width Rotary - Child 02", 0x1000},
    {"qmlControlSurfacePEQLFFreqRotaryLEDName", "createControlSurfacePEQLFFreqRotaryLEDLink", {}, "Editor Qml Control Surface PEQ LF Freq Rotary LED", kLED, "Control Surface LF Freq Rotary LED", 0x1000},
    {"qmlControlSurfacePEQLFWidthRotaryLEDName", "createControlSurfacePEQLFWidthRotaryLEDLink", {}, "Editor Qml Control Surface PEQ LF Width Rotary LED", kLED, "Control Surface LF Width Rotary LED", 0x1000},
    {"qmlControlSurfacePEQLFGainRotaryLEDName", "createControlSurfacePEQLFGainRotaryLEDLink", {}, "Editor Qml Control Surface PEQ LF Gain Rotary LED", kLED, "Control Surface LF Gain Rotary LED", 0x1000},
    {"qmlControlSurfacePEQLMFreqRotaryName", "createControlSurfacePEQLMFreqRotaryLink", {}, "Editor Qml Control Surface PEQ LM Freq Rotary", kController, "Control Surface PEQ LM Freq Width Rotary - Child 01", 0x1000},
    {"qmlControlSurfacePEQLMWidthRotaryName", "createControlSurfacePEQLMWidthRotaryLink", {}, "Editor Qml Control Surface PEQ LM Width Rotary", kController, "Control Surface PEQ LM Freq Width Rotary - Child 02", 0x1000},
    {"qmlControlSurfacePEQLMFreqRotaryLEDName", "createControlSurfacePEQLMFreqRotaryLEDLink", {}, "Editor Qml Control Surface PEQ LM Freq Rotary LED", kLED, "Control Surface LM Freq Rotary LED", 0x1000},
    {"qmlControlSurfacePEQLMWidthRotaryLEDName", "createControlSurfacePEQLMWidthRotaryLEDLink", {}, "Editor Qml Control Surface PEQ LM Width Rotary LED", kLED, "Control Surface LM Width Rotary LED", 0x1000},
    {"qmlControlSurfacePEQLMGainRotaryLEDName", "createControlSurfacePEQLMGainRotaryLEDLink", {}, "Editor Qml Control Surface PEQ LM Gain Rotary LED", kLED, "Control Surface LM Gain Rotary LED", 0x1000},
    {"qmlControlSurfacePEQHMFreqRotaryName", "createControlSurfacePEQHMFreqRotaryLink", {}, "Editor Qml Control Surface PEQ HM Freq Rotary", kController, "Control Surface PEQ HM Freq Width Rotary - Child 01", 0x1000},
    {"qmlControlSurfacePEQHMWidthRotaryName", "createControlSurfacePEQHMWidthRotaryLink", {}, "Editor Qml Control Surface PEQ HM Width Rotary", kController, "Control Surface PEQ HM Freq Width Rotary - Child 02", 0x1000},
    {"qmlControlSurfacePEQHMFreqRotaryLEDName", "createControlSurfacePEQHMFreqRotaryLEDLink", {}, "Editor Qml Control Surface PEQ HM Freq Rotary LED", kLED, "Control Surface HM Freq Rotary LED", 0x1000},
    {"qmlControlSurfacePEQHMWidthRotaryLEDName", "createControlSurfacePEQHMWidthRotaryLEDLink", {}, "Editor Qml Control Surface PEQ HM Width Rotary LED", kLED, "Control Surface HM Width Rotary LED", 0x1000},
    {"qmlControlSurfacePEQHMGainRotaryLEDName", "createControlSurfacePEQHMGainRotaryLEDLink", {}, "Editor Qml Control Surface PEQ HM Gain Rotary LED", kLED, "Control Surface HM Gain Rotary LED", 0x1000},
    {"qmlControlSurfacePEQHFFreqRotaryName", "createControlSurfacePEQHFFreqRotaryLink", {}, "Editor Qml Control Surface PEQ HF Freq Rotary", kController, "Control Surface PEQ HF Freq Width Rotary - Child 01", 0x1000},
    {"qmlControlSurfacePEQHFWidthRotaryName", "createControlSurfacePEQHFWidthRotaryLink", {}, "Editor Qml Control Surface PEQ HF Width Rotary", kController, "Control Surface PEQ HF Freq Width Rotary - Child 02", 0x1000},
    {"qmlControlSurfacePEQHFFreqRotaryLEDName", "createControlSurfacePEQHFFreqRotaryLEDLink", {}, "Editor Qml Control Surface PEQ HF Freq Rotary LED", kLED, "Control Surface HF Freq Rotary LED", 0x1000},
    {"qmlControlSurfacePEQHFWidthRotaryLEDName", "createControlSurfacePEQHFWidthRotaryLEDLink", {}, "Editor Qml Control Surface PEQ HF Width Rotary LED", kLED, "Control Surface HF Width Rotary LED", 0x1000},
    {"qmlControlSurfacePEQHFGainRotaryLEDName", "createControlSurfacePEQHFGainRotaryLEDLink", {}, "Editor Qml Control Surface PEQ HF Gain Rotary LED", kLED, "Control Surface HF Gain Rotary LED", 0x1000},
    {"qmlControlSurfaceChannelPrePostSwitchName", "createControlSurfaceChannelPrePostSwitchLink", {2, 5}, "Editor Qml Control Surface Bank 2 Channel 5 PrePost Switch", kBankPress, "Channel Middle Bank Switcher", 0x1329 + 5},
    {"qmlControlSurfaceChannelPrePostLEDName", "createControlSurfaceChannelPrePostLEDLink", {2, 5}, "Editor Qml Control Surface Bank 2 Channel 5 PrePost LED", kBankIndicator, "Channel Middle Bank Switcher", 0x134D + 5},
    {"qmlControlSurfaceChannelPrePostModeName", "createControlSurfaceChannelPrePostModeLink", {2, 5}, "Editor Qml Control Surface Bank 2 Channel 5 PrePost Mode", kBankIndicator, "Channel Middle Bank Switcher", 0x1371 + 5},
    {"qmlControlSurfaceChannelOnSwitchName", "createControlSurfaceChannelOnSwitchLink", {2, 5}, "Editor Qml Control Surface Bank 2 Channel 5 On Switch", kBankPress, "Channel Middle Bank Switcher", 0x1395 + 5},
    {"qmlControlSurfaceChannelOnLEDName", "createControlSurfaceChannelOnLEDLink", {2, 5}, "Editor Qml Control Surface Bank 2 Channel 5 On LED", kBankIndicator, "Channel Middle Bank Switcher", 0x13B9 + 5},
    {"qmlControlSurfaceChannelOnModeName", "createControlSurfaceChannelOnModeLink", {2, 5}, "Editor Qml Control Surface Bank 2 Channel 5 On Mode", kBankIndicator, "Channel Middle Bank Switcher", 0x13DD + 5},
    {"qmlControlSurfaceChannelNameName", "createControlSurfaceChannelNameLink", {2, 5}, "Editor Qml Control Surface Bank 2 Channel 5 Channel Name", kBankIndicator, "Channel Middle Bank Switcher", 0x14D2 + 5},
    {"qmlControlSurfaceChannelTop1TextName", "createControlSurfaceChannelTop1TextLink", {2, 5}, "Editor Qml Control Surface Bank 2 Channel 5 Top1 Text", kBankIndicator, "Channel Middle Bank Switcher", 0x14F6 + 5},
    {"qmlControlSurfaceChannelColorName", "createControlSurfaceChannelColorLink", {2, 5}, "Editor Qml Control Surface Bank 2 Channel 5 Channel Color", kBankIndicator, "Channel Middle Bank Switcher", 0x151A + 5},
    {"qmlControlSurfaceChannePeakLEDName", "createControlSurfaceChannelPeakLEDLink", {2, 5}, "Editor Qml Control Surface Bank 2 Channel 5 Channel Peak", kBankIndicator, "Channel Middle Bank Switcher", 0x1568 + 5},
    {"qmlControlSurfaceChannelRotaryTypeName", "createControlSurfaceChannelRotaryTypeLink", {2, 5}, "Editor Qml Control Surface Channel Rotary Type Bank 2 Strip 5", kBankIndicator, "Channel Middle Bank Switcher", 0x15B1 + 5},
    {"qmlControlSurfaceProcessingSoftUpperRotaryName", "createControlSurfaceProcessingSoftUpper1RotaryLink", {1}, "Editor Qml Control Surface Processing Soft Upper 1 Rotary", kController, "Control Surface Processing Soft Upper 1 Rotary", 0x1000, true},
    {"qmlControlSurfaceProcessingSoftUpperRotaryLEDName", "createControlSurfaceProcessingSoftUpper1RotaryLEDLink", {1}, "Editor Qml Control Surface Proc Soft Upper 1 Rotary LED", kLED, "Control Surface Processing Soft Upper 1 Rotary LED", 0x1000, true},
    {"qmlControlSurfaceProcessingSoftUpperRotaryName", "createControlSurfaceProcessingSoftUpper2RotaryLink", {2}, "Editor Qml Control Surface Processing Soft Upper 2 Rotary", kController, "Control Surface Processing Soft Upper 2 Rotary", 0x1000, true},
    {"qmlControlSurfaceProcessingSoftUpperRotaryLEDName", "createControlSurfaceProcessingSoftUpper2RotaryLEDLink", {2}, "Editor Qml Control Surface Proc Soft Upper 2 Rotary LED", kLED, "Control Surface Processing Soft Upper 2 Rotary LED", 0x1000, true},
    {"qmlControlSurfaceProcessingSoftUpperRotaryName", "createControlSurfaceProcessingSoftUpper3RotaryLink", {3}, "Editor Qml Control Surface Processing Soft Upper 3 Rotary", kController, "Control Surface Processing Soft Upper 3 Rotary", 0x1000, true},
    {"qmlControlSurfaceProcessingSoftUpperRotaryLEDName", "createControlSurfaceProcessingSoftUpper3RotaryLEDLink", {3}, "Editor Qml Control Surface Proc Soft Upper 3 Rotary LED", kLED, "Control Surface Processing Soft Upper 3 Rotary LED", 0x1000, true},
    {"qmlControlSurfaceProcessingSoftLowerRotaryName", "createControlSurfaceProcessingSoftLower1RotaryLink", {1}, "Editor Qml Control Surface Processing Soft Lower 1 Rotary", kController, "Control Surface Processing Soft Lower 1 Rotary", 0x1000, true},
    {"qmlControlSurfaceProcessingSoftLowerRotaryLEDName", "createControlSurfaceProcessingSoftLower1RotaryLEDLink", {1}, "Editor Qml Control Surface Proc Soft Lower 1 Rotary LED", kLED, "Control Surface Processing Soft Lower 1 Rotary LED", 0x1000, true},
    {"qmlControlSurfaceProcessingSoftLowerRotaryName", "createControlSurfaceProcessingSoftLower2RotaryLink", {2}, "Editor Qml Control Surface Processing Soft Lower 2 Rotary", kController, "Control Surface Processing Soft Lower 2 Rotary", 0x1000, true},
    {"qmlControlSurfaceProcessingSoftLowerRotaryLEDName", "createControlSurfaceProcessingSoftLower2RotaryLEDLink", {2}, "Editor Qml Control Surface Proc Soft Lower 2 Rotary LED", kLED, "Control Surface Processing Soft Lower 2 Rotary LED", 0x1000, true},
    {"qmlControlSurfaceProcessingSoftLowerRotaryName", "createControlSurfaceProcessingSoftLower3RotaryLink", {3}, "Editor Qml Control Surface Processing Soft Lower 3 Rotary", kController, "Control Surface Processing Soft Lower 3 Rotary", 0x1000, true},
    {"qmlControlSurfaceProcessingSoftLowerRotaryLEDName", "createControlSurfaceProcessingSoftLower3RotaryLEDLink", {3}, "Editor Qml Control Surface Proc Soft Lower 3 Rotary LED", kLED, "Control Surface Processing Soft Lower 3 Rotary LED", 0x1000, true},
    {"qmlControlSurfaceSettingsSoftUpperRotaryName", "createControlSurfaceSettingsSoftUpper1RotaryLink", {1}, "Editor Qml Control Surface Settings Soft Upper 1 Rotary", kController, "Control Surface Settings Soft Upper 1 Rotary", 0x1000, true},
    {"qmlControlSurfaceSettingsSoftUpperRotaryLEDName", "createControlSurfaceSettingsSoftUpper1RotaryLEDLink", {1}, "Editor Qml Control Surface Settings Soft Upper 1 Rotary LED", kLED, "Control Surface Settings Soft Upper 1 Rotary LED", 0x1000, true},
    {"qmlControlSurfaceSettingsSoftUpperRotaryName", "createControlSurfaceSettingsSoftUpper2RotaryLink", {2}, "Editor Qml Control Surface Settings Soft Upper 2 Rotary", kController, "Control Surface Settings Soft Upper 2 Rotary", 0x1000, true},
    {"qmlControlSurfaceSettingsSoftUpperRotaryLEDName", "createControlSurfaceSettingsSoftUpper2RotaryLEDLink", {2}, "Editor Qml Control Surface Settings Soft Upper 2 Rotary LED", kLED, "Control Surface Settings Soft Upper 2 Rotary LED", 0x1000, true},
    {"qmlControlSurfaceSettingsSoftUpperRotaryName", "createControlSurfaceSettingsSoftUpper3RotaryLink", {3}, "Editor Qml Control Surface Settings Soft Upper 3 Rotary", kController, "Control Surface Settings Soft Upper 3 Rotary", 0x1000, true},
    {"qmlControlSurfaceSettingsSoftUpperRotaryLEDName", "createControlSurfaceSettingsSoftUpper3RotaryLEDLink", {3}, "Editor Qml Control Surface Settings Soft Upper 3 Rotary LED", kLED, "Control Surface Settings Soft Upper 3 Rotary LED", 0x1000, true},
    {"qmlControlSurfaceSettingsSoftLowerRotaryName", "createControlSurfaceSettingsSoftLower1RotaryLink", {1}, "Editor Qml Control Surface Settings Soft Lower 1 Rotary", kController, "Control Surface Settings Soft Lower 1 Rotary", 0x1000, true},
    {"qmlControlSurfaceSettingsSoftLowerRotaryLEDName", "createControlSurfaceSettingsSoftLower1RotaryLEDLink", {1}, "Editor Qml Control Surface Settings Soft Lower 1 Rotary LED", kLED, "Control Surface Settings Soft Lower 1 Rotary LED", 0x1000, true},
    {"qmlControlSurfaceSettingsSoftLowerRotaryName", "createControlSurfaceSettingsSoftLower2RotaryLink", {2}, "Editor Qml Control Surface Settings Soft Lower 2 Rotary", kController, "Control Surface Settings Soft Lower 2 Rotary", 0x1000, true},
    {"qmlControlSurfaceSettingsSoftLowerRotaryLEDName", "createControlSurfaceSettingsSoftLower2RotaryLEDLink", {2}, "Editor Qml Control Surface Settings Soft Lower 2 Rotary LED", kLED, "Control Surface Settings Soft Lower 2 Rotary LED", 0x1000, true},
    {"qmlControlSurfaceSettingsSoftLowerRotaryName", "createControlSurfaceSettingsSoftLower3RotaryLink", {3}, "Editor Qml Control Surface Settings Soft Lower 3 Rotary", kController, "Control Surface Settings Soft Lower 3 Rotary", 0x1000, true},
    {"qmlControlSurfaceSettingsSoftLowerRotaryLEDName", "createControlSurfaceSettingsSoftLower3RotaryLEDLink", {3}, "Editor Qml Control Surface Settings Soft Lower 3 Rotary LED", kLED, "Control Surface Settings Soft Lower 3 Rotary LED", 0x1000, true},
};

// Calls an operation by the name QML calls it with.
QVariant Invoke(QObject* object, const char* name, const std::vector<QVariant>& arguments)
{
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() != name || method.parameterCount() != int(arguments.size()))
            continue;
        QVariant result(method.returnType() == QMetaType::QString ? QVariant(QString()) : QVariant());
        std::vector<QVariant> values = arguments;
        QGenericArgument generic[2];
        for (size_t a = 0; a < values.size(); ++a)
            generic[a] = QGenericArgument(values[a].typeName(), values[a].constData());
        QString text;
        const bool called = method.returnType() == QMetaType::QString
                                ? method.invoke(object, Qt::DirectConnection, Q_RETURN_ARG(QString, text), generic[0],
                                                generic[1])
                                : method.invoke(object, Qt::DirectConnection, generic[0], generic[1]);
        EXPECT_TRUE(called) << name;
        return method.returnType() == QMetaType::QString ? QVariant(text) : QVariant();
    }
    ADD_FAILURE() << "no invokable " << name << " with " << arguments.size() << " arguments";
    return QVariant();
}

std::vector<sRecordedLink> ExpectedLinks(const sControl& control)
{
    const std::string qml = control.mQmlName;
    const std::string surface = control.mSurfaceObject;
    const UWORD param = control.mSurfaceParameter;
    switch (control.mKind) {
    case kSwitch:
        return {{surface, param, qml, 0x1000, true, 0, 1}};
    case kLED:
        return {{surface, param, qml, 0x1000, false, 0, 1}};
    case kController:
        return {{surface, 0x1002, qml, 0x1002, false, 0, 1}, {surface, 0x1000, qml, 0x1000, true, 0, 1}};
    case kMeter:
        return {{surface, param, qml, param, false, 0, 0}};
    case kBankPress:
        return {{qml, 0x1000, surface, param, true, 0, 0}};
    case kBankIndicator:
        return {{surface, param, qml, 0x1000, false, 0, 1}};
    case kNone:
        break;
    }
    return {};
}

class OnScreenSurfaceControlsTest : public RecordingLinkCommandsTest
{
};

TEST_F(OnScreenSurfaceControlsTest, EveryControlIsNamedAndLinkedToItsSurfaceObject)
{
    cQmlAssignmentsUtility* utility = cQmlAssignmentsUtility::GetInstance();
    for (const sControl& control : kControls) {
        SCOPED_TRACE(control.mNameOperation);
        EXPECT_EQ(Invoke(utility, control.mNameOperation, control.mArguments).toString().toStdString(),
                  control.mQmlName);
        if (control.mKind == kNone)
            continue;
        mLinks.clear();
        Invoke(utility, control.mLinkOperation,
               control.mLinkWithoutArguments ? std::vector<QVariant>() : control.mArguments);
        EXPECT_EQ(mLinks, ExpectedLinks(control)) << control.mLinkOperation;
    }
    EXPECT_EQ(Log().ErrorCount(), 0) << "no name the program builds is too long";
}

TEST_F(OnScreenSurfaceControlsTest, TheChannelRotaryTakesItsChannelFirstAndRefusesUnknownTypes)
{
    cQmlAssignmentsUtility* utility = cQmlAssignmentsUtility::GetInstance();
    EXPECT_EQ(utility->qmlControlSurfaceChannelRotaryName(3, 12), "Editor Qml Control Surface Channel Rotary 12 Child 3");
    utility->createControlSurfaceChannelRotaryLink(3, 12);
    const std::string qml = "Editor Qml Control Surface Channel Rotary 12 Child 3";
    const std::string child = "Control Surface Channel Rotary 12 - Child 03";
    EXPECT_EQ(mLinks, (std::vector<sRecordedLink>{{child, 0x1002, qml, 0x1002, false, 0, 1},
                                                  {child, 0x1000, qml, 0x1000, true, 0, 1}}));
    for (int type : {0, 8}) {
        mLinks.clear();
        Log().Clear();
        utility->createControlSurfaceChannelRotaryLink(type, 12);
        EXPECT_TRUE(mLinks.empty());
        EXPECT_EQ(Log().CountErrors("Unknown rotary type"), 1);
    }
}

TEST_F(OnScreenSurfaceControlsTest, BankNumbersChooseTheBankSwitcherAndDisplaysOfOthersNameNoObject)
{
    cQmlAssignmentsUtility* utility = cQmlAssignmentsUtility::GetInstance();
    const struct
    {
        int mBank;
        const char* mBankSwitcher;
        bool mDisplayLinked;
    } banks[] = {
        {0, "Channel Left Bank Switcher", false}, {1, "Channel Left Bank Switcher", true},
        {2, "Channel Middle Bank Switcher", true}, {3, "Channel Right Bank Switcher", true},
        {4, "Channel Left Bank Switcher", false},
    };
    for (const auto& bank : banks) {
        SCOPED_TRACE(bank.mBank);
        mLinks.clear();
        Log().Clear();
        utility->createControlSurfaceChannelPrePostLEDLink(bank.mBank, 0);
        ASSERT_EQ(mLinks.size(), 1u);
        EXPECT_EQ(mLinks[0].mSource, bank.mBankSwitcher);
        mLinks.clear();
        utility->createControlSurfaceChannelNameLink(bank.mBank, 5);
        EXPECT_EQ(Log().CountErrors("Unknown Bank"), bank.mDisplayLinked ? 0 : 1);
        ASSERT_EQ(mLinks.size(), 1u) << "the request is handed on either way";
        EXPECT_EQ(mLinks[0].mSource, bank.mDisplayLinked ? bank.mBankSwitcher : "");
        EXPECT_EQ(mLinks[0].mSourceParameter, 0x14D7);
    }
}

TEST_F(OnScreenSurfaceControlsTest, TheTalkKeyMovesToTheRackInputOfItsMode)
{
    cQmlAssignmentsUtility* utility = cQmlAssignmentsUtility::GetInstance();
    cQmlAssignmentsUtility::ResetDelayedAssignments();
    utility->relinkSurfaceTalkbackSwitch(true);
    utility->relinkSurfaceTalkbackSwitch(false);
    EXPECT_EQ(cQmlAssignmentsUtility::GetDelayedAssignmentCount(), 0) << "never queued";
    const std::string mapper = "Channel Mapper";
    const std::string talk = "Control Surface Talk Switch";
    EXPECT_EQ(mLinks, (std::vector<sRecordedLink>{{mapper, 0x10E4, talk, 0x1000, true, 255, 255},
                                                  {mapper, 0x10E3, talk, 0x1000, true, 0, 255},
                                                  {mapper, 0x10E3, talk, 0x1000, true, 255, 255},
                                                  {mapper, 0x10E4, talk, 0x1000, true, 0, 255}}));
}

} // namespace
