#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QJSEngine;
class QQmlEngine;
struct sBindingRow;
struct sParameterLinkingCommand;

// Names the net objects of the on-screen surface's QML drivers and asks for their links to the
// surface model's objects of the same controls. Each control has a pair: a name operation giving
// the QML driver object's name ("Editor Qml ..." with plain numbers and an optional postfix) and a
// link operation joining it to the surface object ("Control Surface ..." with two-digit numbers,
// behind the surface's host prefix). While the program starts, link requests are queued; once
// both sides and the QML views exist they are handed to the system builder in request order, and
// later ones go at once. Main thread only.
class cQmlAssignmentsUtility : public QObject
{
    Q_OBJECT

public:
    // A net object's name has at most 63 characters.
    static constexpr int kMaximumNameLength = 63;

    // The one instance of the process, made on first use; it lives until the program ends.
    static cQmlAssignmentsUtility* GetInstance();
    // The QML singleton "QmlAssignmentsUtility" of "KVQml" 1.0: the same instance, kept by C++.
    static QObject* GetQmlAssignmentUtility(QQmlEngine* engine, QJSEngine* scriptEngine);

    // Makes one link request: queued while delaying, else handed to the system builder. A path
    // that does not fit the command's 128-character field is refused with a trace.
    static void CreateDelayedAssignment(const char* sourcePath, UWORD sourceParam, const char* destinationPath,
                                        UWORD destinationParam, bool bidirectional, UBYTE remove, UBYTE sync);
    // Delaying ends: the queue goes to the system builder, oldest first, and is emptied.
    static void ProcessDelayedAssignments();
    // Delaying starts again; the queue keeps what it holds (processing is what empties it).
    static void ResetDelayedAssignments();
    static bool IsDelaying();
    static int GetDelayedAssignmentCount();

    // Where link commands go instead of the system builder (a recorder in tests); an empty
    // function restores the system builder.
    using tLinkCommandSink = std::function<void(const sParameterLinkingCommand& command, bool bidirectional)>;
    static void SetLinkCommandSink(tLinkCommandSink sink);

    // Traces "Net object name '%s' too long (%d)" for a name of 64 characters or more; the name
    // is used all the same.
    void CheckNameLength(const char* name) const;

    // The link builders every control's link rests on. Surface names come without the host
    // prefix; QML names are the driver objects' full names.
    void CreateSurfaceLink(const char* surfaceName, UWORD surfaceParam, const char* qmlName, UWORD qmlParam) const;
    void CreateSurfaceSwitchLink(const char* surfaceName, const char* qmlName) const;
    void CreateSurfaceLEDLink(const char* surfaceName, const char* qmlName) const;
    void CreateSurfaceContinuousControllerLink(const char* surfaceName, const char* qmlName) const;
    void CreateSurfaceMeterLink(const char* surfaceName, const char* qmlName, UWORD param) const;
    void CreateSurfaceSwitchManagerLink(UWORD param, const char* qmlName) const;
    // Bank 2 is the middle bank switcher, 3 the right, any other number the left. A press makes
    // the QML object the source, both ways and without a first value; an indicator follows the
    // bank switcher.
    void CreateSurfaceBankSwitcherLink(int bankNumber, UWORD bankSwitcherParam, const char* qmlName, UWORD qmlParam,
                                       bool qmlIsSource) const;
    void CreateSurfaceBankSwitcherSwitchLink(int bankNumber, UWORD bankSwitcherParam, const char* qmlName,
                                             bool qmlIsSource) const;
    void CreateSurfaceBankSwitcherLEDLink(int bankNumber, UWORD bankSwitcherParam, const char* qmlName) const;
    void CreateSurfaceBankSwitcherModeLink(int bankNumber, UWORD bankSwitcherParam, const char* qmlName) const;

