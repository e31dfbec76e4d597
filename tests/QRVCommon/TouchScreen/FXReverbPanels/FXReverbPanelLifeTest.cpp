#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/MeterNet.h"
#include "KVNet/Core/RegistryRouter.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitFactory.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitTable.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QRVCommon/TouchScreen/FXUnits/RVXAFXControlUnit.h"
#include "tests/QRVCommon/TouchScreen/FXReverbPanels/FXReverbPanelFixture.h"

#include <gtest/gtest.h>

namespace {

using FXReverbPanelLifeTest = FXReverbPanelTest;

// Levels for a meter object, as the metering repeater sends them, queued but not yet delivered.
void QueueLevels(const char* meterObject, int count)
{
    const cNetObject* object = gRegistryRouter->FindObjectByName(meterObject);
    if (object == nullptr)
        return;
    for (int i = 0; i < count; ++i) {
        cKVNetMessage message(3);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = object->GetHandle();
        message.mMethod = cMeterNet::kLevelParameter;
        message.SetDataBufferSWORD(SWORD(-256 * i), 0);
        message.SetDataBufferUBYTE(0, 2);
        SyscallSendMessage(message);
    }
}

// Every program of these panels in turn on one unit, each panel replaced as its type changes
// while its links are still queued and its meters' levels still on their way, then the last
// deleted: nothing is left to reach a deleted driver, meter or link.
TEST_F(FXReverbPanelLifeTest, ProgramsReplacingPanelsMidWayLeaveNothingBehind)
{
    const eIFXDSPProgType programs[] = {IFX_PROG_CLASSIC,      IFX_PROG_EMT,           IFX_PROG_SUB_HARMONIC_SYNTH,
                                        IFX_PROG_GATED_VERB,   IFX_PROG_SDRAM_TEST,    IFX_PROG_HALL,
                                        IFX_PROG_SDRAM_TEST_V2, IFX_PROG_SDRAM_TEST_V3, IFX_PROG_SDRAM_TEST_V4,
                                        IFX_PROG_ROOM};
    std::unique_ptr<cFXControlUnitBase> panel;
    for (const eIFXDSPProgType program : programs) {
        const eFXUnitType type = cFXGUIIdentity::GetSFXUnitType(program).mType;
        if (panel != nullptr && panel->GetFXUnitType() == type) {
            LoadProgram(program);
            panel->ResetControlUnit();
            continue;
        }
        // Gone before its links are made and its levels delivered.
        panel.reset();
        LoadProgram(program);
        const tFXControlUnitMaker maker = cFXControlUnitFactory::Table().Find(type);
        ASSERT_NE(maker, nullptr) << int(program);
        panel.reset(maker("FXForm", mScreenForm.get(), &Unit()));
        // A page change just before the program goes away.
        if (auto* reverb = dynamic_cast<cRVXAFXControlUnit*>(panel.get())) {
            reverb->ExpertStateChanged(1);
            reverb->PagePressed();
        }
        QueueLevels("Pr FXForm Sub Harmonic Synth 1 Left Tap Meter", 8);
        QueueLevels("FXForm SDRAM test FXUnit 1 Runing Meter", 8);
    }
    panel.reset();
    SettleAll();
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Pr FXForm RVX 1 ParamControl 1"), nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Pr FXForm Gated Verb 1 ParamControl 1Graph"), nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Pr FXForm Sub Harmonic Synth 1 Left Tap Meter"), nullptr);
}

} // namespace
