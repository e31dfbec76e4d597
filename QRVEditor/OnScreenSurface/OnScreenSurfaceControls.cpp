#include "QRVEditor/OnScreenSurface/QmlAssignmentsUtility.h"

// The name and link operation of every on-screen control, one pair per control.

QString cQmlAssignmentsUtility::qmlControlSurfaceLeftPrePostSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Left Pre Post Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceLeftPrePostSwitchLink() const
{
    LinkSwitch("Control Surface Left Pre Post Switch", qmlControlSurfaceLeftPrePostSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceMiddlePrePostSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Middle Pre Post Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceMiddlePrePostSwitchLink() const
{
    LinkSwitch("Control Surface Middle Pre Post Switch", qmlControlSurfaceMiddlePrePostSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceLeftAssignSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Left Assign Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceLeftAssignSwitchLink() const
{
    LinkSwitch("Control Surface Left Assign Switch", qmlControlSurfaceLeftAssignSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceMiddleAssignSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Middle Assign Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceMiddleAssignSwitchLink() const
{
    LinkSwitch("Control Surface Middle Assign Switch", qmlControlSurfaceMiddleAssignSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSafesSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Safes Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceSafesSwitchLink() const
{
    LinkSwitch("Control Surface Safes Switch", qmlControlSurfaceSafesSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceFreezeInLayersSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Freeze In Layers Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceFreezeInLayersSwitchLink() const
{
    LinkSwitch("Control Surface Freeze In Layers Switch", qmlControlSurfaceFreezeInLayersSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceGEQFaderFlipSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface GEQ Fader Flip Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceGEQFaderFlipSwitchLink() const
{
    LinkSwitch("Control Surface GEQ Fader Flip Switch", qmlControlSurfaceGEQFaderFlipSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurface48VSwitchName() const
{
    return QStringLiteral("Editor QML Control Surface 48V Switch");
}

void cQmlAssignmentsUtility::createControlSurface48VSwitchLink() const
{
    LinkSwitch("Control Surface 48V Switch", qmlControlSurface48VSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePadSwitchName() const
{
    return QStringLiteral("Editor QML Control Surface Pad Switch");
}

void cQmlAssignmentsUtility::createControlSurfacePadSwitchLink() const
{
    LinkSwitch("Control Surface Pad Switch", qmlControlSurfacePadSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePolaritySwitchName() const
{
    return QStringLiteral("Editor QML Control Surface Polarity Switch");
}

void cQmlAssignmentsUtility::createControlSurfacePolaritySwitchLink() const
{
    LinkSwitch("Control Surface Polarity Switch", qmlControlSurfacePolaritySwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceHPFInSwitchName() const
{
    return QStringLiteral("Editor QML Control Surface HPF In Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceHPFInSwitchLink() const
{
    LinkSwitch("Control Surface HPF In Switch", qmlControlSurfaceHPFInSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceLPFInSwitchName() const
{
    return QStringLiteral("Editor QML Control Surface LPF In Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceLPFInSwitchLink() const
{
    LinkSwitch("Control Surface LPF In Switch", qmlControlSurfaceLPFInSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceInsertInSwitchName() const
{
    return QStringLiteral("Editor QML Control Surface Insert In Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceInsertInSwitchLink() const
{
    LinkSwitch("Control Surface Insert In Switch", qmlControlSurfaceInsertInSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftUpperInSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Processing Soft Upper In Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpperInSwitchLink() const
{
    LinkSwitch("Control Surface Processing Soft Upper In Switch", qmlControlSurfaceProcessingSoftUpperInSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftLowerInSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Processing Soft Lower In Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLowerInSwitchLink() const
{
    LinkSwitch("Control Surface Processing Soft Lower In Switch", qmlControlSurfaceProcessingSoftLowerInSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingViewSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Processing View Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingViewSwitchLink() const
{
    LinkSwitch("Control Surface Processing View Switch", qmlControlSurfaceProcessingViewSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingHelpSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Processing Help Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingHelpSwitchLink() const
{
    LinkSwitch("Control Surface Processing Help Switch", qmlControlSurfaceProcessingHelpSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQInSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ In Switch");
}

void cQmlAssignmentsUtility::createControlSurfacePEQInSwitchLink() const
{
    LinkSwitch("Control Surface PEQ In Switch", qmlControlSurfacePEQInSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftUpperInSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Settings Soft Upper In Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpperInSwitchLink() const
{
    LinkSwitch("Control Surface Settings Soft Upper In Switch", qmlControlSurfaceSettingsSoftUpperInSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftLowerInSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Settings Soft Lower In Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLowerInSwitchLink() const
{
    LinkSwitch("Control Surface Settings Soft Lower In Switch", qmlControlSurfaceSettingsSoftLowerInSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePAFLClearSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface PAFL Clear Switch");
}

void cQmlAssignmentsUtility::createControlSurfacePAFLClearSwitchLink() const
{
    LinkSwitch("Control Surface PAFL Clear Switch", qmlControlSurfacePAFLClearSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceTalkSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Talk Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceTalkSwitchLink() const
{
    LinkSwitch("Control Surface Talk Switch", qmlControlSurfaceTalkSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceHomeSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Home Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceHomeSwitchLink() const
{
    LinkSwitch("Control Surface Home Switch", qmlControlSurfaceHomeSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceStoreSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Store Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceStoreSwitchLink() const
{
    LinkSwitch("Control Surface Store Switch", qmlControlSurfaceStoreSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceUpdateSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Update Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceUpdateSwitchLink() const
{
    LinkSwitch("Control Surface Update Switch", qmlControlSurfaceUpdateSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePreviousSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Previous Switch");
}

void cQmlAssignmentsUtility::createControlSurfacePreviousSwitchLink() const
{
    LinkSwitch("Control Surface Previous Switch", qmlControlSurfacePreviousSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceNextSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Next Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceNextSwitchLink() const
{
    LinkSwitch("Control Surface Next Switch", qmlControlSurfaceNextSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceGoSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Go Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceGoSwitchLink() const
{
    LinkSwitch("Control Surface Go Switch", qmlControlSurfaceGoSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceMetersSwitchName(const QString& PostFix) const
{
    return QStringLiteral("Editor Qml Control Surface Meters Switch") + PostFix;
}

void cQmlAssignmentsUtility::createControlSurfaceMetersSwitchLink(const QString& PostFix) const
{
    LinkSwitch("Control Surface Meters Switch", qmlControlSurfaceMetersSwitchName(PostFix));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceFXSwitchName(const QString& PostFix) const
{
    return QStringLiteral("Editor Qml Control Surface FX Switch") + PostFix;
}

void cQmlAssignmentsUtility::createControlSurfaceFXSwitchLink(const QString& PostFix) const
{
    LinkSwitch("Control Surface FX Switch", qmlControlSurfaceFXSwitchName(PostFix));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceIOSwitchName(const QString& PostFix) const
{
    return QStringLiteral("Editor Qml Control Surface IO Switch") + PostFix;
}

void cQmlAssignmentsUtility::createControlSurfaceIOSwitchLink(const QString& PostFix) const
{
    LinkSwitch("Control Surface IO Switch", qmlControlSurfaceIOSwitchName(PostFix));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceScenesSwitchName(const QString& PostFix) const
{
    return QStringLiteral("Editor Qml Control Surface Scenes Switch") + PostFix;
}

void cQmlAssignmentsUtility::createControlSurfaceScenesSwitchLink(const QString& PostFix) const
{
    LinkSwitch("Control Surface Scenes Switch", qmlControlSurfaceScenesSwitchName(PostFix));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceGangingSwitchName(const QString& PostFix) const
{
    return QStringLiteral("Editor Qml Control Surface Ganging Switch") + PostFix;
}

void cQmlAssignmentsUtility::createControlSurfaceGangingSwitchLink(const QString& PostFix) const
{
    LinkSwitch("Control Surface Ganging Switch", qmlControlSurfaceGangingSwitchName(PostFix));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSetupKorvoSwitchName(const QString& PostFix) const
{
    return QStringLiteral("Editor Qml Control Surface Setup Korvo Switch") + PostFix;
}

void cQmlAssignmentsUtility::createControlSurfaceSetupKorvoSwitchLink(const QString& PostFix) const
{
    LinkSwitch("Control Surface Setup Korvo Switch", qmlControlSurfaceSetupKorvoSwitchName(PostFix));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSetupSurfaceSwitchName(const QString& PostFix) const
{
    return QStringLiteral("Editor Qml Control Surface Setup Surface Switch") + PostFix;
}

void cQmlAssignmentsUtility::createControlSurfaceSetupSurfaceSwitchLink(const QString& PostFix) const
{
    LinkSwitch("Control Surface Setup Surface Switch", qmlControlSurfaceSetupSurfaceSwitchName(PostFix));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSetupUtilitySwitchName(const QString& PostFix) const
{
    return QStringLiteral("Editor Qml Control Surface Setup Utility Switch") + PostFix;
}

void cQmlAssignmentsUtility::createControlSurfaceSetupUtilitySwitchLink(const QString& PostFix) const
{
    LinkSwitch("Control Surface Setup Utility Switch", qmlControlSurfaceSetupUtilitySwitchName(PostFix));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceRoutingSwitchName(const QString& PostFix) const
{
    return QStringLiteral("Editor Qml Control Surface Routing Switch") + PostFix;
}

void cQmlAssignmentsUtility::createControlSurfaceRoutingSwitchLink(const QString& PostFix) const
{
    LinkSwitch("Control Surface Routing Switch", qmlControlSurfaceRoutingSwitchName(PostFix));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSwitchName(const QString& PostFix) const
{
    return QStringLiteral("Editor Qml Control Surface Processing Switch") + PostFix;
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSwitchLink(const QString& PostFix) const
{
    LinkSwitch("Control Surface Processing Switch", qmlControlSurfaceProcessingSwitchName(PostFix));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceLibrariesSwitchName(const QString& PostFix) const
{
    return QStringLiteral("Editor QML Control Surface Libraries Switch") + PostFix;
}

void cQmlAssignmentsUtility::createControlSurfaceLibrariesSwitchLink(const QString& PostFix) const
{
    LinkSwitch("Control Surface Libraries Switch", qmlControlSurfaceLibrariesSwitchName(PostFix));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSetupSwitchName(const QString& PostFix) const
{
    return QStringLiteral("Editor QML Control Surface Setup Switch") + PostFix;
}

void cQmlAssignmentsUtility::createControlSurfaceSetupSwitchLink(const QString& PostFix) const
{
    LinkSwitch("Control Surface Setup Switch", qmlControlSurfaceSetupSwitchName(PostFix));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceListenSwitchName(const QString& PostFix) const
{
    return QStringLiteral("Editor QML Control Surface Listen Switch") + PostFix;
}

void cQmlAssignmentsUtility::createControlSurfaceListenSwitchLink(const QString& PostFix) const
{
    LinkSwitch("Control Surface Listen Switch", qmlControlSurfaceListenSwitchName(PostFix));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsViewSwitchName(const QString& PostFix) const
{
    return QStringLiteral("Editor Qml Control Surface Settings View Switch") + PostFix;
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsViewSwitchLink(const QString& PostFix) const
{
    LinkSwitch("Control Surface Settings View Switch", qmlControlSurfaceSettingsViewSwitchName(PostFix));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsHelpSwitchName(const QString& PostFix) const
{
    return QStringLiteral("Editor Qml Control Surface Settings Help Switch") + PostFix;
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsHelpSwitchLink(const QString& PostFix) const
{
    LinkSwitch("Control Surface Settings Help Switch", qmlControlSurfaceSettingsHelpSwitchName(PostFix));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceViewSwitchName(int SwitchNumber) const
{
    return QmlName("Editor Qml Control Surface View %1 Switch", SwitchNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceViewSwitchLink(int SwitchNumber) const
{
    LinkSwitch(SurfaceName("Control Surface View %02d Switch", SwitchNumber), qmlControlSurfaceViewSwitchName(SwitchNumber));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceFaderBankLayerSwitchName(int BankNumber, int LayerNumber) const
{
    return QmlName("Editor Qml Control Surface Fader Bank %1 Layer %2 Switch", BankNumber, LayerNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceFaderBankLayerSwitchLink(int BankNumber, int LayerNumber) const
{
    LinkSwitch(SurfaceName("Control Surface Fader Bank %02d Layer %02d Switch", BankNumber, LayerNumber), qmlControlSurfaceFaderBankLayerSwitchName(BankNumber, LayerNumber));
}

QString cQmlAssignmentsUtility::qmlControlSurfacePreampPeakLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Preamp Peak LED");
}

void cQmlAssignmentsUtility::createControlSurfacePreampPeakLEDLink() const
{
    LinkLED("Control Surface Preamp Peak LED", qmlControlSurfacePreampPeakLEDName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceInsertAssignedLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Insert Assigned LED");
}

void cQmlAssignmentsUtility::createControlSurfaceInsertAssignedLEDLink() const
{
    LinkLED("Control Surface Insert Assigned LED", qmlControlSurfaceInsertAssignedLEDName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftUpperPeakLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Processing Soft Upper Peak LED");
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpperPeakLEDLink() const
{
    LinkLED("Control Surface Processing Soft Upper Peak LED", qmlControlSurfaceProcessingSoftUpperPeakLEDName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftLowerPeakLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Processing Soft Lower Peak LED");
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLowerPeakLEDLink() const
{
    LinkLED("Control Surface Processing Soft Lower Peak LED", qmlControlSurfaceProcessingSoftLowerPeakLEDName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftUpperInLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Processing Soft Upper In LED");
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpperInLEDLink() const
{
    LinkLED("Control Surface Processing Soft Upper In LED", qmlControlSurfaceProcessingSoftUpperInLEDName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftLowerInLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Processing Soft Lower In LED");
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLowerInLEDLink() const
{
    LinkLED("Control Surface Processing Soft Lower In LED", qmlControlSurfaceProcessingSoftLowerInLEDName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQPeakLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ Peak LED");
}

void cQmlAssignmentsUtility::createControlSurfacePEQPeakLEDLink() const
{
    LinkLED("Control Surface PEQ Peak LED", qmlControlSurfacePEQPeakLEDName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftUpperPeakLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Settings Soft Upper Peak LED");
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpperPeakLEDLink() const
{
    LinkLED("Control Surface Settings Soft Upper Peak LED", qmlControlSurfaceSettingsSoftUpperPeakLEDName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftLowerPeakLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Settings Soft Lower Peak LED");
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLowerPeakLEDLink() const
{
    LinkLED("Control Surface Settings Soft Lower Peak LED", qmlControlSurfaceSettingsSoftLowerPeakLEDName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftUpperInLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Settings Soft Upper In LED");
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpperInLEDLink() const
{
    LinkLED("Control Surface Settings Soft Upper In LED", qmlControlSurfaceSettingsSoftUpperInLEDName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftLowerInLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Settings Soft Lower In LED");
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLowerInLEDLink() const
{
    LinkLED("Control Surface Settings Soft Lower In LED", qmlControlSurfaceSettingsSoftLowerInLEDName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePAFLLedName() const
{
    return QStringLiteral("Editor Qml Control Surface PAFL LED");
}

void cQmlAssignmentsUtility::createControlSurfacePAFLLedLink() const
{
    LinkLED("Control Surface PAFL LED", qmlControlSurfacePAFLLedName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceTalkActiveLedName() const
{
    return QStringLiteral("Editor Qml Control Surface Talk Active LED");
}

void cQmlAssignmentsUtility::createControlSurfaceTalkActiveLedLink() const
{
    LinkLED("Control Surface Talk Active LED", qmlControlSurfaceTalkActiveLedName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceAutoLedName() const
{
    return QStringLiteral("Editor Qml Control Surface Auto LED");
}

void cQmlAssignmentsUtility::createControlSurfaceAutoLedLink() const
{
    LinkLED("Control Surface Auto LED", qmlControlSurfaceAutoLedName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceMetersLEDName(const QString& PostFix) const
{
    return QStringLiteral("Editor Qml Control Surface Meters LED") + PostFix;
}

void cQmlAssignmentsUtility::createControlSurfaceMetersLEDLink(const QString& PostFix) const
{
    LinkLED("Control Surface Meters LED", qmlControlSurfaceMetersLEDName(PostFix));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceFXLEDName(const QString& PostFix) const
{
    return QStringLiteral("Editor Qml Control Surface FX LED") + PostFix;
}

void cQmlAssignmentsUtility::createControlSurfaceFXLEDLink(const QString& PostFix) const
{
    LinkLED("Control Surface FX LED", qmlControlSurfaceFXLEDName(PostFix));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceIOLEDName(const QString& PostFix) const
{
    return QStringLiteral("Editor Qml Control Surface IO LED") + PostFix;
}

void cQmlAssignmentsUtility::createControlSurfaceIOLEDLink(const QString& PostFix) const
{
    LinkLED("Control Surface IO LED", qmlControlSurfaceIOLEDName(PostFix));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceScenesLEDName(const QString& PostFix) const
{
    return QStringLiteral("Editor Qml Control Surface Scenes LED") + PostFix;
}

void cQmlAssignmentsUtility::createControlSurfaceScenesLEDLink(const QString& PostFix) const
{
    LinkLED("Control Surface Scenes LED", qmlControlSurfaceScenesLEDName(PostFix));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceGangingLEDName(const QString& PostFix) const
{
    return QStringLiteral("Editor Qml Control Surface Ganging LED") + PostFix;
}

void cQmlAssignmentsUtility::createControlSurfaceGangingLEDLink(const QString& PostFix) const
{
    LinkLED("Control Surface Ganging LED", qmlControlSurfaceGangingLEDName(PostFix));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSetupKorvoLEDName(const QString& PostFix) const
{
    return QStringLiteral("Editor Qml Control Surface Setup Korvo LED") + PostFix;
}

void cQmlAssignmentsUtility::createControlSurfaceSetupKorvoLEDLink(const QString& PostFix) const
{
    LinkLED("Control Surface Setup Korvo LED", qmlControlSurfaceSetupKorvoLEDName(PostFix));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSetupSurfaceLEDName(const QString& PostFix) const
{
    return QStringLiteral("Editor Qml Control Surface Setup Surface LED") + PostFix;
}

void cQmlAssignmentsUtility::createControlSurfaceSetupSurfaceLEDLink(const QString& PostFix) const
{
    LinkLED("Control Surface Setup Surface LED", qmlControlSurfaceSetupSurfaceLEDName(PostFix));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSetupUtilityLEDName(const QString& PostFix) const
{
    return QStringLiteral("Editor Qml Control Surface Setup Utility LED") + PostFix;
}

void cQmlAssignmentsUtility::createControlSurfaceSetupUtilityLEDLink(const QString& PostFix) const
{
    LinkLED("Control Surface Setup Utility LED", qmlControlSurfaceSetupUtilityLEDName(PostFix));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceRoutingLEDName(const QString& PostFix) const
{
    return QStringLiteral("Editor Qml Control Surface Routing LED") + PostFix;
}

void cQmlAssignmentsUtility::createControlSurfaceRoutingLEDLink(const QString& PostFix) const
{
    LinkLED("Control Surface Routing LED", qmlControlSurfaceRoutingLEDName(PostFix));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceFaderBankLayerPeakLEDName(int BankNumber, int LayerNumber) const
{
    return QmlName("Editor Qml Control Surface Fader Bank %1 Layer %2 Peak LED", BankNumber, LayerNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceFaderBankLayerPeakLEDLink(int BankNumber, int LayerNumber) const
{
    LinkLED(SurfaceName("Control Surface Fader Bank %02d Layer %02d Peak LED", BankNumber, LayerNumber), qmlControlSurfaceFaderBankLayerPeakLEDName(BankNumber, LayerNumber));
}

QString cQmlAssignmentsUtility::qmlControlSurfacePreampGainRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface Preamp Gain Rotary");
}

void cQmlAssignmentsUtility::createControlSurfacePreampGainRotaryLink() const
{
    LinkController("Control Surface Preamp Gain Rotary", qmlControlSurfacePreampGainRotaryName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePreampTrimRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface Preamp Trim Rotary");
}

void cQmlAssignmentsUtility::createControlSurfacePreampTrimRotaryLink() const
{
    LinkController("Control Surface Preamp Trim Rotary", qmlControlSurfacePreampTrimRotaryName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceHPFRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface HPF Rotary");
}

void cQmlAssignmentsUtility::createControlSurfaceHPFRotaryLink() const
{
    LinkController("Control Surface HPF Rotary", qmlControlSurfaceHPFRotaryName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceLPFRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface LPF Rotary");
}

void cQmlAssignmentsUtility::createControlSurfaceLPFRotaryLink() const
{
    LinkController("Control Surface LPF Rotary", qmlControlSurfaceLPFRotaryName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLFGainRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ LF Gain Rotary");
}

void cQmlAssignmentsUtility::createControlSurfacePEQLFGainRotaryLink() const
{
    LinkController("Control Surface PEQ LF Gain Rotary", qmlControlSurfacePEQLFGainRotaryName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLMGainRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ LM Gain Rotary");
}

void cQmlAssignmentsUtility::createControlSurfacePEQLMGainRotaryLink() const
{
    LinkController("Control Surface PEQ LM Gain Rotary", qmlControlSurfacePEQLMGainRotaryName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHMGainRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ HM Gain Rotary");
}

void cQmlAssignmentsUtility::createControlSurfacePEQHMGainRotaryLink() const
{
    LinkController("Control Surface PEQ HM Gain Rotary", qmlControlSurfacePEQHMGainRotaryName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHFGainRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ HF Gain Rotary");
}

void cQmlAssignmentsUtility::createControlSurfacePEQHFGainRotaryLink() const
{
    LinkController("Control Surface PEQ HF Gain Rotary", qmlControlSurfacePEQHFGainRotaryName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSpillActiveSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Spill Active Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceSpillActiveSwitchLink() const
{
    LinkSwitch("Bank Switcher Manager", 0x1018, qmlControlSurfaceSpillActiveSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceRotaryFunctionIndexSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Rotary Function Index Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceRotaryFunctionIndexSwitchLink() const
{
    LinkSwitch("Control Surface Encoder Function Switch Manager", qmlControlSurfaceRotaryFunctionIndexSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceCopySwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Copy Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceCopySwitchLink() const
{
    LinkSwitchManager(0x1002, qmlControlSurfaceCopySwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePasteSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Paste Switch");
}

void cQmlAssignmentsUtility::createControlSurfacePasteSwitchLink() const
{
    LinkSwitchManager(0x1003, qmlControlSurfacePasteSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceResetSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Reset Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceResetSwitchLink() const
{
    LinkSwitchManager(0x1004, qmlControlSurfaceResetSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceTalkAssignLevelSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface Talk Assign Level Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceTalkAssignLevelSwitchLink() const
{
    LinkSwitch("Control Surface Talk Assign-Level Switch", qmlControlSurfaceTalkAssignLevelSwitchName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceNewSwitchName() const
{
    return QStringLiteral("Editor Qml Control Surface New Switch");
}

void cQmlAssignmentsUtility::createControlSurfaceNewSwitchLink() const
{
    LinkSwitch("Control Surface Insert New Switch", qmlControlSurfaceNewSwitchName());
}

QString cQmlAssignmentsUtility::qmlTalkbackSettingsLatchingName() const
{
    return QStringLiteral("Editor Qml Talkback Settings Latching Switch");
}

void cQmlAssignmentsUtility::createTalkbackSettingsLatchingLink() const
{
    LinkSwitch("Talkback Settings", qmlTalkbackSettingsLatchingName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingLEDName(const QString& PostFix) const
{
    return QStringLiteral("Editor Qml Control Surface Setup Processing LED") + PostFix;
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingLEDLink(const QString& PostFix) const
{
    LinkLED("Control Surface Processing LED", qmlControlSurfaceProcessingLEDName(PostFix));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceGainRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Gain Rotary LED");
}

void cQmlAssignmentsUtility::createControlSurfaceGainRotaryLEDLink() const
{
    LinkLED("Control Surface Preamp Gain Rotary LED", qmlControlSurfaceGainRotaryLEDName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceTrimRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface Trim Rotary LED");
}

void cQmlAssignmentsUtility::createControlSurfaceTrimRotaryLEDLink() const
{
    LinkLED("Control Surface Preamp Trim Rotary LED", qmlControlSurfaceTrimRotaryLEDName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceHPFRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface HPF Rotary LED");
}

void cQmlAssignmentsUtility::createControlSurfaceHPFRotaryLEDLink() const
{
    LinkLED("Control Surface HPF Freq Rotary LED", qmlControlSurfaceHPFRotaryLEDName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceLPFRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface LPF Rotary LED");
}

void cQmlAssignmentsUtility::createControlSurfaceLPFRotaryLEDLink() const
{
    LinkLED("Control Surface LPF Freq Rotary LED", qmlControlSurfaceLPFRotaryLEDName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceMainLeftMeterName() const
{
    return QStringLiteral("Editor Qml Control Surface Main Left Meter");
}

void cQmlAssignmentsUtility::createControlSurfaceMainLeftMeterLink() const
{
    LinkMeter("Control Surface Main Meter Left", qmlControlSurfaceMainLeftMeterName(), 0x1001);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceMainRightMeterName() const
{
    return QStringLiteral("Editor Qml Control Surface Main Right Meter");
}

void cQmlAssignmentsUtility::createControlSurfaceMainRightMeterLink() const
{
    LinkMeter("Control Surface Main Meter Right", qmlControlSurfaceMainRightMeterName(), 0x1001);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceMainMonoMeterName() const
{
    return QStringLiteral("Editor Qml Control Surface Main Mono Meter");
}

void cQmlAssignmentsUtility::createControlSurfaceMainMonoMeterLink() const
{
    LinkMeter("Control Surface Main Meter Mono", qmlControlSurfaceMainMonoMeterName(), 0x1001);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelDisplaySelectSwitchName(int ChannelNumber) const
{
    return QmlName("Editor Qml Control Surface Channel Display %1 Select Switch", ChannelNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelDisplaySelectSwitchLink(int ChannelNumber) const
{
    LinkSwitch(SurfaceName("Control Surface Channel %02d Select Switch", ChannelNumber), qmlControlSurfaceChannelDisplaySelectSwitchName(ChannelNumber));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceEncoderFunctionSwitchName(int SwitchNumber) const
{
    return QmlName("Editor Qml Control Surface Endcoder Function %1 Switch", SwitchNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceEncoderFunctionSwitchLink(int SwitchNumber) const
{
    LinkSwitch(SurfaceName("Control Surface Encoder Function %02d Switch", SwitchNumber), qmlControlSurfaceEncoderFunctionSwitchName(SwitchNumber));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSoftKeySwitchName(int SoftKeyNumber) const
{
    return QmlName("Editor Qml Control Surface Soft Key %1 Switch", SoftKeyNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceSoftKeySwitchLink(int SoftKeyNumber) const
{
    LinkSwitch(SurfaceName("Control Surface User %02d Switch", SoftKeyNumber), qmlControlSurfaceSoftKeySwitchName(SoftKeyNumber));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSoftKeyLedName(int SoftKeyNumber) const
{
    return QmlName("Editor Qml Control Surface Soft Key %1 Led", SoftKeyNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceSoftKeyLedLink(int SoftKeyNumber) const
{
    LinkSwitch(SurfaceName("Control Surface User %02d LED", SoftKeyNumber), qmlControlSurfaceSoftKeyLedName(SoftKeyNumber));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingPageSwitchName(int PageNumber) const
{
    return QmlName("Editor QML Control Surface Processing Page %1 Switch", PageNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingPageSwitchLink(int PageNumber) const
{
    LinkSwitch(SurfaceName("Control Surface Processing East Page %02d Switch", PageNumber), qmlControlSurfaceProcessingPageSwitchName(PageNumber));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsPageSwitchName(int PageNumber) const
{
    return QmlName("Editor QML Control Surface Settings Page %1 Switch", PageNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsPageSwitchLink(int PageNumber) const
{
    LinkSwitch(SurfaceName("Control Surface Settings East Page %02d Switch", PageNumber), qmlControlSurfaceSettingsPageSwitchName(PageNumber));
}

QString cQmlAssignmentsUtility::qmlProcessingFaderBankLayerSwitchName(int BankNumber, int LayerNumber) const
{
    return QmlName("Editor Qml Processing Fader Bank %1 Layer %2 Switch", BankNumber, LayerNumber);
}

void cQmlAssignmentsUtility::createProcessingFaderBankLayerSwitchLink(int BankNumber, int LayerNumber) const
{
    LinkSwitch(SurfaceName("Control Surface Fader Bank %02d Layer %02d Switch", BankNumber, LayerNumber), qmlProcessingFaderBankLayerSwitchName(BankNumber, LayerNumber));
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLFFreqRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ LF Freq Rotary");
}

void cQmlAssignmentsUtility::createControlSurfacePEQLFFreqRotaryLink() const
{
    LinkController(ChildName("Control Surface PEQ LF Freq Width Rotary", 1), qmlControlSurfacePEQLFFreqRotaryName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLFWidthRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ LF Width Rotary");
}

void cQmlAssignmentsUtility::createControlSurfacePEQLFWidthRotaryLink() const
{
    LinkController(ChildName("Control Surface PEQ LF Freq Width Rotary", 2), qmlControlSurfacePEQLFWidthRotaryName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLFFreqRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ LF Freq Rotary LED");
}

void cQmlAssignmentsUtility::createControlSurfacePEQLFFreqRotaryLEDLink() const
{
    LinkLED("Control Surface LF Freq Rotary LED", qmlControlSurfacePEQLFFreqRotaryLEDName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLFWidthRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ LF Width Rotary LED");
}

void cQmlAssignmentsUtility::createControlSurfacePEQLFWidthRotaryLEDLink() const
{
    LinkLED("Control Surface LF Width Rotary LED", qmlControlSurfacePEQLFWidthRotaryLEDName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLFGainRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ LF Gain Rotary LED");
}

void cQmlAssignmentsUtility::createControlSurfacePEQLFGainRotaryLEDLink() const
{
    LinkLED("Control Surface LF Gain Rotary LED", qmlControlSurfacePEQLFGainRotaryLEDName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLMFreqRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ LM Freq Rotary");
}

void cQmlAssignmentsUtility::createControlSurfacePEQLMFreqRotaryLink() const
{
    LinkController(ChildName("Control Surface PEQ LM Freq Width Rotary", 1), qmlControlSurfacePEQLMFreqRotaryName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLMWidthRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ LM Width Rotary");
}

void cQmlAssignmentsUtility::createControlSurfacePEQLMWidthRotaryLink() const
{
    LinkController(ChildName("Control Surface PEQ LM Freq Width Rotary", 2), qmlControlSurfacePEQLMWidthRotaryName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLMFreqRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ LM Freq Rotary LED");
}

void cQmlAssignmentsUtility::createControlSurfacePEQLMFreqRotaryLEDLink() const
{
    LinkLED("Control Surface LM Freq Rotary LED", qmlControlSurfacePEQLMFreqRotaryLEDName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLMWidthRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ LM Width Rotary LED");
}

void cQmlAssignmentsUtility::createControlSurfacePEQLMWidthRotaryLEDLink() const
{
    LinkLED("Control Surface LM Width Rotary LED", qmlControlSurfacePEQLMWidthRotaryLEDName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQLMGainRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ LM Gain Rotary LED");
}

void cQmlAssignmentsUtility::createControlSurfacePEQLMGainRotaryLEDLink() const
{
    LinkLED("Control Surface LM Gain Rotary LED", qmlControlSurfacePEQLMGainRotaryLEDName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHMFreqRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ HM Freq Rotary");
}

void cQmlAssignmentsUtility::createControlSurfacePEQHMFreqRotaryLink() const
{
    LinkController(ChildName("Control Surface PEQ HM Freq Width Rotary", 1), qmlControlSurfacePEQHMFreqRotaryName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHMWidthRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ HM Width Rotary");
}

void cQmlAssignmentsUtility::createControlSurfacePEQHMWidthRotaryLink() const
{
    LinkController(ChildName("Control Surface PEQ HM Freq Width Rotary", 2), qmlControlSurfacePEQHMWidthRotaryName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHMFreqRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ HM Freq Rotary LED");
}

void cQmlAssignmentsUtility::createControlSurfacePEQHMFreqRotaryLEDLink() const
{
    LinkLED("Control Surface HM Freq Rotary LED", qmlControlSurfacePEQHMFreqRotaryLEDName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHMWidthRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ HM Width Rotary LED");
}

void cQmlAssignmentsUtility::createControlSurfacePEQHMWidthRotaryLEDLink() const
{
    LinkLED("Control Surface HM Width Rotary LED", qmlControlSurfacePEQHMWidthRotaryLEDName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHMGainRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ HM Gain Rotary LED");
}

void cQmlAssignmentsUtility::createControlSurfacePEQHMGainRotaryLEDLink() const
{
    LinkLED("Control Surface HM Gain Rotary LED", qmlControlSurfacePEQHMGainRotaryLEDName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHFFreqRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ HF Freq Rotary");
}

void cQmlAssignmentsUtility::createControlSurfacePEQHFFreqRotaryLink() const
{
    LinkController(ChildName("Control Surface PEQ HF Freq Width Rotary", 1), qmlControlSurfacePEQHFFreqRotaryName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHFWidthRotaryName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ HF Width Rotary");
}

void cQmlAssignmentsUtility::createControlSurfacePEQHFWidthRotaryLink() const
{
    LinkController(ChildName("Control Surface PEQ HF Freq Width Rotary", 2), qmlControlSurfacePEQHFWidthRotaryName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHFFreqRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ HF Freq Rotary LED");
}

void cQmlAssignmentsUtility::createControlSurfacePEQHFFreqRotaryLEDLink() const
{
    LinkLED("Control Surface HF Freq Rotary LED", qmlControlSurfacePEQHFFreqRotaryLEDName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHFWidthRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ HF Width Rotary LED");
}

void cQmlAssignmentsUtility::createControlSurfacePEQHFWidthRotaryLEDLink() const
{
    LinkLED("Control Surface HF Width Rotary LED", qmlControlSurfacePEQHFWidthRotaryLEDName());
}

QString cQmlAssignmentsUtility::qmlControlSurfacePEQHFGainRotaryLEDName() const
{
    return QStringLiteral("Editor Qml Control Surface PEQ HF Gain Rotary LED");
}

void cQmlAssignmentsUtility::createControlSurfacePEQHFGainRotaryLEDLink() const
{
    LinkLED("Control Surface HF Gain Rotary LED", qmlControlSurfacePEQHFGainRotaryLEDName());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftUpperRotaryName(int RotaryNumber) const
{
    return QmlName("Editor Qml Control Surface Processing Soft Upper %1 Rotary", RotaryNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftUpperRotaryLEDName(int RotaryNumber) const
{
    return QmlName("Editor Qml Control Surface Proc Soft Upper %1 Rotary LED", RotaryNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpper1RotaryLink() const
{
    LinkController("Control Surface Processing Soft Upper 1 Rotary", qmlControlSurfaceProcessingSoftUpperRotaryName(1));
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpper1RotaryLEDLink() const
{
    LinkLED("Control Surface Processing Soft Upper 1 Rotary LED", qmlControlSurfaceProcessingSoftUpperRotaryLEDName(1));
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpper2RotaryLink() const
{
    LinkController("Control Surface Processing Soft Upper 2 Rotary", qmlControlSurfaceProcessingSoftUpperRotaryName(2));
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpper2RotaryLEDLink() const
{
    LinkLED("Control Surface Processing Soft Upper 2 Rotary LED", qmlControlSurfaceProcessingSoftUpperRotaryLEDName(2));
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpper3RotaryLink() const
{
    LinkController("Control Surface Processing Soft Upper 3 Rotary", qmlControlSurfaceProcessingSoftUpperRotaryName(3));
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftUpper3RotaryLEDLink() const
{
    LinkLED("Control Surface Processing Soft Upper 3 Rotary LED", qmlControlSurfaceProcessingSoftUpperRotaryLEDName(3));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftLowerRotaryName(int RotaryNumber) const
{
    return QmlName("Editor Qml Control Surface Processing Soft Lower %1 Rotary", RotaryNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceProcessingSoftLowerRotaryLEDName(int RotaryNumber) const
{
    return QmlName("Editor Qml Control Surface Proc Soft Lower %1 Rotary LED", RotaryNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLower1RotaryLink() const
{
    LinkController("Control Surface Processing Soft Lower 1 Rotary", qmlControlSurfaceProcessingSoftLowerRotaryName(1));
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLower1RotaryLEDLink() const
{
    LinkLED("Control Surface Processing Soft Lower 1 Rotary LED", qmlControlSurfaceProcessingSoftLowerRotaryLEDName(1));
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLower2RotaryLink() const
{
    LinkController("Control Surface Processing Soft Lower 2 Rotary", qmlControlSurfaceProcessingSoftLowerRotaryName(2));
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLower2RotaryLEDLink() const
{
    LinkLED("Control Surface Processing Soft Lower 2 Rotary LED", qmlControlSurfaceProcessingSoftLowerRotaryLEDName(2));
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLower3RotaryLink() const
{
    LinkController("Control Surface Processing Soft Lower 3 Rotary", qmlControlSurfaceProcessingSoftLowerRotaryName(3));
}

void cQmlAssignmentsUtility::createControlSurfaceProcessingSoftLower3RotaryLEDLink() const
{
    LinkLED("Control Surface Processing Soft Lower 3 Rotary LED", qmlControlSurfaceProcessingSoftLowerRotaryLEDName(3));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftUpperRotaryName(int RotaryNumber) const
{
    return QmlName("Editor Qml Control Surface Settings Soft Upper %1 Rotary", RotaryNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftUpperRotaryLEDName(int RotaryNumber) const
{
    return QmlName("Editor Qml Control Surface Settings Soft Upper %1 Rotary LED", RotaryNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpper1RotaryLink() const
{
    LinkController("Control Surface Settings Soft Upper 1 Rotary", qmlControlSurfaceSettingsSoftUpperRotaryName(1));
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpper1RotaryLEDLink() const
{
    LinkLED("Control Surface Settings Soft Upper 1 Rotary LED", qmlControlSurfaceSettingsSoftUpperRotaryLEDName(1));
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpper2RotaryLink() const
{
    LinkController("Control Surface Settings Soft Upper 2 Rotary", qmlControlSurfaceSettingsSoftUpperRotaryName(2));
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpper2RotaryLEDLink() const
{
    LinkLED("Control Surface Settings Soft Upper 2 Rotary LED", qmlControlSurfaceSettingsSoftUpperRotaryLEDName(2));
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpper3RotaryLink() const
{
    LinkController("Control Surface Settings Soft Upper 3 Rotary", qmlControlSurfaceSettingsSoftUpperRotaryName(3));
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftUpper3RotaryLEDLink() const
{
    LinkLED("Control Surface Settings Soft Upper 3 Rotary LED", qmlControlSurfaceSettingsSoftUpperRotaryLEDName(3));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftLowerRotaryName(int RotaryNumber) const
{
    return QmlName("Editor Qml Control Surface Settings Soft Lower %1 Rotary", RotaryNumber);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSettingsSoftLowerRotaryLEDName(int RotaryNumber) const
{
    return QmlName("Editor Qml Control Surface Settings Soft Lower %1 Rotary LED", RotaryNumber);
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLower1RotaryLink() const
{
    LinkController("Control Surface Settings Soft Lower 1 Rotary", qmlControlSurfaceSettingsSoftLowerRotaryName(1));
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLower1RotaryLEDLink() const
{
    LinkLED("Control Surface Settings Soft Lower 1 Rotary LED", qmlControlSurfaceSettingsSoftLowerRotaryLEDName(1));
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLower2RotaryLink() const
{
    LinkController("Control Surface Settings Soft Lower 2 Rotary", qmlControlSurfaceSettingsSoftLowerRotaryName(2));
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLower2RotaryLEDLink() const
{
    LinkLED("Control Surface Settings Soft Lower 2 Rotary LED", qmlControlSurfaceSettingsSoftLowerRotaryLEDName(2));
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLower3RotaryLink() const
{
    LinkController("Control Surface Settings Soft Lower 3 Rotary", qmlControlSurfaceSettingsSoftLowerRotaryName(3));
}

void cQmlAssignmentsUtility::createControlSurfaceSettingsSoftLower3RotaryLEDLink() const
{
    LinkLED("Control Surface Settings Soft Lower 3 Rotary LED", qmlControlSurfaceSettingsSoftLowerRotaryLEDName(3));
}
