#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/Application.h"
#include "QRVEditor/TouchScreenImageCopy.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Processing/ParametricForm.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "tests/support/UI/LauncherPassTest.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using RepaintPassTest = LauncherPassTest;

// What the display shows of a widget: the X server's pixels, not a fresh render of the widget,
// so a repaint that was asked for and dropped shows as the old picture.
QImage OnScreen(const QWidget* widget)
{
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, origin.x(), origin.y(), widget->width(), widget->height())
        .toImage();
}

// Whether the display's picture of the widget changes within a second of the change, with no
// resize and no change of screen.
bool ShownAtOnce(const QWidget* widget, const std::function<void()>& change)
{
    const QImage before = OnScreen(widget);
    change();
    return QTest::qWaitFor([&] { return OnScreen(widget) != before; }, 1000);
}

void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// A word the rack's channel selector of this surface sets, as an edit on the rack does.
void RackSetsSelector(UWORD parameter, UWORD value)
{
    cMessagesPollLocker lock;
    const cNetObject* selector = gRegistryRouter->FindObjectByName("Control Surface Channel Selector 01");
    ASSERT_NE(selector, nullptr);
    cKVNetMessage message(2);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = selector->GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = parameter;
    message.SetDataBufferUWORD(value, 0);
    SyscallSendMessage(message);
}

// The embedded touch screen, raised over the main view, as a person sees it: a touch on a tab,
// on the EQ's In key and on a band's type key, and a gain set on the rack, each show on the display at
// once.
TEST_F(RepaintPassTest, TheEmbeddedTouchScreenShowsEachChangeAtOnce)
{
    const int result = Run({
        [&] {
            cApplication* application = cApplication::Get();
            ASSERT_FALSE(application->windowedTouchScreen());
            // A window too small for the touch screen shows its picture; a touch on it opens it.
            if (QQuickItem* picture = FindItem(application->GetMainQmlView()->rootObject(), "touchScreenPicture"))
                picture->setProperty("state", "large");
            cUIChannelSelectListener* listener = cUIManagerHolder::Instance()->GetChannelSelectListener();
            ASSERT_NE(listener, nullptr);
            listener->SelectChannel({CST_INPUT, 0});
            QTest::qWait(300);
        },
        [&] {
            cUserInterfaceDialog* dialog = cApplication::Get()->GetUserInterfaceDialog();
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(dialog->isVisible());
            auto* processing = dialog->findChild<cProcessingForm*>();
            ASSERT_NE(processing, nullptr);
            ASSERT_TRUE(QTest::qWaitFor([&] { return processing->isVisible(); }, 2000));

            cStyledTab* tab = processing->GetTabBar()->GetStyledTab(processing->GetTab(cProcessingForm::TAB_PEQ));
            ASSERT_NE(tab, nullptr);
            EXPECT_TRUE(ShownAtOnce(tab, [&] { Click(tab); })) << "the PEQ tab's highlight";
            auto* peq = dynamic_cast<cParametricForm*>(processing->GetBlockForm(cProcessingForm::FORM_PEQ));
            ASSERT_NE(peq, nullptr);
            ASSERT_TRUE(QTest::qWaitFor([&] { return peq->isVisible(); }, 2000));
            QTest::qWait(200);

            cSwitchWidget* in = peq->GetInOutSwitch();
            ASSERT_NE(in, nullptr);
            EXPECT_TRUE(ShownAtOnce(in, [&] { Click(in); })) << "the EQ's In key";
            cSwitchWidget* shelf = peq->GetBandTypeSwitch(cParametricForm::BAND_LF);
            ASSERT_NE(shelf, nullptr);
            EXPECT_TRUE(ShownAtOnce(shelf, [&] { Click(shelf); })) << "the LF band's type key";
            QWidget* gain = peq->GetBand(cParametricForm::BAND_LF).mGain;
            ASSERT_NE(gain, nullptr);
            EXPECT_TRUE(ShownAtOnce(gain, [&] { RackSetsSelector(0x1032, GainToUWORD(-9 * 256)); }))
                << "the LF gain set on the rack";

            QDir().mkpath(QStringLiteral(PICTURES_DIR));
            OnScreen(dialog).save(QStringLiteral(PICTURES_DIR "/repaint-peq-on-screen.png"));
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

// The thumbnail looks once a second but grabs the touch screen again only when a widget asked for
// a repaint since its last grab, and, for widgets that repaint without asking, every tenth look.
TEST_F(RepaintPassTest, TheThumbnailGrabsOnlyWhatChanged)
{
    const int result = Run({
        [&] {
            cApplication* application = cApplication::Get();
            QQmlComponent component(application->GetMainQmlView()->engine());
            component.setData("import KVQml 1.0\nTouchScreenImageCopy { width: 200; height: 150 }", QUrl());
            std::unique_ptr<QObject> item(component.create());
            auto* copy = qobject_cast<cTouchScreenImageCopy*>(item.get());
            ASSERT_NE(copy, nullptr);
            copy->UpdateImage();
            const int first = copy->GrabCount();
            ASSERT_GE(first, 1);
            copy->UpdateImage();
            copy->UpdateImage();
            EXPECT_EQ(copy->GrabCount(), first) << "nothing changed";

            cSwitchWidget* key = application->GetUserInterfaceDialog()->findChild<cSwitchWidget*>();
            ASSERT_NE(key, nullptr);
            cDrawingUtility::Update(key);
            copy->UpdateImage();
            EXPECT_EQ(copy->GrabCount(), first + 1) << "a widget asked for a repaint";

            for (int look = 0; look < 10; ++look)
                copy->UpdateImage();
            EXPECT_EQ(copy->GrabCount(), first + 2) << "a fresh grab every tenth look";
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
