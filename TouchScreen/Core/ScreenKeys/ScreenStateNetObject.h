#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"

#include <QByteArray>

// Carries requests to show a menu and one of its pages between the touch screens of one surface,
// through the surface's screen state echo: a form on one screen can send another to a page.
// Requests from the echo go to the application's touch-screen window on the main thread, in the
// order they came; out-of-range values are dropped with a trace.
class cScreenStateNetObject : public cNetObject
{
public:
    static constexpr const char* kProcessingObjectName = "Processing Screen State NetObject";
    static constexpr const char* kSettingsObjectName = "Settings Screen State NetObject";
    static constexpr const char* kEchoObjectName = "Surface Screen State Echo";
    static constexpr UWORD kScreenStateParameter = 0x1000;

    static const char* ObjectName(eTouchScreenType type);

    // The host prefix is the surface's host name and a slash, or "" for the surface in this
    // process.
    explicit cScreenStateNetObject(eTouchScreenType type, const char* surfaceHostPrefix = "");
    ~cScreenStateNetObject() override;

    // Queues the link with the echo again; the constructor queues it already.
    void CreateAssignments();
    void SetScreenState(eTFTSwitchStates state, eScreenState screenState);

    void EntrypointMessage(cKVNetMessage& message) override;

private:
    eTouchScreenType mType;
    QByteArray mEchoPath;
};
