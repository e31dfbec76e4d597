#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "WidgetTestDoubles.h"
#include "tests/support/RecordingEventLogger.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

class cVetoListener : public cRadioButtonChangeListener
{
public:
    bool CanChangeRadioButton() override { return mAllow; }
    bool mAllow = false;
};

class RadioButtonContainerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mWindow.resize(300, 100);
        for (int i = 0; i < 3; ++i) {
            cSwitchWidget* button = new cSwitchWidget(&mWindow);
            button->setGeometry(i * 100, 0, 90, 40);
            mButtons << button;
            mGroup.AddButton(button);
        }
        mWindow.show();
        QObject::connect(&mGroup, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), &mGroup,
                         [this](UBYTE index) { mOrder << QString("selected %1").arg(index); });
        QObject::connect(&mGroup, qOverload<cSwitchWidget*>(&cRadioButtonContainer::SelectedButtonChanged), &mGroup,
                         [this](cSwitchWidget* button) { mOrder << QString("selected #%1").arg(mButtons.indexOf(button)); });
        QObject::connect(&mGroup, qOverload<UBYTE>(&cRadioButtonContainer::UserButtonSelection), &mGroup,
                         [this](UBYTE index) { mOrder << QString("user %1").arg(index); });
        QObject::connect(&mGroup, qOverload<cSwitchWidget*>(&cRadioButtonContainer::UserButtonSelection), &mGroup,
                         [this](cSwitchWidget* button) { mOrder << QString("user #%1").arg(mButtons.indexOf(button)); });
    }

    void Click(int index)
    {
        SendMouse(mButtons[index], QEvent::MouseButtonPress, QPoint(5, 5));
        SendMouse(mButtons[index], QEvent::MouseButtonRelease, QPoint(5, 5));
    }
    QList<int> States() const
    {
        QList<int> states;
        for (cSwitchWidget* button : mButtons)
            states << button->mCurrentState.load();
        return states;
    }
    QStringList Take()
    {
        QStringList taken = mOrder;
        mOrder.clear();
        return taken;
    }

    QWidget mWindow;
    QList<cSwitchWidget*> mButtons;
    cRadioButtonContainer mGroup;
    QStringList mOrder;
};

TEST_F(RadioButtonContainerTest, PressesMoveTheSelectionAndSignalInOrder)
{
    EXPECT_EQ(States(), QList<int>({1, 0, 0}));
    Click(2);
    EXPECT_EQ(States(), QList<int>({0, 0, 1}));
    EXPECT_EQ(Take(), QStringList({"selected 2", "selected #2", "user 2", "user #2"}));
    EXPECT_EQ(mGroup.mCurrentState.load(), 2);
    Click(2);
    EXPECT_EQ(States(), QList<int>({0, 0, 1}));
    EXPECT_EQ(Take(), QStringList({"user 2", "user #2"}));
    mGroup.SetState(1);
    EXPECT_EQ(States(), QList<int>({0, 1, 0}));
    EXPECT_EQ(Take(), QStringList({"selected 1", "selected #1"}));
    EXPECT_EQ(mGroup.GetSelectedButton(), mButtons[1]);
}

TEST_F(RadioButtonContainerTest, AVetoStopsEverythingUntilTheBlockedChangeIsPerformed)
{
    cVetoListener veto;
    mGroup.SetRadioButtonChangeListener(&veto);
    Click(1);
    EXPECT_EQ(States(), QList<int>({1, 0, 0}));
    EXPECT_TRUE(Take().isEmpty());
    veto.mAllow = true;
    mGroup.PerformBlockedButtonChange();
    EXPECT_EQ(States(), QList<int>({0, 1, 0}));
    EXPECT_EQ(Take(), QStringList({"selected 1", "selected #1"}));
    cRecordingEventLogger logger;
    mGroup.PerformBlockedButtonChange();
    EXPECT_EQ(logger.CountErrors("PerformBlockedButtonChange when button change was not blocked"), 1);
}

TEST_F(RadioButtonContainerTest, BadButtonsAndIndicesAreRefused)
{
    cRecordingEventLogger logger;
    EXPECT_FALSE(mGroup.SetSelectedButtonIndex(3));
    mGroup.SetState(200);
    EXPECT_EQ(logger.CountErrors("Index 3 out of range. Number of buttons is 3"), 1);
    EXPECT_EQ(logger.CountErrors("Index 200 out of range"), 1);
    EXPECT_EQ(mGroup.mCurrentState.load(), 0);
    EXPECT_EQ(States(), QList<int>({1, 0, 0}));

    cSwitchWidget outsider(&mWindow);
    mGroup.SetSelectedButton(&outsider);
    EXPECT_EQ(logger.CountErrors("Cannot set selected button to a button not in the radio container"), 1);
    mGroup.RadioButtonInteraction(&outsider);
    EXPECT_EQ(logger.CountErrors("Unknown button linked to radio button container"), 1);

    cSwitchWidget threeStates(&mWindow);
    threeStates.SetNumberOfStates(3);
    mGroup.AddButton(&threeStates);
    mGroup.AddButton(mButtons[0]);
    EXPECT_EQ(mGroup.ButtonCount(), 3);
    EXPECT_TRUE(Take().isEmpty());

    cRadioButtonContainer empty;
    EXPECT_EQ(empty.GetSelectedButton(), nullptr);
}

TEST_F(RadioButtonContainerTest, ADriverThreadSelectsWhileButtonsComeAndGo)
{
    std::atomic<bool> stop{false};
    std::thread driver([&] {
        UBYTE index = 0;
        while (!stop.load()) {
            mGroup.SetState(index);
            index = static_cast<UBYTE>((index + 1) % 4);
            // Paced, so what the selections leave behind grows with the rounds, not with how
            // slowly the machine runs them (unpaced, a slow sanitised run took minutes).
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
    });
    for (int round = 0; round < 200; ++round) {
        cSwitchWidget* extra = new cSwitchWidget(&mWindow);
        mGroup.AddButton(extra);
        if (round % 2 == 0)
            mGroup.RemoveButton(extra);
        delete extra; // a deleted button leaves the group first
        QApplication::processEvents();
    }
    stop = true;
    driver.join();
    EXPECT_EQ(mGroup.ButtonCount(), 3);
    QApplication::processEvents();
}

} // namespace
