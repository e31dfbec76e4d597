#pragma once

#include "Common/Qt/TranslatedTexts.h"
#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/ColourChangeListener.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/LCDBacklightColours.h"
#include "QRVCommon/MeterPoint.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/NameChangeListener.h"
#include "QRVCommon/OptionCards/VeloxBase.h"
#include "QRVCommon/TouchScreen/Channels/ChannelIntermediateNames.h"
#include "QRVCommon/TouchScreen/Patching/AudioPatchTask.h"
#include "QRVCommon/TouchScreen/Patching/AudioPointParent.h"

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <string>

class cAudioReceivePoint;
class cQtSignalSlotSwitchDriver;
class cAudioSendPoint;
class cAudioSendReceivePointManager;
class cChannelNameSource;

// Where a channel's insert sends go (left and right target) and what feeds its insert returns
// (left and right source).
struct sChannelInsertTargetAndSourcePoints
{
    cAudioReceivePoint* mLeftTarget = nullptr;
    cAudioReceivePoint* mRightTarget = nullptr;
    cAudioSendPoint* mLeftSource = nullptr;
    cAudioSendPoint* mRightSource = nullptr;
};

// One channel of the console as the touch screen shows it: one object for every channel slot the
// rack can ever have (an input, one of the 64 mix buses, an FX-return leg, a DCA, a mute group, a
// monitor or a MIDI strip), made once by the channel manager. Its type and number are fixed; from
// them and the mixer and input configuration SyncState derives the strip it stands for, its
// pairing, names, colour, labels and the rack objects its processing lives in. It listens to the
// name and colour of its strip. GUI thread, but for the name and colour callbacks (see
// cChannelNameSource). The rack processing names and meter
// points are defined in ChannelProcessingNames.cpp and ChannelMeterPoints.cpp, its patching in
// ChannelPatching.cpp: as a parent of patch points it owns the targets and sources of the strip it
// stands for, and keeps the two legs of a stereo strip patched alike.
class cChannel : public QObject,
                 public cAudioReceivePointParent,
                 public cAudioSendPointParent,
                 public cNameChangeListener,
                 public cColourChangeListener
{
    Q_OBJECT
    Q_PROPERTY(QString name READ GetName NOTIFY NameChanged)
    Q_PROPERTY(QString shortName READ ShortName NOTIFY ShortNameChanged)
    Q_PROPERTY(QString reallyShortName READ reallyShortName NOTIFY reallyShortNameChanged)
    Q_PROPERTY(bool stereo READ IsStereo NOTIFY StereoChanged)
    Q_PROPERTY(bool leftHandSide READ IsLeftHand NOTIFY LeftHandSideChanged)
    Q_PROPERTY(QColor colour READ GetQColour NOTIFY ColourChanged)
    Q_PROPERTY(bool isValid READ IsValid NOTIFY IsValidChanged)
    Q_PROPERTY(bool hasGate READ HasGate NOTIFY hasGateChanged)
    Q_PROPERTY(bool hasComp READ HasComp NOTIFY hasCompChanged)
    Q_PROPERTY(bool hasPEQ READ HasPEQ NOTIFY hasPEQChanged)
    Q_PROPERTY(bool hasFXUnitPEQ READ HasFXUnitPEQ NOTIFY hasFXUnitPEQChanged)
    Q_PROPERTY(bool hasLPF READ HasLPF NOTIFY hasLPFChanged)
    Q_PROPERTY(bool hasHPF READ HasHPF NOTIFY hasHPFChanged)
    Q_PROPERTY(bool hasPreamp READ HasPreamp NOTIFY HasPreampChanged)
    Q_PROPERTY(bool isInput READ IsInput NOTIFY isInputChanged)
    Q_PROPERTY(bool isMixOutput READ IsMixOutput NOTIFY isMixOutputChanged)
    Q_PROPERTY(bool isDCA READ IsDCA NOTIFY isDCAChanged)
    Q_PROPERTY(bool isFX READ IsFX NOTIFY isFXChanged)
    Q_PROPERTY(bool isFXReturn READ IsFXReturn NOTIFY isFXReturnChanged)
    Q_PROPERTY(bool isMonitor READ IsMonitor NOTIFY isMonitorChanged)
    Q_PROPERTY(bool hasInputAssigned READ HasInputAssigned NOTIFY HasInputAssignedChanged)
    Q_PROPERTY(bool hasVirtualInputAssigned READ HasVirtualInputAssigned NOTIFY HasVirtualInputAssignedChanged)
    Q_PROPERTY(int channelNumber READ GetChannelNumber NOTIFY channelNumberChanged)
    Q_PROPERTY(bool isShortFXReturn READ IsShortFXReturn NOTIFY IsShortFXReturnChanged)
    Q_PROPERTY(bool isShortFXSend READ IsShortFXSend NOTIFY IsShortFXSendChanged)
    Q_PROPERTY(bool isVisible READ IsVisible NOTIFY IsVisibleChanged)
    Q_PROPERTY(bool isHiddenFX READ isHiddenFX NOTIFY isHiddenFXChanged)
    Q_PROPERTY(QString part READ GetPart NOTIFY partChanged)
    Q_PROPERTY(bool virtualInputActive READ virtualInputActive WRITE setVirtualInputActive NOTIFY
                   virtualInputActiveChanged)
    Q_PROPERTY(bool isMuted READ IsMuted NOTIFY IsMutedChanged)

public:
    // The channel slot's own kind, fixed at construction.
    enum eChannelType : int {
        CT_INPUT = 0,
        CT_MIX = 1,
        // Legs 2k and 2k + 1 are the two legs of FX return k.
        CT_FX_RETURN = 2,
        CT_DCA = 3,
        // 0 the mono wedge, 1 and 2 the legs of the stereo IEM.
        CT_PAFL = 4,
        CT_MIDI_STRIP = 5,
        CT_UNHANDLED = 6,
        // Numbers 24 to 31, on the DCA strips.
        CT_MUTE_GROUP = 7,
    };
    // The kind of processing the strip type has, which the copy/paste/reset and listen frames
    // test; follows the strip key.
    enum eInternalChannelType {
        INTERNAL_INPUT = 0,
        INTERNAL_MIX = 1,
        INTERNAL_FX_RETURN = 2,
        INTERNAL_DCA = 3,
        INTERNAL_MIDI_STRIP = 4,
    };
    enum eInsertPoint {
        INSERT_A = 0,
        INSERT_B = 1,
    };
    static constexpr UBYTE kNoMixNumber = 255;

    // A channel slot of the channel manager's pool. Unless deferSync is set, the constructor ends
    // with the first SyncState; with it set the owner pairs the channel first and syncs it then.
    cChannel(eChannelType type, UBYTE number, cAudioSendReceivePointManager* points,
             const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& inputs, bool deferSync);
    // A channel that stands for one strip outside the pool, for forms and frames shown without a
    // rack: its slot type from the key, a mono channel or the left of a pair, no name yet.
    cChannel(const sChannelStripKey& key, bool stereo, QObject* parent = nullptr);
    // leftHand: a mono channel, or the left channel of a stereo pair.
    cChannel(const sChannelStripKey& key, eChannelType type, bool stereo, bool leftHand, const QString& name,
             QObject* parent = nullptr);
    ~cChannel() override;

    // Where every channel reads and changes names and colours; null for none. Not owned.
    static void SetNameSource(cChannelNameSource* source);
    static cChannelNameSource* GetNameSource();

    // Recomputes everything that follows the configuration; initial on the first call only.
    void SyncState(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& inputs, bool initial);

    void SetPairedChannel(cChannel* channel);
    // The other leg while the channel is stereo, else null.
    cChannel* GetPairedChannel() const { return mStereo ? mPairedChannel : nullptr; }

    eChannelType GetChannelType() const { return mType; }
    UBYTE GetChannelNumber() const { return mNumber; }
    cAudioSendReceivePointManager* GetPointManager() const { return mPoints; }
    const sChannelStripKey& Key() const { return mKey; }
    const sChannelStripKey& GetChannelStripKey() const { return mKey; }
    eInternalChannelType InternalType() const;
    // The strip number.
    UBYTE Number() const { return mKey.mChannelStripTypeNumber; }
    bool IsStereo() const { return mStereo; }
    bool IsLeftHand() const { return mLeftHand; }
    UBYTE GetBusNumber() const { return mBusNumber; }
    // The mix bus for mix channels, kNoMixNumber for every other type.
    UBYTE GetMixNumber() const { return mMixNumber; }
    bool CarriesProcessing() const { return mCarriesProcessing; }
    bool IsValid() const { return mKey.mChannelStripType != CST_NONE; }
    bool IsVisible() const { return IsValid() && mLeftHand; }

    bool IsInput() const { return mType == CT_INPUT; }
    bool IsMixOutput() const { return mType == CT_MIX; }
    bool IsDCA() const { return mType == CT_DCA; }
    bool IsFX() const { return IsFXSend() || mType == CT_FX_RETURN; }
    bool IsFXReturn() const { return mType == CT_FX_RETURN; }
    bool IsMonitor() const { return mType == CT_PAFL; }
    bool IsFXSend() const;
    bool IsMain() const { return mKey.mChannelStripType == CST_MAIN; }
    bool IsAux() const;
    bool IsMatrix() const;
    bool IsPAFL() const;

    // The FX unit of an FX send or FX-return leg, numbered under the rack's configuration; 0 with
    // a trace for anything else.
    UBYTE GetFXUnitNumber() const;
    UBYTE GetMixSourceNumber() const;

    // Names and labels. The name comes from the name source (a mute group's is its own).
    QString GetName() const;
    QString ShortName() const;
    QString reallyShortName() const;
    QString GetChannelNumberString() const;
    QString GetChannelTypeName() const;
    QString GetChannelTypeShortName() const;
    QString GetReallyShortChannelTypeName() const;
    QString GetPart() const { return mPart; }
    // The rack mixer object that carries the channel's mutes, with the rack's prefix.
    const char* GetMixerName() const { return mMixerName; }
    const std::string& GetInputToMatrixProxyName() const { return mInputToMatrixProxyName; }

    // Hand the change for the current strip to the name source; a mute group ignores them.
    void SetName(const QString& name);
    void ResetName();
    void SetColour(eLCDBacklightColours colour);
    eLCDBacklightColours GetColour() const;
    QColor GetQColour() const;
    Q_INVOKABLE QColor getQColorWithAlpha(int alpha) const;
    // For QML choosing a legible text colour on the channel's colour.
    Q_INVOKABLE double getContrastRatio(const QColor& lighterColour, const QColor& darkerColour) const;
    Q_INVOKABLE QString getChannelTypeShortName() const { return GetChannelTypeShortName(); }

    // The parameters of the linked mixer object that carry the mute and the DCA mute.
    UWORD GetMuteParam() const;
    UWORD GetDCAMuteParam() const;
    // Link the mute (or DCA-mute) switch to the linked mixer object's parameter, so the rack
    // drives it; kRemoveLink takes the link away again. The switch is made on first use.
    static constexpr UBYTE kRemoveLink = 255;
    void LinkMute(UBYTE remove);
    void LinkDCAMute(UBYTE remove);
    // Muted on the rack, or by a DCA.
    bool IsMuted() const;

    bool IsShortFXSend() const { return mShortFXSend; }
    bool IsShortFXReturn() const { return mShortFXReturn; }
    bool isHiddenFX() const;

    // Called by the name source for the key the channel listens to.
    void NameChanged(sChannelStripKey key, QString name) override;
    void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) override;

    // Processing the strip has (ChannelProcessingNames.cpp).
    bool HasPEQ() const;
    bool HasFXUnitPEQ() const;
    bool HasStereoImage() const;
    bool HasPreampModel() const;
    bool HasGate() const;
    bool HasHPF() const;
    bool HasLPF() const;
    bool HasComp() const;
    bool HasGEQ() const;
    bool HasInserts() const;
    bool HasInserts(eInsertPoint insert) const;
    bool HasDelays() const;
    bool HasChannelTypeGotPreamp() const;
    // Whether the strip's input comes from a socket that may carry a preamp.
    bool HasPreampSocketSource() const { return HasPreamp(); }
    int GetNumberOfParamEQBands() const;

    // The rack's processing objects of the channel, with the rack's prefix; empty with a trace
    // for a strip without that processing.
    QStringTrUnsafe GetDigitalAttenuatorName() const;
    QStringTrUnsafe GetHPFAudioObjectName() const;
    QStringTrUnsafe GetLPFAudioObjectName() const;
    QStringTrUnsafe GetGateAudioObjectName() const;
    QStringTrUnsafe GetGateSCFAudioObjectName() const;
    QStringTrUnsafe GetStereoImageAudioObjectName() const;
    QStringTrUnsafe GetPreampModelAudioObjectName() const;
    QStringTrUnsafe GetCompAudioObjectName() const;
    QStringTrUnsafe GetPEQAudioObjectName() const;
    QStringTrUnsafe GetFXUnitPEQAudioObjectName() const;
    QStringTrUnsafe GetGEQAudioObjectName() const;
    QStringTrUnsafe GetDelayAudioObjectName() const;

    // The processing intermediates, held by the channel until its strip changes; null with a
    // trace for a channel without one. The caller does not free them.
    const char* GetHPFIntermediateName();
    const char* GetLPFIntermediateName();
    const char* GetGateIntermediateName();
    const char* GetCompIntermediateName();
    const char* GetPEQIntermediateName();
    const char* GetFXUnitPEQIntermediateName();
    const char* GetProcessingOrderingSelectNetObjectName();

    // Meter points (ChannelMeterPoints.cpp); (0, 0) with a trace where the strip has none.
    sMeterPoint GetMainMeterPoint() const;
    sMeterPoint GetPostDelayMeterPoint() const;
    sMeterPoint GetMixPostFaderMuteMeterPoint() const;
    sMeterPoint GetFXSendMeterPoint() const;
    sMeterPoint GetFXUnitPostEQMeterPoint() const;
    sMeterPoint GetFXUnitPreEQMeterPoint() const;
    sMeterPoint GetPAFLChannelMeterPoint() const;
    sMeterPoint GetPostDigitalAttenMeterPoint() const;
    sMeterPoint GetPostPreampModelMeterPoint() const;
    sMeterPoint GetPostPEQMeterPoint() const;
    sMeterPoint GetPostGEQMeterPoint() const;
    sMeterPoint GetPostCompMeterPoint() const;
    sMeterPoint GetPostGateSCMeterPoint() const;
    sMeterPoint GetPostCompSCMeterPoint() const;
    sMeterPoint GetGateGRMeterPoint() const;
    sMeterPoint GetCompGRMeterPoint() const;
    sMeterPoint GetPostMixMatrixMeterPoint() const;
    sMeterPoint GetMixPostInsertMeterPoint() const;

    // Patching (ChannelPatching.cpp). Claims the points of the current strip; SyncState does.
    void ClaimAudioParentage();
    void ReleaseAllParentage();
    // The owned point of that role, or the manager's fallback point with a trace.
    cAudioReceivePoint* GetChannelStart() const;
    cAudioReceivePoint* GetChannelVirtualStart() const;
    cAudioSendPoint* GetInputSource() const;
    cAudioSendPoint* GetVirtualInputSource() const;
    cAudioSendPoint* GetInsertSendPoint(eInsertPoint insert) const;
    cAudioReceivePoint* GetInsertReturnPoint(eInsertPoint insert) const;
    bool HasInputAssigned() const;
    bool HasVirtualInputAssigned() const;
    // A valid input, or a mix that carries processing, fed by a socket whose proxy has a preamp.
    bool HasPreamp() const;
    // The proxy of the socket feeding the channel start, while it is one; null otherwise.
    QObject* GetPreampSocket() const { return mPreampSocket.data(); }
    // The rack's preamp object of that socket when it has a preamp; null otherwise.
    const char* GetPreampName() const;
    // An input whose virtual soundcheck switch is on and whose virtual input comes from a socket.
    bool virtualInputActive() const;
    QList<sASRPMTask> CreateSetInputTask(cAudioSendPoint* source) const;
    QList<sASRPMTask> CreateSetVirtualInputTask(cAudioSendPoint* source) const;
    // clearFirst: the send stops feeding anything before it feeds the target.
    QList<sASRPMTask> CreateSetInsertSendTargetTask(cAudioReceivePoint* target, eInsertPoint insert,
                                                    bool clearFirst) const;
    QList<sASRPMTask> CreateSetInsertReturnSourceTask(cAudioSendPoint* source, eInsertPoint insert) const;
    // A stereo channel patches its right leg from the right source.
    void SetInputSource(cAudioSendPoint* left, cAudioSendPoint* right);
    void SetVirtualInputSource(cAudioSendPoint* left, cAudioSendPoint* right);
    void SetInserts(sChannelInsertTargetAndSourcePoints points, eInsertPoint insert);
    // The corrections that keep a stereo strip's right leg patched as its left.
    QList<sASRPMTask> StereoInputAndMixValidation() const;
    QList<sASRPMTask> InsertValidation(eInsertPoint insert) const;
    QList<sASRPMTask> StereoVirtualInputValidation() const;
    void ValidateAllChanges();
    // Whether the insert runs through one Tessa unit (mono) or an even and odd pair (stereo). A
    // channel outside the pool answers whether its strip takes the insert.
    bool IsDynamicsInsertValid(eInsertPoint insert) const;
    bool HasValidDynamicsInsertA() const { return IsDynamicsInsertValid(INSERT_A); }
    bool HasValidDynamicsInsertB() const { return IsDynamicsInsertValid(INSERT_B); }
    void PrintSendReceivePoints() const;

    // Told by the point manager after a batch that changed owned points.
    void ReceivePointUpdated() override;
    void SendPointUpdated() override;
    void ValidateReceivePointChanges() override { ValidateAllChanges(); }
    void ValidateSendPointChanges() override { ValidateAllChanges(); }

    // Kept for the surface's strips that were given their stand-in channels directly.
    void SetChannelStripKey(const sChannelStripKey& key);
    void SetStereo(bool stereo, bool leftHand);

