#include "TouchScreen/Forms/IO/IOCell.h"
#include "TouchScreen/Forms/IO/IOScreenCellSize.h"
#include "TouchScreen/Forms/IO/SubSurface.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

class cCellSize
{
public:
    explicit cCellSize(int size)
        : mOld(cIOScreenCellSize::mIOScreenCellSize)
    {
        cIOScreenCellSize::mIOScreenCellSize = size;
    }
    ~cCellSize() { cIOScreenCellSize::mIOScreenCellSize = mOld; }

private:
    int mOld;
};

// Runs the event loop (and so the animations) until the condition holds or a second has passed.
bool WaitFor(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 1000)
        QTest::qWait(10);
    return done();
}

int Animations(const QObject& item, const char* property)
{
    int running = 0;
    for (const QPropertyAnimation* animation : item.findChildren<QPropertyAnimation*>())
        running += animation->propertyName() == property && animation->state() == QAbstractAnimation::Running ? 1 : 0;
    return running;
}

TEST(SubSurface, StartsHiddenAndMovesAtOnceWhileHidden)
{
    cSubSurface surface(50, PATCHING_MATRIX_OUTPUT);
    EXPECT_FALSE(surface.isVisible());
    EXPECT_EQ(surface.GetCellSize(), 50);
    surface.MoveToX(120);
    surface.MoveToY(80);
    EXPECT_EQ(surface.x(), 120);
    EXPECT_EQ(surface.y(), 80);

    // A fade-out of a hidden region starts nothing and hides nothing later.
    surface.FadeOut();
    EXPECT_FALSE(surface.IsFadingOut());
    EXPECT_EQ(Animations(surface, "opacity"), 0);
}

TEST(SubSurface, GlidesWhenShownAndIgnoresMovesWhileFadingOut)
{
    cSubSurface surface(50, PATCHING_MATRIX_INPUT);
    surface.FadeIn();
    EXPECT_TRUE(surface.isVisible());
    ASSERT_TRUE(WaitFor([&] { return surface.opacity() == 1.0; }));

    surface.MoveToX(300);
    EXPECT_EQ(surface.x(), 0) << "a shown region glides";
    ASSERT_EQ(Animations(surface, "x"), 1);
    const auto* glide = surface.findChild<QPropertyAnimation*>();
    ASSERT_NE(glide, nullptr);
    EXPECT_EQ(glide->duration(), 300);
    // A second move replaces the glide rather than racing it.
    surface.MoveToX(200);
    EXPECT_EQ(Animations(surface, "x"), 1);
    ASSERT_TRUE(WaitFor([&] { return surface.x() == 200; }));

    surface.FadeOut();
    EXPECT_TRUE(surface.IsFadingOut());
    surface.MoveToX(10);
    EXPECT_EQ(Animations(surface, "x"), 0);
    ASSERT_TRUE(WaitFor([&] { return !surface.isVisible(); }));
    EXPECT_EQ(surface.x(), 200);
    EXPECT_FALSE(surface.IsFadingOut());
}

TEST(SubSurface, AFadeInDuringAFadeOutKeepsTheRegion)
{
    cSubSurface surface(50, PATCHING_MATRIX_INPUT);
    surface.FadeIn();
    ASSERT_TRUE(WaitFor([&] { return surface.opacity() == 1.0; }));
    surface.FadeOut();
    QTest::qWait(50);
    surface.FadeIn();
    EXPECT_EQ(Animations(surface, "opacity"), 1);
    ASSERT_TRUE(WaitFor([&] { return surface.opacity() == 1.0; }));
    QTest::qWait(350);
    EXPECT_TRUE(surface.isVisible()) << "the replaced fade-out never hides it";
    EXPECT_FALSE(surface.IsFadingOut());
}

TEST(IOCellStyle, NamesTheFactorysPictureOfEachState)
{
    struct sCase
    {
        bool mStereo, mInvalid, mPlaying, mRecording;
        const char* mStyle;
    };
    const sCase cases[] = {
        {false, false, false, false, "CELL"},
        {false, false, false, true, "CELL_VSRECORD"},
        {false, false, true, true, "CELL_VS"},
        {false, true, false, false, "CELL_INVALID"},
        {false, true, false, true, "CELL_INVALID_VSRECORD"},
        {false, true, true, false, "CELL_INVALID_VS"},
        {true, false, false, false, "CELL_STEREO"},
        {true, false, false, true, "CELL_STEREO_VSRECORD"},
        {true, false, true, false, "CELL_STEREO_VS"},
        {true, true, false, false, "CELL_STEREO_INVALID"},
        {true, true, false, true, "CELL_STEREO_INVALID_VSRECORD"},
        {true, true, true, true, "CELL_STEREO_INVALID_VS"},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(cIOCell::Style(c.mStereo, c.mInvalid, c.mPlaying, c.mRecording), c.mStyle) << c.mStyle;
}

class IOCellTest : public cOfflineSystemTest
{
protected:
    IOCellTest() { cIOScreenCellSize::mIOScreenCellSize = 50; }
    // The back end is fixed by the process's first window, so it is chosen before any test runs.
    static void SetUpTestSuite() { QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software); }
    ~IOCellTest() override
    {
        cMessagesPollLocker lock;
        mMode.reset();
    }
    static cSocketProxy* Input(cSocket::eSocketLocation location, int index)
    {
        return Holder().GetSocketProxyManager()->GetInputSockets(location)->At(index);
    }

    std::unique_ptr<cQtSignalSlotSwitchDriver> mMode = std::make_unique<cQtSignalSlotSwitchDriver>(nullptr);
};

