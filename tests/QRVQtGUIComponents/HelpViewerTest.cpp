#include "QRVCommon/Shows/USBHotPlugFileManager.h"
#include "QRVEditor/FileLocations.h"
#include "QRVQtGUIComponents/Help/HelpBubble.h"
#include "QRVQtGUIComponents/Help/HelpFile.h"
#include "QRVQtGUIComponents/Help/HelpViewer.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingEventLogger.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A window with its layered layout, the project's fonts and icons, and the help file and the USB
// drive in a folder of the test's own.
class cHelpTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mRoot.isValid());
        cFileLocations::SetRootDirectory(mRoot.path());
        mLooks = std::make_unique<cUILooks>(ProjectLooks());
        mHelpFilePath = mRoot.filePath("HelpBubbles.txt");
        mWindow.resize(1024, 768);
        mLayout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), &mWindow);
    }

    void TearDown() override
    {
        mViewer.reset();
        mLooks.reset();
        cFileLocations::SetRootDirectory(QString());
    }

    void WriteHelpFile(const QByteArray& contents)
    {
        QFile file(mHelpFilePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    // The drive is a folder of the test; the marker file turns editing on.
    void PlugDrive(bool withEditMarker)
    {
        const QString drive = mRoot.filePath("usb/");
        QDir().mkpath(drive + cFileLocations::USBSaveDirectory());
        if (withEditMarker) {
            QFile marker(drive + cFileLocations::HelpEnableEditFileUSBPath());
            ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
            marker.write("anything: the content is never read");
        }
        mUSB = std::make_unique<cUSBHotPlugFileManager>(drive + "present", drive);
        mUSB->SetUSBFileLocations(drive + "present", drive);
    }

    cHelpViewer& MakeViewer()
    {
        mViewer = std::make_unique<cHelpViewer>(mLayout, &mWindow, mUSB.get(), mHelpFilePath);
        return *mViewer;
    }

    QList<cHelpBubble*> BubblesOnLayer() const
    {
        QList<cHelpBubble*> bubbles;
        for (QWidget* widget : mLayout->LayerWidgets(cHelpViewer::kHelpLayer))
            if (cHelpBubble* bubble = qobject_cast<cHelpBubble*>(widget))
                bubbles << bubble;
        return bubbles;
    }

    static QStringList Tags(const QList<cHelpBubble*>& bubbles)
    {
        QStringList tags;
        for (const cHelpBubble* bubble : bubbles)
            tags << bubble->GetTag() + ":" + bubble->GetText();
        tags.sort();
        return tags;
    }

    QTemporaryDir mRoot;
    QString mHelpFilePath;
    cKVNetTestSystem mSystem;
    QWidget mWindow;
    cLayeredWidgetLayout* mLayout = nullptr;
    std::unique_ptr<cUSBHotPlugFileManager> mUSB;
    std::unique_ptr<cHelpViewer> mViewer;
    std::unique_ptr<cUILooks> mLooks;
};

const QByteArray kSample = "SCENES|10|10|100|5|scenes\n"
                           "MIXER|10|100|200|90|mixer one\n"
                           "MIXER|10|200|200|190|mixer two\n"
                           "INPUT|300|300|290|290|input\n"
                           "OUTPUT|300|400|290|390|output\n"
                           "|300|500|290|490|untagged\n";

TEST_F(cHelpTest, HelpPathShowsExactlyItsBubblesOnTheHelpLayer)
{
    WriteHelpFile(kSample);
    cHelpViewer& viewer = MakeViewer();
    EXPECT_FALSE(viewer.IsEditMode());
    EXPECT_EQ(viewer.objectName(), "HelpViewer");
    QSignalSpy off(&viewer, &cHelpViewer::AllHelpTurnedOff);

    viewer.SetHelpPath({"SCENES", "", "MIXER", "INPUT", "INPUT"});
    viewer.Show();
    EXPECT_EQ(Tags(BubblesOnLayer()), QStringList({"INPUT:input", "MIXER:mixer one", "MIXER:mixer two", "SCENES:scenes"}));
    EXPECT_EQ(viewer.GetHelpBubblesShownCount(), 4);
    EXPECT_EQ(off.count(), 0);

    // Tapping each body closes its bubble; the last one turns help off.
    const QList<cHelpBubble*> shown = BubblesOnLayer();
    for (cHelpBubble* bubble : shown) {
        EXPECT_EQ(off.count(), 0);
        QTest::mouseClick(bubble->GetBodyWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    }
    EXPECT_EQ(viewer.GetHelpBubblesShownCount(), 0);
    EXPECT_EQ(off.count(), 1);
    viewer.Hide();
    EXPECT_TRUE(BubblesOnLayer().isEmpty());
}

TEST_F(cHelpTest, OverrideTagReplacesThePathUntilPopped)
{
    WriteHelpFile(kSample);
    cHelpViewer& viewer = MakeViewer();
    viewer.PushOverrideHelpTag("OUTPUT");
    viewer.SetHelpPath({"SCENES", "MIXER"});
    viewer.Show();
    EXPECT_EQ(Tags(BubblesOnLayer()), QStringList({"OUTPUT:output"}));
    viewer.Hide();
    viewer.PopOverrideHelpTag();
    viewer.PopOverrideHelpTag(); // nothing left to pop
    viewer.SetHelpPath({"SCENES"});
    viewer.Show();
    EXPECT_EQ(Tags(BubblesOnLayer()), QStringList({"SCENES:scenes"}));
}

TEST_F(cHelpTest, PathWithoutBubblesTurnsHelpOffAtOnce)
{
    WriteHelpFile(kSample);
    cHelpViewer& viewer = MakeViewer();
    QSignalSpy off(&viewer, &cHelpViewer::AllHelpTurnedOff);
    viewer.SetHelpPath({"", "NOTHING"});
    EXPECT_EQ(off.count(), 1);
}

TEST_F(cHelpTest, CoordinatesScaleOnReadingAndBackOnSaving)
{
    cScreenScaling::SetScalingFactor(1.5);
    WriteHelpFile("MIXER|11|21|101|7|scaled\n");
    PlugDrive(true);
    cHelpViewer& viewer = MakeViewer();
    ASSERT_EQ(viewer.GetHelpBubbles().size(), 1);
    const cHelpBubble* bubble = viewer.GetHelpBubbles().first();
    EXPECT_EQ(QRect(bubble->GetBodyX(), bubble->GetBodyY(), bubble->GetTipX(), bubble->GetTipY()),
              QRect(17, 32, 152, 11));
    viewer.SaveToHelpFile();
    QFile file(mHelpFilePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("MIXER|11|21|101|7|scaled\n"));
}

TEST_F(cHelpTest, EditModeOnlyWithTheMarkerOnTheDrive)
{
    WriteHelpFile(kSample);
    PlugDrive(false);
    EXPECT_FALSE(MakeViewer().IsEditMode());
    EXPECT_EQ(mViewer->GetNewButton(), nullptr);

    PlugDrive(true);
    cHelpViewer& viewer = MakeViewer();
    ASSERT_TRUE(viewer.IsEditMode());
    const QToolButton* buttons[] = {viewer.GetNewButton(), viewer.GetSaveButton(), viewer.GetReloadButton()};
    const int xs[] = {462, 497, 532};
    for (int index = 0; index < 3; ++index) {
        ASSERT_NE(buttons[index], nullptr);
        EXPECT_EQ(buttons[index]->geometry(), QRect(xs[index], 20, 30, 30));
    }
    EXPECT_TRUE(viewer.GetNewButton()->isEnabled());
    EXPECT_FALSE(viewer.GetSaveButton()->isEnabled());

    viewer.SetHelpPath({"INPUT"});
    viewer.Show();
    EXPECT_EQ(mLayout->LayerWidgets(cHelpViewer::kHelpLayer).size(), 3 + 2 + 5);
    // The first showing passes the text through the edit box, which marks the bubble dirty.
    EXPECT_TRUE(viewer.GetSaveButton()->isEnabled());
}

TEST_F(cHelpTest, NewBubbleIsSavedAndReloaded)
{
    WriteHelpFile(kSample);
    PlugDrive(true);
    cHelpViewer& viewer = MakeViewer();
    viewer.CreateNewHelpBubble(); // no path: nothing
    EXPECT_EQ(viewer.GetHelpBubbles().size(), 6);

    viewer.SetHelpPath({"SCENES", "OUTPUT"});
    viewer.Show();
    viewer.CreateNewHelpBubble();
    EXPECT_EQ(viewer.GetHelpBubbles().size(), 7);
    viewer.SaveToHelpFile();
    EXPECT_FALSE(viewer.GetSaveButton()->isEnabled());
    EXPECT_EQ(viewer.GetHelpBubbles().size(), 7);
    QFile file(mHelpFilePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    EXPECT_TRUE(saved.contains("OUTPUT|462|70|562|90|")) << saved.toStdString();
    EXPECT_EQ(Tags(BubblesOnLayer()).size(), 3);
}

TEST_F(cHelpTest, DeletedBubbleIsNotSaved)
{
    WriteHelpFile(kSample);
    PlugDrive(true);
    cHelpViewer& viewer = MakeViewer();
    viewer.SetHelpPath({"MIXER"});
    viewer.Show();
    ASSERT_EQ(BubblesOnLayer().size(), 2);
    cHelpBubble* doomed = BubblesOnLayer().first();
    const QString doomedText = doomed->GetText();
    QTest::mouseClick(static_cast<QWidget*>(doomed->GetDeleteBox()), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(BubblesOnLayer().size(), 1);
    viewer.SaveToHelpFile();
    QFile file(mHelpFilePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    EXPECT_EQ(saved.count('\n'), 5);
    EXPECT_FALSE(saved.contains(doomedText.toUtf8())) << saved.toStdString();
}

// The pointer's side, by the first rule that holds, for a body at (100, 100) of 40 x 40.
TEST(HelpBubblePointerTest, SideFollowsTheTip)
{
    const QRect body(100, 100, 40, 40);
    const struct
    {
        QPoint mTip;
        int mSide;
    } cases[] = {
        {{120, 120}, -1}, {{120, 50}, 0}, {{110, 50}, 0}, {{130, 50}, 1}, {{200, 110}, 2}, {{200, 130}, 3},
        {{130, 200}, 4},  {{110, 200}, 5}, {{50, 130}, 6}, {{50, 110}, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cHelpBubble::PointerSide(body, c.mTip), c.mSide) << c.mTip.x() << "," << c.mTip.y();
}

TEST_F(cHelpTest, BubbleMeasuresItsMarkup)
{
    const QFont font = cFontManager::Instance()->mArial9.mFont;
    const QFontMetrics metrics(font);
    const QSize one = cHelpBubble::MeasureText("Fader", font);
    EXPECT_EQ(cHelpBubble::MeasureText("Fader<br />Gain", font).height(), metrics.size(0, "Fader\nGain").height());
    EXPECT_GT(cHelpBubble::MeasureText("Fader<br />Gain", font).height(), one.height());
    EXPECT_EQ(cHelpBubble::MeasureText("&nbsp;", font).width(), metrics.size(0, "l").width());
    const int headingExtra = static_cast<int>(2.5 * metrics.size(0, "A").height());
    EXPECT_EQ(cHelpBubble::MeasureText("<h2>A very long heading indeed</h2><b>Fader</b>", font),
              QSize(one.width(), one.height() + headingExtra));
}

// The points of the outline's straight lines that lie on one edge, in path order.
QList<double> OnEdge(const QPainterPath& path, bool horizontal, double edge)
{
    QList<double> points;
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element element = path.elementAt(index);
        const double along = horizontal ? element.x : element.y;
        if ((element.isLineTo() || element.isMoveTo()) && (horizontal ? element.y : element.x) == edge
            && (points.isEmpty() || points.last() != along))
            points << along;
    }
    return points;
}

// Corner offset o = max(10, 0.17 x side) and gap g = 0.25 x side; the bottom and left pointers
// end their base at the corner radius plus the gap, as the drawn bubbles always have.
TEST(HelpBubbleOutlineTest, PointerBaseFollowsTheSideLength)
{
    const QRectF wide(0, 0, 200, 40);
    const double right = 200;
    // Side 4, below the right half: from R - 34 to R - 60.
    EXPECT_EQ(OnEdge(cHelpBubble::OutlinePath(wide, {150, 80}, 4), true, 40),
              (QList<double>{right - 34, right - 60, 10}));
    // Side 1, above the right half: from R - 84 to R - 34.
    EXPECT_EQ(OnEdge(cHelpBubble::OutlinePath(wide, {150, -40}, 1), true, 0),
              (QList<double>{10, right - 84, right - 34, right - 10}));
    // A body 40 wide: o = 10, g = 10.
    EXPECT_EQ(OnEdge(cHelpBubble::OutlinePath(QRectF(0, 0, 40, 40), {5, -30}, 0), true, 0),
              (QList<double>{10, 20, 30}));
    // No pointer: only the straight edges between the corners.
    EXPECT_EQ(OnEdge(cHelpBubble::OutlinePath(wide, {100, 20}, -1), true, 0), (QList<double>{10, 190}));
}

TEST_F(cHelpTest, ViewModeClosesOnlyOnTheBody)
{
    cHelpBubble bubble("TAG", 100, 100, 60, 60, "Close me", false, &mWindow);
    QSignalSpy shown(&bubble, &cHelpBubble::ShownChanged);
    bubble.SetShown(true);
    bubble.setVisible(true);
    EXPECT_EQ(bubble.GetPointerSide(), 0);
    // Near the pointer, inside the bubble's rectangle but beside the body: presses pass through.
    EXPECT_TRUE(bubble.testAttribute(Qt::WA_TransparentForMouseEvents));
    QTest::mouseClick(bubble.GetBodyWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_FALSE(bubble.IsShown());
    ASSERT_EQ(shown.count(), 2);
    EXPECT_FALSE(shown.last().first().toBool());
}

TEST_F(cHelpTest, TheBubbleShowsYellowThroughItsEditBox)
{
    QPalette blue = mWindow.palette();
    blue.setColor(QPalette::Window, Qt::blue);
    mWindow.setPalette(blue);
    mWindow.setAutoFillBackground(true);
    cHelpBubble bubble("TAG", 100, 100, 60, 60, "x", false, &mWindow);
    bubble.SetShown(true);
    bubble.setVisible(true);
    mWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
    const QTextEdit* box = bubble.findChild<QTextEdit*>();
    ASSERT_NE(box, nullptr);
    // Right of the one letter, inside the edit box.
    const QPoint inside = box->mapTo(&mWindow, QPoint(box->width() - 2, box->height() / 2));
    const QColor seen = mWindow.grab().toImage().pixelColor(inside);
    EXPECT_GT(seen.red(), 200) << seen.name().toStdString();
    EXPECT_GT(seen.green(), 200) << seen.name().toStdString();
    EXPECT_LT(seen.blue(), 80) << seen.name().toStdString();
}

TEST_F(cHelpTest, SameTagEmitsNothing)
{
    cHelpBubble bubble("TAG", 0, 0, 0, 0, "text", true, &mWindow);
    QSignalSpy tag(&bubble, &cHelpBubble::TagChanged);
    QSignalSpy dirty(&bubble, &cHelpBubble::DirtyChanged);
    bubble.SetNewTag("TAG");
    EXPECT_EQ(tag.count() + dirty.count(), 0);
    bubble.SetNewTag("OTHER");
    EXPECT_EQ(tag.count(), 1);
    EXPECT_EQ(dirty.count(), 1);
    EXPECT_EQ(bubble.GetTag(), "OTHER");
}

} // namespace
