#include "KVNet/Core/AudioDriver.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

namespace {

// A driver of the kind the mixers have: it creates its object itself and is expected to
// destroy it in its own destructor.
class cOwningDriver : public cAudioDriver
{
public:
    cOwningDriver(const char* name, bool destroyInDestructor)
        : mDestroyInDestructor(destroyInDestructor)
    {
        SetAudioObject(new cRecordingNetObject(name));
    }
    ~cOwningDriver() override
    {
        if (mDestroyInDestructor)
            DestroyAudioObject();
    }

private:
    bool mDestroyInDestructor;
};

TEST(AudioDriver, DestroyAudioObjectDeletesAndUnregistersTheObject)
{
    cKVNetTestSystem system;
    cOwningDriver driver("Owned Object", true);
    ASSERT_NE(driver.GetAudioObject(), nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Owned Object"), driver.GetAudioObject());
    driver.DestroyAudioObject();
    EXPECT_EQ(driver.GetAudioObject(), nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Owned Object"), nullptr);
    driver.DestroyAudioObject();
    EXPECT_EQ(system.Log().ErrorCount(), 0);
}

TEST(AudioDriver, ADriverThatForgetsItsObjectIsReportedAndTheObjectDeletedAnyway)
{
    cKVNetTestSystem system;
    {
        cOwningDriver careful("Careful Object", true);
    }
    EXPECT_EQ(system.Log().CountErrors("The audio object should have been destroyed by now"), 0);
    {
        cOwningDriver forgetful("Forgotten Object", false);
    }
    EXPECT_EQ(system.Log().CountErrors("ERROR - The audio object should have been destroyed by now"), 1);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Forgotten Object"), nullptr)
        << "a registered object would keep calling into the dead driver";
}

} // namespace