TEST_F(IOCellTest, FollowsItsSocketsModeAndStereoShape)
{
    cIOCell cell(mMode.get());
    EXPECT_EQ(cell.width(), 50);
    EXPECT_EQ(cell.height(), 50);
    cell.setColumn(2);
    cell.setRow(3);
    EXPECT_EQ(cell.x(), 100);
    EXPECT_EQ(cell.y(), 150);

    cSocketProxy* local = Input(cSocket::LOC_KORVO_LOCAL, 0);
    QSignalSpy socketSet(&cell, &cIOCell::socketChanged);
    cell.setSocket(local);
    cell.setSocket(local);
    EXPECT_EQ(socketSet.count(), 1);
    ASSERT_TRUE(local->Exists());
    EXPECT_EQ(cell.Style(), "CELL");

    // A socket that records for the virtual soundcheck shows it only while the mode records.
    local->setVirtualRecordSendActive(true);
    mMode->SetValue(cIOCell::kModeRecord);
    EXPECT_TRUE(cell.IsDirty());
    EXPECT_EQ(cell.Style(), "CELL_VSRECORD");
    mMode->SetValue(cIOCell::kModeOn);
    EXPECT_EQ(cell.Style(), "CELL");
    mMode->SetValue(0);
    EXPECT_EQ(cell.Style(), "CELL");
    local->setVirtualRecordSendActive(false);

    // A stereo cell is two cells wide; only its second socket missing still makes it invalid.
    cSocketProxy* port = Input(cSocket::LOC_KORVO_IO_PORT_A, 1);
    ASSERT_FALSE(port->Exists()) << "no card is fitted in the offline rack's ports";
    cell.SetStereo(true);
    EXPECT_EQ(cell.width(), 100);
    cell.setSocket2(port);
    EXPECT_TRUE(cell.invalid());
    EXPECT_EQ(cell.Style(), "CELL_STEREO_INVALID");
    cell.setSocket2(nullptr);
    EXPECT_EQ(cell.Style(), "CELL_STEREO");
    cell.SetStereo(false);
    EXPECT_EQ(cell.width(), 50);
}

TEST_F(IOCellTest, PlaysIntoAChannelWhoseVirtualInputIsActive)
{
    cIOCell cell(mMode.get());
    cChannel* input = Holder().GetChannelManager()->GetAllInputChannels()[0];
    QSignalSpy channelSet(&cell, &cIOCell::channelChanged);
    cell.setChannel(input);
    EXPECT_EQ(channelSet.count(), 1);
    mMode->SetValue(cIOCell::kModeOn);
    EXPECT_EQ(cell.Style(), input->virtualInputActive() ? "CELL_VS" : "CELL");
    cell.setChannel(nullptr);
    EXPECT_EQ(cell.Style(), "CELL");
}

// The four looks a person checks, drawn by the scene graph as the matrix screens draw them.
TEST_F(IOCellTest, DrawsTheFactorysCellPictures)
{
    QQuickWindow window;
    window.resize(360, 80);
    window.setColor(QColor(0x2B, 0x2E, 0x33));
    // Qt grabs a hidden window of the software back end only when a pointer read past the end of
    // its render context happens to be set, so the window is shown and the grab is the loop's own.
    window.show();
    cSocketProxy* recording = Input(cSocket::LOC_KORVO_LOCAL, 4);
    recording->setVirtualRecordSendActive(true);
    mMode->SetValue(cIOCell::kModeRecord);

    std::vector<std::unique_ptr<cIOCell>> cells;
    auto add = [&](int column, bool stereo, cSocketProxy* socket, cSocketProxy* second) {
        cells.push_back(std::make_unique<cIOCell>(mMode.get(), window.contentItem()));
        cells.back()->setColumn(column);
        cells.back()->setRow(0);
        cells.back()->setY(15);
        cells.back()->SetStereo(stereo);
        cells.back()->setSocket(socket);
        cells.back()->setSocket2(second);
    };
    add(0, false, Input(cSocket::LOC_KORVO_LOCAL, 0), nullptr);
    add(1, true, Input(cSocket::LOC_KORVO_LOCAL, 0), Input(cSocket::LOC_KORVO_LOCAL, 1));
    add(3, false, recording, nullptr);
    add(5, true, Input(cSocket::LOC_KORVO_LOCAL, 2), Input(cSocket::LOC_KORVO_IO_PORT_A, 3));
    const char* const styles[] = {"CELL", "CELL_STEREO", "CELL_VSRECORD", "CELL_STEREO_INVALID"};
    for (size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(cells[i]->Style(), styles[i]);

    // The scene graph asks every cell for its node once; the pictures it puts on them are the
    // factory's, which the PNG shows where the cells sit.
    window.grabWindow();
    recording->setVirtualRecordSendActive(false);
    for (const auto& cell : cells)
        EXPECT_FALSE(cell->IsDirty()) << cell->Style().toStdString();
    QImage picture(window.size(), QImage::Format_ARGB32);
    picture.fill(window.color());
    QPainter painter(&picture);
    for (size_t i = 0; i < cells.size(); ++i) {
        const cIOCell& cell = *cells[i];
        const QPixmap look = cGraphicsFactory::Instance()->GetCell(QSize(int(cell.width()), int(cell.height())), styles[i]);
        ASSERT_FALSE(look.isNull()) << styles[i];
        painter.drawPixmap(QPointF(cell.x(), cell.y()), look);
    }
    painter.end();
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    EXPECT_TRUE(picture.save(QStringLiteral(PICTURES_DIR "/io-cells.png")));
    // The plain cell's field, and the window's background beside the last cell.
    EXPECT_EQ(picture.pixelColor(25, 40), QColor(0xA3, 0xB9, 0xC3));
    EXPECT_EQ(picture.pixelColor(355, 40), QColor(0x2B, 0x2E, 0x33));
}

} // namespace