public Q_SLOTS:
    void IsShortFXSendChangedSlot(bool isFXSendShort);
    void IsShortFXReturnChangedSlot(bool isFXReturnShort);
    // Turns the rack's virtual soundcheck of the input on or off; other channels ignore it.
    void setVirtualInputActive(bool active);
    // The socket proxies moved with the link topology: the socket feeding the channel may show
    // through another proxy.
    void TopologyChanged(eVeloxConnection topology);
    void IsMutedUpdated();

Q_SIGNALS:
    void ChannelNameChanged(QString NewName, cChannel* Channel);
    void ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel* Channel);
    void ChannelNumberStringChanged(QString NewNumberString);
    void ReceivePointUpdated(cChannel* Channel);
    void SendPointUpdated(cChannel* Channel);
    void ChannelStartReceivePointUpdated(cChannel* Channel);
    void InsertReturnReceivePointUpdated(cChannel* Channel);
    void InsertSendPointUpdated(cChannel* Channel);
    void VirtualSourceReceivePointUpdated(cChannel* Channel);
    void NameChanged(QString Name);
    void StereoChanged(bool Stereo);
    void ColourChanged(QColor Colour);
    void LeftHandSideChanged(bool LeftHandSide);
    void ShortNameChanged(QString ShortName);
    void reallyShortNameChanged(QString);
    void IsValidChanged(bool);
    void HasInputAssignedChanged(bool);
    void IsShortFXReturnChanged(bool);
    void IsShortFXSendChanged(bool);
    void IsVisibleChanged(bool);
    void partChanged(QString);
    void isHiddenFXChanged(bool);
    void HasPreampChanged();
    void ChannelStripKeyChanged();
    void HasVirtualInputAssignedChanged(bool HasVirtualInputAssigned);
    void virtualInputActiveChanged();
    void IsMutedChanged(bool);
    void hasGateChanged();
    void hasCompChanged();
    void hasPEQChanged();
    void hasFXUnitPEQChanged();
    void hasLPFChanged();
    void hasHPFChanged();
    void isInputChanged();
    void isMixOutputChanged();
    void isDCAChanged();
    void isFXChanged();
    void isFXReturnChanged();
    void isMonitorChanged();
    void channelNumberChanged();

