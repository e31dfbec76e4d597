#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "Surface/Core/BankSwitching/StoredValue.h"
#include "Surface/Core/Strips/StripTypes.h"

#include <vector>

class cBankSwitcherManagerInterface;
class cBankSwitcherSpillInterface;
class cChannelStripControl;
class cKVNetMessage;
class cSurfaceChannelsInterface;

enum eSpillOrder : ULONG { SPILL_ORDER_NUMERICAL = 0, SPILL_ORDER_STRIP = 1 };
enum eSpillLayout : ULONG { SPILL_LAYOUT_AUTO = 0, SPILL_LAYOUT_MANUAL = 1 };

// The settings of spills, kept by the bank switcher manager in its storage.
struct sSpillSettings
{
    cStoredValue<UBYTE> mSpillModeActive;
    cStoredValue<ULONG> mSpillOrder;
    cStoredValue<ULONG> mSpillLayout;
    cStoredValue<UBYTE> mSpillBanks[NUMBER_OF_BANKS];
};

// A spill puts the members of one DCA onto the fader banks: with spill mode on, the Mix key of a
// DCA strip replaces the spill banks' layers with the strips assigned to the DCA, laid out over
// six spill layers, until the same Mix key is pressed again, spill mode goes off, Home is
// pressed or the configuration changes. The spilled DCA's Mix key flashes meanwhile. Runs on the
// syscall thread, called by the bank switcher manager and the banks.
class cSpillManager
{
public:
    struct sSpillSource
    {
        eBank mBank = eBank(3);
        UBYTE mLayer = 0;
        UBYTE mStrip = 0;
        eChannelStripType mType = CST_NONE;
        UBYTE mNumber = 0;
    };

    cSpillManager(sSpillSettings& settings, cBankSwitcherManagerInterface& manager,
                  const std::vector<cBankSwitcherSpillInterface*>& banks, const cSurfaceChannelsInterface& channels);
    virtual ~cSpillManager();

    cSpillManager(const cSpillManager&) = delete;
    cSpillManager& operator=(const cSpillManager&) = delete;

    // The last DCA whose Mix key was pressed, spilled when spill mode comes on while it is the mix.
    void SetPreviousSpillEligibleMixSource(eBank bank, UBYTE layer, UBYTE strip, eChannelStripType type, UBYTE number);
    // Ends the spill of that source, or spills it.
    void ToggleSpill(eBank bank, UBYTE layer, UBYTE strip, eChannelStripType type, UBYTE number);
    void Unspill();

    // The settings; each returns whether the message was taken (an unchanged value is).
    bool SetSpillModeActive(const cKVNetMessage& message);
    bool SetSpillOrder(const cKVNetMessage& message);
    bool SetSpillLayout(const cKVNetMessage& message);
    // The bank is the message's method - 0x101B.
    bool SetSpillBank(const cKVNetMessage& message);

    // A member joined or left DCA dca.
    void InformDCAAssign(UBYTE dca);
    // A bank's visible assignments changed.
    void VisibleChannelStripSettingsUpdated();

    bool CurrentlySpilling() const;
    bool BankIsCurrentSpillBank(eBank bank) const;
    const sSpillSource& GetSpillSource() const { return mSpillSource; }
    cChannelStripControl* GetSpillSourceChannelStripControl() const;
    UBYTE GetFlashInhibitCount() const { return mFlashInhibitCount; }

    // Freeze-in-layers and safes assign modes stop the flashing while any of them is on.
    void InhibitDCAMixFlash(bool inhibit);

private:
    void SetMixFlashing(bool on);
    void UpdateCurrentSpill(bool newSpill);
    void UpdateCurrentSpillBanks();
    std::vector<sStripConfig> ListMembers() const;
    void FillSpillStripConfigs(const std::vector<sStripConfig>& members,
                               std::vector<sStripConfig> (&configs)[NUMBER_OF_BANKS]) const;
    cChannelStripControl* FindStrip(eChannelStripType type, UBYTE number) const;

    sSpillSettings& mSettings;
    cBankSwitcherManagerInterface& mManager;
    std::vector<cBankSwitcherSpillInterface*> mBanks;
    const cSurfaceChannelsInterface& mChannels;
    sSpillSource mSpillSource;
    sSpillSource mPreviousSpillSource;
    bool mCurrentSpillBanks[NUMBER_OF_BANKS] = {};
    bool mMixFlashing = false;
    UBYTE mFlashInhibitCount = 0;
};
