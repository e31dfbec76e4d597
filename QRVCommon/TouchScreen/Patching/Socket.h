#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/AudioSource.h"
#include "QRVCommon/TouchScreen/Patching/AudioPatchTask.h"
#include "QRVCommon/TouchScreen/Patching/AudioPointParent.h"

#include <QObject>
#include <QString>

#include <mutex>

class cAudioSendReceivePointManager;
class cChannel;
class cFXUnit;
class cPAFLObject;
class cSocketContext;
class cQtSignalSlotSwitchDriver;

// One audio connector of the system as the touch screen shows and patches it: an input or an
// output at one location. Sockets at the rack's locations and the virtual soundcheck own the
// patch point standing for them; the surface's sockets own none (their audio travels as
// channels of the rack's main Velox sockets). Settings kept on the unit (phantom power,
// polarity, the Auvo stereo links) are mirrored by switch drivers linked to the unit's objects,
// made only for the sockets that have the setting.
class cSocket : public QObject, public cAudioReceivePointParent, public cAudioSendPointParent
{
    Q_OBJECT

public:
    enum eDirection : int { Input = 0, Output = 1 };
    Q_ENUM(eDirection)
    enum eSocketType : int { SOCKET_XLR = 0, SOCKET_AES = 1, SOCKET_USB = 2 };
    Q_ENUM(eSocketType)
    // The kind of expander I/O card feeding the socket.
    enum eQSnakeSlotType : int {
        QSnakeInputSlot = 0,
        QSnakeOutputSlot = 1,
        // Fixed units: 16 inputs with 8 or 4 outputs per group of 16.
        QSnake1608Slot = 2,
        QSnake1604Slot = 3,
        QSnakeEmptySlot = 4,
    };
    Q_ENUM(eQSnakeSlotType)
    enum eSocketLocation : int {
        LOC_SURFACE_LOCAL = 0,
        LOC_SURFACE_HEADPHONES = 1,
        LOC_SURFACE_Q_SNAKE = 2,
        LOC_SURFACE_IO_PORT_A = 3,
        LOC_SURFACE_IO_PORT_B = 4,
        LOC_KORVO_LOCAL = 5,
        LOC_KORVO_Q_SNAKE_12 = 6,
        LOC_KORVO_Q_SNAKE_34 = 7,
        LOC_KORVO_AUVO = 8,
        LOC_KORVO_IO_PORT_A = 9,
        LOC_KORVO_IO_PORT_B = 10,
        LOC_KORVO_IO_PORT_C = 11,
        LOC_SURFACE_USB = 12,
        LOC_KORVO_VLX_MAIN = 13,
        LOC_VIRTUAL_SOUND_CHECK = 14,
        NUMBER_OF_SOCKET_LOCATIONS = 15,
    };
    Q_ENUM(eSocketLocation)

    // A socket, or the proxy standing for one, by direction, location and socket index.
    struct sSocketKey
    {
        eDirection mDirection = Input;
        eSocketLocation mLocation = LOC_SURFACE_LOCAL;
        int mNumber = 0;
        bool operator==(const sSocketKey& other) const
        {
            return mDirection == other.mDirection && mLocation == other.mLocation && mNumber == other.mNumber;
        }
        bool operator!=(const sSocketKey& other) const { return !(*this == other); }
    };

