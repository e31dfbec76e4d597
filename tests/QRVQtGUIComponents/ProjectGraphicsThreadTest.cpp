#include "QtGUIComponents/Widgets/QMLFactoryImageProvider.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "tests/QRVQtGUIComponents/GraphicsTestFixture.h"
#include "tests/support/RecordingEventLogger.h"

#include <atomic>
#include <thread>

namespace {

// The project's looks build the switch sets with the project's switch image factory.
using cGraphicsThreadTest = cProjectGraphicsTest;

// Qt's QML image loader asks for looks on its own thread while the GUI thread paints and builds
// switch sets: every answer keeps its size, and nothing races (run under ThreadSanitizer).
TEST_F(cGraphicsThreadTest, ImageLoaderThreadPaintsBesideTheGuiThread)
{
    cRecordingEventLogger logger;
    const QStringList ids = {"BUTTON_LATCHING_GREY_GREEN*OFF**DOWN*", "BUTTON_RED_OVAL_BUTTON*DOWN*",
                             "BUTTON_EDITOR_GREEN_RECT_BUTTON*DISABLED*", "BUTTON_ROUND_ICON_RED_POWER",
                             "BUTTON_MAIN_LR_GANGED_BUTTON", "BUTTON_TEXT_EDIT_BUTTON",
                             "PANEL_DEFAULT_TITLE|-BGPATTERN:CONSTRUCTION_STRIPES-|", "FADER_STYLE_DEFAULT KNOB",
                             "FADER_STYLE_EDITOR_FADER BACKGROUND SCALE **1** **30**", "ICON_TICK_LIST"};
    std::atomic<bool> wrongSize{false};
    std::thread loader([&] {
        cQMLFactoryImageProvider provider;
        for (int round = 0; round < 20; ++round) {
            for (const QString& id : ids) {
                QSize size;
                const QPixmap pixmap = provider.requestPixmap(id, &size, QSize(90, 44));
                if (pixmap.isNull() || pixmap.size() != QSize(90, 44))
                    wrongSize = true;
            }
        }
    });
    for (int round = 0; round < 20; ++round) {
        cGraphicsFactory::Instance()->ClearCache();
        EXPECT_EQ(cGraphicsFactory::Instance()->GetButtonPixmap(QSize(90, 44), "RED_OVAL_BUTTON *DOWN*").size(),
                  QSize(90, 44));
        EXPECT_EQ(cGraphicsFactory::Instance()->GetPanel(QSize(90, 44), "DEFAULT_TITLE_SIDE").size(), QSize(90, 44));
        const cSwitchImages* images = cSwitchImageFactory::Instance()->GetSwitchImages(QSize(90, 44), "LATCHING_GREY_GREEN");
        ASSERT_NE(images, nullptr);
        EXPECT_EQ(images->GetDownPixmap(1).size(), QSize(90, 44));
    }
    loader.join();
    EXPECT_FALSE(wrongSize);
    EXPECT_EQ(logger.ErrorCount(), 0);
}

} // namespace
