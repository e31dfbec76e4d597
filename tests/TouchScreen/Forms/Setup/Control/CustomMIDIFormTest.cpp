#include "TouchScreen/Forms/Setup/Control/CustomMIDIForm.h"

#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/HexKeyboardForm.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "tests/support/KVNetTestSystem.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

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
    EXPECT_EQ(editor->GetField()->GetLabelText(), QString()) << "not before the GUI thread runs";
    QCoreApplication::processEvents();
    // The field shows the keypad's own text of the message.
    EXPECT_EQ(editor->GetField()->GetLabelText(), QStringLiteral("B0,07,7F,01"));
    EXPECT_EQ(editor->GetField()->GetLabelText(), editor->GetKeyboard()->GetText());
    std::vector<UBYTE> bytes;
    editor->GetMIDIString(bytes);
    EXPECT_EQ(bytes, (std::vector<UBYTE>{0xB0, 0x07, 0x7F, 0x01}));
    EXPECT_TRUE(changes.isEmpty());

    // Set and deleted before the GUI thread gets to it: nothing is left to show it.
    editor->SetMIDIString({0x90});
    delete editor;
    QCoreApplication::processEvents();
}

// A message set on the GUI thread is shown at once, so an editor that loads a setting and compares
// it straight after reads what it loaded; never more than the box's maximum is kept, and a read
// may ask for fewer.
TEST_F(CustomMIDIFormTest, AMessageIsKeptUpToTheMaximumLength)
{
    auto* editor = new cCustomMIDIForm(mOwner.get(), 15, mOwner.get());
    QSignalSpy changes(editor, &cCustomMIDIForm::FormControlsChanged);
    std::vector<UBYTE> twenty;
    for (UBYTE byte = 0; byte < 20; ++byte)
        twenty.push_back(UBYTE(0x80 + byte));
    const struct
    {
        std::vector<UBYTE> mSet;
        UBYTE mAsked;
        size_t mRead;
    } cases[] = {
        {twenty, 15, 15},
        {twenty, 255, 15},
        {twenty, 4, 4},
        {std::vector<UBYTE>(twenty.begin(), twenty.begin() + 15), 15, 15},
        {{0xC0, 0x05}, 15, 2},
        {{}, 15, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mSet.size());
        editor->SetMIDIString(c.mSet);
        std::vector<UBYTE> bytes;
        editor->GetMIDIString(bytes, c.mAsked);
        EXPECT_EQ(bytes, std::vector<UBYTE>(c.mSet.begin(), c.mSet.begin() + c.mRead));
    }
    editor->SetMIDIString(twenty);
    EXPECT_EQ(editor->GetField()->GetLabelText(),
              QStringLiteral("80,81,82,83,84,85,86,87,88,89,8A,8B,8C,8D,8E"));
    editor->Reset();
    std::vector<UBYTE> bytes{1};
    editor->GetMIDIString(bytes);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(editor->GetField()->GetLabelText(), QString());
    EXPECT_TRUE(changes.isEmpty());
}

// The box is a touch-screen widget of its own description's size, a text-edit button over it.
TEST_F(CustomMIDIFormTest, TheBoxIsATextEditButtonOfItsOwnSize)
{
    auto* editor = new cCustomMIDIForm(mOwner.get(), 15, mOwner.get());
    EXPECT_TRUE(editor->inherits("cSquishableWidget"));
    EXPECT_FALSE(editor->inherits("cFormBase"));
    EXPECT_EQ(editor->size(), QSize(350, 35));
    EXPECT_EQ(editor->GetField()->geometry(), QRect(0, 0, 350, 35));
    EXPECT_EQ(editor->GetField()->Style(), QStringLiteral("TEXT_EDIT_BUTTON"));
    EXPECT_EQ(editor->GetField()->GetNumberOfStates(), 1);
    EXPECT_EQ(editor->GetKeyboard()->parent(), editor);
    EXPECT_TRUE(editor->GetKeyboard()->isHidden());
}

// A box made without a host form names itself after its parent (the form's own names lose their
// class prefix) and opens nothing when touched.
TEST_F(CustomMIDIFormTest, ABoxWithoutAHostFormCannotOpenItsKeyboard)
{
    mOwner->setObjectName(QStringLiteral("SoftkeySetupForm"));
    auto* hosted = new cCustomMIDIForm(mOwner.get(), 15, mOwner.get());
    EXPECT_EQ(hosted->objectName(), QStringLiteral("CustomMIDIForm - SoftkeySetupForm - SoftkeySetupForm"));
    auto* loose = new cCustomMIDIForm(15, mOwner.get());
    EXPECT_EQ(loose->objectName(), QStringLiteral("CustomMIDIForm - SoftkeySetupForm"));
    EXPECT_EQ(cCustomMIDIForm(15, nullptr).objectName(), QStringLiteral("CustomMIDIForm - NULL"));
    EXPECT_EQ(loose->GetFormBase(), nullptr);
    Q_EMIT loose->GetField()->Released();
    EXPECT_FALSE(loose->IsKeyboardOpen());
    EXPECT_TRUE(loose->GetKeyboard()->isHidden());
    loose->SetFormBase(mOwner.get());
    EXPECT_EQ(loose->GetFormBase(), mOwner.get());
}

} // namespace
