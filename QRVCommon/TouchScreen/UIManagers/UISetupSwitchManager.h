#pragma once

#include "KVNet/Core/NetObject.h"

#include <QObject>

#include <atomic>

// A touch screen's access to its setup modes, under the net-object name the screen gives it. It
// follows the surface's setup switch and hands setup access to one screen area at a time; while
// an area holds it the surface's switch is kept off, every press answered with off.
//
// Threads: requests on the GUI thread, the surface's messages on the syscall thread.
class cUISetupSwitchManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* kSurfaceSwitchManagerName = "Surface Switch Manager";
    static constexpr UWORD P_SETUP_SWITCH = 0x1000;

    enum eSetupMode : int
    {
        NO_SETUP_ACCESS = 0,
        EAST_PANEL_SETUP_FORM = 1,
        SOUTH_PANEL_SETUP_FORM = 3,
        CONTEXT_MENU_SETUP = 4,
    };
    Q_ENUM(eSetupMode)

    explicit cUISetupSwitchManager(const char* name);
    ~cUISetupSwitchManager() override;

    // Links to the surface's setup switch, once the rack and surface have answered.
    void InitialEnquiryComplete();

    eSetupMode GetSetupMode() const { return mMode; }
    // Grants access when no mode is held: the switch is turned off and told as off.
    bool RequestSetupAccess(eSetupMode mode);
    // Gives the access back; a mode other than the held one is traced and changes nothing.
    void CancelSetupAccess(eSetupMode mode);
    // The surface's switch changed.
    void SwitchState(bool on);
    void SendToSetupSwitch(bool on);

    void EntrypointMessage(cKVNetMessage& message) override;

Q_SIGNALS:
    void SetupSwitchState(bool Active);
    // The holder of the access is to close and cancel it.
    void ExitSetupState();

public Q_SLOTS:
    void ExitAnySetupState();

private:
    std::atomic<eSetupMode> mMode{NO_SETUP_ACCESS};
};
