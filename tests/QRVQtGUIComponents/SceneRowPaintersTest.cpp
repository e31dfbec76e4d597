#include "QRVQtGUIComponents/ListRowPainters/EastWestSceneListWidgetPainter.h"
#include "QRVQtGUIComponents/ListRowPainters/PasteSceneListWidgetPainter.h"
#include "QRVQtGUIComponents/ListRowPainters/SceneHeaderListWidgetPainter.h"
#include "QRVQtGUIComponents/ListRowPainters/SceneListWidgetPainter.h"
#include "QRVQtGUIComponents/ListRowPainters/SceneListWidgetPainterWithDelete.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "SceneRowsFixture.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

const QRect kRow(0, 0, 400, 44);


class SceneRowPaintersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cUILooks::sOptions looks = ProjectLooks();
        looks.mFonts.clear();
        mLooks = std::make_unique<cUILooks>(looks);
    }

    void TearDown() override
    {
        mLooks.reset();
    }

    static QImage Paint(cAbstractListItem& row, QRect rect = kRow)
    {
        QImage image(rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setPen(Qt::white);
        row.CustomPaint(painter, rect);
        return image;
    }

    static int MaxAlpha(const QImage& image, const QRect& area)
    {
        int alpha = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                alpha = qMax(alpha, image.pixelColor(x, y).alpha());
        return alpha;
    }

    // The text rectangle and mark slot k of the scene rows at scale 1.
    static QRect Slot(int k)
    {
        const QRect text(QPoint(kRow.left() + 10, kRow.top() + 8), QPoint(kRow.right() - 8, kRow.bottom() - 8));
        const int width = text.height() + 1;
        return QRect(text.right() - k * width, text.top(), width, text.height());
    }

    cSceneRowsFixture mScenes;
    std::unique_ptr<cUILooks> mLooks;
};

TEST_F(SceneRowPaintersTest, DescriptionsNumberFromOneAndFollowHeaderChanges)
{
    mScenes.mRackManager.mHeaders[0] = cSceneRowsFixture::Header("Opening");
    mScenes.mSurfaceManager.mHeaders[0] = cSceneRowsFixture::Header("Surface side");
    mScenes.Start();

    cSceneListWidgetPainter row(0, nullptr, sSceneListWidgetAttributes::SceneManagerList());
    cEastWestSceneListWidgetPainter narrow(0, nullptr);
    EXPECT_EQ(row.GetDescription(), "1)  Opening");
    EXPECT_EQ(narrow.GetDescription(), "1) Opening");

    // The client reports its rack mirror's change; other scenes' reports leave the row alone.
    QSignalSpy changed(&row, &cAbstractListItem::DescriptionChanged);
    Q_EMIT mScenes.mClient.SceneHeaderChanged(7);
    mScenes.SetHeader(mScenes.mRackManager, 0, cSceneRowsFixture::Header("Finale"));
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(row.GetDescription(), "1)  Finale");

    cSceneHeader other = cSceneRowsFixture::Header("Import");
    other.mLocked = true;
    cSceneHeaderListWidgetPainter imported(2, other, nullptr);
    EXPECT_EQ(imported.GetDescription(), "3)  Import");
    Paint(imported);
    EXPECT_EQ(imported.GetMarkRect(), Slot(2)) << "the lock mark is the last one drawn";
}

TEST_F(SceneRowPaintersTest, MarksReadTheRightSide)
{
    cSceneHeader surfaceOnly = cSceneRowsFixture::Header("Both", true);
    surfaceOnly.mLocked = true;
    mScenes.mSurfaceManager.mHeaders[4] = surfaceOnly;
    mScenes.mRackManager.mHeaders[4] = cSceneRowsFixture::Header("Both", false);
    cSceneHeader rackLocked = cSceneRowsFixture::Header("Locked", false);
    rackLocked.mLocked = true;
    mScenes.mRackManager.mHeaders[5] = rackLocked;
    mScenes.Start();

    cSceneListWidgetPainter dataOnSurface(4, nullptr, sSceneListWidgetAttributes::SceneManagerList());
    const QImage surfaceImage = Paint(dataOnSurface);
    EXPECT_GT(MaxAlpha(surfaceImage, Slot(1)), 0) << "data on either side ticks";
    EXPECT_EQ(MaxAlpha(surfaceImage, Slot(2)), 0) << "only the rack's lock counts";
    EXPECT_EQ(dataOnSurface.GetMarkRect(), Slot(1));

    cSceneListWidgetPainter lockedOnRack(5, nullptr, sSceneListWidgetAttributes::SceneManagerList());
    const QImage rackImage = Paint(lockedOnRack);
    EXPECT_EQ(MaxAlpha(rackImage, Slot(1)), 0);
    EXPECT_GT(MaxAlpha(rackImage, Slot(2)), 0);
}

