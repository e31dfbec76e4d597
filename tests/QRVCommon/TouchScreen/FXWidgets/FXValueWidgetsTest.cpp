#include "QRVCommon/TouchScreen/FXUnits/FX4FigureValueWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/FXMouseRedirectingValueWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/TransparentMouseWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"
#include "tests/support/RecordingEventLogger.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

class cTextInterpreter : public cValueInterpreterQObject
{
public:
    void Broadcast() override { Q_EMIT ValueTextChanged(mText); }
    void Show(const QString& text)
    {
        mText = text;
        Broadcast();
    }
    QString mText = QStringLiteral("0000");
};

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::MouseEventSource source = Qt::MouseEventNotSynthesized)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    const Qt::MouseButton which = type == QEvent::MouseMove ? Qt::NoButton : button;
    QMouseEvent event(type, at, at, widget->mapToGlobal(at), which, held, Qt::NoModifier, source);
    QApplication::sendEvent(widget, &event);
}

void Drag(QWidget* widget, QPoint by, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint from(10, 10);
    SendMouse(widget, QEvent::MouseButtonPress, from, button);
    SendMouse(widget, QEvent::MouseMove, from + by, button);
    SendMouse(widget, QEvent::MouseButtonRelease, from + by, button);
}

class FXValueWidgetsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mLooks = std::make_unique<cUILooks>(cUILooks::sOptions());
        mImages.mInactiveImage = QImage(8, 8, QImage::Format_ARGB32);
        mImages.mInactiveImage.fill(Qt::darkGray);
        mImages.mActiveImage = mImages.mInactiveImage;
        mImages.mDisabledImage = mImages.mInactiveImage;
    }
    void TearDown() override
    {
        qDeleteAll(mWindow.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
        mLooks.reset();
    }

    // The figure displays from left to right.
    static std::vector<cTextDisplay*> Figures(cFX4FigureValueWidget& widget)
    {
        std::vector<cTextDisplay*> figures;
        for (cTextDisplay* display : widget.findChildren<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly))
            figures.push_back(display);
        std::sort(figures.begin(), figures.end(),
                  [](cTextDisplay* a, cTextDisplay* b) { return a->geometry().x() < b->geometry().x(); });
        return figures;
    }

    static QStringList Texts(cFX4FigureValueWidget& widget)
    {
        QStringList texts;
        for (cTextDisplay* display : Figures(widget))
            texts << display->GetText();
        return texts;
    }

    cFXMouseRedirectingValueWidget* MakeRedirecting()
    {
        const sFontStyle& font = cFontManager::Instance()->mWhite10;
        auto* widget = new cFXMouseRedirectingValueWidget(font, font, &mImages, {}, &mWindow);
        widget->resize(80, 40);
        widget->UpdateToPos(0.5f);
        return widget;
    }

    std::unique_ptr<cUILooks> mLooks;
    sValueWidgetImages mImages;
    QWidget mWindow;
};

TEST_F(FXValueWidgetsTest, FourFiguresShowTheFirstFourCharactersAndIgnoreShorterTexts)
{
    cFX4FigureValueWidget widget(cFontManager::Instance()->mWhite10, &mImages, {}, &mWindow);
    widget.resize(83, 30);
    cTextInterpreter interpreter;
    interpreter.mText = QStringLiteral("0005");
    widget.ConnectToValueInterpreter(&interpreter);
    ASSERT_EQ(Figures(widget).size(), 4u);
    EXPECT_EQ(Texts(widget), (QStringList{"0", "0", "0", "5"}));

    interpreter.Show(QStringLiteral("12345"));
    EXPECT_EQ(Texts(widget), (QStringList{"1", "2", "3", "4"}));

    cRecordingEventLogger logger;
    interpreter.Show(QStringLiteral("123"));
    EXPECT_EQ(logger.CountErrors("TextChanged: 123"), 1);
    EXPECT_EQ(Texts(widget), (QStringList{"1", "2", "3", "4"}));
}

TEST_F(FXValueWidgetsTest, FourFiguresStandInEqualColumnsInsideTheMargin)
{
    struct sCase
    {
        int mWidth;
        cUIUtility::eAlignment mAlignment;
        int mFirstX;
        int mColumn;
        Qt::Alignment mTextAlignment;
    };
    const sCase cases[] = {
        {83, cUIUtility::ALIGN_RIGHT, 2, 20, Qt::AlignRight | Qt::AlignVCenter},
        {82, cUIUtility::ALIGN_RIGHT, 1, 20, Qt::AlignRight | Qt::AlignVCenter},
        {83, cUIUtility::ALIGN_LEFT, 1, 20, Qt::AlignLeft | Qt::AlignVCenter},
        {83, cUIUtility::ALIGN_CENTRE, 1, 20, Qt::AlignHCenter | Qt::AlignVCenter},
    };
    for (const sCase& c : cases) {
        cFX4FigureValueWidget widget(cFontManager::Instance()->mWhite10, &mImages, {}, &mWindow);
        widget.resize(c.mWidth, 30);
        widget.SetTwinTextAlignment(c.mAlignment, 1);
        cTextInterpreter interpreter;
        widget.ConnectToValueInterpreter(&interpreter);
        interpreter.Show(QStringLiteral("8888"));
        const std::vector<cTextDisplay*> figures = Figures(widget);
        ASSERT_EQ(figures.size(), 4u);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(figures[k]->geometry(), QRect(c.mFirstX + k * c.mColumn, 0, c.mColumn, 30))
                << c.mWidth << " alignment " << c.mAlignment << " figure " << k;
            EXPECT_EQ(figures[k]->Alignment(), c.mTextAlignment) << k;
        }
    }
}