private:
    void ConnectOwnSignals();
    sChannelStripKey StripKeyFor(const sMixerConfigurationSettings& mixer, UBYTE* busNumber) const;
    bool StereoFor(eChannelStripType type, const sMixerConfigurationSettings& mixer,
                   const sInputConfigurationSettings& inputs) const;
    void ListenToKey();
    void StopListeningToKey();
    void CreateMixerName();
    void CreatePart();
    // Keeps the mute links on the mixer object and parameters of the current strip.
    void SyncMuteLinks(bool initial);
    void LinkSwitch(std::unique_ptr<cQtSignalSlotSwitchDriver>& channelSwitch, const char* format, UWORD parameter,
                    UBYTE remove);
    const char* RackPrefix() const;
    bool IsMixStrip() const;
    // The rack's prefix and the text; a mix strip's form takes its type name, number and side.
    QStringTrUnsafe InputObjectName(const char* format) const;
    QStringTrUnsafe MixObjectName(const char* format) const;
    const char* IntermediateName(cChannelIntermediateNames::eName name, bool allowed, const char* format, int number,
                                 const char* refusal);
    sMeterPoint MeterPoint(ULONG type) const;
    cAudioReceivePoint* NullReceivePoint() const;
    cAudioSendPoint* UnassignedSendPoint() const;
    // The first owned point whose type the test accepts, or null.
    template <typename tTest> cAudioReceivePoint* FirstReceivePoint(tTest test) const;
    template <typename tTest> cAudioSendPoint* FirstSendPoint(tTest test) const;
    // The right leg's correction: fed as the left leg's source says.
    QList<sASRPMTask> MatchRightLeg(const cAudioReceivePoint* left, cAudioReceivePoint* right, bool startRule) const;
    bool IsStereoPatchedStrip() const;
    void SetCurrentPreampProperties();
    // The FX unit of that number, found as the owner of its outputs; null while there is none.
    // The FX units are made above the channels, so they are reached as QObjects: their
    // "FXReturnIsShort(bool)" and "FXSendIsShort(bool)" signals and the properties of the flags.
    QObject* FindFXUnit(UBYTE unit) const;
    static constexpr UBYTE kNumberOfFXUnits = 16;
    // An FX send follows the short flag of the unit it stands for now, and of no other.
    void FollowFXSendUnit();
    // Links the virtual-input switch to the rack's virtual soundcheck of the strip's left leg.
    void LinkVirtualInput();

    const eChannelType mType;
    const UBYTE mNumber;
    cAudioSendReceivePointManager* const mPoints;
    sChannelStripKey mKey;
    bool mStereo = false;
    bool mLeftHand = true;
    bool mShortFXSend = false;
    bool mShortFXReturn = false;
    UBYTE mBusNumber = 0;
    const UBYTE mMixNumber;
    bool mCarriesProcessing = false;
    // The mono FX sends of the configuration last synced, for numbering FX units before there is
    // a rack.
    UBYTE mMonoFXSends = 0;
    cChannel* mPairedChannel = nullptr;
    cChannelIntermediateNames mIntermediateNames;
    char mMixerName[cChannelIntermediateNames::kLength] = {};
    std::string mInputToMatrixProxyName;
    QString mPart;
    // The name of a channel given no name source.
    QString mOwnName;
    // Formatted in the constructor: the fixed name of a mute group.
    QString mMuteGroupName;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mMuteSwitch;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mDCAMuteSwitch;
    // What the mute switches are linked to now; empty while they are not.
    char mLinkedMixerName[cChannelIntermediateNames::kLength] = {};
    UWORD mLinkedMuteParam = 0;
    UWORD mLinkedDCAMuteParam = 0;
    // The proxy of the socket feeding the channel start, and the forwarding of its preamp flag.
    QPointer<QObject> mPreampSocket;
    QMetaObject::Connection mPreampConnection;
    QMetaObject::Connection mFXSendShortConnection;
    // Inputs only: the rack's virtual soundcheck switch of the input, and what it is linked to.
    std::unique_ptr<cQtSignalSlotSwitchDriver> mVirtualInputSwitch;
    char mVirtualInputLinkName[cChannelIntermediateNames::kLength] = {};
};

// QML frames and the on-screen surface take their channel as a property.
Q_DECLARE_METATYPE(cChannel*)