    Q_PROPERTY(QString Name READ GetName CONSTANT)
    Q_PROPERTY(int SocketIndex READ GetSocketIndex CONSTANT)
    Q_PROPERTY(bool Assigned READ Assigned NOTIFY AssignedChanged)
    Q_PROPERTY(QString AssignmentsDescription READ GetAssignmentsDescription NOTIFY AssignmentsDescriptionChanged)
    Q_PROPERTY(bool AssignedInvalid READ IsAssignedInvalid WRITE setAssignedInvalid NOTIFY AssignedInvalidChanged)
    Q_PROPERTY(bool IsInput READ IsInput CONSTANT)
    Q_PROPERTY(eSocketType SocketType READ GetSocketType WRITE SetSocketType NOTIFY SocketTypeChanged)
    Q_PROPERTY(bool Polarity READ Polarity WRITE setPolarity NOTIFY PolarityChanged)
    Q_PROPERTY(bool PhantomPower READ PhantomPower WRITE setPhantomPower NOTIFY PhantomPowerChanged)
    Q_PROPERTY(bool HasPreamp READ HasPreamp NOTIFY HasPreampChanged)
    Q_PROPERTY(bool HasPolarity READ HasPolarity NOTIFY HasPolarityChanged)
    Q_PROPERTY(bool HasSRC READ HasSRC NOTIFY HasSRCChanged)
    Q_PROPERTY(bool HasSRCBypass READ HasSRCBypass NOTIFY HasSRCBypassChanged)
    Q_PROPERTY(bool IsSurfaceDigitalOut READ IsSurfaceDigitalOut CONSTANT)
    Q_PROPERTY(bool Exists READ Exists WRITE setExists NOTIFY ExistsChanged)
    Q_PROPERTY(bool OtherTypeFitted READ OtherTypeFitted WRITE setOtherTypeFitted NOTIFY OtherTypeFittedChanged)
    Q_PROPERTY(eQSnakeSlotType SlotType READ GetSlotType WRITE setSlotType NOTIFY SlotTypeChanged)
    Q_PROPERTY(bool IsKorvoLocalSocket READ IsKorvoLocalSocket CONSTANT)
    Q_PROPERTY(bool IsSurfaceLocalAnalogueSocket READ IsSurfaceLocalAnalogueSocket CONSTANT)
    Q_PROPERTY(bool IsSurfaceLocalDigitalSocket READ IsSurfaceLocalDigitalSocket CONSTANT)
    Q_PROPERTY(bool IsAuvoOutputSocket READ IsAuvoOutputSocket CONSTANT)
    Q_PROPERTY(bool IsIOPortSocket READ IsIOPortSocket CONSTANT)
    Q_PROPERTY(bool IsQSnakeSocket READ IsQSnakeSocket NOTIFY IsQSnakeSocketChanged)
    Q_PROPERTY(bool IsVirtualSoundCheckSocket READ IsVirtualSoundCheckSocket CONSTANT)
    Q_PROPERTY(bool SocketOutOfRange READ IsSocketOutOfRange WRITE setSocketOutOfRange NOTIFY SocketOutOfRangeChanged)
    Q_PROPERTY(bool AuvoStereoLink READ AuvoStereoLink WRITE setAuvoStereoLink NOTIFY AuvoStereoLinkChanged)
    Q_PROPERTY(bool virtualInputActive READ virtualInputActive NOTIFY virtualInputActiveChanged)
    Q_PROPERTY(QString virtualSource READ VirtualAssignmentDescription NOTIFY virtualSourceChanged)
    Q_PROPERTY(QString virtualOutputSource READ VirtualOutputSource NOTIFY virtualSourceChanged)
    Q_PROPERTY(bool virtualRecordSendActive READ IsVirtualRecordSendActive WRITE setVirtualRecordSendActive NOTIFY
                   virtualRecordSendActiveChanged)

    static constexpr int kRemotePathLength = 128;

    // An input socket fed to the patching as (source type, number).
    cSocket(eAudioSourceType sourceType, int number, eSocketLocation location, int socketIndex, eSocketType type);
    // An output socket patched as (target type, number).
    cSocket(eAudioTargetType targetType, int number, eSocketLocation location, int socketIndex, eSocketType type);
    ~cSocket() override;

    // The fixed table of locations. A direction other than Input or Output gives 0 sockets.
    static int GetNumberOfSockets(eDirection direction, eSocketLocation location);
    static bool IsKnownLocation(eSocketLocation location) { return location >= 0 && location < NUMBER_OF_SOCKET_LOCATIONS; }
    static bool IsLocationReal(eSocketLocation location);
    // The option-card port index of a location; 0 for a location without one.
    static UBYTE LocationToIOPort(eSocketLocation location);
    // NUMBER_OF_SOCKET_LOCATIONS for a port outside 0 to 5.
    static eSocketLocation IOPortToLocation(int port);
    static bool IsIOPortLocation(eSocketLocation location);
    static bool LocationCanHavePolarity(eSocketLocation location);
    static QString GetLocationName(eSocketLocation location);
    static QString GetShortLocationName(eSocketLocation location);

    eSocketLocation GetLocation() const { return mLocation; }
    eDirection GetDirection() const { return mIsInput ? Input : Output; }
    sSocketKey GetKey() const { return {GetDirection(), mLocation, mSocketIndex}; }
    // The point number within its source or target type.
    int GetNumber() const { return mNumber; }
    int GetSocketIndex() const { return mSocketIndex; }
    eAudioSourceType GetSourceType() const { return mSourceType; }
    eAudioTargetType GetTargetType() const { return mTargetType; }
    bool IsInput() const { return mIsInput; }
    QString GetName() const { return mName; }
    // The name the socket's points are listed under by their owner.
    QString GetFullName() const override { return mName; }
    QString GetDescription() const { return mDescription; }
    QString GetAssignmentsDescription() const;
    eSocketType GetSocketType() const { return mSocketType; }
    eQSnakeSlotType GetSlotType() const { return mSlotType; }
    bool Exists() const { return mExists; }
    bool OtherTypeFitted() const { return mOtherTypeFitted; }
    bool IsSocketOutOfRange() const { return mSocketOutOfRange; }
    bool IsAssignedInvalid() const { return mAssignedInvalid; }
    bool IsVirtualRecordSendActive() const { return mVirtualRecordSendActive; }