    // The controls of a channel strip, in the order the strip makes them; each is one row of the
    // strip's table, giving its QML name and how it meets the surface's object. The pad switch
    // has a name only: the strip links it to its channel's preamp.
    enum eStripControl : int
    {
        STRIP_PRE_POST_SWITCH,
        STRIP_PRE_POST_LED,
        STRIP_PRE_POST_MODE,
        STRIP_ON_SWITCH,
        STRIP_ON_LED,
        STRIP_ON_MODE,
        STRIP_ROTARY_LED,
        STRIP_MUTE_SWITCH,
        STRIP_DCA_MUTE_LED,
        STRIP_SELECT_SWITCH,
        STRIP_MIX_SWITCH,
        STRIP_MIX_LED,
        STRIP_PAFL_SWITCH,
        STRIP_NAME,
        STRIP_COLOUR,
        STRIP_TOP1_TEXT,
        STRIP_MOTOR_FADER,
        STRIP_METER,
        STRIP_GR_METER,
        STRIP_GATE_ACTIVE_LED,
        STRIP_PEAK_LED,
        STRIP_ROTARY_TYPE,
        STRIP_PAD_SWITCH,
        STRIP_CONTROL_COUNT,
    };
    // A fader's range and value are the most links one control has.
    static constexpr int kMaximumStripLinkRows = 2;
    // A bank's controls are numbered by the bank number and the index in the bank, the others
    // by the surface strip number.
    static QString StripControlName(eStripControl control, int bankNumber, int indexInBank, int stripNumber);
    // The binding rows joining the control's QML object (named qmlName, which must outlive the
    // rows) to the surface's; paths keeps the remote paths the rows point at. Returns how many.
    static int StripControlLinkRows(eStripControl control, const char* qmlName, int bankNumber, int indexInBank,
                                    int stripNumber, sBindingRow (&rows)[kMaximumStripLinkRows],
                                    QByteArray (&paths)[kMaximumStripLinkRows]);

    // Empty, or the surface's host name and "/".
    static QByteArray SurfacePrefix();
    // Empty, or the rack's host name and "/".
    static QByteArray RackPrefix();

