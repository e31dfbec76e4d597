#include "QRVQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "tests/QRVQtGUIComponents/GraphicsTestFixture.h"
#include "tests/support/RecordingEventLogger.h"

#include <QStringList>
#include <QTransform>

#include <memory>

namespace {

class cSwitchImagesTest : public cProjectGraphicsTest
{
protected:
    cGraphicsFactoryInterface& Painter() override { return mRecording; }

    std::unique_ptr<cSwitchImages> Build(QSize size, const char* style)
    {
        return std::unique_ptr<cSwitchImages>(mSwitches.GetSwitchImages(size, style));
    }

    cRecordingGraphicsFactory mRecording;
    cProjectSwitchImageFactory mSwitches;
};

TEST_F(cSwitchImagesTest, StateCountsByStyle)
{
    const struct
    {
        const char* mStyle;
        int mStates;
    } cases[] = {{"RED_OVAL_BUTTON", 2},       {"LF_EQ_TYPE_SWITCH", 3},           {"HF_EQ_TYPE_SMALL_SWITCH", 3},
                 {"SC_BP_EQ_TYPE_SWITCH", 2},  {"OPAQUE_PULLOUT_MENU_WEST_BUTTON", 2}, {"HELP_BUTTON", 2},
                 {"TRANSPORT_SKIP_FORWARD_BUTTON", 1}, {"TRANSPORT_SCRUB_FORWARD_BUTTON", 2},
                 {"MOMENTARY_BLUE", 2},        {"LATCHING_GREY_GREEN", 2},         {"ROUND_ICON_RED_POWER", 2},
                 {"INDICATOR_ONLY", 2},        {"EDITOR_RGB_RECT_BUTTON", 2},      {"TAB_STYLE_ROUND_TR_BUTTON", 2}};
    cRecordingEventLogger logger;
    for (const auto& c : cases)
        EXPECT_EQ(mSwitches.GetDefaultNumberOfSwitchStates(c.mStyle), c.mStates) << c.mStyle;
    EXPECT_EQ(logger.ErrorCount(), 0);
    // Exact names: a longer or lower-case style is unknown.
    EXPECT_EQ(mSwitches.GetDefaultNumberOfSwitchStates("HELP_BUTTON_BIG"), 1);
    EXPECT_EQ(mSwitches.GetDefaultNumberOfSwitchStates("latching_grey_green"), 1);
    EXPECT_EQ(logger.CountErrors("Unhandled Style: HELP_BUTTON_BIG"), 1);
}

TEST_F(cSwitchImagesTest, ButtonStylesAreSixMarkedButtonRequests)
{
    const QSize size(80, 40);
    const auto images = Build(size, "LATCHING_GREY_GREEN");
    ASSERT_EQ(images->NumberOfStates(), 2);
    EXPECT_EQ(mRecording.mRequests,
              (QStringList{"LATCHING_GREY_GREEN *OFF*", "LATCHING_GREY_GREEN *OFF*DOWN*",
                           "LATCHING_GREY_GREEN *OFF*DISABLED*", "LATCHING_GREY_GREEN *State:1*",
                           "LATCHING_GREY_GREEN *State:1*DOWN*", "LATCHING_GREY_GREEN *State:1*DISABLED*"}));
    EXPECT_EQ(At(images->GetUpPixmap(0), 40, 20), QColor(0x808080));
    EXPECT_EQ(At(images->GetDownPixmap(0), 40, 20), QColor(0x505050));
    EXPECT_EQ(At(images->GetUpPixmap(1), 40, 20), QColor(0x004335));
    EXPECT_EQ(At(images->GetDisabledPixmap(1), 40, 20), QColor(0x2F2E30));

    cRecordingEventLogger logger;
    mRecording.mRequests.clear();
    const auto unknown = Build(size, "NO_SUCH_SWITCH");
    EXPECT_EQ(unknown->NumberOfStates(), 1);
    EXPECT_EQ(mRecording.mRequests.first(), QStringLiteral("NO_SUCH_SWITCH *OFF*"));
    EXPECT_EQ(logger.CountErrors("Unhandled Style: NO_SUCH_SWITCH"), 1);
    EXPECT_EQ(logger.CountErrors("Unhandled Switch Style: NO_SUCH_SWITCH *OFF*"), 3);

    mRecording.mRequests.clear();
    const auto panel = Build(size, "SYSTEM_STATUS_PANEL_BUTTON");
    EXPECT_EQ(mRecording.mRequests, (QStringList{"SYSTEM_STATUS_PANEL_BUTTON", "SYSTEM_STATUS_PANEL_BUTTON*ON*"}));
    EXPECT_EQ(At(panel->GetDownPixmap(1), 40, 20), QColor(0x00ADEE));
}

TEST_F(cSwitchImagesTest, PressedAndDisabledLooksKeepTheirSwitchState)
{
    // The set runs "DOWN*" and "DISABLED*" on to the state marker, sharing its closing asterisk:
    // an off switch pressed or disabled still derives from its own off look, not from the on one.
    const QSize size(80, 40);
    for (const char* style : {"RED_RECT_BUTTON", "GREEN_OVAL_BUTTON", "EDITOR_GREEN_RECT_BUTTON", "QUICK_NAME_BUTTON"}) {
        const auto images = Build(size, style);
        for (UBYTE state = 0; state < images->NumberOfStates(); ++state) {
            const QPixmap up = images->GetUpPixmap(state);
            EXPECT_EQ(images->GetDisabledPixmap(state).toImage(), cProjectUIUtility::CreateDisabledFromUp(up).toImage())
                << style << " state " << int(state);
            if (QByteArray(style).startsWith("EDITOR") || QByteArray(style).startsWith("QUICK"))
                continue; // painted pressed looks of their own
            EXPECT_EQ(images->GetDownPixmap(state).toImage(), cProjectUIUtility::CreateDownFromUp(up, 0.95f).toImage())
                << style << " state " << int(state);
        }
    }
}

TEST_F(cSwitchImagesTest, EqTypeSwitchesAreIconsWithDerivedLooks)
{
    const auto images = Build(QSize(10, 10), "LF_EQ_TYPE_SWITCH");
    ASSERT_EQ(images->NumberOfStates(), 3);
    for (UBYTE state = 0; state < 3; ++state) {
        const QPixmap up = images->GetUpPixmap(state);
        ASSERT_EQ(up.size(), QSize(46, 106));
        EXPECT_EQ(images->GetDownPixmap(state).toImage(), cProjectUIUtility::CreateDownFromUp(up, 0.98f).toImage());
        EXPECT_EQ(images->GetDisabledPixmap(state).toImage(), cProjectUIUtility::CreateDisabledFromUp(up).toImage());
    }
    EXPECT_NE(images->GetUpPixmap(0).toImage(), images->GetUpPixmap(1).toImage());

    cScreenScaling::SetScalingFactor(1.25);
    EXPECT_EQ(Build(QSize(10, 10), "HF_EQ_TYPE_SMALL_SWITCH")->GetUpPixmap(2).size(), QSize(35, 35));
}

TEST_F(cSwitchImagesTest, PictureSwitchesUseTheirPicturesPerState)
{
    const QSize size(40, 40);
    const auto skip = Build(size, "TRANSPORT_SKIP_FORWARD_BUTTON");
    ASSERT_EQ(skip->NumberOfStates(), 1);
    EXPECT_EQ(skip->GetDownPixmap(0).toImage(), QImage(":/Icons/Forward.png").convertToFormat(skip->GetDownPixmap(0).toImage().format()));

    const auto scrub = Build(size, "TRANSPORT_SCRUB_FORWARD_BUTTON");
    EXPECT_EQ(scrub->GetDownPixmap(1).toImage(), scrub->GetDisabledPixmap(1).toImage());
    EXPECT_NE(scrub->GetUpPixmap(1).toImage(), scrub->GetDownPixmap(1).toImage());

    const auto help = Build(size, "HELP_BUTTON");
    EXPECT_EQ(help->GetUpPixmap(0).toImage(), help->GetDownPixmap(0).toImage());
    EXPECT_EQ(help->GetUpPixmap(1).toImage(), help->GetDownPixmap(1).toImage());
    EXPECT_NE(help->GetUpPixmap(0).toImage(), help->GetUpPixmap(1).toImage());
    EXPECT_EQ(help->GetDisabledPixmap(0).toImage(), help->GetDisabledPixmap(1).toImage());

    const QImage south = Build(size, "PULLOUT_MENU_SOUTH_BUTTON")->GetUpPixmap(0).toImage();
    const QImage north = Build(size, "PULLOUT_MENU_NORTH_BUTTON")->GetDisabledPixmap(1).toImage();
    const QImage east = Build(size, "PULLOUT_MENU_EAST_BUTTON")->GetUpPixmap(1).toImage();
    const QImage west = Build(size, "PULLOUT_MENU_WEST_BUTTON")->GetDownPixmap(0).toImage();
    EXPECT_EQ(north, south.transformed(QTransform().rotate(180)));
    EXPECT_EQ(east, south.transformed(QTransform().rotate(-90)));
    EXPECT_EQ(west, south.transformed(QTransform().rotate(90)));
    EXPECT_EQ(east.size(), QSize(south.height(), south.width()));
    EXPECT_NE(east, west);
}

TEST_F(cSwitchImagesTest, TransportButtonsShowTheirStatesPictures)
{
    struct sCase
    {
        const char* mStyle;
        UBYTE mState;
        const char* mUpAndDown;
        const char* mDisabled;
    };
    const sCase cases[] = {
        {"TRANSPORT_PLAY_BUTTON", 0, ":/Icons/Play_pause.png", ":/Icons/Play_pause_dis.png"},
        {"TRANSPORT_PLAY_BUTTON", 1, ":/Icons/Play_pause_on.png", ":/Icons/Play_pause_on_dis.png"},
        {"TRANSPORT_STOP_BUTTON", 0, ":/Icons/Stop.png", ":/Icons/Stop_dis.png"},
        {"TRANSPORT_STOP_BUTTON", 1, ":/Icons/Stop_on.png", ":/Icons/Stop_on_dis.png"},
        {"TRANSPORT_RECORD_BUTTON", 0, ":/Icons/REC.png", ":/Icons/REC_dis.png"},
        {"TRANSPORT_RECORD_BUTTON", 1, ":/Icons/REC_on.png", ":/Icons/REC_on_dis.png"},
    };
    for (const sCase& c : cases) {
        const auto images = Build(QSize(40, 40), c.mStyle);
        ASSERT_EQ(images->NumberOfStates(), 2) << c.mStyle;
        const QImage up = images->GetUpPixmap(c.mState).toImage();
        EXPECT_EQ(up, QImage(c.mUpAndDown).convertToFormat(up.format())) << c.mStyle << " " << int(c.mState);
        EXPECT_EQ(images->GetDownPixmap(c.mState).toImage(), up) << c.mStyle << " " << int(c.mState);
        const QImage disabled = images->GetDisabledPixmap(c.mState).toImage();
        EXPECT_EQ(disabled, QImage(c.mDisabled).convertToFormat(disabled.format())) << c.mStyle << " " << int(c.mState);
    }
}

// A missing picture leaves its slot empty without a word, so the bundle is checked here: every
// slot of every picture switch is drawn from a picture, none from the button painter.
TEST_F(cSwitchImagesTest, EveryPictureSwitchFindsItsPicturesInTheBundle)
{
    const char* const styles[] = {
        "SC_LF_EQ_TYPE_SWITCH", "SC_HF_EQ_TYPE_SWITCH", "SC_BP_EQ_TYPE_SWITCH", "PULLOUT_MENU_NORTH_BUTTON",
        "PULLOUT_MENU_SOUTH_BUTTON", "PULLOUT_MENU_EAST_BUTTON", "PULLOUT_MENU_WEST_BUTTON",
        "OPAQUE_PULLOUT_MENU_NORTH_BUTTON", "OPAQUE_PULLOUT_MENU_SOUTH_BUTTON", "OPAQUE_PULLOUT_MENU_EAST_BUTTON",
        "OPAQUE_PULLOUT_MENU_WEST_BUTTON", "HELP_BUTTON", "KEYBOARD_BUTTON", "TRANSPORT_PLAY_BUTTON",
        "TRANSPORT_STOP_BUTTON", "TRANSPORT_RECORD_BUTTON", "TRANSPORT_SKIP_FORWARD_BUTTON",
        "TRANSPORT_SKIP_BACKWARD_BUTTON", "TRANSPORT_SCRUB_FORWARD_BUTTON", "TRANSPORT_SCRUB_BACKWARD_BUTTON"};
    cRecordingEventLogger logger;
    for (const char* style : styles) {
        const auto images = Build(QSize(40, 40), style);
        for (UBYTE state = 0; state < images->NumberOfStates(); ++state) {
            EXPECT_FALSE(images->GetUpPixmap(state).isNull()) << style << " " << int(state);
            EXPECT_FALSE(images->GetDownPixmap(state).isNull()) << style << " " << int(state);
            EXPECT_FALSE(images->GetDisabledPixmap(state).isNull()) << style << " " << int(state);
        }
    }
    EXPECT_TRUE(mRecording.mRequests.isEmpty()) << mRecording.mRequests.join(", ").toStdString();
    EXPECT_EQ(logger.ErrorCount(), 0);
}

TEST_F(cSwitchImagesTest, OnlyTheFourSidesTurnTheDragPicture)
{
    for (const char* style : {"PULLOUT_MENU_UP_BUTTON", "OPAQUE_PULLOUT_MENU_NORTH"}) {
        mRecording.mRequests.clear();
        const auto images = Build(QSize(40, 40), style);
        ASSERT_FALSE(mRecording.mRequests.isEmpty()) << style;
        EXPECT_EQ(mRecording.mRequests.first(), QString(style) + " *OFF*");
    }
}

} // namespace