    // The full paths of the unit objects behind the socket; empty where the socket has none.
    const char* GetPreampName() const { return mPreampName; }
    const char* GetDigitalInputName() const { return mDigitalInputName; }
    const char* GetDigitalOutputName() const { return mDigitalOutputName; }
    const char* GetSceneSafeManagerName() const { return mSceneSafeManagerName; }

    // The settings kept on the unit; false without the switch.
    bool Polarity() const;
    bool PhantomPower() const;
    bool AuvoStereoLink() const;
    bool HasPreamp() const;
    bool HasPolarity() const { return mHasPolarity; }
    bool HasSRC() const { return mExists && mSocketType == SOCKET_AES && !mIsInput; }
    bool HasSRCBypass() const { return mExists && mSocketType == SOCKET_AES && mIsInput; }
    bool HasPhantomPowerSwitch() const { return mPhantomPower != nullptr; }
    bool HasPolaritySwitch() const { return mPolarity != nullptr; }
    bool HasStereoLinkSwitch() const { return mStereoLink != nullptr; }

    bool IsSurfaceDigitalOut() const { return mLocation == LOC_SURFACE_LOCAL && mSocketIndex > 7; }
    bool IsKorvoLocalSocket() const { return mLocation == LOC_KORVO_LOCAL; }
    bool IsSurfaceLocalAnalogueSocket() const { return mLocation == LOC_SURFACE_LOCAL && mNumber < 8; }
    bool IsSurfaceLocalDigitalSocket() const { return mLocation == LOC_SURFACE_LOCAL && mNumber > 7; }
    bool IsAuvoOutputSocket() const { return mLocation == LOC_KORVO_AUVO; }
    bool IsIOPortSocket() const { return IsIOPortLocation(mLocation); }
    // Always at the expander-link locations; at an I/O port while its card carries the link.
    bool IsQSnakeSocket() const;
    bool IsVirtualSoundCheckSocket() const { return mLocation == LOC_VIRTUAL_SOUND_CHECK; }
    bool virtualInputActive() const;

    bool CouldHavePreamp() const;
    bool CouldHaveDigitalIn() const;
    bool CouldHaveDigitalOut() const;
    bool CouldHavePolSwitch() const;

    // Parameters of the unit objects named by the remote paths, for forms linking widgets.
    UWORD GetPolarityParam() const;
    UWORD GetSceneSafeParam() const;
    UWORD GetDigitalInputSRCBypassParameter() const;
    static UWORD GetDigitalOutputSampleRateParameter() { return 0x1000; }

    // The socket's own point; the manager's muted source or null target where it owns none.
    cAudioSendPoint* GetSendPoint() const;
    cAudioReceivePoint* GetReceivePoint() const;
    bool Assigned() const;
    bool TieLineAssigned() const;
    eAudioPointParent GetAudioPointParentType() const;
    // What lies at the other end of the patch; null when it is none of that kind.
    cChannel* GetChannel() const;
    cPAFLObject* GetPAFLObject() const;
    cFXUnit* GetFXUnit() const;
    cSocket* GetTieLineSocket() const;
    sASRPMTask CreateSetOutputSourceTask(cAudioSendPoint* source) const;

    void ReceivePointUpdated() override;
    void SendPointUpdated() override;
    // A socket never validates a batch.
    void ValidateReceivePointChanges() override {}
    void ValidateSendPointChanges() override {}

