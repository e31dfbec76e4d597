#pragma once

#include "KVNet/Core/NetObject.h"
#include "TouchScreen/Forms/Home/SystemNode.h"

class cKVNetMessage;

// A unit or option card port that reports its own link and power supplies through a net object
// of its own: the redundant link and power lines, shown only while the editor is connected to a
// live unit (the editor's own units have no hardware), and the line of an event log error. All
// its messages go when the editor's connection is about to change.
class cNonLinxSystemNode : public cSystemNode, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD kNumberOfParameters = 7;
    static constexpr UWORD P_POWER_A = 0x1000;
    static constexpr UWORD P_POWER_B = 0x1001;
    static constexpr UWORD P_LINK_A = 0x1002;
    static constexpr UWORD P_LINK_B = 0x1003;
    static constexpr UWORD P_MODE = 0x1004;
    static constexpr UWORD P_SYNC = 0x1005;
    static constexpr UWORD P_HUB = 0x1006;

    // Made and deleted under the messages-poll lock.
    cNonLinxSystemNode(const QString& name, const QString& subtitle, const char* netObjectName, QObject* parent);
    ~cNonLinxSystemNode() override;

    cStatus* GetLinkStatus() const { return mLinkStatus; }
    cStatus* GetPowerStatus() const { return mPowerStatus; }
    cStatus* GetInternalErrorStatus() const { return mInternalErrorStatus; }

    // The event log reported an error; tapping the line leads to the screen given.
    void AddErrorNotification(eScreenState screenState);

public Q_SLOTS:
    void clearError();

protected:
    // Hands the first payload byte, as a flag, to a side of a line on the GUI thread.
    static void QueueFlag(cStatus* status, const char* setter, const cKVNetMessage& message);
    // A unit's power, link or clock lock report, queued to its line; false for any other method.
    // Runs on the message thread.
    bool QueueUnitReport(const cKVNetMessage& message, cStatus* syncStatus) const;
    // The link and power lines come and go with the live connection.
    void ShowLiveLines(bool offline);

private:
    cStatus* mLinkStatus;
    cStatus* mPowerStatus;
    cStatus* mInternalErrorStatus;
};
