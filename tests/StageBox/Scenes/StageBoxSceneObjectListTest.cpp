#include "StageBox/Core/Scenes/StageBoxSceneObjectList.h"

#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "tests/StageBox/Scenes/RackSceneObjects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

sMixerConfigurationSettings Configuration()
{
    sMixerConfigurationSettings configuration{};
    configuration.mNumberOfMonoGroups = 1;
    configuration.mNumberOfStereoGroups = 1;
    configuration.mNumberOfMonoFXSends = 2;
    configuration.mNumberOfStereoFXSends = 1;
    configuration.mNumberOfMonoAuxes = 1;
    configuration.mNumberOfStereoAuxes = 0;
    configuration.mMainMixMode = MAIN_MIX_MODE_LR;
    configuration.mMainLRStereo = true;
    configuration.mNumberOfStereoMatrices = 0;
    configuration.mNumberOfMonoMatrices = 1;
    configuration.mNumberOfPAFLs = 1;
    return configuration;
}

std::vector<std::string> Names(const std::vector<sStageBoxSceneObject>& objects)
{
    std::vector<std::string> names;
    for (const sStageBoxSceneObject& object : objects)
        names.push_back(object.mName);
    return names;
}

size_t IndexOf(const std::vector<std::string>& names, const std::string& name)
{
    return size_t(std::find(names.begin(), names.end(), name) - names.begin());
}

TEST(StageBoxSceneObjectListTest, StoreListNamesTheBusesThenCardsThenSystemObjects)
{
    cRecordingSceneHost host;
    host.mCards[1] = "Port B Slot 2 Card";
    const std::vector<sStageBoxSceneObject> objects = cStageBoxSceneObjectList::AllObjects(Configuration(), &host);
    const std::vector<std::string> names = Names(objects);
    const std::vector<std::string> head(names.begin(), names.begin() + 9);
    EXPECT_EQ(head, (std::vector<std::string>{
                        "Mix Delay, Mono Group Channel 01 ", "Digital Attenuator, Mono Group Channel 01 ",
                        "Parametric EQ, Mono Group Channel 01 ", "Graphic EQ, Mono Group Channel 01 ",
                        "Compressor, Mono Group Channel 01 ", "Compressor side chain source, Mono Group Channel 01 ",
                        "Insert, Mono Group Channel 01 ", "Send Source Select, Mono Group 01 ",
                        "Mix Delay, Stereo Group Channel 01 Left"}));
    // Order of kinds: stereo group right side before its send source selects; FX sends only
    // their selects; the stereo main as a stereo group; matrices without selects.
    EXPECT_LT(IndexOf(names, "Insert, Stereo Group Channel 01 Right"), IndexOf(names, "Send Source Select, Stereo Group 01 Left"));
    EXPECT_LT(IndexOf(names, "Send Source Select, Mono FX 02 "), IndexOf(names, "Mix Delay, Mono Aux Channel 01 "));
    EXPECT_LT(IndexOf(names, "Send Source Select, Stereo FX 01 Right"), IndexOf(names, "Mix Delay, Main Channel 01 Left"));
    EXPECT_EQ(IndexOf(names, "Mix Delay, Mono FX Channel 01 "), names.size());
    EXPECT_EQ(IndexOf(names, "Mix Delay, Main Channel 02 "), names.size());
    EXPECT_LT(IndexOf(names, "Insert, Mono Matrix Channel 01 "), IndexOf(names, "Port B Slot 2 Card"));
    EXPECT_EQ(IndexOf(names, "Send Source Select, Mono Matrix 01 "), names.size());
    EXPECT_EQ(names[IndexOf(names, "Port B Slot 2 Card") + 1], "FX Send Mixer");
    EXPECT_EQ(names.back(), "StageBox IP GPIO Manager 08");
    // The system objects: 3,094 of them, each with its update flags.
    EXPECT_EQ(names.size() - IndexOf(names, "FX Send Mixer"), 3094u);
    const sStageBoxSceneObject& gpio = objects.back();
    EXPECT_TRUE(gpio.mAbsolute);
    EXPECT_FALSE(gpio.mRelative);
    const sStageBoxSceneObject& preamp = objects[IndexOf(names, "StageBox Port B QSnake Analogue Input, Slot 2 Number 128")];
    EXPECT_FALSE(preamp.mAbsolute);
    EXPECT_TRUE(preamp.mRelative);
}

TEST(StageBoxSceneObjectListTest, ManualScopeSelectsByTheUpdateFilters)
{
    cStageBoxSceneSafesOrRecallFilter scope;
    sIPStereoConfigurationData stereo;
    stereo.mIsStereo[2] = 1; // inputs 5 and 6
    scope.mInput[4].mGate = true;
    scope.mInput[5].mPEQ = true; // a right side's own flags count for nothing
    scope.mOther.mLinxOutputSampleRate = true;
    for (bool& selected : scope.mFXSend[0].mDCAMember)
        selected = false;
    scope.mFXSend[2].mSendSourceSelect = true; // the stereo FX send
    scope.mPreamp[64 + 2].mSafe = true;        // expander analogue input 3
    const std::vector<sStageBoxSceneObject> objects =
        cStageBoxSceneObjectList::ManualScopeObjects(scope, Configuration(), stereo, nullptr);
    const std::vector<std::string> names = Names(objects);
    for (const char* expected : {"Gate, Input Channel 05", "SCF Gate, Input Channel 06", "Send Source Select, Stereo FX 01 Left",
                                 "Send Source Select, Stereo FX 01 Right", "StageBox QSnake Digital Output, Number 32",
                                 "StageBox QSnake Analogue Input, Number 03", "StageBox QSnake Digital Input, Number 02"})
        EXPECT_LT(IndexOf(names, expected), names.size()) << expected;
    EXPECT_EQ(IndexOf(names, "Parametric EQ, Input Channel 06"), names.size());
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const std::string& name) { return name.rfind("StageBox QSnake Digital Output", 0) == 0; }),
              32);
    const sStageBoxSceneObject& preamp = objects[IndexOf(names, "StageBox QSnake Analogue Input, Number 03")];
    EXPECT_TRUE(preamp.mRelative);
    EXPECT_FALSE(preamp.mAbsolute);
}

} // namespace
