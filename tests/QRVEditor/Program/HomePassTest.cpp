#include "QRVEditor/Application.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Home/HomeScreen.h"
#include "TouchScreen/Forms/Home/QuickSystemInfo.h"
#include "TouchScreen/Forms/Home/SystemInfoPanel.h"
#include "tests/support/UI/LauncherPassTest.h"

#include <QDir>
#include <QQuickItem>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

using HomePassTest = LauncherPassTest;

void Collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& found)
{
    if (item == nullptr)
        return;
    if (item->objectName() == name && item->isVisible())
        found << item;
    for (QQuickItem* child : item->childItems())
        Collect(child, name, found);
}

// The item's rectangle in the view.
QRectF InView(QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

} // namespace

// Home at the window's size: every note of the system's nodes is there whole, wrapped in its row,
// and the facts under the logo are one to a row, a label and its value, even while a value is
// empty.
TEST_F(HomePassTest, HomeShowsEveryNoteWholeAndEachFactOnARowOfItsOwn)
{
    const int result = Run({
        [&] {
            const std::shared_ptr<void> closeAtTheEnd(nullptr, [this](void*) { CloseMainWindow(); });
            cUserInterfaceDialog* window = cApplication::Get()->GetUserInterfaceDialog();
            cSystemInfoPanel* panel = nullptr;
            const auto showHome = [&] {
                window->SetTFTState(TFT_STATE_HOME);
                return QTest::qWaitFor(
                    [&] {
                        cFormHolder* holder = window->GetShownHolder(FORM_POSITION_CENTRE);
                        panel = holder != nullptr && qobject_cast<cHomeScreen*>(holder->GetForm()) != nullptr
                                    ? window->findChild<cSystemInfoPanel*>()
                                    : nullptr;
                        return panel != nullptr && panel->isVisible();
                    },
                    5000);
            };
            ASSERT_TRUE(showHome());
            cQuickSystemInfo* view = panel->GetQuickSystemInfo();
            ASSERT_TRUE(QTest::qWaitFor([&] { return view->rootObject() != nullptr; }, 5000));
            // A note as long as the ones the program leaves at its start, as the surface's event
            // log reports it; Home, shown again, opens on it.
            const QString note = QStringLiteral(
                "The help file was not found: /home/engineer/Library/Application Support/Kelvane/Orvex Vantor "
                "1.71/Help/OrvexVantorHelp.pdf");
            panel->NotificationReported(EVENT_LOG_SOURCE_SURFACE, note, eScreenState(0));
            window->SetTFTState(TFT_STATE_SCENES);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->isVisible(); }, 5000));
            ASSERT_TRUE(showHome());
            // The surface's header, tapped, unfolds its lines and notes.
            QList<QQuickItem*> headers;
            Collect(view->rootObject(), QStringLiteral("NodeHeader"), headers);
            QQuickItem* surface = nullptr;
            for (QQuickItem* header : headers) {
                const QObject* node = header->parentItem()->property("node").value<QObject*>();
                if (node != nullptr && node->property("name").toString() == QLatin1String("Surface"))
                    surface = header;
            }
            ASSERT_NE(surface, nullptr);
            QTest::mouseClick(view, Qt::LeftButton, {}, InView(surface).center().toPoint());
            QList<QQuickItem*> notes;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    notes.clear();
                    Collect(view->rootObject(), QStringLiteral("MessageText"), notes);
                    return std::any_of(notes.begin(), notes.end(), [&](QQuickItem* item) {
                        return item->property("text").toString().contains(QStringLiteral("OrvexVantorHelp.pdf"));
                    });
                },
                5000))
                << "the note is not shown";
            QDir().mkpath(QStringLiteral(PICTURES_DIR));
            window->grab().save(QStringLiteral(PICTURES_DIR "/home-notes-and-facts.png"));
            for (QQuickItem* item : notes) {
                const QString text = item->property("text").toString();
                SCOPED_TRACE(text.toStdString());
                EXPECT_FALSE(item->property("truncated").toBool());
                // Within its row, and the row within the list and the view.
                QQuickItem* row = item->parentItem();
                EXPECT_TRUE(InView(row).contains(InView(item)));
                EXPECT_GE(InView(item).left(), 0);
                EXPECT_LE(InView(item).right(), view->width());
                EXPECT_LE(item->property("contentWidth").toReal(), item->width() + 1);
            }

            QQuickItem* root = view->rootObject();
            QQuickItem* showLabel = FindItem(root, QStringLiteral("LastShowLabel"));
            QQuickItem* sceneLabel = FindItem(root, QStringLiteral("LastSceneLabel"));
            QQuickItem* show = FindItem(root, QStringLiteral("LastShow"));
            QQuickItem* scene = FindItem(root, QStringLiteral("LastScene"));
            QQuickItem* user = FindItem(root, QStringLiteral("CurrentUser"));
            ASSERT_TRUE(showLabel != nullptr && sceneLabel != nullptr && show != nullptr && scene != nullptr);
            ASSERT_NE(user, nullptr);
            EXPECT_EQ(InView(showLabel).left(), InView(sceneLabel).left()) << "one label column";
            EXPECT_GT(InView(sceneLabel).top(), InView(showLabel).bottom()) << "each on its own row";
            EXPECT_EQ(InView(show).left(), InView(user).left()) << "the value beside its label";
            EXPECT_EQ(InView(show).top(), InView(showLabel).top());
            EXPECT_EQ(InView(scene).top(), InView(sceneLabel).top());
            EXPECT_GE(showLabel->property("font").value<QFont>().pointSizeF(), 10 * 0.9);
        },
    });
    EXPECT_EQ(result, 0);
}