TEST_F(SceneRowPaintersTest, DisallowedScenesDimTheirMarksNotTheirText)
{
    mScenes.mRackManager.mHeaders[30] = cSceneRowsFixture::Header("Outside");
    mScenes.Start();
    cSceneListWidgetPainter row(30, nullptr, sSceneListWidgetAttributes::SceneManagerList());
    const QRect text(10, 8, 100, 28);

    const QImage allowed = Paint(row);
    mScenes.mClient.SetCurrentRole(2, 10, 19);
    const QImage dimmed = Paint(row);
    EXPECT_EQ(MaxAlpha(dimmed, text), MaxAlpha(allowed, text));
    EXPECT_NEAR(MaxAlpha(dimmed, Slot(1)), MaxAlpha(allowed, Slot(1)) / 2, 2);

    sSceneListWidgetAttributes undimmed = sSceneListWidgetAttributes::SceneManagerList();
    undimmed.mDimDisallowed = false;
    cSceneListWidgetPainter plain(30, nullptr, undimmed);
    EXPECT_EQ(MaxAlpha(Paint(plain), Slot(1)), MaxAlpha(allowed, Slot(1)));
}

TEST_F(SceneRowPaintersTest, CrossFadeBarFollowsTheCounters)
{
    cSceneHeader fading = cSceneRowsFixture::Header("Fade");
    fading.mCrossFadeTime = 256; // 1 s: 50 ticks
    mScenes.mRackManager.mHeaders[1] = fading;
    cSceneHeader instant = cSceneRowsFixture::Header("Cut");
    mScenes.mRackManager.mHeaders[2] = instant;
    mScenes.Start();

    cSceneListWidgetPainter row(1, nullptr, sSceneListWidgetAttributes::SceneManagerList());
    cSceneListWidgetPainter cut(2, nullptr, sSceneListWidgetAttributes::SceneManagerList());
    // The box (4, 4) to (393, 39) and its inside from x 5 to 392.
    const int inner = 392 - 5 + 1;
    const auto greenUpTo = [&](const QImage& image) {
        int last = -1;
        for (int x = 5; x <= 392; ++x)
            if (image.pixelColor(x, 6).green() > 150 && image.pixelColor(x, 6).red() < 120)
                last = x;
        return last;
    };

    EXPECT_EQ(greenUpTo(Paint(row)), -1) << "no cross-fade started";
    mScenes.mClient.StartCrossFade(1);
    mScenes.mClient.StartCrossFade(2);
    for (int tick = 0; tick < 25; ++tick)
        mScenes.mClient.CrossFadeTick();
    EXPECT_EQ(mScenes.mClient.GetCrossFadeTicks(1).mRemaining, 25);
    EXPECT_EQ(greenUpTo(Paint(row)), 5 + inner / 2 - 1);
    EXPECT_EQ(MaxAlpha(Paint(cut), QRect(4, 4, 5, 3)), 0) << "a scene without a cross-fade time draws no bar";

    for (int tick = 0; tick < 25; ++tick)
        mScenes.mClient.CrossFadeTick();
    EXPECT_EQ(mScenes.mClient.GetCrossFadeTicks(1).mRemaining, -1);
    EXPECT_EQ(greenUpTo(Paint(row)), 392) << "full until the counter returns to 0";
    for (int tick = 0; tick < cSceneManagerIntermediateClient::kCrossFadeFinishedTicks; ++tick)
        mScenes.mClient.CrossFadeTick();
    EXPECT_EQ(mScenes.mClient.GetCrossFadeTicks(1).mRemaining, 0);
    EXPECT_EQ(greenUpTo(Paint(row)), -1);
}

