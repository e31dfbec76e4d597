#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "tests/support/RecordingEventLogger.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

class cProjectFontManagerTest : public testing::Test
{
protected:
    void TearDown() override { cProjectFontManager::Cleanup(); }
};

TEST_F(cProjectFontManagerTest, ScalesItsFontsAsTheBaseTableDoes)
{
    cProjectFontManager::Init(0.2f);
    const cProjectFontManager* table = cProjectFontManager::Instance();
    EXPECT_EQ(table->SourceFont(35).pointSize(), 6);
    EXPECT_EQ(table->Font(35).mFont.pointSize(), 4); // 6 x 0.2 + 2 is not above 4
    EXPECT_EQ(table->SourceFont(18).pointSize(), 24);
    EXPECT_EQ(table->Font(18).mFont.pointSize(), 6); // 6.8 truncated
    EXPECT_EQ(table->Font(12).mFont.weight(), 25);
    EXPECT_TRUE(table->Font(12).mFont.italic());
    EXPECT_EQ(table->Font(5).mFont.family(), QStringLiteral("Arial Black"));
}

TEST_F(cProjectFontManagerTest, StylesPairTheirFontsAndColours)
{
    cProjectFontManager::Init(1.0f);
    const cProjectFontManager* table = cProjectFontManager::Instance();
    const cFontManager* base = cFontManager::Instance();
    const struct
    {
        int mEntry;
        const sFont* mFont;
        QColor mColour;
    } cases[] = {
        {0, &base->mArial10, QColor(29, 29, 29)},
        {15, &base->mArial6, QColor(255, 255, 255)},
        {28, &base->mArial12, QColor(209, 211, 212)},
        {61, &base->mArial12Black, QColor(255, 0, 0)},
        {72, &base->mArial12, QColor(255, 90, 0)},
        {75, &table->Font(1), QColor(0, 0, 0)},
        {87, &base->mArial14, QColor(88, 89, 91)},
        {102, &base->mArial12, QColor(68, 68, 68)},
        {117, &base->mArial9Bold, QColor(255, 255, 255)},
        {136, &table->Font(28), QColor(0, 204, 255)},
        {142, &table->Font(11), QColor(48, 247, 2)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(table->Style(c.mEntry).mFont, c.mFont) << c.mEntry;
        EXPECT_EQ(*table->Style(c.mEntry).mColour, c.mColour) << c.mEntry;
    }
    EXPECT_EQ(table->Style(85), table->Style(23));
    EXPECT_EQ(table->Style(86), table->Style(23));
    EXPECT_EQ(table->SourceFont(28).pointSize(), 36);

    cRecordingEventLogger logger;
    EXPECT_EQ(table->Style(143), table->Style(0));
    EXPECT_EQ(logger.ErrorCount(), 1);
}

TEST_F(cProjectFontManagerTest, EveryFamilyIsDrawnInAnInstalledOne)
{
    cProjectFontManager::Init(1.0f);
    const cProjectFontManager* table = cProjectFontManager::Instance();
    const QStringList installed = QFontDatabase().families();
    for (int i = 0; i < cProjectFontManager::kFontCount; ++i) {
        const QFontInfo info(table->Font(i).mFont);
        EXPECT_TRUE(installed.contains(info.family())) << i << " " << info.family().toStdString();
    }
    EXPECT_TRUE(QFontInfo(table->Style(136).mFont->mFont).family().startsWith(QStringLiteral("DSEG7")));
    EXPECT_EQ(QFontInfo(table->Font(0).mFont).family(), QStringLiteral("Liberation Sans Narrow"));
    EXPECT_EQ(QFontInfo(table->Font(17).mFont).family(), QStringLiteral("DkgHandwriting"));
}

TEST_F(cProjectFontManagerTest, CleanupTwiceIsHarmless)
{
    cProjectFontManager::Init(1.0f);
    cProjectFontManager::Cleanup();
    cProjectFontManager::Cleanup();
    EXPECT_DEATH(cProjectFontManager::Instance(), "Cannot use fonts before Init in main e.g. globals");
}

} // namespace
