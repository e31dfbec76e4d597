#include "Surface/Core/SurfaceSceneObjectList.h"

#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "Surface/Core/SurfaceSceneHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A surface with a card whose scene object is known in slot 1 only.
class cCardHost : public cSurfaceSceneHost
{
public:
    void SetRecallFiltersAndRoleID(const cSurfaceSceneSafesOrRecallFilter&, UBYTE) override {}
    void SetUpdateFilters(const cSurfaceSceneSafesOrRecallFilter&) override {}
    void SetScenePreviewMode(bool) override {}
    const char* GetOptionCardSceneObjectName(UBYTE slot) const override { return slot == 1 ? "Card B" : nullptr; }
    UBYTE GetCurrentRoleID() const override { return 0; }
};

std::string Describe(const sSurfaceSceneObject& object)
{
    return object.mName + (object.mAbsolute ? " [abs]" : "") + (object.mRelative ? " [rel]" : "");
}

std::vector<std::string> Describe(const std::vector<sSurfaceSceneObject>& objects)
{
    std::vector<std::string> names;
    for (const sSurfaceSceneObject& object : objects)
        names.push_back(Describe(object));
    return names;
}

TEST(SurfaceSceneObjectList, TheSceneHoldsTheCardThenEveryRowWithItsUpdateKind)
{
    const std::vector<sSurfaceSceneObject> objects = cSurfaceSceneObjectList::AllObjects(cCardHost(), true, false);
    ASSERT_EQ(objects.size(), 683u);
    const std::vector<std::string> names = Describe(objects);
    EXPECT_EQ(names[0], "Card B [abs]") << "a card keeps the flags it is given";
    EXPECT_EQ(names[1], "Channel Left Bank Switcher");
    EXPECT_EQ(names[5], "MIDI Strip Name Colour Manager [abs]");
    EXPECT_EQ(names[6], "Surface Strip, MIDI 01");
    EXPECT_EQ(names[38], "Surface Soft Controls [abs]");
    EXPECT_EQ(names[40], "Surface Analogue Input, Number 01 [rel]");
    EXPECT_EQ(names.back(), "Surface Port B QSnake Digital Output, Slot 5, Number 64");
    int slot5Analogue = 0;
    for (const std::string& name : names)
        slot5Analogue += name.rfind("Surface Port B QSnake Analogue Input, Slot 5 Number ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(slot5Analogue, 128);
}

TEST(SurfaceSceneObjectList, AManualUpdateTakesWhatItsScopeNames)
{
    using cScope = cSurfaceSceneSafesOrRecallFilter;
    const std::vector<std::string> always{"Surface Soft Controls [abs]", "MIDI Strip Name Colour Manager [abs]"};
    struct sCase
    {
        const char* mWhat;
        std::function<void(cScope&)> mSet;
        std::vector<std::string> mExpected;
    };
    const sCase cases[] = {
        {"nothing", [](cScope&) {}, always},
        {"an odd expander socket has no digital partner",
         [](cScope& s) { s.mPreamp[9].mSafe = true; },
         {"Surface Soft Controls [abs]", "Surface QSnake Analogue Input, Number 02 [rel]",
          "MIDI Strip Name Colour Manager [abs]"}},
        {"an even one brings its pair's digital input",
         [](cScope& s) { s.mPreamp[168 + 4].mSafe = true; },
         {"Surface Soft Controls [abs]", "Surface Port B QSnake Analogue Input, Slot 5 Number 05 [rel]",
          "Surface Port B QSnake Digital Input, Slot 5, Number 03", "MIDI Strip Name Colour Manager [abs]"}},
        {"settings of the surface",
         [](cScope& s) {
             s.mOther.mStripAssigns[1] = true;
             s.mSoftRotary.mLeft[2] = true;
             s.mOther.mOutputPolarity = true;
             s.mPreamp[0].mSafe = true;
         },
         {"Channel Middle Bank Switcher", "Soft Rotaries Control Manager [abs]", "Surface Soft Controls [abs]",
          "Surface Output Socket Polarity", "Surface Analogue Input, Number 01 [rel]",
          "MIDI Strip Name Colour Manager [abs]"}},
        {"MIDI strips, controllers, GPIO units and cards",
         [](cScope& s) {
             s.mMIDIStrip[31].mMIDI = true;
             s.mMIDIStrip[0].mNameColour = true;
             s.mIPControllers.mController[16] = true;
             s.mIPControllers.mController[47] = true;
             s.mGPIOController[7].mInput[0] = true;
             s.mOther.mIOPortSetup[0] = true;
             s.mOther.mIOPortSetup[1] = true;
         },
         {"Surface Soft Controls [abs]", "Surface Strip, MIDI 32", "MIDI Strip Name Colour Manager [abs]",
          "Surface Remvo Manager 01", "Surface Remko Manager 16", "Surface IP GPIO Manager 08 [abs]", "Card B"}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        cScope scope;
        c.mSet(scope);
        EXPECT_EQ(Describe(cSurfaceSceneObjectList::ManualScopeObjects(scope, cCardHost())), c.mExpected);
    }
    cScope outputs;
    outputs.mOther.mLinxOutputSampleRate = true;
    const std::vector<sSurfaceSceneObject> objects = cSurfaceSceneObjectList::ManualScopeObjects(outputs, cCardHost());
    ASSERT_EQ(objects.size(), 18u);
    EXPECT_EQ(objects[1].mName, "Surface QSnake Digital Output, Number 01");
    EXPECT_EQ(objects[16].mName, "Surface QSnake Digital Output, Number 16");
}

} // namespace
