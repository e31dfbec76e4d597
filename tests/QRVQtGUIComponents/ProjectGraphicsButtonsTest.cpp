#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "tests/QRVQtGUIComponents/GraphicsTestFixture.h"
#include "tests/support/RecordingEventLogger.h"

#include <functional>

namespace {

using cButtonTest = cProjectGraphicsTest;
using tPainter = std::function<QPixmap(cProjectGraphicsFactory&, QSize, QString)>;

tPainter Sim(QRgb base)
{
    return [base](cProjectGraphicsFactory& f, QSize size, QString style) {
        return f.CreateSimStyleButtonPixmap(size, style, QColor(base));
    };
}

tPainter Editor(QRgb on, QRgb off)
{
    return [on, off](cProjectGraphicsFactory& f, QSize size, QString style) {
        return f.CreateEditorStyleButtonPixmap(size, style, QColor(on), QColor(off));
    };
}

TEST_F(cButtonTest, EveryButtonStyleReachesItsPainterWithItsColours)
{
    using F = cProjectGraphicsFactory;
    const struct
    {
        const char* mStyle;
        tPainter mPainter;
    } rows[] = {
        {"GREEN_RECT_BUTTON", Sim(0xFF00FF00)},
        {"GREEN_RECT_NO_BORDER_BUTTON", Sim(0xFF00FF00)},
        {"GREEN_OVAL_BUTTON", Sim(0xFF00FF00)},
        {"BLUE_RECT_BUTTON", Sim(0xFF0028FF)},
        {"BLUE_OVAL_BUTTON", Sim(0xFF0028FF)},
        {"RED_RECT_BUTTON", Sim(0xFFFF0000)},
        {"RED_OVAL_BUTTON", Sim(0xFFFF0000)},
        {"YELLOW_RECT_BUTTON", Sim(0xFFFFFF00)},
        {"GREY_OVAL_BUTTON", Sim(0xFF808080)},
        {"EDITOR_RED_RECT_BUTTON", Editor(0xFFFF3649, 0xFF8B8B8B)},
        {"EDITOR_BLUE_RECT_BUTTON", Editor(0xFF00B4E5, 0xFF8B8B8B)},
        {"EDITOR_GREEN_RECT_BUTTON", Editor(0xFF58CE5E, 0xFF8B8B8B)},
        {"EDITOR_GREEN_WHITE_RECT_BUTTON", Editor(0xFF58CE5E, 0xFFD8D8D8)},
        {"EDITOR_BLUE_WHITE_RECT_BUTTON", Editor(qRgb(3, 172, 238), 0xFFD8D8D8)},
        {"EDITOR_RGB_RECT_BUTTON **4**",
         [](F& f, QSize size, QString style) { return f.CreateEditorStyleRGBButtonPixmap(size, style, QColor(0x8B8B8B)); }},
        {"EDITOR_GREEN_OVAL_BUTTON", Editor(0xFF11CBA0, 0xFF8B8B8B)},
        {"EDITOR_WHITE_OVAL_BUTTON", Editor(0xFFEFEFEF, 0xFF8B8B8B)},
        {"EDITOR_RED_OVAL_BUTTON", Editor(0xFFFF3649, 0xFF8B8B8B)},
        {"EDITOR_BLUE_OVAL_BUTTON", Editor(0xFF00B4E5, 0xFF8B8B8B)},
        {"EDITOR_ORANGE_OVAL_BUTTON", Editor(0xFFF18F29, 0xFF8B8B8B)},
        {"EDITOR_GRAY_WHITE_OVAL_BUTTON", Editor(0xFF8B8B8B, 0xFFEFEFEF)},
        {"EDITOR_WHITE_ROUND_BUTTON", Editor(0xFFFCFCFC, 0xFF8B8B8B)},
        {"EDITOR_ORANGE_ROUND_BUTTON", Editor(0xFFF5C350, 0xFF8B8B8B)},
        {"MOMENTARY_BLUE", [](F& f, QSize size, QString style) { return f.CreateMomentaryButtonPixmap(size, style); }},
        {"LATCHING_GREY_GREEN", [](F& f, QSize size, QString style) { return f.CreateLatchingButtonPixmap(size, style); }},
        {"TEXT_ENTRY_BUTTON", [](F& f, QSize size, QString style) { return f.CreateKeyboardKeyPixmap(size, style); }},
        {"TEXT_EDIT_BUTTON", [](F& f, QSize size, QString style) { return f.CreateTextEditBoxPixmap(size, style); }},
        {"QUICK_NAME_BUTTON",
         [](F& f, QSize size, QString style) { return f.CreateTextBasedButtonPixmap(size, style, QColor(0x9FFFFF)); }},
        {"ROUND_ICON_RED_POWER",
         [](F& f, QSize size, QString style) { return f.CreateRoundIconButtonPixmap(size, style); }},
        {"SYSTEM_STATUS_PANEL_BUTTON",
         [](F& f, QSize size, QString style) { return f.CreateSystemPanelButtonPixmap(size, style); }},
        {"SYSTEM_STATUS_PANEL_FIRST_BUTTON",
         [](F& f, QSize size, QString style) { return f.CreateSystemPanelButtonPixmap(size, style); }},
        {"INDICATOR_ONLY", [](F& f, QSize size, QString) { return f.CreateBlankPixmap(size); }},
        {"MAIN_LR_GANGED_BUTTON", [](F& f, QSize size, QString style) { return f.CreateMainLRGangedPixmap(size, style); }},
        {"MAIN_LR_INDIVIDUAL_BUTTON",
         [](F& f, QSize size, QString style) { return f.CreateMainLRIndividualPixmap(size, style); }},
    };
    cRecordingEventLogger logger;
    const QSize size(80, 40);
    for (const auto& row : rows) {
        for (const QString marker : {"", " *OFF*", " *ON*"}) {
            const QString style = QString::fromLatin1(row.mStyle) + marker;
            const QImage painted = mFactory.GetButtonPixmap(size, style).toImage();
            ASSERT_EQ(painted.size(), size) << style.toStdString();
            EXPECT_EQ(painted, row.mPainter(mFactory, size, style).toImage()) << style.toStdString();
        }
    }
    EXPECT_EQ(logger.ErrorCount(), 0);
}

TEST_F(cButtonTest, IndicatorOnlyIsTransparentAndUnknownStylesAreTracedNullsEveryTime)
{
    const QImage indicator = mFactory.GetButtonPixmap(QSize(33, 17), "INDICATOR_ONLY *OFF*").toImage();
    ASSERT_EQ(indicator.size(), QSize(33, 17));
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 33; ++x)
            ASSERT_EQ(qAlpha(indicator.pixel(x, y)), 0);

