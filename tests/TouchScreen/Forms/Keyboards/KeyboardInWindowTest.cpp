#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/ChannelToolbars/NameAndColourPopup.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace {

// The keyboard as the screen's user meets it in the editor's window, on the offline rack and
// surface. Each case puts back the names it gives and the selection.
class KeyboardInWindowTest : public cOfflineShellSuiteTest
{
protected:
    KeyboardInWindowTest()
        : mSelected(Holder().GetCurrentlySelectedChannel())
        , mInput(Channel(CST_INPUT, 0))
        , mName(mInput->GetName())
    {
    }
    ~KeyboardInWindowTest() override
    {
        if (!mPopup.isNull() && mPopup->IsShown())
            Touch(mPopup->GetBackSwitch());
        if (mInput->GetName() != mName)
            mInput->SetName(mName);
        Select(mSelected);
        SettleShell();
    }
    // The shown name popup, or null.
    cNameAndColourPopup* ShownNamePopup() const
    {
        for (cNameAndColourPopup* popup : Window().findChildren<cNameAndColourPopup*>())
            if (popup->IsShown())
                return popup;
        return nullptr;
    }

    cChannel* mSelected;
    cChannel* mInput;
    QString mName;
    QPointer<cNameAndColourPopup> mPopup;
};

TEST_F(KeyboardInWindowTest, AChannelIsNamedOnTheKeysOfTheNorthWestPopup)
{
    Select(mInput);
    SettleShell();
    auto* corner = Window().findChild<QWidget*>(QStringLiteral("NorthWestCornerFormHolder"));
    ASSERT_NE(corner, nullptr);
    // The corner's channel toolbar fills its top 112 x 55.
    ASSERT_TRUE(TouchAt(&Window(), corner->mapTo(&Window(), QPoint(56, 27))));
    SettleShell();
    mPopup = ShownNamePopup();
    ASSERT_FALSE(mPopup.isNull()) << "the toolbar opens the name popup";
    auto* keyboard = mPopup->findChild<cKeyboardForm*>();
    ASSERT_NE(keyboard, nullptr);

    for (const char* key : {"btnShiftLeft", "Row3Button8", "Row2Button8", "Row4Button3", "Row3Button8"}) {
        auto* widget = keyboard->findChild<cSwitchWidget*>(QLatin1String(key));
        ASSERT_NE(widget, nullptr) << key;
        Touch(widget);
    }
    EXPECT_EQ(keyboard->GetText(), "Kick") << "the first key replaces the selected name";
    SavePicture(&Window(), "KeyboardInNamePopup");
    Touch(keyboard->findChild<cSwitchWidget*>(QStringLiteral("Apply Button 0")));
    SettleShell();
    EXPECT_EQ(mInput->GetName(), "Kick");
    EXPECT_STREQ(RackInputs().GetChannelName(0), "Kick");
}

} // namespace
