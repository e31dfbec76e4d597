#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QObject>
#include <QString>

#include <atomic>

// Joins the surface's Library key, "Control Surface Libraries Switch", to the touch screen: the
// key's presses become LibrarySwitchStatusChanged for the library popups, the popups' open and
// closed state goes back to the key so that its lamp follows them (and is not told back to the
// popups as a press), and while the popups may not open (no processing or unified screen shows
// one, or a show recall runs) every press and request is answered by switching the key off again.
//
// The signals are emitted on the syscall thread. The slots run on the GUI thread and reach the
// key through the message queue, so requests and presses are handled in the order they came.
class cLibraryFormIntermediate : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "Library Form Intermediate";
    static constexpr const char* kSwitchName = "Control Surface Libraries Switch";
    static constexpr UWORD kSwitchState = PARAMETER_BASE + 0;

    // Links the key of the surface with that host name ("" for the one in this process) both
    // ways; the state is learnt from the key's next change.
    explicit cLibraryFormIntermediate(const QString& surfaceHostName, QObject* parent = nullptr);
    ~cLibraryFormIntermediate() override;

    // Has the UI manager holder make the one intermediate, as its Qt child.
    static void InstallInUIManagerHolder();

    bool IsDisabled() const { return mDisabled.load(); }

    void EntrypointMessage(cKVNetMessage& message) override;

public Q_SLOTS:
    // Asks for the key on (Off false) or off (Off true), as a press of it would.
    void SetLibrarySwitchOff(bool Off);
    // Only the processing and unified screens hold library popups: other types are ignored.
    // Disabled holds the key off; enabled sets it to Shown.
    void SetLibrarySwitchDisabled(eTouchScreenType TouchScreenType, bool Disabled, bool Shown);

Q_SIGNALS:
    void LibrarySwitchStatusChanged(bool Status);
    // A state was accepted; the touch-screen window hides its help.
    void LibrarySwitchToCloseHelp(bool Status);

private:
    void SwitchStateArrived(const cKVNetMessage& message);
    // A state asked for by SetLibrarySwitchOff, back from the queue.
    bool IsOwnRequest(const cKVNetMessage& message) const;

    // Written on the GUI thread, read on the syscall thread.
    std::atomic<bool> mDisabled{true};
};