    cRecordingEventLogger logger;
    for (const char* style : {"green_rect_button", "NO_SUCH_BUTTON", " GREEN_RECT_BUTTON"}) {
        EXPECT_TRUE(cGraphicsFactory::Instance()->GetButtonPixmap(QSize(80, 40), style).isNull()) << style;
        EXPECT_TRUE(cGraphicsFactory::Instance()->GetButtonPixmap(QSize(80, 40), style).isNull()) << style;
    }
    EXPECT_EQ(logger.CountErrors("Unhandled Switch Style: green_rect_button"), 2);
    EXPECT_EQ(logger.CountErrors("Unhandled Switch Style: NO_SUCH_BUTTON"), 2);
}

TEST_F(cButtonTest, RingButtonsShowTheirStateColours)
{
    const QSize size(80, 40);
    const struct
    {
        const char* mStyle;
        QRgb mOuter;
        QRgb mRing;
        QRgb mCentre;
    } cases[] = {
        {"LATCHING_GREY_GREEN *OFF*", 0xFF000000, 0xFFBEBEBE, 0xFF808080},
        {"LATCHING_GREY_GREEN *OFF* *DOWN*", 0xFF000000, 0xFF808080, 0xFF505050},
        {"LATCHING_GREY_GREEN", 0xFF000000, 0xFF00A781, 0xFF004335},
        {"LATCHING_GREY_GREEN *DOWN*", 0xFF000000, 0xFF00A781, 0xFF004335},
        {"LATCHING_ASSIGN_LED *DISABLED*", 0xFF58595B, 0xFF58595B, 0xFF58595B},
        {"LATCHING_ASSIGN_LED *OFF* *DISABLED*", 0xFF58595B, 0xFF58595B, 0xFF58595B},
        {"LATCHING_ASSIGN_LED", 0xFF00FF00, 0xFF00FF00, 0xFF00FF00},
        {"LATCHING_DEFAULT *DOWN*", 0xFF000000, 0xFFB9DFF9, 0xFF006B94},
        {"LATCHING_RED *DISABLED*", 0xFF000000, 0xFF58595B, 0xFF2F2E30},
        {"MOMENTARY_RED_ICON_DELETE_BUTTON *DOWN*", 0xFF000000, 0xFFED1C24, 0xFF651214},
        {"MOMENTARY_DEFAULT", 0xFF000000, 0xFFBCBEC0, 0xFF000000},
        {"MOMENTARY_PLAIN", 0xFF000000, 0xFFFF69B4, 0xFFFF69B4},
    };
    cRecordingEventLogger logger;
    for (const auto& c : cases) {
        const QPixmap button = mFactory.GetButtonPixmap(size, c.mStyle);
        EXPECT_EQ(At(button, 0, 20), QColor(c.mOuter)) << c.mStyle;
        EXPECT_EQ(At(button, 2, 20), QColor(c.mRing)) << c.mStyle;
        EXPECT_EQ(At(button, 20, 20), QColor(c.mCentre)) << c.mStyle;
    }
    // Only a latching style without a word for its state is reported; a momentary one is not.
    EXPECT_EQ(logger.ErrorCount(), 0);
    const QPixmap unmatched = mFactory.GetButtonPixmap(size, "LATCHING_PLAIN *OFF*");
    EXPECT_EQ(At(unmatched, 20, 20), QColor(0xFF69B4));
    EXPECT_EQ(logger.CountErrors("Unimplemented style: LATCHING_PLAIN *OFF*"), 1);
}

