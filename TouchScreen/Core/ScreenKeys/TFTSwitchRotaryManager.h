#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "TouchScreen/Core/TouchScreenMenus.h"

#include <QByteArray>

#include <atomic>

// The screen-select keys beside a touch screen: it hears the surface's key switches (and the
// on-screen keys), keeps the menu they chose, lights that key's LED and tells the window which
// menu to show. Holding Setup Surface for a second opens the surface set-up on its brightness
// page. It can also tell the surface to deselect the selected channel.
//
// Threads: messages and ticks come on the syscall thread and only set the long-press flag and
// count and emit queued signals; the state changes on the main thread. The window follows
// TFTSwitchStateChanged through a queued connection of its own.
class cTFTSwitchRotaryManager : public cScreenKeyManagerBase, public cNetObject, public cControlData
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "TFT Switch Rotary Manager Name";
    static constexpr UWORD kNumberOfParameters = 22;
    static constexpr UWORD kStateParameter = 0x1000;
    static constexpr UWORD kFirstKeyParameter = 0x1001;
    static constexpr UWORD kFirstLEDParameter = 0x100B;
    static constexpr UWORD kDeselectChannelParameter = 0x1015;
    // One second of 20 ms ticks.
    static constexpr UWORD kLongPressTicks = 50;
    // The screen state of the surface set-up page that holds the brightness control.
    static constexpr int kLongPressScreenState = 1;

    // The keys' switch objects and LED objects on the surface, by state 0 to 9, without the
    // surface's host name.
    static const char* KeyObjectName(eTFTSwitchStates state);
    static const char* LEDObjectName(eTFTSwitchStates state);

    // The window shows the menus; it outlives the manager. The host prefix is the surface's host name and a slash, or "" for the
    // surface in this process.
    cTFTSwitchRotaryManager(const cControlData& screen, cUserInterfaceDialogBase* window,
                            const char* surfaceHostPrefix = "");
    ~cTFTSwitchRotaryManager() override;

    // Queues the links of the keys, the LEDs and the channel deselect on the system builder.
    void CreateAssignments();

    eTFTSwitchStates GetTFTState() const override { return mState; }
    UWORD GetLEDMethod(eTFTSwitchStates state) const;
    void SendLEDMessage(UBYTE on);
    // A key of the group pressed or released on the screen.
    void TFTSwitchPressed(eTFTSwitchStates state, UBYTE pressed);

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

public Q_SLOTS:
    void SetTFTState(eTFTSwitchStates state) override;
    void DeselectChannel() override;
    void TFTSwitchChangedFromUI(eTFTSwitchStates State, bool Pressed);
    void SetupTimer();

Q_SIGNALS:
    void RequestTFTStateChange(eTFTSwitchStates State);
    void SetupTimerOnEventThread();

private:
    void KeyPressed(eTFTSwitchStates state, bool pressed);
    void ClearLongPress();

    cUserInterfaceDialogBase* mWindow;
    QByteArray mSurfaceHostPrefix;
    // Written on the main thread, read by sync-ups on the syscall thread.
    std::atomic<eTFTSwitchStates> mState{TFT_STATE_HOME};
    // Set by presses on either thread, counted by the tick.
    std::atomic<bool> mLongPress{false};
    std::atomic<UWORD> mLongPressTicks{0};
};
