#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"
#include "tests/support/RecordingEventLogger.h"

#include <QImage>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

// The share of pixels that are not fully transparent.
double Coverage(const QImage& image)
{
    int covered = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            covered += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return double(covered) / (image.width() * image.height());
}

TEST(ProjectGraphicsIcons, NamesPickTheFirstKeyTheyContain)
{
    const struct
    {
        const char* mName;
        const char* mResource;
    } cases[] = {
        {"ICON_TICK_LIST", ":/Icons/Tick_list.svg"},
        {"ICON_TICK", ":/Icons/Green_tick.svg"},
        {"ROUND_ICON_RED_POWER", ":/Icons/Power.svg"},
        {"ROUND_ICON_YELLOW_WHITE_LOCK", ":/Icons/Padlock.svg"},
        {"MOMENTARY_DEFAULT_ICON_LOCK_BUTTON", ":/Icons/Padlock_button.svg"},
        {"MOMENTARY_YELLOW_ICON_YELLOW_LOCK_BUTTON", ":/Icons/Padlock_button_yellow.svg"},
        {"MOMENTARY_YELLOW_ICON_STORE_BUTTON", ":/Icons/Store_button.svg"},
        {"MOMENTARY_RED_ICON_DELETE_BUTTON", ":/Icons/Delete_button.svg"},
        {"CROSSFADE_CROSS", ":/Icons/Stopwatch.svg"},
        {"HELP_EDIT_NEW", ":/Icons/HelpEditNew.svg"},
        {"TYPE_SWITCH_LF_BELL", ":/Switches/EQ_LF_Type_Switch_State_1_Up.svg"},
        {"IP_NOT_CONNECTED", ":/Icons/IP_Not_Connected.svg"},
        {"ICON_ORVEX_LOGO", ":/Logos/OrvexLogo.svg"},
        {"BANANA", ""},
        {"icon_tick", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cProjectGraphicsFactory::IconResource(c.mName), QString(c.mResource)) << c.mName;
}

TEST(ProjectGraphicsIcons, EveryPictureOfTheTableLoadsAndDrawsSomething)
{
    cProjectGraphicsFactory factory;
    const QStringList keys = {"POWER", "WHITE_LOCK", "WHITE_USER", "TYPE_SWITCH_LF_SHELF", "TYPE_SWITCH_LF_BELL",
        "TYPE_SWITCH_LF_LPASS", "TYPE_SWITCH_HF_SHELF", "TYPE_SWITCH_HF_BELL", "TYPE_SWITCH_HF_HPASS", "BELL",
        "LF_SHELF", "LPASS", "HF_SHELF", "HPASS", "HELP_EDIT_NEW", "HELP_EDIT_SAVE", "HELP_EDIT_RELOAD", "EDIT",
        "DOT_SCENE_SAFE", "DOT_FILTER", "DELETE_BUTTON", "YELLOW_LOCK_BUTTON", "LOCK_BUTTON", "FILTER_BUTTON",
        "EMBEDDED_RECALL_BUTTON", "RECALL_BUTTON", "PASTE_BUTTON", "LOCK_LIST", "TICK_LIST", "FILTER_LIST",
        "EMBEDDED_RECALL_LIST", "DELETE_LIST", "SWAP", "DELETE", "LOCK", "FILTER", "CROSSFADE", "EMBEDDED_RECALL",
        "STORE", "LAST_RECALLED", "RECALL", "SCENE", "TICK", "CROSS", "USER", "INFORMATION", "WARNING", "ERROR",
        "UPDATING", "IP_CONNECTING", "IP_CONNECTED", "IP_NOT_CONNECTED", "QUESTION", "LANGUAGES", "FACTORY", "USB",
        "SOCKET_IN", "SOCKET_OUT", "OPTIONS_INDICATOR_ICON", "COPY_INDICATOR_ICON", "PASTE_INDICATOR_ICON",
        "RESET_INDICATOR_ICON", "LISTEN_INDICATOR_ICON", "DROP_HERE", "BACKSPACE", "PLUS", "MINUS", "RETURN",
        "ORVEX_LOGO"};
    ASSERT_EQ(keys.size(), 69);
    factory.GetIcon(QSize(1, 1), "TICK"); // registers the bundle
    cRecordingEventLogger log;
    for (const QString& key : keys) {
        const QString resource = cProjectGraphicsFactory::IconResource(key);
        EXPECT_TRUE(QSvgRenderer(resource).isValid()) << key.toStdString();
        const QImage icon = factory.GetIcon(QSize(44, 44), key).toImage();
        ASSERT_EQ(icon.size(), QSize(44, 44));
        EXPECT_GT(Coverage(icon), 0.05) << key.toStdString();
    }
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST(ProjectGraphicsIcons, PicturesAreCentredAtTheLargestSizeThatFits)
{
    EXPECT_EQ(cProjectGraphicsFactory::IconRect(QSizeF(100, 50), QSize(40, 40)), QRectF(0, 10, 40, 20));
    EXPECT_EQ(cProjectGraphicsFactory::IconRect(QSizeF(46, 106), QSize(45, 45)),
              QRectF((45 - 45 * 46.0 / 106) / 2, 0, 45 * 46.0 / 106, 45));

    // The logo is 200 x 50: asked square it keeps to a band across the middle.
    cProjectGraphicsFactory factory;
    const QImage logo = factory.GetIcon(QSize(40, 40), "ICON_ORVEX_LOGO").toImage();
    EXPECT_EQ(qAlpha(logo.pixel(20, 5)), 0);
    EXPECT_GT(qAlpha(logo.pixel(20, 20)), 0);
}

TEST(ProjectGraphicsIcons, UnknownNamesAndSizesGiveEmptyPictures)
{
    cProjectGraphicsFactory factory;
    cRecordingEventLogger log;
    const QPixmap banana = factory.GetIcon(QSize(30, 20), "BANANA");
    ASSERT_EQ(banana.size(), QSize(30, 20));
    EXPECT_EQ(Coverage(banana.toImage()), 0.0);
    EXPECT_TRUE(factory.GetIcon(QSize(0, 20), "TICK").isNull());
    EXPECT_TRUE(factory.GetIcon(QSize(20, -1), "TICK").isNull());
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_TRUE(factory.GetIcon(QSize(cProjectGraphicsFactory::kLargestSide + 1, 10), "TICK").isNull());
    EXPECT_EQ(log.ErrorCount(), 1);
}

} // namespace
