#include "QRVCommon/TouchScreen/FXUnits/FXTapNoteWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXTapNoteWidgetImages.h"
#include "QtGUIComponents/Widgets/UILooks.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kStates = 15;

// Spontaneous, so that the application takes the Control key from them as from a real mouse.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, modifiers);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(widget, &event);
}

void Drag(QWidget* widget, QPoint by, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPoint from(300, 300);
    SendMouse(widget, QEvent::MouseButtonPress, from, modifiers);
    SendMouse(widget, QEvent::MouseMove, from + by, modifiers);
    SendMouse(widget, QEvent::MouseButtonRelease, from + by);
}

class FXTapNoteWidgetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        cUILooks::sOptions looks;
        looks.mFonts.clear();
        looks.mUISettings = true;
        mLooks = std::make_unique<cUILooks>(looks);
        ASSERT_TRUE(mFiles.isValid());
        QString normal[kStates];
        QString greyed[kStates];
        for (int k = 0; k < kStates; ++k) {
            normal[k] = Write(QStringLiteral("Note_%1.png").arg(k), QColor(10 * k, 200, 0));
            greyed[k] = Write(QStringLiteral("Note_%1_Grey.png").arg(k), QColor(10 * k, 90, 90));
        }
        QPixmap overlay(40, 20);
        overlay.fill(QColor(255, 128, 0, 255));
        mImages = std::make_unique<cFXTapNoteWidgetImages>(kStates, overlay, normal, greyed, false);
        mReversed = std::make_unique<cFXTapNoteWidgetImages>(kStates, overlay, normal, greyed, true);
    }

    QString Write(const QString& name, QColor colour)
    {
        QImage image(40, 20, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = mFiles.filePath(name);
        image.save(path);
        return path;
    }

    std::unique_ptr<cFXTapNoteWidget> Make(cFXTapNoteWidgetImages* images)
    {
        auto widget = std::make_unique<cFXTapNoteWidget>(QFlags<cControlData::ControlFlags>());
        widget->Init(images, true);
        return widget;
    }

    void ShowState(cFXTapNoteWidget& widget, UBYTE state)
    {
        widget.UpdateToPos(mImages->GetStatePosition(state));
        ASSERT_EQ(widget.CurrentState(), state);
    }

    static QColor Drawn(cFXTapNoteWidget& widget)
    {
        QImage picture(widget.size(), QImage::Format_ARGB32);
        picture.fill(Qt::black);
        widget.render(&picture);
        return picture.pixelColor(5, 5);
    }

    std::unique_ptr<cUILooks> mLooks;
    QTemporaryDir mFiles;
    std::unique_ptr<cFXTapNoteWidgetImages> mImages;
    std::unique_ptr<cFXTapNoteWidgetImages> mReversed;
};

TEST_F(FXTapNoteWidgetTest, NotesTooLongForTheTempoAreGreyed)
{
    struct sCase
    {
        UWORD mBPM;
        UBYTE mState;
        bool mGreyed;
    };
    const sCase cases[] = {
        {120, 13, true}, {120, 12, false}, {134, 13, false}, {134, 14, true}, {29, 7, true},
        {29, 6, false},  {30, 7, false},   {30, 8, true},    {23, 14, true},
    };
    for (const sCase& c : cases) {
        auto widget = Make(mImages.get());
        ShowState(*widget, c.mState);
        widget->SetBPM(c.mBPM);
        EXPECT_EQ(widget->IsGreyed(), c.mGreyed) << c.mBPM << " BPM, state " << int(c.mState);
    }
}

TEST_F(FXTapNoteWidgetTest, TheSameTempoChangesNothingUntilTheLookIsChecked)
{
    auto widget = Make(mImages.get());
    widget->SetBPM(120);
    ShowState(*widget, 12);
    EXPECT_FALSE(widget->IsGreyed());
    widget->UpdateToPos(mImages->GetStatePosition(13) + 0.001f);
    EXPECT_TRUE(widget->IsGreyed());

    // A tempo the widget already has does not look again at a stale flag.
    widget->SetBPM(134);
    widget->Init(mImages.get(), false);
    widget->SetBPM(120);
    widget->UpdateToPos(mImages->GetStatePosition(13));
    widget->SetBPM(134);
    EXPECT_FALSE(widget->IsGreyed());
    widget->SetBPM(134);
    EXPECT_FALSE(widget->IsGreyed());
    EXPECT_FALSE(widget->CheckDisabled());
    widget->SetBPM(29);
    EXPECT_TRUE(widget->IsGreyed());
    EXPECT_FALSE(widget->CheckDisabled());
}