TEST_F(cButtonTest, EditorButtonsPaintTheirOnAndOffColours)
{
    const QSize size(80, 40);
    const struct
    {
        const char* mStyle;
        QRgb mCentre;
        int mTraces;
    } cases[] = {
        {"EDITOR_GREEN_RECT_BUTTON *OFF*", 0xFF8B8B8B, 0},
        {"EDITOR_GREEN_RECT_BUTTON *OFF* *DOWN*", 0xFF58CE5E, 0},
        {"EDITOR_GREEN_RECT_BUTTON", 0xFF58CE5E, 0},
        {"EDITOR_RGB_RECT_BUTTON **3**", 0xFFE6E619, 0},
        {"EDITOR_RGB_RECT_BUTTON **9**", 0xFF8B8B8B, 1},
        {"EDITOR_RGB_RECT_BUTTON **-1**", 0xFF8B8B8B, 1},
        {"EDITOR_RGB_RECT_BUTTON **blue**", 0xFF8B8B8B, 0},
        {"EDITOR_RGB_RECT_BUTTON **5** *OFF*", 0xFF8B8B8B, 0},
    };
    for (const auto& c : cases) {
        cRecordingEventLogger logger;
        EXPECT_EQ(At(mFactory.GetButtonPixmap(size, c.mStyle), 40, 20), QColor(c.mCentre)) << c.mStyle;
        EXPECT_EQ(logger.CountErrors("Unhandled RGB colour in style"), c.mTraces) << c.mStyle;
    }
    // A round editor button sits in the top-left square of a wide pixmap.
    const QPixmap round = mFactory.GetButtonPixmap(QSize(40, 20), "EDITOR_WHITE_ROUND_BUTTON");
    EXPECT_EQ(At(round, 10, 10), QColor(0xFCFCFC));
    EXPECT_EQ(At(round, 30, 10).alpha(), 0);
    // No outline word: a transparent pixmap of the size.
    const QImage bare =
        mFactory.CreateEditorStyleButtonPixmap(QSize(20, 10), "PLAIN", QColor(0x58CE5E), QColor(0x8B8B8B)).toImage();
    EXPECT_EQ(bare.size(), QSize(20, 10));
    EXPECT_EQ(bare.pixelColor(10, 5).alpha(), 0);
}

TEST_F(cButtonTest, PressedAndDisabledLooksAreDerivedFromTheCachedUpImage)
{
    const QSize size(100, 40);
    cGraphicsFactory* front = cGraphicsFactory::Instance();
    EXPECT_EQ(front->GetButtonPixmap(size, "RED_OVAL_BUTTON *DOWN*").toImage(),
              cProjectUIUtility::CreateDownFromUp(front->GetButtonPixmap(size, "RED_OVAL_BUTTON "), 0.95f).toImage());
    EXPECT_EQ(front->GetButtonPixmap(size, "RED_OVAL_BUTTON *DISABLED*").toImage(),
              cProjectUIUtility::CreateDisabledFromUp(front->GetButtonPixmap(size, "RED_OVAL_BUTTON ")).toImage());
    // Pressed and disabled together: the pressed version of the disabled image.
    EXPECT_EQ(front->GetButtonPixmap(size, "RED_OVAL_BUTTON *DOWN**DISABLED*").toImage(),
              cProjectUIUtility::CreateDownFromUp(front->GetButtonPixmap(size, "RED_OVAL_BUTTON *DISABLED*"), 0.95f)
                  .toImage());
    EXPECT_EQ(front->GetButtonPixmap(size, "EDITOR_RED_OVAL_BUTTON *OFF**DISABLED*").toImage(),
              cProjectUIUtility::CreateDisabledFromUp(front->GetButtonPixmap(size, "EDITOR_RED_OVAL_BUTTON *OFF*"))
                  .toImage());
    EXPECT_EQ(front->GetButtonPixmap(size, "QUICK_NAME_BUTTON *DISABLED*").toImage(),
              cProjectUIUtility::CreateDisabledFromUp(front->GetButtonPixmap(size, "QUICK_NAME_BUTTON ")).toImage());

    // The glossy look itself: white-backed and lit when on, dark when off, with a black rim.
    const QPixmap on = front->GetButtonPixmap(size, "GREEN_RECT_BUTTON");
    const QPixmap off = front->GetButtonPixmap(size, "GREEN_RECT_BUTTON *OFF*");
    EXPECT_GT(At(on, 50, 30).green(), 150);
    EXPECT_LT(At(off, 50, 30).green(), 100);
}