    // The texts and remote paths (see SocketNames.cpp).
    static QString GenerateDescription(eSocketLocation location, bool isInput);
    void CreateDescriptions();
    void CreatePreampName();
    void CreateDigitalInputName();
    void CreateDigitalOutputName();
    void CreateSceneSafeManagerName();
    QString VirtualAssignmentDescription() const;
    QString VirtualOutputSource() const;

Q_SIGNALS:
    void SocketAudioChanged();
    void AssignedChanged(bool Assigned);
    void AssignmentsDescriptionChanged(QString AssignmentsDescription);
    void PolarityChanged(bool Polarity);
    void PhantomPowerChanged(bool PhantomPower);
    void AssignedInvalidChanged(bool AssignedInvalid);
    void HasPreampChanged();
    void HasPolarityChanged(bool HasPolarity);
    void HasSRCChanged(bool HasSRC);
    void HasSRCBypassChanged(bool HasSRCBypass);
    void SocketTypeChanged();
    void ExistsChanged(bool Exists);
    void AuvoStereoLinkChanged(bool AuvoStereoLink);
    void OtherTypeFittedChanged(bool OtherTypeFitted);
    void SlotTypeChanged(cSocket::eQSnakeSlotType SlotType);
    void IsQSnakeSocketChanged(bool IsQSnakeSocket);
    void SocketOutOfRangeChanged(bool SocketOutOfRange);
    void virtualInputActiveChanged();
    void virtualSourceChanged(QString virtualSource);
    void virtualRecordSendActiveChanged(bool virtualRecordSendActive);

public Q_SLOTS:
    void setPolarity(bool polarity);
    void setPhantomPower(bool phantomPower);
    void SetSocketType(cSocket::eSocketType type);
    // The expander feeding the socket came, went or changed the card of its group of eight.
    void QSnakeDeviceChanged(bool Present, int CardID);
    void setExists(bool exists);
    void setAuvoStereoLink(bool link);
    void setOtherTypeFitted(bool fitted);
    void setSlotType(cSocket::eQSnakeSlotType slotType);
    void setSocketOutOfRange(bool outOfRange);
    void setVirtualRecordSendActive(bool active);
    void UpdateAssignmentsDescription();
    void UpdateAssignedInvalid();
    void setAssignedInvalid(bool invalid);

public:
    // The object form of one location's digital connectors (SocketNames.cpp).
    struct sDigitalForm;

private:
    cSocket(bool isInput, int number, eSocketLocation location, int socketIndex);
    void Construct(eSocketType type);
    void PrimaryInit(eSocketType type);
    void ClaimAudioParentage();
    void CreateStaticAssignments();
    void CreateDynamicAssignments(bool remove);
    void SetHasPolarity(bool hasPolarity);
    bool PolarityRule() const;
    // Applies the polarity rule to the has-polarity flag, linking or unlinking the switch.
    void UpdateHasPolarity() { SetHasPolarity(PolarityRule()); }
    // The preamp-capable, existing XLR input whose phantom power is linked.
    bool PhantomPowerLinked() const;
    void EmitCapabilities();
    // The first receive point an input feeds, or the source an output is fed by.
    cAudioReceivePoint* FirstTarget() const;
    cAudioSendPoint* Source() const;
    // The owner of that target or source when it is of that kind.
    cAudioReceivePointParent* FarTargetOwner(eAudioPointParent kind) const;
    cAudioSendPointParent* FarSourceOwner(eAudioPointParent kind) const;
    cSocketContext* Context() const;
    const char* PrefixFor(bool surface) const;
    // Fills a digital path from an entry of the forms table in SocketNames.cpp; false without one.
    bool WriteDigitalPath(char* path, const sDigitalForm* form, bool expander) const;

    cAudioSendReceivePointManager* mPointManager = nullptr;
    cQtSignalSlotSwitchDriver* mPolarity = nullptr;
    cQtSignalSlotSwitchDriver* mPhantomPower = nullptr;
    cQtSignalSlotSwitchDriver* mStereoLink = nullptr;
    eAudioSourceType mSourceType = SOURCE_MUTED_CHANNEL;
    eAudioTargetType mTargetType = INVALID_TARGET;
    int mNumber;
    int mSocketIndex;
    bool mIsInput;
    QString mDescription;
    QString mName;
    char mPreampName[kRemotePathLength] = {};
    char mDigitalInputName[kRemotePathLength] = {};
    char mDigitalOutputName[kRemotePathLength] = {};
    char mSceneSafeManagerName[kRemotePathLength] = {};
    eSocketLocation mLocation;
    eSocketType mSocketType = SOCKET_XLR;
    bool mExists = true;
    bool mOtherTypeFitted = false;
    eQSnakeSlotType mSlotType = QSnakeEmptySlot;
    // Made on the thread that flushed a patch change, read by the GUI thread.
    mutable std::mutex mAssignmentsMutex;
    QString mAssignmentsDescription;
    bool mSocketOutOfRange = false;
    bool mAssignedInvalid = false;
    bool mVirtualRecordSendActive = false;
    bool mHasPolarity = false;
};

Q_DECLARE_METATYPE(cSocket::sSocketKey)
