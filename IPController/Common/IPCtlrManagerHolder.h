#pragma once

#include "IPController/Common/IPControllerManagerType.h"
#include "QRVCommon/IPCtlrManagerHolderBase.h"

#include <array>
#include <memory>
#include <vector>

class cIPCtlrManager;
class cIPCtlrManagerBase;
class cIPCtlrSoftControlFactory;
class cKorvoSceneHeaderGetter;
class cSoftControlAssignmentHelpers;
class cSoftSettingFactoryBase;

// What every side's holder of its 56 remote controller and GPIO unit slots does: it publishes
// one status parameter per slot (0x1000 + 16 × type + index), answers the setup forms' commands
// that address a slot by type and index, sends status changes on the tick, switches local
// device linking for every slot at once and hands each controller its recall-safe flag. The
// concrete holder creates the assignment helpers and both factories, hands them over with
// SetShared, and then creates the managers on them; the holder owns all of them.
class cIPCtlrManagerHolder : public cIPCtlrManagerHolderBase
{
public:
    static constexpr int kControllersPerType = 16;
    static constexpr int kGPIOUnits = 8;
    static constexpr int kNumberOfSlots = 3 * kControllersPerType + kGPIOUnits;

    enum eCommand : UWORD
    {
        SET_TARGET_HOST_NAME = 0x100,
        GET_TARGET_HOST_NAME = 0x101,
        SET_NETWORK_SETTINGS = 0x102,
        GET_NETWORK_SETTINGS = 0x103,
        SET_UNIT_NAME = 0x104,
        GET_UNIT_NAME = 0x105,
    };

    explicit cIPCtlrManagerHolder(const char* name);
    ~cIPCtlrManagerHolder() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void SetRecallFilter(const sIPControllersSceneSafeRecallFilter& filter) override;

    // Null, with a trace, for a type or index without a slot.
    cIPCtlrManagerBase* GetIPCtlrManager(ULONG type, ULONG index) const;
    void SendStatusUpdateForManager(ULONG type, ULONG index);
    void SetLocalDeviceLinking(bool on) override;
    // The two phases of a configuration change around the helpers' update.
    void MixerConfigurationChanging() override;
    void InputConfigurationChanged() override;

    static UWORD StatusParameter(ULONG type, ULONG index) { return UWORD(PARAMETER_BASE + 16 * type + index); }

    int GetNumberOfManagers() const { return int(mManagers.size()); }
    // Null for a place past the managers.
    const cIPCtlrManagerBase* GetManager(int place) const;
    // Where the controllers that browse scenes find their names; null before it goes.
    void SetSceneHeaderGetter(const cKorvoSceneHeaderGetter* getter);

    const cSoftControlAssignmentHelpers& GetHelper() const { return *mHelper; }

protected:
    // Takes the helpers and factories the managers are then created on.
    void SetShared(std::unique_ptr<cSoftControlAssignmentHelpers> helper,
                   std::unique_ptr<cIPCtlrSoftControlFactory> softControlFactory,
                   std::unique_ptr<cSoftSettingFactoryBase> softSettingFactory);
    cSoftControlAssignmentHelpers& Helper() const { return *mHelper; }
    cIPCtlrSoftControlFactory& SoftControlFactory() const { return *mSoftControlFactory; }
    cSoftSettingFactoryBase& SoftSettingFactory() const { return *mSoftSettingFactory; }

    // controller: the same object when it is a controller manager, else null.
    void SetSlot(int slot, cIPCtlrManagerBase* manager, cIPCtlrManager* controller);
    // Forgets the slots' managers; they stop reporting status changes here.
    void ClearSlots();
    // Owns the next slot's manager; a controller manager (Remta, Remvo, Remko) or a GPIO unit's.
    void AddManager(std::unique_ptr<cIPCtlrManagerBase> manager, bool isController);
    // Empties the slots and deletes the managers in slot order, before the helpers they listen
    // to go.
    void DeleteManagers();

private:
    static int SlotOf(ULONG type, ULONG index);
    void WriteStatus(const cIPCtlrManagerBase& manager, cKVNetMessage& message) const;
    // The manager's status payload, sent to an object that has just linked to its parameter.
    void UpdateNewObjectStatus(const cIPCtlrManagerBase& manager, UWORD connectionId, UWORD handle,
                               UWORD destinationMethod);
    cIPCtlrManagerBase* CommandTarget(const cKVNetMessage& message) const;
    void ReplyText(const cKVNetMessage& request, const char* text);

    std::unique_ptr<cSoftControlAssignmentHelpers> mHelper;
    std::unique_ptr<cIPCtlrSoftControlFactory> mSoftControlFactory;
    std::unique_ptr<cSoftSettingFactoryBase> mSoftSettingFactory;
    std::vector<std::unique_ptr<cIPCtlrManagerBase>> mManagers;
    std::array<cIPCtlrManagerBase*, kNumberOfSlots> mSlots{};
    std::array<cIPCtlrManager*, kNumberOfSlots> mControllers{};
};
