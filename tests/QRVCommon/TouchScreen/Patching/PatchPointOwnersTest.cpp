#include "QRVCommon/TouchScreen/DynamicsUnitClient.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using tManager = cAudioSendReceivePointManager;

// Every FX unit and every dynamics unit of the rack claims its own points, no other's.
TEST(PatchPointOwnersTest, EachUnitOwnsItsOwnInputsAndOutputs)
{
    cKVNetTestSystem system(false);
    tManager manager;
    std::vector<std::unique_ptr<cFXUnit>> fxUnits;
    for (UBYTE unit = 0; unit < cFXUnit::kNumberOfFXUnits; ++unit)
        fxUnits.push_back(std::make_unique<cFXUnit>(unit, &manager));
    std::vector<std::unique_ptr<cDynamicsUnitClient>> dynamicsUnits;
    for (UBYTE unit = 0; unit < cDynamicsUnitClient::kNumberOfDynamicsUnits; ++unit)
        dynamicsUnits.push_back(std::make_unique<cDynamicsUnitClient>(unit, &manager));
    EXPECT_EQ(system.Log().CountErrors("Parent already set"), 0);
    EXPECT_EQ(system.Log().ErrorCount(), 0) << "every claimed point exists";

    const cFXUnit& fx3 = *fxUnits[3];
    EXPECT_EQ(fx3.GetFXUnitNumber(), 3);
    EXPECT_EQ(fx3.cAudioReceivePointParent::GetReceivePoints(),
              (QList<cAudioReceivePoint*>{manager.GetReceivePoint(FX_UNIT_INPUT_TARGET, 6),
                                          manager.GetReceivePoint(FX_UNIT_INPUT_TARGET, 7)}));
    EXPECT_EQ(fx3.cAudioSendPointParent::GetSendPoints(),
              (QList<cAudioSendPoint*>{manager.GetSendPoint(SOURCE_FX_UNIT_OUTPUT, 6), manager.GetSendPoint(SOURCE_FX_UNIT_OUTPUT, 7)}));
    EXPECT_EQ(manager.GetReceivePoint(FX_UNIT_INPUT_TARGET, 31)->GetParentType(), AUDIO_POINT_PARENT_FX_UNIT);

    const cAudioReceivePoint* tessaInput = manager.GetReceivePoint(TESSA_INPUT_TARGET, 63);
    EXPECT_EQ(tessaInput->GetParent(), static_cast<cAudioReceivePointParent*>(dynamicsUnits[63].get()));
    EXPECT_EQ(tessaInput->GetParentType(), AUDIO_POINT_PARENT_DYNAMICS_UNIT);
    EXPECT_TRUE(tessaInput->IsValidating());
    EXPECT_EQ(manager.GetSendPoint(SOURCE_TESSA_OUTPUT, 63)->GetParent(),
              static_cast<cAudioSendPointParent*>(dynamicsUnits[63].get()));

    // A unit taken away leaves its points unowned and patched as they were (a whole insert: a unit
    // patched any other way is unassigned by the unit itself).
    manager.PerformTasks({manager.CreateTaskSetTargetToHaveSource(TESSA_INPUT_TARGET, 63, SOURCE_INPUT_INSERT_SEND_A, 0),
                          manager.CreateTaskSetTargetToHaveSource(INPUT_INSERT_RETURN_A_TARGET, 0, SOURCE_TESSA_OUTPUT, 63)});
    EXPECT_EQ(dynamicsUnits[63]->CreateUnassignInsertReturnTasks().size(), 1);
    dynamicsUnits.pop_back();
    EXPECT_EQ(tessaInput->GetParent(), nullptr);
    EXPECT_EQ(manager.GetReceivePoint(INPUT_INSERT_RETURN_A_TARGET, 0)->GetSendPoint(),
              manager.GetSendPoint(SOURCE_TESSA_OUTPUT, 63));
}

} // namespace