    // The channel rotary's children 1 to 7; the name takes the channel first.
    Q_INVOKABLE QString qmlControlSurfaceChannelRotaryName(int RotaryType, int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelRotaryLink(int RotaryType, int ChannelNumber) const;
    // Moves the talk key's link to the rack's talk input of its mode: 0x10E3 latching, 0x10E4
    // momentary. Both commands go to the system builder at once, the removal first.
    Q_INVOKABLE void relinkSurfaceTalkbackSwitch(bool Latching) const;

    // The pairs of every other control.
    Q_INVOKABLE QString qmlControlSurfaceLeftPrePostSwitchName() const;
    Q_INVOKABLE void createControlSurfaceLeftPrePostSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceMiddlePrePostSwitchName() const;
    Q_INVOKABLE void createControlSurfaceMiddlePrePostSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceLeftAssignSwitchName() const;
    Q_INVOKABLE void createControlSurfaceLeftAssignSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceMiddleAssignSwitchName() const;
    Q_INVOKABLE void createControlSurfaceMiddleAssignSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSafesSwitchName() const;
    Q_INVOKABLE void createControlSurfaceSafesSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceFreezeInLayersSwitchName() const;
    Q_INVOKABLE void createControlSurfaceFreezeInLayersSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceGEQFaderFlipSwitchName() const;
    Q_INVOKABLE void createControlSurfaceGEQFaderFlipSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurface48VSwitchName() const;
    Q_INVOKABLE void createControlSurface48VSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfacePadSwitchName() const;
    Q_INVOKABLE void createControlSurfacePadSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfacePolaritySwitchName() const;
    Q_INVOKABLE void createControlSurfacePolaritySwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceHPFInSwitchName() const;
    Q_INVOKABLE void createControlSurfaceHPFInSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceLPFInSwitchName() const;
    Q_INVOKABLE void createControlSurfaceLPFInSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceInsertInSwitchName() const;
    Q_INVOKABLE void createControlSurfaceInsertInSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingSoftUpperInSwitchName() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftUpperInSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingSoftLowerInSwitchName() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftLowerInSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingViewSwitchName() const;
    Q_INVOKABLE void createControlSurfaceProcessingViewSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingHelpSwitchName() const;
    Q_INVOKABLE void createControlSurfaceProcessingHelpSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQInSwitchName() const;
    Q_INVOKABLE void createControlSurfacePEQInSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsSoftUpperInSwitchName() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftUpperInSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsSoftLowerInSwitchName() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftLowerInSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfacePAFLClearSwitchName() const;
    Q_INVOKABLE void createControlSurfacePAFLClearSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceTalkSwitchName() const;
    Q_INVOKABLE void createControlSurfaceTalkSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceHomeSwitchName() const;
    Q_INVOKABLE void createControlSurfaceHomeSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceStoreSwitchName() const;
    Q_INVOKABLE void createControlSurfaceStoreSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceUpdateSwitchName() const;
    Q_INVOKABLE void createControlSurfaceUpdateSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfacePreviousSwitchName() const;
    Q_INVOKABLE void createControlSurfacePreviousSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceNextSwitchName() const;
    Q_INVOKABLE void createControlSurfaceNextSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceGoSwitchName() const;
    Q_INVOKABLE void createControlSurfaceGoSwitchLink() const;
    // The objects a mode key's press passes through after its own driver: the surface's key and
    // the touch screen's screen-key manager, which switches the menu. Empty for a name that is not
    // a mode key. The key is named as the mode key panel names it ("Meters", "SetupKorvo", …).
    Q_INVOKABLE QStringList modeKeyDeliveryPath(const QString& key) const;
    Q_INVOKABLE QString qmlControlSurfaceMetersSwitchName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceMetersSwitchLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceFXSwitchName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceFXSwitchLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceIOSwitchName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceIOSwitchLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceScenesSwitchName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceScenesSwitchLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceGangingSwitchName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceGangingSwitchLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceSetupKorvoSwitchName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceSetupKorvoSwitchLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceSetupSurfaceSwitchName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceSetupSurfaceSwitchLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceSetupUtilitySwitchName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceSetupUtilitySwitchLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceRoutingSwitchName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceRoutingSwitchLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingSwitchName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceProcessingSwitchLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceLibrariesSwitchName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceLibrariesSwitchLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceSetupSwitchName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceSetupSwitchLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceListenSwitchName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceListenSwitchLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsViewSwitchName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceSettingsViewSwitchLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsHelpSwitchName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceSettingsHelpSwitchLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceViewSwitchName(int SwitchNumber) const;
    Q_INVOKABLE void createControlSurfaceViewSwitchLink(int SwitchNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelMuteSwitchName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelMuteSwitchLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelSelectSwitchName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelSelectSwitchLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelMixSwitchName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelMixSwitchLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelPAFLSwitchName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelPAFLSwitchLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceFaderBankLayerSwitchName(int BankNumber, int LayerNumber) const;
    Q_INVOKABLE void createControlSurfaceFaderBankLayerSwitchLink(int BankNumber, int LayerNumber) const;
    Q_INVOKABLE QString qmlControlSurfacePreampPeakLEDName() const;
    Q_INVOKABLE void createControlSurfacePreampPeakLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceInsertAssignedLEDName() const;
    Q_INVOKABLE void createControlSurfaceInsertAssignedLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingSoftUpperPeakLEDName() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftUpperPeakLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingSoftLowerPeakLEDName() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftLowerPeakLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingSoftUpperInLEDName() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftUpperInLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingSoftLowerInLEDName() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftLowerInLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQPeakLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQPeakLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsSoftUpperPeakLEDName() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftUpperPeakLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsSoftLowerPeakLEDName() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftLowerPeakLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsSoftUpperInLEDName() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftUpperInLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsSoftLowerInLEDName() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftLowerInLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePAFLLedName() const;
    Q_INVOKABLE void createControlSurfacePAFLLedLink() const;
    Q_INVOKABLE QString qmlControlSurfaceTalkActiveLedName() const;
    Q_INVOKABLE void createControlSurfaceTalkActiveLedLink() const;
    Q_INVOKABLE QString qmlControlSurfaceAutoLedName() const;
    Q_INVOKABLE void createControlSurfaceAutoLedLink() const;
    Q_INVOKABLE QString qmlControlSurfaceMetersLEDName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceMetersLEDLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceFXLEDName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceFXLEDLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceIOLEDName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceIOLEDLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceScenesLEDName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceScenesLEDLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceGangingLEDName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceGangingLEDLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceSetupKorvoLEDName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceSetupKorvoLEDLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceSetupSurfaceLEDName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceSetupSurfaceLEDLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceSetupUtilityLEDName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceSetupUtilityLEDLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceRoutingLEDName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceRoutingLEDLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelDCAMuteLEDName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelDCAMuteLEDLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceFaderBankLayerPeakLEDName(int BankNumber, int LayerNumber) const;
    Q_INVOKABLE void createControlSurfaceFaderBankLayerPeakLEDLink(int BankNumber, int LayerNumber) const;
    Q_INVOKABLE QString qmlControlSurfacePreampGainRotaryName() const;
    Q_INVOKABLE void createControlSurfacePreampGainRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePreampTrimRotaryName() const;
    Q_INVOKABLE void createControlSurfacePreampTrimRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfaceHPFRotaryName() const;
    Q_INVOKABLE void createControlSurfaceHPFRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfaceLPFRotaryName() const;
    Q_INVOKABLE void createControlSurfaceLPFRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLFGainRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQLFGainRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLMGainRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQLMGainRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHMGainRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQHMGainRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHFGainRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQHFGainRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfaceChannelMotorFaderName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelMotorFaderLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelMeterName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelMeterLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceSpillActiveSwitchName() const;
    Q_INVOKABLE void createControlSurfaceSpillActiveSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceRotaryFunctionIndexSwitchName() const;
    Q_INVOKABLE void createControlSurfaceRotaryFunctionIndexSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceCopySwitchName() const;
    Q_INVOKABLE void createControlSurfaceCopySwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfacePasteSwitchName() const;
    Q_INVOKABLE void createControlSurfacePasteSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceResetSwitchName() const;
    Q_INVOKABLE void createControlSurfaceResetSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceTalkAssignLevelSwitchName() const;
    Q_INVOKABLE void createControlSurfaceTalkAssignLevelSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceNewSwitchName() const;
    Q_INVOKABLE void createControlSurfaceNewSwitchLink() const;
    Q_INVOKABLE QString qmlTalkbackSettingsLatchingName() const;
    Q_INVOKABLE void createTalkbackSettingsLatchingLink() const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingLEDName(const QString& PostFix = QString()) const;
    Q_INVOKABLE void createControlSurfaceProcessingLEDLink(const QString& PostFix = QString()) const;
    Q_INVOKABLE QString qmlControlSurfaceGainRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfaceGainRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceTrimRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfaceTrimRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceHPFRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfaceHPFRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceLPFRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfaceLPFRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceMainLeftMeterName() const;
    Q_INVOKABLE void createControlSurfaceMainLeftMeterLink() const;
    Q_INVOKABLE QString qmlControlSurfaceMainRightMeterName() const;
    Q_INVOKABLE void createControlSurfaceMainRightMeterLink() const;
    Q_INVOKABLE QString qmlControlSurfaceMainMonoMeterName() const;
    Q_INVOKABLE void createControlSurfaceMainMonoMeterLink() const;
    Q_INVOKABLE QString qmlControlSurfaceChannelDisplaySelectSwitchName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelDisplaySelectSwitchLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelMixLEDName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelMixLEDLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelRotaryLEDName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelRotaryLEDLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelGateActiveLEDName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelGateActiveLEDLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelGRMeterName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelGRMeterLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceEncoderFunctionSwitchName(int SwitchNumber) const;
    Q_INVOKABLE void createControlSurfaceEncoderFunctionSwitchLink(int SwitchNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceSoftKeySwitchName(int SoftKeyNumber) const;
    Q_INVOKABLE void createControlSurfaceSoftKeySwitchLink(int SoftKeyNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceSoftKeyLedName(int SoftKeyNumber) const;
    Q_INVOKABLE void createControlSurfaceSoftKeyLedLink(int SoftKeyNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingPageSwitchName(int PageNumber) const;
    Q_INVOKABLE void createControlSurfaceProcessingPageSwitchLink(int PageNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsPageSwitchName(int PageNumber) const;
    Q_INVOKABLE void createControlSurfaceSettingsPageSwitchLink(int PageNumber) const;
    Q_INVOKABLE QString qmlProcessingFaderBankLayerSwitchName(int BankNumber, int LayerNumber) const;
    Q_INVOKABLE void createProcessingFaderBankLayerSwitchLink(int BankNumber, int LayerNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelPadSwitchName(int StripNumber) const;
    Q_INVOKABLE QString qmlControlSurfacePEQLFFreqRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQLFFreqRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLFWidthRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQLFWidthRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLFFreqRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQLFFreqRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLFWidthRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQLFWidthRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLFGainRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQLFGainRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLMFreqRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQLMFreqRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLMWidthRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQLMWidthRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLMFreqRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQLMFreqRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLMWidthRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQLMWidthRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLMGainRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQLMGainRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHMFreqRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQHMFreqRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHMWidthRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQHMWidthRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHMFreqRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQHMFreqRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHMWidthRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQHMWidthRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHMGainRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQHMGainRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHFFreqRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQHFFreqRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHFWidthRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQHFWidthRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHFFreqRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQHFFreqRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHFWidthRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQHFWidthRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHFGainRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQHFGainRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceChannelPrePostSwitchName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelPrePostSwitchLink(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelPrePostLEDName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelPrePostLEDLink(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelPrePostModeName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelPrePostModeLink(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelOnSwitchName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelOnSwitchLink(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelOnLEDName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelOnLEDLink(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelOnModeName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelOnModeLink(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelNameName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelNameLink(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelTop1TextName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelTop1TextLink(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelColorName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelColorLink(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE QString qmlControlSurfaceChannePeakLEDName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelPeakLEDLink(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelRotaryTypeName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelRotaryTypeLink(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingSoftUpperRotaryName(int RotaryNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingSoftUpperRotaryLEDName(int RotaryNumber) const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftUpper1RotaryLink() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftUpper1RotaryLEDLink() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftUpper2RotaryLink() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftUpper2RotaryLEDLink() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftUpper3RotaryLink() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftUpper3RotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingSoftLowerRotaryName(int RotaryNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingSoftLowerRotaryLEDName(int RotaryNumber) const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftLower1RotaryLink() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftLower1RotaryLEDLink() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftLower2RotaryLink() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftLower2RotaryLEDLink() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftLower3RotaryLink() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftLower3RotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsSoftUpperRotaryName(int RotaryNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsSoftUpperRotaryLEDName(int RotaryNumber) const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftUpper1RotaryLink() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftUpper1RotaryLEDLink() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftUpper2RotaryLink() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftUpper2RotaryLEDLink() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftUpper3RotaryLink() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftUpper3RotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsSoftLowerRotaryName(int RotaryNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsSoftLowerRotaryLEDName(int RotaryNumber) const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftLower1RotaryLink() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftLower1RotaryLEDLink() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftLower2RotaryLink() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftLower2RotaryLEDLink() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftLower3RotaryLink() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftLower3RotaryLEDLink() const;

private:
    explicit cQmlAssignmentsUtility(QObject* parent = nullptr);

    // True from program load until the queue is processed; while true, link requests wait in
    // the queue, in request order.
    static bool mDelayingCreateAssignments;
    static std::vector<sParameterLinkingCommand> mDelayedAssignments;

    static QString QmlName(const char* text, int first);
    static QString QmlName(const char* text, int first, int second);
    static QByteArray SurfaceName(const char* format, int first);
    static QByteArray SurfaceName(const char* format, int first, int second);
    // Names the strip control and hands its links to the queue at once.
    static void LinkStripControl(eStripControl control, int bankNumber, int indexInBank, int stripNumber);
    static const char* BankSwitcherName(int bankNumber);

    // The child part of a two-function or multi-function rotary: "%s - Child %02d".
    static QByteArray ChildName(const QByteArray& rotaryName, int child);

    void LinkSwitch(const QByteArray& surfaceName, const QString& qmlName) const;
    void LinkSwitch(const QByteArray& surfaceName, UWORD surfaceParam, const QString& qmlName) const;
    void LinkLED(const QByteArray& surfaceName, const QString& qmlName) const;
    void LinkController(const QByteArray& surfaceName, const QString& qmlName) const;
    void LinkMeter(const QByteArray& surfaceName, const QString& qmlName, UWORD param) const;
    void LinkSwitchManager(UWORD param, const QString& qmlName) const;
    void LinkBankPress(int bankNumber, UWORD bankSwitcherParam, const QString& qmlName) const;
    void LinkBankIndicator(int bankNumber, UWORD bankSwitcherParam, const QString& qmlName) const;
    // Display texts, colour and peak follow the bank switcher that the surface's hardware names;
    // a bank outside 1 to 3 has no name ("Unknown Bank %d"), so its request names no object and
    // the system builder refuses it.
    void LinkBankDisplay(int bankNumber, UWORD bankSwitcherParam, const QString& qmlName) const;
};