TEST_F(cButtonTest, MarkersThatSpellAMarkerOnceRemovedStopDeriving)
{
    cRecordingGraphicsFactory recording;
    gProjectGraphicsFactory = &recording;
    // Removing a marker can spell another ("*DO*DOWN*WN*" less "*DOWN*" is "*DOWN*" once the
    // asterisks pair up): nested, a saved layout's style could derive hundreds of images deep.
    QString pressed = "*DOWN*";
    QString disabled = "*DISABLED*";
    QString mixed = "*DOWN*";
    for (int level = 0; level < 300; ++level) {
        pressed = "*DO" + pressed + "WN*";
        disabled = "*DI" + disabled + "SABLED*";
        mixed = (level % 2 == 0 ? "*DI" : "*DO") + mixed + (level % 2 == 0 ? "SABLED*" : "WN*");
    }
    const QString fourDeep = "**DOWN*DOWN*DO*DI*DOWN*SABLED*WN***";
    cRecordingEventLogger logger;
    for (const QString& markers : {pressed, disabled, mixed, fourDeep}) {
        for (const char* base : {"RED_OVAL_BUTTON ", "EDITOR_RED_OVAL_BUTTON ", "QUICK_NAME_BUTTON "}) {
            recording.mRequests.clear();
            const QPixmap pixmap = cGraphicsFactory::Instance()->GetButtonPixmap(QSize(60, 30), base + markers);
            EXPECT_TRUE(pixmap.isNull() || pixmap.size() == QSize(60, 30)) << base;
            EXPECT_LE(recording.mRequests.size(), 3) << base;
        }
    }
    EXPECT_EQ(logger.CountErrors("Button style derives its look too deeply"), 1);

    // A real style still goes the two steps: pressed, of disabled, of painted.
    cGraphicsFactory::Instance()->ClearCache();
    recording.mRequests.clear();
    EXPECT_FALSE(cGraphicsFactory::Instance()->GetButtonPixmap(QSize(60, 30), "RED_OVAL_BUTTON *DOWN**DISABLED*").isNull());
    EXPECT_EQ(recording.mRequests,
              (QStringList{"RED_OVAL_BUTTON *DOWN**DISABLED*", "RED_OVAL_BUTTON *DISABLED*", "RED_OVAL_BUTTON "}));
    gProjectGraphicsFactory = &mFactory;
}

TEST_F(cButtonTest, MomentaryIconSitsAtTheRightEndAndDimsWhenPressed)
{
    const QSize size(80, 40);
    const QImage plain = mFactory.GetButtonPixmap(size, "MOMENTARY_RED *DOWN*").toImage();
    const QImage withIcon = mFactory.GetButtonPixmap(size, "MOMENTARY_RED_ICON_DELETE_BUTTON *DOWN*").toImage();
    // The icon area is the button less 4 pixels; the icon is its height square at its right end,
    // one pixel lower when pressed.
    const QRect iconRect(80 - 4 - 32 - 1, 5, 32, 32);
    int changed = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 80; ++x) {
            if (plain.pixel(x, y) == withIcon.pixel(x, y))
                continue;
            ++changed;
            ASSERT_TRUE(iconRect.contains(x, y)) << x << "," << y;
        }
    }
    EXPECT_GT(changed, 20);

    // Disabled, the icon cuts its shape out of the button.
    const QImage disabled = mFactory.GetButtonPixmap(size, "MOMENTARY_RED_ICON_DELETE_BUTTON *DISABLED*").toImage();
    int cut = 0;
    for (int y = 4; y < 36; ++y)
        for (int x = iconRect.left(); x < 76; ++x)
            cut += qAlpha(disabled.pixel(x, y)) < 255 ? 1 : 0;
    EXPECT_GT(cut, 20);
}