TEST_F(FXValueWidgetsTest, ARedirectingWidgetMovesItsPartnerAndNotItself)
{
    cFXMouseRedirectingValueWidget* source = MakeRedirecting();
    cFXMouseRedirectingValueWidget* partner = MakeRedirecting();
    source->SetMouseRedirectingEnabled(true);
    source->EventRedirectTo(partner, true);
    source->EventRedirectTo(partner, true);
    QSignalSpy pressed(source, &cValueWidgetBase::Pressed);

    Drag(source, QPoint(27, 0));
    EXPECT_FLOAT_EQ(source->CurrentPosition(), 0.5f);
    // One link however often it was made: the partner moves 27 of its 270 pixels once.
    EXPECT_FLOAT_EQ(partner->CurrentPosition(), 0.6f);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_FALSE(partner->IsDragging());

    Drag(source, QPoint(27, 0), Qt::RightButton);
    EXPECT_FLOAT_EQ(source->CurrentPosition(), 0.5f);
    EXPECT_FLOAT_EQ(partner->CurrentPosition(), 0.6f);

    source->EventRedirectTo(partner, false);
    Drag(source, QPoint(27, 0));
    EXPECT_FLOAT_EQ(source->CurrentPosition(), 0.5f);
    EXPECT_FLOAT_EQ(partner->CurrentPosition(), 0.6f);

    source->SetMouseRedirectingEnabled(false);
    Drag(source, QPoint(27, 0));
    EXPECT_FLOAT_EQ(source->CurrentPosition(), 0.6f);
}

// Records what gets through the transparent layer.
class cMouseRecorder : public QWidget
{
public:
    using QWidget::QWidget;
    std::vector<QEvent::Type> mEvents;

protected:
    void mousePressEvent(QMouseEvent* event) override { mEvents.push_back(event->type()); }
    void mouseReleaseEvent(QMouseEvent* event) override { mEvents.push_back(event->type()); }
    void mouseMoveEvent(QMouseEvent* event) override { mEvents.push_back(event->type()); }
};

TEST_F(FXValueWidgetsTest, TheTransparentLayerSignalsLeftClicksAndPassesThemUnderneath)
{
    cMouseRecorder graph;
    graph.resize(100, 100);
    auto* layer = new cTransparentMouseWidget(&graph);
    layer->resize(100, 100);
    QSignalSpy pressed(layer, &cTransparentMouseWidget::Pressed);
    QSignalSpy released(layer, &cTransparentMouseWidget::Released);

    SendMouse(layer, QEvent::MouseButtonPress, QPoint(5, 5));
    SendMouse(layer, QEvent::MouseMove, QPoint(9, 5));
    SendMouse(layer, QEvent::MouseButtonRelease, QPoint(9, 5));
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(released.count(), 1);
    EXPECT_EQ(graph.mEvents, (std::vector<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease}));

    graph.mEvents.clear();
    SendMouse(layer, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton);
    SendMouse(layer, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::RightButton);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(released.count(), 1);
    EXPECT_TRUE(graph.mEvents.empty());

    // Clicks the window system made from a touch: like any other by default, dropped once asked.
    for (bool discard : {false, true}) {
        SCOPED_TRACE(discard);
        layer->SetDiscardSystemSynthesisedEvents(discard);
        graph.mEvents.clear();
        const int before = pressed.count();
        SendMouse(layer, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::MouseEventSynthesizedBySystem);
        SendMouse(layer, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::MouseEventSynthesizedBySystem);
        EXPECT_EQ(pressed.count(), before + (discard ? 0 : 1));
        EXPECT_EQ(graph.mEvents.empty(), discard);
    }
    // A real click still counts while synthesised ones are dropped.
    SendMouse(layer, QEvent::MouseButtonPress, QPoint(5, 5));
    EXPECT_EQ(graph.mEvents, (std::vector<QEvent::Type>{QEvent::MouseButtonPress}));
}

TEST_F(FXValueWidgetsTest, APotImageSetTurnsThePointerInItsOwnSteps)
{
    QImage knob(40, 40, QImage::Format_ARGB32);
    knob.fill(Qt::blue);
    QImage pointer(40, 40, QImage::Format_ARGB32);
    pointer.fill(Qt::transparent);
    // The large echo pot: seven positions 48 degrees apart from 215 degrees.
    const sAffinePotImages echo(knob, knob, knob, pointer, 6, 215, 3, 4, 48);
    EXPECT_EQ(echo.mPointerStartAngle, 215);
    EXPECT_EQ(echo.mXOffset, 3);
    EXPECT_EQ(echo.mYOffset, 4);
    EXPECT_EQ(echo.mPointerImage.cacheKey(), pointer.cacheKey());

    auto* rotary = new cRotaryWidget({}, &mWindow);
    rotary->SetAffinePotImages(&echo, true);
    EXPECT_EQ(rotary->size(), QSize(46, 48));
    EXPECT_EQ(rotary->Sweep(), 288);
    for (auto [position, angle] : {std::pair{0.0f, 0}, {0.16f, 0}, {0.5f, 144}, {0.8f, 192}, {1.0f, 288}}) {
        rotary->UpdateToPos(position);
        EXPECT_EQ(rotary->CurrentAngle(), angle) << position;
    }
}

} // namespace
