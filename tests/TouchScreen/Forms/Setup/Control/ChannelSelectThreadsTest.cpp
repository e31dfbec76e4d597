// The chosen strip renamed and recoloured from the network while the channel select form shows
// it: the name and colour client tells the form on the syscall thread, and under
// ThreadSanitizer nothing of the form may be touched off the GUI thread.
#include "TouchScreen/Forms/ChannelSelectForm.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <QCoreApplication>

#include <cstring>
#include <memory>

#include <gtest/gtest.h>

namespace {

class ChannelSelectThreadsTest : public ::testing::Test
{
protected:
    ChannelSelectThreadsTest()
    {
        cProjectUIUtility::Init();
        cMessagesPollLocker lock;
        mNames = std::make_unique<cUINameColourManager>();
    }
    ~ChannelSelectThreadsTest() override
    {
        mSystem.StopThreads();
        cMessagesPollLocker lock;
        mNames.reset();
    }
    // A change as the rack's name and colour manager sends it, handed to the syscall thread.
    void Send(UWORD method, const char* bytes, UWORD length)
    {
        cKVNetMessage message(length);
        for (UWORD i = 0; i < length; ++i)
            message.SetDataBufferUBYTE(UBYTE(bytes[i]), i);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mNames->GetHandle();
        message.mSource = mRack.GetHandle();
        message.mMethod = method;
        SyscallSendMessage(message);
    }

    cUILooks mLooks{TouchScreenLooks()};
    cKVNetTestSystem mSystem{true};
    cRecordingNetObject mRack{"Input Channel Name Colour Manager", 0x200};
    std::unique_ptr<cUINameColourManager> mNames;
};

TEST_F(ChannelSelectThreadsTest, RenamesFromTheSyscallThreadReachTheFormOnTheGUIThread)
{
    mSystem.DeliverAll();
    cFormBase owner{cControlData(), nullptr};
    auto* form = new cChannelSelectForm(&owner, QStringLiteral("Threads Channel"), &owner);
    const eChannelStripType input = CST_INPUT;
    form->SetChannelType(input, QStringLiteral("Channel Type"), false);
    form->SetSelectedChannelStripKey(sChannelStripKey{CST_INPUT, 3});
    const sChannelStripKey key = form->mSelectedChannelStripKey;
    ASSERT_EQ(key, (sChannelStripKey{CST_INPUT, 3}));
    mNames->ListenToNameChanges(form, key);
    mNames->ListenToColourChanged(form, key);
    owner.show();

    mSystem.StartSyscallThread();
    const UWORD nameParameter = cUINameColourManager::NameParameter(key);
    const UWORD colourParameter = cUINameColourManager::ColourParameter(key);
    for (int round = 0; round < 40; ++round) {
        char name[9] = {};
        std::snprintf(name, sizeof name, "Vox %d", round);
        Send(nameParameter, name, 9);
        const char colour = char(round % 7);
        Send(colourParameter, &colour, 1);
        QCoreApplication::processEvents();
    }
    Send(nameParameter, "Lead\0\0\0\0", 9);
    ASSERT_TRUE(mSystem.WaitUntilIdle());
    ASSERT_TRUE(cKVNetTestSystem::WaitFor([&] {
        QCoreApplication::processEvents();
        return form->GetNameLabel()->GetText() == QStringLiteral("Lead");
    }));
    mNames->StopListeningToNameChanges(form, key);
    mNames->StopListeningToColourChanged(form, key);
    mSystem.StopThreads();
    delete form;
}

} // namespace
