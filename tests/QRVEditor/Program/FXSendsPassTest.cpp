#include "QRVCommon/TouchScreen/FXUnits/FXUnitButton.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/Application.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Processing/FXForm.h"
#include "tests/QRVEditor/Program/MixerConfigSteps.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/LauncherPassTest.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QImage>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <atomic>

#include <gtest/gtest.h>

namespace {

// The FX screen of the running editor as the mixer's FX sends come and go.
class FXSendsPassTest : public LauncherPassTest
{
public:
    static void SetUpTestSuite() { ShareOneStart(); }

protected:
    static cUserInterfaceDialog* Window() { return cApplication::Get()->GetUserInterfaceDialog(); }

    // The FX screen, from the FX mode key's state, with that unit's button touched.
    static cFXForm* ShowUnit(int unit)
    {
        Window()->SetTFTState(TFT_STATE_FX);
        cFXForm* form = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                cFormHolder* centre = Window()->GetShownHolder(FORM_POSITION_CENTRE);
                form = centre != nullptr ? qobject_cast<cFXForm*>(centre->GetForm()) : nullptr;
                return form != nullptr && form->isVisible();
            },
            5000);
        if (form != nullptr) {
            Touch(form->GetUnitButton(unit));
            QTest::qWait(200);
        }
        return form;
    }

    // The unit's button as the screen draws it: its two names whole in the rows beside the number
    // plate, and the plate under the number bare of their letters.
    static void ExpectNamesBesideTheNumber(cFXUnitButton* button)
    {
        const QString number = QString::number(button->objectName().mid(8, 2).toInt());
        SCOPED_TRACE(number.toStdString());
        const QRect plate = cQRVScreenScaling::GetScaledGeometry(0, 45, 25, 33);
        for (cTextDisplay* name : {button->GetReceivePointNameText(), button->GetProgramNameText()}) {
            EXPECT_EQ(name->ShownText(), name->GetText());
            EXPECT_GE(name->geometry().left(), plate.right() + 1) << name->GetText().toStdString();
            EXPECT_LE(name->geometry().right(), button->width() - 1);
        }
        const QImage shown = button->grab().toImage();
        const QRgb ground = shown.pixel(plate.center());
        int lettered = 0;
        // Inside the plate's one-pixel frame.
        for (int y = plate.top() + 1; y < plate.bottom() - 1; ++y)
            for (int x = plate.left() + 1; x < plate.right() - 1; ++x)
                lettered += shown.pixel(x, y) != ground ? 1 : 0;
        EXPECT_EQ(lettered, 0);
    }
};

// Taking the FX sends away leaves their mixes out of use: nothing asks a name of a mix of no
// type, so no internal error is logged and Home raises no warning.
TEST_F(FXSendsPassTest, RemovingTheFXSendsLogsNoInternalError)
{
    const int result = Run({[&] {
        if (cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetMixerConfiguration().mNumberOfMonoFXSends != 2)
            ApplyMonoFXSends(2);
        const size_t first = mLog.EntryCount();
        ApplyMonoFXSends(0);
        QTest::qWait(500);
        EXPECT_EQ(mLog.CountErrorsSince(first, "Unhandled Channel Type"), 0);
        const std::vector<cRecordingEventLogger::sEntry> entries = mLog.Entries();
        // An error logged here would raise the warning on Home.
        for (size_t index = first; index < entries.size(); ++index)
            EXPECT_NE(entries[index].mLevel, cRecordingEventLogger::eLevel::Error) << entries[index].mText;
    }});
    EXPECT_EQ(result, 0);
}

// With two mono FX sends, a unit past them is told it has no send of its own and which units the
// sends feed, not that the mixer has none; a unit with its send shows its strip and no note; and a
// mixer without sends is told so. The rack's report of each new layout, which its messaging thread
// delivers, rebuilds the touch screen's channels on the GUI thread, where the forms read them.
TEST_F(FXSendsPassTest, AUnitPastTheFXSendsNamesTheUnitsTheyFeed)
{
    const int result = Run({[&] {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        std::atomic<int> rebuiltOnTheGUIThread{0};
        std::atomic<int> rebuiltElsewhere{0};
        const QMetaObject::Connection watch = QObject::connect(
            holder, &cUIManagerHolder::ChannelManagerAboutToChange, holder,
            [&, holder] { ++(QThread::currentThread() == holder->thread() ? rebuiltOnTheGUIThread : rebuiltElsewhere); },
            Qt::DirectConnection);
        ApplyMonoFXSends(2);
        EXPECT_TRUE(QTest::qWaitFor([&] { return rebuiltOnTheGUIThread.load() > 0; }, 5000));
        EXPECT_EQ(rebuiltElsewhere.load(), 0);
        QObject::disconnect(watch);
        cFXForm* form = ShowUnit(3);
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->SelectedUnit(), 3);
        cTextDisplay* note = form->GetNoFXSendsNote();
        ASSERT_TRUE(note->isVisible());
        const QString text = note->GetText();
        EXPECT_TRUE(text.startsWith(QStringLiteral("FX 4 has no FX send of its own: this mixer's 2 mono FX sends feed "
                                                   "FX 1 and FX 2 only.")))
            << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("has no FX sends"))) << text.toStdString();
        for (int unit = 2; unit < 8; ++unit)
            EXPECT_EQ(form->GetUnitButton(unit)->GetReceivePointNameText()->GetText(), QLatin1String("Bus Unavailable"));
        for (int unit = 0; unit < 8; ++unit)
            ExpectNamesBesideTheNumber(form->GetUnitButton(unit));
        SavePicture(Window(), "pass-fx-unit-past-the-fx-sends");

        Touch(form->GetUnitButton(1));
        QTest::qWait(200);
        EXPECT_FALSE(note->isVisible());
        EXPECT_TRUE(form->findChild<QWidget*>(QStringLiteral("SendPanel[1]"))->isVisible());
        // The selected unit's plate is lit white, as its names are.
        Touch(form->GetUnitButton(0));
        QTest::qWait(200);
        ASSERT_TRUE(form->GetUnitButton(0)->IsOn());
        ExpectNamesBesideTheNumber(form->GetUnitButton(0));
        SavePicture(form->GetUnitButton(0)->parentWidget(), "pass-fx-unit-buttons-first-selected");

        ApplyMonoFXSends(0);
        form = ShowUnit(3);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(note->isVisible());
        EXPECT_TRUE(note->GetText().startsWith(QStringLiteral("This mixer has no FX sends."))) << note->GetText().toStdString();
        SavePicture(Window(), "pass-fx-unit-without-fx-sends");
        CloseMainWindow();
    }});
    EXPECT_EQ(result, 0);
}

} // namespace