TEST_F(FXTapNoteWidgetTest, DragsCoverTheRangeIn270PixelsAndRunBackwardsForReversedSets)
{
    struct sCase
    {
        const char* mName;
        bool mReverse;
        float mFrom;
        QPoint mBy;
        Qt::KeyboardModifiers mModifiers;
        float mTo;
    };
    const sCase cases[] = {
        {"right", false, 0.0f, QPoint(270, 0), Qt::NoModifier, 1.0f},
        {"fine", false, 0.0f, QPoint(270, 0), Qt::ControlModifier, 0.125f},
        {"reversed", true, 1.0f, QPoint(270, 0), Qt::NoModifier, 0.0f},
        {"reversed fine", true, 1.0f, QPoint(270, 0), Qt::ControlModifier, 0.875f},
        {"diagonal", false, 0.0f, QPoint(10, -10), Qt::NoModifier, 20.0f / 270.0f},
        {"left and down", false, 0.5f, QPoint(-27, 27), Qt::NoModifier, 0.5f - 54.0f / 270.0f},
    };
    for (const sCase& c : cases) {
        auto widget = Make(c.mReverse ? mReversed.get() : mImages.get());
        widget->UpdateToPos(c.mFrom);
        QSignalSpy moved(widget.get(), &cUserControl::PositionChanged);
        Drag(widget.get(), c.mBy, c.mModifiers);
        EXPECT_FLOAT_EQ(widget->CurrentPosition(), c.mTo) << c.mName;
        ASSERT_EQ(moved.count(), 1) << c.mName;
        EXPECT_FLOAT_EQ(moved.at(0).at(0).toFloat(), c.mTo) << c.mName;
    }

    auto widget = Make(mImages.get());
    QSignalSpy moved(widget.get(), &cUserControl::PositionChanged);
    Drag(widget.get(), QPoint(50, 0));
    EXPECT_FLOAT_EQ(widget->CurrentPosition(), 1.0f);
    EXPECT_EQ(moved.count(), 0);
}

TEST_F(FXTapNoteWidgetTest, APressWithoutMouseControlAsksForTheExternalControlInstead)
{
    auto widget = std::make_unique<cFXTapNoteWidget>(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL);
    widget->Init(mImages.get(), true);
    widget->SetMouseControlSuspended(true);
    QSignalSpy toggled(widget.get(), &cUserControl::ToggleConnection);
    QSignalSpy pressed(widget.get(), &cFXTapNoteWidget::Pressed);
    QSignalSpy moved(widget.get(), &cUserControl::PositionChanged);
    widget->UpdateToPos(0.0f);
    Drag(widget.get(), QPoint(100, 0));
    EXPECT_FALSE(widget->IsDragging());
    EXPECT_EQ(toggled.count(), 1);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(moved.count(), 0);

    widget->SetMouseControlForced(true);
    Drag(widget.get(), QPoint(27, 0));
    EXPECT_EQ(toggled.count(), 1);
    EXPECT_FLOAT_EQ(widget->CurrentPosition(), 0.1f);
}

TEST_F(FXTapNoteWidgetTest, TheNoteIsDrawnFromItsPictureLoadedOnceForEveryWidgetOfTheSet)
{
    auto first = Make(mImages.get());
    auto second = Make(mImages.get());
    EXPECT_EQ(first->size(), QSize(40, 20));
    ShowState(*first, 13);
    first->SetBPM(120);
    EXPECT_FALSE(mImages->IsLoaded(13, true));
    EXPECT_EQ(Drawn(*first), QColor(130, 90, 90));
    EXPECT_TRUE(mImages->IsLoaded(13, true));
    EXPECT_FALSE(mImages->IsLoaded(13, false));

    ShowState(*second, 13);
    EXPECT_EQ(Drawn(*second), QColor(130, 200, 0));
    second->SetDisplayAsConnectedToExternalControl(true);
    EXPECT_EQ(Drawn(*second), QColor(255, 128, 0));

    // A copied set keeps the pictures already loaded.
    cFXTapNoteWidgetImages copy(*mImages);
    EXPECT_TRUE(copy.IsLoaded(13, true));
    EXPECT_EQ(copy.GetNumberOfStates(), kStates);
}

// A driver moves the picker from the syscall thread while the GUI thread paints it.
TEST_F(FXTapNoteWidgetTest, ADriverMayMoveThePickerWhileItIsPainted)
{
    auto widget = Make(mImages.get());
    widget->SetBPM(60);
    std::atomic<bool> done{false};
    std::thread driver([&] {
        for (int turn = 0; !done.load(); ++turn)
            widget->UpdateToPos(float(turn % 15) / 14.0f);
    });
    for (int frame = 0; frame < 200; ++frame)
        Drawn(*widget);
    done = true;
    driver.join();
    widget->UpdateToPos(mImages->GetStatePosition(11));
    EXPECT_TRUE(widget->IsGreyed());
    EXPECT_EQ(Drawn(*widget), QColor(110, 90, 90));
}

// The stereo beat delay's note picker through its fifteen states at 120 BPM, the last two greyed,
// from the pictures the FX image cache bundles: for a person to judge.
TEST_F(FXTapNoteWidgetTest, DrawsTheBeatDelaysNotesForAPicture)
{
    cFXImages cache;
    cFXTapNoteWidgetImages* notes = cache.GetBeatDelayNoteImages();
    ASSERT_NE(notes, nullptr);
    ASSERT_EQ(notes->GetNumberOfStates(), kStates);
    EXPECT_TRUE(notes->IsReverse());
    const QSize side = notes->GetOverlay().size();
    ASSERT_FALSE(side.isEmpty());
    QImage picture(side.width() * kStates, side.height(), QImage::Format_ARGB32);
    picture.fill(QColor(40, 44, 52));
    QPainter painter(&picture);
    for (int k = 0; k < kStates; ++k) {
        auto widget = Make(notes);
        widget->UpdateToPos(notes->GetStatePosition(UBYTE(k)));
        widget->SetBPM(120);
        EXPECT_EQ(widget->IsGreyed(), k >= 13) << k;
        QImage one(side, QImage::Format_ARGB32);
        one.fill(Qt::transparent);
        widget->render(&one, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.drawImage(QPoint(k * side.width(), 0), one);
        EXPECT_TRUE(notes->IsLoaded(UBYTE(k), k >= 13)) << k;
    }
    painter.end();
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    EXPECT_TRUE(picture.save(QStringLiteral(PICTURES_DIR "/fx-tap-notes.png")));
}

} // namespace
