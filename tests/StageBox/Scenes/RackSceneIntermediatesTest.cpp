#include "StageBox/Core/Scenes/QRVStageBoxSceneManager.h"

#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/ParametricEqType.h"
#include "StageBox/Core/Processing/Compressor.h"
#include "StageBox/Core/Processing/ParametricEqIntermediate.h"
#include "tests/StageBox/Scenes/RackSceneAudioCoreBench.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

namespace {

// A scene stored, the EQ and compressor changed from their screens, the scene recalled: once the
// recall reports its completion the screens show the stored values.
TEST(RackSceneIntermediatesTest, TheScreensShowTheRecalledSceneWhenItsRecallCompletes)
{
    cRackSceneAudioCoreBench scenes;
    cAudioCoreTestBench& bench = scenes.mBench;
    cQRVStageBoxSceneManager& manager = *scenes.mManager;
    cRecordingNetObject& client = *scenes.mClient;
    {
        manager.SetObjectAnswerLimit(1);

        cNetObject& eq = *cAudioCoreTestBench::Find("Parametric EQ, Input Channel 01 - Intermediate");
        cNetObject& compressor = *cAudioCoreTestBench::Find("Compressor, Input Channel 01 - Intermediate");
        const UWORD gain = cParametricEqIntermediate::kFirstBandMethod + 1;
        const UWORD type = cParametricEqIntermediate::kFirstBandMethod + 3 * 4 + 2;
        cRecordingNetObject screen("Processing Screen", 0x40);
        for (UWORD method : {gain, type, cParametricEqIntermediate::kBypassMethod})
            AddListener(bench.System(), eq, method, screen, method, true);
        AddListener(bench.System(), compressor, cCompressor::M_COMPRESSOR_THRESHOLD, screen,
                    cCompressor::M_COMPRESSOR_THRESHOLD, true);
        auto set = [&](cNetObject& object, UWORD method, std::vector<UBYTE> payload) {
            PostToObject(bench.System(), object, method, payload);
        };
        set(eq, gain, WordBytes(GainToUWORD(1536)));
        set(eq, type, {PEQ_HIGH_SHELF});
        set(compressor, cCompressor::M_COMPRESSOR_THRESHOLD, WordBytes(GainToUWORD(-5120)));

        PostToObject(bench.System(), manager, cSceneManager::kAddAllObjectsToScene, {0, 0}, client.GetHandle());
        for (int tick = 0; tick < 2000 && client.ReceivedWithMethod(M_REPLY_OK).empty(); ++tick)
            bench.System().Tick(1);
        ASSERT_FALSE(client.ReceivedWithMethod(M_REPLY_OK).empty());

        set(eq, gain, WordBytes(GainToUWORD(-768)));
        set(eq, type, {PEQ_BELL});
        set(eq, cParametricEqIntermediate::kBypassMethod, {1});
        set(compressor, cCompressor::M_COMPRESSOR_THRESHOLD, WordBytes(GainToUWORD(-2560)));
        ASSERT_EQ(screen.Value(gain - PARAMETER_BASE), GainToUWORD(-768));

        client.ClearReceived();
        const UWORD complete = cSceneManager::kSceneRecallCompleteParameter;
        PostToObject(bench.System(), manager, cSceneManager::kSceneRecallParameter, {0, 0});
        for (int tick = 0; tick < 2000 && client.ReceivedWithMethod(complete).empty(); ++tick)
            bench.System().Tick(1);
        ASSERT_EQ(client.ReceivedWithMethod(complete).size(), 1u);
        EXPECT_EQ(screen.Value(gain - PARAMETER_BASE), GainToUWORD(1536));
        EXPECT_EQ(screen.Value(type - PARAMETER_BASE), PEQ_HIGH_SHELF);
        EXPECT_EQ(screen.Value(cParametricEqIntermediate::kBypassMethod - PARAMETER_BASE), 0);
        EXPECT_EQ(screen.Value(cCompressor::M_COMPRESSOR_THRESHOLD - PARAMETER_BASE), GainToUWORD(-5120));
    }
}

} // namespace