TEST_F(SceneRowPaintersTest, NarrowRowsCutTheirTextWithAnEllipsis)
{
    const QFontMetrics metrics(QFont("DejaVu Sans", 12));
    const QString text = "12) A rather long scene name";
    const QString cut = cEastWestSceneListWidgetPainter::ElidedText(text, metrics, 120);
    ASSERT_TRUE(cut.endsWith("..."));
    const QString kept = cut.chopped(3);
    EXPECT_TRUE(text.startsWith(kept));
    EXPECT_LE(metrics.horizontalAdvance(cut), 120);
    EXPECT_GT(metrics.horizontalAdvance(text.left(kept.size() + 1) + "..."), 120) << "as many characters as fit";
    EXPECT_EQ(cEastWestSceneListWidgetPainter::ElidedText(text, metrics, 2), "...");
    EXPECT_EQ(cEastWestSceneListWidgetPainter::ElidedText("1) A", metrics, 120), "1) A");
}

TEST_F(SceneRowPaintersTest, DeleteButtonTakesPressesOnItsEdgesOnly)
{
    mScenes.Start();
    cSceneListWidgetPainterWithDelete entry(3, 9, nullptr);
    EXPECT_FALSE(entry.MousePressed(380)) << "nothing drawn yet";
    Paint(entry);
    const QRect button = entry.GetMarkRect();
    // Text rectangle (10, 8) to (391, 35), 28 high: the button from x 363 to 390.
    EXPECT_EQ(button, QRect(QPoint(363, 8), QPoint(390, 35)));
    QSignalSpy deletion(&entry, &cSceneListWidgetPainterWithDelete::RequestDeletion);
    EXPECT_FALSE(entry.MousePressed(button.left() - 1));
    EXPECT_FALSE(entry.MousePressed(button.right() + 1));
    EXPECT_TRUE(entry.MousePressed(button.left()));
    EXPECT_TRUE(entry.MousePressed(button.right()));
    ASSERT_EQ(deletion.count(), 2);
    EXPECT_EQ(deletion.at(0).at(0).value<cSceneListWidgetPainterWithDelete*>(), &entry);
    EXPECT_EQ(entry.GetCueListPosition(), 9);
}

TEST_F(SceneRowPaintersTest, PasteRowsShowSourceOverTargetAndLastSelectionFillsGreen)
{
    mScenes.Start();
    cPasteSceneListWidgetPainter row(6, nullptr);
    QSignalSpy selected(&row, &cPasteSceneListWidgetPainter::SelectedChanged);
    QSignalSpy repaint(&row, &cAbstractListItem::NeedsRepaint);
    row.SetSelected(true, false);
    row.SetSelected(true, true);
    EXPECT_EQ(selected.count(), 0) << "an unchanged value does nothing";
    EXPECT_EQ(repaint.count(), 1);

    // The frame's solid edge at the left, in the target's blue, then the source's green.
    EXPECT_EQ(Paint(row).pixelColor(1, 22).rgb(), QColor(0, 174, 239).rgb());
    row.SetIsSource(true);
    EXPECT_EQ(Paint(row).pixelColor(1, 22).rgb(), QColor(46, 204, 113).rgb());
    const QRect icon = row.GetMarkRect();
    EXPECT_EQ(icon.size(), QSize(44, 44));
    EXPECT_EQ(icon.center(), kRow.center());

    sSceneListWidgetAttributes attributes;
    cSceneListWidgetPainter choice(6, nullptr, attributes);
    choice.SetLastSelected(true);
    EXPECT_EQ(Paint(choice).pixelColor(200, 2).rgb(), QColor(57, 181, 74).rgb());
}

// The syscall thread changes the mirrors' headers while rows are painted: the rows read them
// under the messages-poll lock. The first rows keep their text, so that only their marks read
// the mirrors while they change.
TEST_F(SceneRowPaintersTest, PaintingWhileTheSyscallThreadChangesHeaders)
{
    mScenes.Start();
    cSceneListWidgetPainter row(1, nullptr, sSceneListWidgetAttributes::SceneManagerList());
    cEastWestSceneListWidgetPainter narrow(1, nullptr);
    row.GetDescription();
    mScenes.mSystem.StartSyscallThread();
    std::atomic<bool> stop{false};
    std::thread changer([&] {
        for (int change = 0; !stop; ++change) {
            mScenes.SetHeader(mScenes.mRackManager, UWORD(change % 4),
                              cSceneRowsFixture::Header(change % 2 ? "Odd name" : "Even", change % 3 == 0), false);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    for (int frame = 0; frame < 300; ++frame)
        Paint(row);
    for (int frame = 0; frame < 100; ++frame) {
        narrow.SceneHeaderChanged(1);
        Paint(narrow);
    }
    stop = true;
    changer.join();
    EXPECT_TRUE(mScenes.mSystem.WaitUntilIdle());
    mScenes.mSystem.StopThreads();
}

} // namespace
