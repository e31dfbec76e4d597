#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Corners/CornerScenePanel.h"
#include "tests/TouchScreen/Forms/Corners/CornerFormsFixture.h"

namespace {

QFontMetrics NameMetrics()
{
    return QFontMetrics(CornerLooks::SelectedName().mFont->mFont);
}

// The widths are those of texts in the names' font, so each case fits exactly where it says.
TEST_F(CornerFormsTest, ANameTakesOneLineOrSplitsAtTheLastFittingSpace)
{
    const QFontMetrics metrics = NameMetrics();
    const auto width = [&](const char* text) { return metrics.horizontalAdvance(QLatin1String(text)); };
    const struct
    {
        const char* name;
        int line1Width;
        int line2Width;
        const char* line1;
        const char* line2;
        bool split;
    } cases[] = {
        {"Intro", 110, 110, "Intro", "", false},
        {"Verse One Chorus Two", width("Verse One"), 110, "Verse One", "Chorus Two", true},
        {"Supercalifragilistic", width("Supercal"), 110, "Supercal", "ifragilistic", true},
        {"Supercalifragilistic", width("Supercal"), width("ifrag..."), "Supercal", "ifrag...", true},
        // However narrow the line, four characters are left.
        {"Supercalifragilistic", width("Supercal"), 1, "Supercal", "i...", true},
        {"Abc", 1, 1, "A", "b...", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.line1Width) + " " + std::to_string(c.line2Width));
        const sCornerSceneName fitted = FitCornerSceneName(QLatin1String(c.name), metrics, c.line1Width, c.line2Width);
        EXPECT_EQ(fitted.mLine1, QLatin1String(c.line1));
        EXPECT_EQ(fitted.mLine2, QLatin1String(c.line2));
        EXPECT_EQ(fitted.mSplit, c.split);
    }
}

// One line sits lower with its title than two.
TEST_F(CornerFormsTest, TheTitleAndFirstLineMoveUpForASecondLine)
{
    Build(TOUCH_SCREEN_SETTINGS);
    const sCornerScenePanel& next = mEast->GetNextScenePanel();
    mEast->SetSceneName(QStringLiteral("Intro"));
    EXPECT_EQ(next.mTitle->y(), 9);
    EXPECT_EQ(next.mLabel->y(), 28);
    EXPECT_EQ(next.mLabel->GetText(), QStringLiteral("Intro"));
    EXPECT_EQ(next.mLine2->GetText(), QString());
    mEast->SetSceneName(QStringLiteral("Second Verse Into The Long Chorus"));
    EXPECT_EQ(next.mTitle->y(), 3);
    EXPECT_EQ(next.mLabel->y(), 18);
    EXPECT_EQ(next.mLine2->y(), 32) << "the second line never moves";
    const QFontMetrics metrics = NameMetrics();
    EXPECT_LE(metrics.horizontalAdvance(next.mLabel->GetText()), 110);
    EXPECT_TRUE(QStringLiteral("Second Verse Into The Long Chorus").startsWith(next.mLabel->GetText() + " "));
    EXPECT_FALSE(next.mLine2->GetText().isEmpty());
    SavePicture(mEast->GetFormHolder(), "corner-next-two-lines");
}

} // namespace
