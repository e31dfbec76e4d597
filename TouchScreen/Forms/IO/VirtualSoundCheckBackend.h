#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QObject>
#include <QString>

class cQMLContinuousControllerBackend;
class cQMLListBoxBackend;
class cQtSignalSlotSwitchDriver;

// The back end of the virtual soundcheck page, one per I/O screen: the mode, port and range
// drivers linked to the rack's channel mapper, whether the selected port can serve, the size of
// the virtual soundcheck sockets (the port's card and the range), the record-send marks of the
// sockets, and the texts the page and the socket popups show. GUI thread.
class cVirtualSoundCheckBackend : public QObject, public cControlData
{
    Q_OBJECT
    Q_PROPERTY(cQMLListBoxBackend* portSelectBackend READ portSelectBackend CONSTANT)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* modeDriver READ modeDriver CONSTANT)
    Q_PROPERTY(cQMLContinuousControllerBackend* startSocketBackend READ startSocketBackend CONSTANT)
    Q_PROPERTY(cQMLContinuousControllerBackend* endSocketBackend READ endSocketBackend CONSTANT)
    Q_PROPERTY(bool currentPortValid READ currentPortValid WRITE setCurrentPortValid NOTIFY currentPortValidChanged)

public:
    enum eVirtualSoundCheckMode {
        VirtualSoundCheckOff = 0,
        // The range's channels are sent to the port's outputs.
        VirtualSoundCheckRecord = 1,
        // The range's channels take their input from the port.
        VirtualSoundCheckOn = 2,
    };
    Q_ENUM(eVirtualSoundCheckMode)

    static constexpr const char* kChannelMapperName = "Channel Mapper";
    static constexpr UWORD kRangeStartParameter = 0x1002;
    static constexpr UWORD kRangeEndParameter = 0x1003;
    static constexpr UWORD kRangeStartRangeParameter = 0x1004;
    static constexpr UWORD kRangeEndRangeParameter = 0x1005;
    static constexpr UWORD kModeParameter = 0x1086;
    static constexpr UWORD kPortParameter = 0x1087;
    // The socket manager's I/O port of the virtual soundcheck sockets.
    static constexpr int kVirtualSoundCheckIOPort = 5;
    static constexpr int kNumberOfPorts = 5;
    static constexpr int kChannels = 128;

    cVirtualSoundCheckBackend(const cControlData& controlData, QObject* parent = nullptr);
    ~cVirtualSoundCheckBackend() override;

    cQMLListBoxBackend* portSelectBackend() const { return mPortSelectBackend; }
    cQtSignalSlotSwitchDriver* modeDriver() const { return mModeDriver; }
    cQMLContinuousControllerBackend* startSocketBackend() const { return mStartSocketBackend; }
    cQMLContinuousControllerBackend* endSocketBackend() const { return mEndSocketBackend; }
    bool currentPortValid() const { return mCurrentPortValid; }

    void CreateStaticAssignments();
    // The selected port can serve: it exists under the link topology and does not carry the link.
    bool IsValidPort() const;

    // The selected port (0 to 4), and the range, 1-based and inside 1 to 128.
    int Port() const;
    int RangeStart() const;
    int RangeEnd() const;

public Q_SLOTS:
    void applySelection();
    QString willOverrideActive(eVirtualSoundCheckMode Mode);
    QString socketUnavailableReason(int SocketIndex);
    void setCurrentPortValid(bool currentPortValid);

Q_SIGNALS:
    void currentPortValidChanged(bool currentPortValid);

private Q_SLOTS:
    void UpdateSocketPresence();
    void ModeChangedSlot();

private:
    cQMLListBoxBackend* mPortSelectBackend = nullptr;
    cQtSignalSlotSwitchDriver* mModeDriver = nullptr;
    cQMLContinuousControllerBackend* mStartSocketBackend = nullptr;
    cQMLContinuousControllerBackend* mEndSocketBackend = nullptr;
    bool mCurrentPortValid = false;
};
