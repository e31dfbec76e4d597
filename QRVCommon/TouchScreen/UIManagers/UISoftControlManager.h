#pragma once

#include "IPController/SoftSettings/SoftSetting.h"
#include "IPController/SoftSettings/SoftSettingFactory.h"
#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/NetObject.h"

#include <QObject>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

// "UI Surface Soft Control Manager": the touch screen's mirror of the function and LED settings
// of the surface's 26 soft keys, held by the surface's "Surface Soft Controls". A change made here
// is stored as a copy, announced and sent on the next tick (once per key and kind, with the
// latest setting); a change from the surface is stored, announced and passed on to the other
// linked objects, never sent back.
//
// Threads: setters and getters on the GUI thread, messages and ticks on the syscall thread. The
// settings lock is taken before the send lock. Getters and the tick work on copies, never on a
// stored setting that the other thread may replace.
class cUISoftControlManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "UI Surface Soft Control Manager";
    static constexpr const char* kSurfaceObjectName = "Surface Soft Controls";
    static constexpr UWORD kNumberOfSoftKeys = 26;
    static constexpr UWORD P_SWITCH_SETTING = 0x1000;
    static constexpr UWORD P_LED_SETTING = P_SWITCH_SETTING + kNumberOfSoftKeys;
    static constexpr UWORD kSurfaceSwitchSetting = 0x1034;
    static constexpr UWORD kSurfaceLEDSetting = 0x104E;

    // Links to the surface the surface discovery found (the one in this process before that).
    explicit cUISoftControlManager(const char* name = kObjectName);
    ~cUISoftControlManager() override;

    // A copy of the stored setting (a message from the surface may replace the stored one at any
    // time); null with a trace for an index of 26 or more.
    std::unique_ptr<cSoftSetting> GetSoftSwitchSetting(UWORD index) const;
    std::unique_ptr<cSoftSetting> GetSoftLEDSetting(UWORD index) const;
    // Stores a copy of a setting that differs from the stored one, announces it and queues it;
    // the caller keeps its setting. An index of 26 or more is traced and ignored.
    void SetSoftSwitchSetting(UWORD index, const cSoftSetting* setting);
    void SetSoftLEDSetting(UWORD index, const cSoftSetting* setting);
    // Queues the stored setting for the next tick without a change.
    void SignalSwitchSettingChangesToNetwork(UWORD index);
    void SignalLEDSettingChangesToNetwork(UWORD index);
    // Sends the stored setting at once.
    void SendSoftSwitchSettingMessage(UWORD index);
    void SendSoftLEDSettingMessage(UWORD index);

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

Q_SIGNALS:
    void SwitchSettingChanged(UWORD SwitchIndex);
    void LEDSettingChanged(UWORD SwitchIndex);

private:
    enum eKind { SWITCH = 0, LED = 1 };
    using tSettings = std::array<std::unique_ptr<cSoftSetting>, kNumberOfSoftKeys>;
    struct sQueued
    {
        UWORD mMethod;
        std::unique_ptr<cSoftSetting> mSetting;
    };

    static UWORD MethodOf(eKind kind, UWORD index) { return UWORD((kind == SWITCH ? P_SWITCH_SETTING : P_LED_SETTING) + index); }
    bool IsKnownIndex(eKind kind, UWORD index) const;
    std::unique_ptr<cSoftSetting> Get(eKind kind, UWORD index) const;
    void Set(eKind kind, UWORD index, const cSoftSetting* setting);
    void Mark(eKind kind, UWORD index);
    void Announce(eKind kind, UWORD index);
    void Send(UWORD method, const cSoftSetting& setting);
    void SendNow(eKind kind, UWORD index);

    cSurfaceSoftSettingFactory mFactory;
    mutable std::mutex mSettingsMutex;
    std::array<tSettings, 2> mSettings;
    std::mutex mSendMutex;
    std::array<std::vector<UWORD>, 2> mSendLists;
    std::atomic<bool> mToSend{false};
};
