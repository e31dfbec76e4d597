#include "TouchScreen/Forms/Processing/FontTestForm.h"
#include "TouchScreen/Forms/Processing/HistoryFormOptions.h"

#include "QRVQtGUIComponents/FontTest/FontTestWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/TouchScreen/Forms/Processing/MenuHost.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <memory>

#include <gtest/gtest.h>

namespace {

// The event log form's options menu and the font test page, in a form of the test's own.
class PeripheryPagesTest : public cOfflineFormSuiteTest
{
protected:
    PeripheryPagesTest()
        : cOfflineFormSuiteTest(QSize(790, 560))
    {
        qRegisterMetaType<eEventFormType>();
    }
    static void SettleAll()
    {
        for (int round = 0; round < 3; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
};

// Each press asks for the other view, names the one after it, and closes the menu.
TEST_F(PeripheryPagesTest, HistoryOptionsSwitchTheViewAndCloseTheMenu)
{
    sMenuHost<cHistoryFormOptions> host(mForm, QSize(300, 100), QStringLiteral("Event Logs"),
                                        QStringLiteral("EventLogOptions"));
    cHistoryFormOptions* options = host.mContent;
    host.mMenu->mCloseInterface = options;
    QObject::connect(options, SIGNAL(RequestClose()), host.mMenu, SLOT(ExternalCloseRequest()));
    QSignalSpy views(options, &cHistoryFormOptions::ChangeFormState);
    EXPECT_EQ(options->GetButton()->GetLabelText(), QStringLiteral("Show detailed event logs"));

    const struct
    {
        int mView;
        const char* mLabel;
    } presses[] = {{1, "Show history"}, {0, "Show detailed event logs"}, {1, "Show history"}};
    for (const auto& p : presses) {
        SCOPED_TRACE(p.mLabel);
        ASSERT_TRUE(host.mMenu->Open() || host.mMenu->RequestOpen());
        SettleAll();
        ASSERT_TRUE(host.mMenu->IsOpen());
        if (p.mView == 1 && views.isEmpty())
            SavePicture(&mDialog, "history-options");
        Touch(options->GetButton());
        SettleAll();
        ASSERT_FALSE(views.isEmpty());
        EXPECT_EQ(views.takeLast().at(0).value<eEventFormType>(), eEventFormType(p.mView));
        EXPECT_EQ(options->GetState(), eEventFormType(p.mView));
        EXPECT_EQ(options->GetButton()->GetLabelText(), QString::fromLatin1(p.mLabel));
        EXPECT_FALSE(host.mMenu->IsOpen()) << "every press closes the menu";
    }
    EXPECT_TRUE(options->CheckClose());
}

// The panels stand at fixed pixels whatever the scaling and whatever size the page is given.
TEST_F(PeripheryPagesTest, FontTestPanelsKeepTheirPlaces)
{
    const QRect expected[] = {QRect(10, 10, 250, 540), QRect(270, 10, 250, 540), QRect(530, 10, 250, 540)};
    const struct
    {
        double mScaling;
        QSize mPage;
    } cases[] = {{1.0, QSize(790, 560)}, {1.25, QSize(1000, 700)}, {0.75, QSize(300, 200)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mScaling);
        cScreenScaling::SetScalingFactor(c.mScaling);
        auto* page = new cFontTestForm(*mForm, mForm);
        page->resize(c.mPage);
        page->show();
        SettleAll();
        for (int i = 0; i < cFontTestForm::kPanelCount; ++i)
            EXPECT_EQ(page->GetPanel(i)->geometry(), expected[i]) << i;
        EXPECT_EQ(page->GetPanel(3), nullptr);
        if (c.mScaling == 1.0)
            SavePicture(&mDialog, "font-test-page");
        delete page;
    }
    cScreenScaling::SetScalingFactor(1.0);
}

} // namespace
