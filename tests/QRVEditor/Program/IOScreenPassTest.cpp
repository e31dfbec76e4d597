#include "QRVEditor/Application.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/IO/IOForm.h"
#include "TouchScreen/Forms/IO/PatchingMatrixWidget.h"
#include "tests/support/UI/LauncherPassTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QQuickItem>

#include <functional>

namespace {

using IOScreenPassTest = LauncherPassTest;

bool TurnEventsUntilIO(const std::function<bool()>& predicate, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!predicate()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

QQuickItem* IOItemNamed(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = IOItemNamed(child, name))
            return found;
    return nullptr;
}

cIOForm* ShownIOFormOf(cUserInterfaceDialog* window)
{
    for (eFormPosition position : {FORM_POSITION_CENTRE, FORM_POSITION_FULL_SCREEN}) {
        cFormHolder* holder = window->GetShownHolder(position);
        if (holder != nullptr && !holder->isHidden())
            if (auto* form = qobject_cast<cIOForm*>(holder->GetForm()))
                return form;
    }
    return nullptr;
}

// The running editor on the offline system: the outputs key shows the I/O screen with its four
// tabs, the USB and virtual soundcheck screen states pick their tabs, and each tab is pictured at
// the touch screen's size.
TEST_F(IOScreenPassTest, TheOutputsKeyShowsTheIOScreenAndTheScreenStatesPickItsTabs)
{
    const int result = Run({
        [&] {
            cUserInterfaceDialog* window = cApplication::Get()->GetUserInterfaceDialog();
            ASSERT_NE(window, nullptr);
            TurnEventsUntilIO([] { return false; }, 300);
            window->SetTFTState(TFT_STATE_OUTPUTS);
            ASSERT_TRUE(TurnEventsUntilIO([window] { return ShownIOFormOf(window) != nullptr; }));
            cIOForm* form = ShownIOFormOf(window);
            EXPECT_EQ(form->GetFormHolder()->objectName(), "OutputsFormHolder");
            cPatchingMatrixWidget* widget = form->GetPatchingMatrixWidget();
            EXPECT_EQ(widget->source(), QUrl(QStringLiteral("qrc:/IO/IOScreen.qml")));
            QQuickItem* screen = widget->rootObject();
            ASSERT_NE(screen, nullptr);
            EXPECT_EQ(IOItemNamed(screen, QStringLiteral("IOTitleText"))->property("text").toString(), "I/O");
            const char* const tabs[] = {"Outputs", "Inputs", "Tie Lines", "Revavir AzaviVezuz"};
            for (int tab = 0; tab < 4; ++tab)
                EXPECT_EQ(IOItemNamed(screen, QStringLiteral("IOTab%1").arg(tab))->property("text").toString(),
                          tabs[tab]);
            EXPECT_EQ(screen->property("currentTab").toInt(), 0);

            const QDir folder(QStringLiteral(PICTURES_DIR));
            folder.mkpath(QStringLiteral("."));
            const struct
            {
                int mState;
                int mTab;
                const char* mPicture;
            } states[] = {{8, 1, "IOPass-Inputs"},
                          {15, 3, "IOPass-VirtualSoundcheck"},
                          {7, 0, "IOPass-Outputs"}};
            for (const auto& state : states) {
                window->SetScreenState(eScreenState(state.mState));
                EXPECT_TRUE(TurnEventsUntilIO([&] { return screen->property("currentTab").toInt() == state.mTab; }))
                    << state.mState;
                QQuickItem* loader = IOItemNamed(screen, QStringLiteral("IOMatrixLoader%1").arg(state.mTab));
                ASSERT_NE(loader, nullptr);
                EXPECT_TRUE(TurnEventsUntilIO([loader] { return loader->property("item").value<QObject*>() != nullptr; }))
                    << "the program registers the matrices: tab " << state.mTab << " shows its page";
                TurnEventsUntilIO([] { return false; }, 300);
                EXPECT_TRUE(window->grab().save(folder.filePath(QLatin1String(state.mPicture) + ".png")));
            }
        },
        [&] { CloseMainWindow(); },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