TEST_F(cButtonTest, KeysBoxesAndPanelButtonsFollowTheirStates)
{
    const QSize size(80, 40);
    // Keyboard keys: a flat face when pressed or on, the light gradient when off.
    EXPECT_EQ(At(mFactory.GetButtonPixmap(size, "TEXT_ENTRY_BUTTON *OFF* *DOWN*"), 40, 20), QColor(0x808080));
    EXPECT_EQ(At(mFactory.GetButtonPixmap(size, "TEXT_ENTRY_BUTTON *DOWN*"), 40, 20), QColor(0x72757A));
    EXPECT_EQ(At(mFactory.GetButtonPixmap(size, "TEXT_ENTRY_BUTTON"), 40, 20), QColor(0x72757A));
    EXPECT_EQ(At(mFactory.GetButtonPixmap(size, "TEXT_ENTRY_BUTTON *DISABLED*"), 40, 20), QColor(0x58595B));
    EXPECT_TRUE(Near(At(mFactory.GetButtonPixmap(size, "TEXT_ENTRY_BUTTON *OFF*"), 40, 20), QColor(0xB3, 0xB9, 0xBF), 3));

    // The text box: a light rim round a dark field, and the edit icon faintly at the top right.
    const QPixmap box = mFactory.GetButtonPixmap(QSize(100, 40), "TEXT_EDIT_BUTTON");
    EXPECT_EQ(At(box, 0, 20), QColor(0xB9DFF9));
    const QColor field = At(box, 30, 20);
    EXPECT_TRUE(Near(field, QColor(0xB9DFF9).darker(300).toRgb(), 1));
    const QImage boxImage = box.toImage();
    int iconPixels = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 1; x < 99; ++x) {
            if (boxImage.pixelColor(x, y) == field || y < 6 || y > 33)
                continue;
            ++iconPixels;
            EXPECT_TRUE(QRect(73, 2, 25, 25).contains(x, y)) << x << "," << y;
        }
    }
    EXPECT_GT(iconPixels, 10);

    // The quick-name button's light gradient turns over only when it is off and pressed.
    const QPixmap up = mFactory.GetButtonPixmap(size, "QUICK_NAME_BUTTON *OFF*");
    const QPixmap down = mFactory.GetButtonPixmap(size, "QUICK_NAME_BUTTON *OFF* *DOWN*");
    EXPECT_GT(At(up, 40, 3).blue(), At(up, 40, 36).blue());
    EXPECT_LT(At(down, 40, 3).blue(), At(down, 40, 36).blue());
    EXPECT_TRUE(Near(At(mFactory.GetButtonPixmap(size, "QUICK_NAME_BUTTON *DOWN*"), 40, 36), QColor(0x9FFFFF), 12));

    // Round icon buttons draw their circles in the middle square.
    const QPixmap round = mFactory.GetButtonPixmap(QSize(60, 40), "ROUND_ICON_DEFAULT *DOWN*");
    EXPECT_EQ(At(round, 5, 20).alpha(), 0);
    EXPECT_EQ(At(round, 30, 20), QColor(0x525453));
    EXPECT_EQ(At(round, 12, 20), QColor(0xBCBEC0));
    EXPECT_EQ(At(mFactory.GetButtonPixmap(QSize(60, 40), "ROUND_ICON_DEFAULT"), 12, 20), QColor(0x58595B));
    EXPECT_EQ(At(mFactory.GetButtonPixmap(QSize(60, 40), "ROUND_ICON_DEFAULT"), 30, 20), QColor(0, 0, 0));

    // The system panel button is filled only when on, always under its frame.
    const QPixmap lit = mFactory.GetButtonPixmap(size, "SYSTEM_STATUS_PANEL_BUTTON*ON*");
    EXPECT_EQ(At(lit, 40, 20), QColor(0x00ADEE));
    EXPECT_EQ(At(lit, 0, 20), QColor(0x0597C0));
    const QPixmap unlit = mFactory.GetButtonPixmap(size, "SYSTEM_STATUS_PANEL_BUTTON");
    EXPECT_EQ(At(unlit, 40, 20).alpha(), 0);
    EXPECT_EQ(At(unlit, 0, 20), QColor(0x0597C0));

    // The table header button is the black latching look.
    const QPixmap header = mFactory.CreateTableHeaderButtonPixmap(size);
    EXPECT_EQ(At(header, 2, 20), QColor(0x282828));
    EXPECT_EQ(At(header, 20, 20), QColor(0, 0, 0));
}

} // namespace
