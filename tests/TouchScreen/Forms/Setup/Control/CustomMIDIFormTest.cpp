#include "TouchScreen/Forms/Setup/Control/CustomMIDIForm.h"

#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "tests/support/KVNetTestSystem.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(CustomMIDIFormTextTest, TheFieldShowsTwoUpperCaseDigitsAByte)
{
    EXPECT_EQ(cCustomMIDIForm::HexText(QByteArray("\x90\x0A\xFF", 3)), QStringLiteral("90 0A FF"));
    EXPECT_EQ(cCustomMIDIForm::HexText(QByteArray()), QString());
}

class CustomMIDIFormTest : public testing::Test
{
protected:
    cKVNetTestSystem mSystem;
    cUILooks mLooks{TouchScreenLooks()};
    std::unique_ptr<cFormBase> mOwner = std::make_unique<cFormBase>();
};

// The surface's messages arrive on the syscall thread; the field changes on the GUI thread, and
// a message set from code is not announced as the user's.
TEST_F(CustomMIDIFormTest, AMessageFromAnotherThreadIsShownOnTheGUIThread)
{
    auto* editor = new cCustomMIDIForm(mOwner.get(), 4, mOwner.get());
    QSignalSpy changes(editor, &cCustomMIDIForm::FormControlsChanged);
    std::thread syscall([editor]() { editor->SetMIDIString({0xB0, 0x07, 0x7F, 0x01, 0x02}); });
    syscall.join();
    EXPECT_EQ(editor->GetField()->GetLabelText(), QStringLiteral("None")) << "not before the GUI thread runs";
    QCoreApplication::processEvents();
    EXPECT_EQ(editor->GetField()->GetLabelText(), QStringLiteral("B0 07 7F 01"));
    std::vector<UBYTE> bytes;
    editor->GetMIDIString(bytes);
    EXPECT_EQ(bytes, (std::vector<UBYTE>{0xB0, 0x07, 0x7F, 0x01}));
    EXPECT_TRUE(changes.isEmpty());

    // Set and deleted before the GUI thread gets to it: nothing is left to show it.
    editor->SetMIDIString({0x90});
    delete editor;
    QCoreApplication::processEvents();
}

} // namespace
