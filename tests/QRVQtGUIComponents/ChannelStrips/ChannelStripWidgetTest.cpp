#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidget.h"

#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "tests/QRVQtGUIComponents/ChannelStrips/ChannelChanges.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// What the strip paints of its own, over nothing.
QImage Painted(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool Near(QColor actual, QColor expected)
{
    return std::abs(actual.red() - expected.red()) <= 2 && std::abs(actual.green() - expected.green()) <= 2
           && std::abs(actual.blue() - expected.blue()) <= 2 && std::abs(actual.alpha() - expected.alpha()) <= 2;
}

int OpaquePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) != 0;
    return count;
}

// The strips are each case's own, and what a case changes of the system (an input pair made
// stereo, a channel renamed on the rack) goes through the fixture, which puts it back: so one
// offline system serves the suite.
class ChannelStripWidgetTest : public cOfflineSuiteTest
{
protected:
    std::unique_ptr<cChannelStripWidget> Strip(sChannelStripKey key,
                                               const sChannelStripWidgetStyle& style = sChannelStripWidgetStyle())
    {
        return std::make_unique<cChannelStripWidget>(key, style);
    }
    void MakeInputPairStereo(int pair) { mChanges.MakeInputPairStereo(pair); }
    void Rename(cChannel* channel, const QString& name) { mChanges.Rename(channel, name); }

private:
    cChannelChanges mChanges{*Holder().GetChannelManager()};
};

TEST_F(ChannelStripWidgetTest, TheMinimumWidthIsTheWidestNeedOfTheStyle)
{
    struct sCase
    {
        const char* mWhat;
        Qt::Orientation mNameOrientation;
        bool mTwoLineLabel;
        int mMinimumWidth;
        int mExpected;
    };
    const sCase cases[] = {
        {"the horizontal name panel: 4 + 54 + 4", Qt::Horizontal, false, 27, 62},
        {"a vertical name: the label's 36 + 4", Qt::Vertical, false, 27, 40},
        {"a two-line label needs only 4 + 23", Qt::Vertical, true, 27, 27},
        {"the least width wins when wider", Qt::Vertical, false, 90, 90},
    };
    for (const sCase& c : cases) {
        sChannelStripWidgetStyle style;
        style.mNameOrientation = c.mNameOrientation;
        style.mTwoLineLabel = c.mTwoLineLabel;
        style.mMinimumWidth = c.mMinimumWidth;
        auto strip = Strip({CST_INPUT, 0}, style);
        EXPECT_EQ(strip->minimumSizeHint(), QSize(c.mExpected, 98)) << c.mWhat;
        EXPECT_EQ(strip->sizeHint(), strip->minimumSizeHint()) << c.mWhat;
        EXPECT_EQ(strip->StripPanel()->width(), c.mExpected) << c.mWhat;
    }

    // A spacer of fixed width needs only the least width.
    auto spacer = Strip({CST_INPUT, 0});
    spacer->SetIsFixedWidthSpacer(12);
    EXPECT_EQ(spacer->minimumSizeHint().width(), 27);
    EXPECT_EQ(spacer->width(), 12);
    EXPECT_TRUE(spacer->ShowsSpacer());
}

TEST_F(ChannelStripWidgetTest, AStripOfInputFiveShowsItsChannel)
{
    cChannel* input = Channel(CST_INPUT, 4);
    ASSERT_NE(input, nullptr);
    cChannelStripWidget strip(input, sChannelStripWidgetStyle());
    EXPECT_EQ(strip.GetRequestedKey(), (sChannelStripKey{CST_INPUT, 4}));
    EXPECT_EQ(strip.GetShownKey(), (sChannelStripKey{CST_INPUT, 4}));
    EXPECT_TRUE(strip.DoesChannelExist());
    EXPECT_EQ(strip.GetChannel(), input);
    EXPECT_EQ(strip.GetIdentifier(), "1 5");
    EXPECT_EQ(strip.DynamicBaseName, cProjectUIUtility::GetChannelTypeFullName(CST_INPUT, true) + " Channel Strip");
    EXPECT_EQ(strip.objectName(), strip.DynamicBaseName + "5");
    EXPECT_TRUE(strip.Squishable);
    EXPECT_TRUE(strip.testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(strip.Label()->GetText(), cProjectUIUtility::GetChannelTypeShortName(CST_INPUT, true) + " 5");
    EXPECT_EQ(strip.NameDisplay()->GetText(), input->GetName().left(6));

    QColor pastel = cProjectUIUtility::GetQColour(input->GetColour());
    QColor colour = cUIUtility::GetPastel(pastel, 60);
    colour.setAlpha(200);
    EXPECT_EQ(strip.GetColour(), colour);
    QColor background = colour.darker(200);
    background.setAlpha(100);
    EXPECT_TRUE(strip.StripPanel()->Style().contains(background.name(QColor::HexArgb)))
        << strip.StripPanel()->Style().toStdString();
    EXPECT_TRUE(strip.NamePanel()->Style().contains(colour.name(QColor::HexArgb)));

    // Only six characters of a name fit; the rack's rename arrives through the channel.
    strip.SetName(QStringLiteral("Kickdrum"));
    EXPECT_EQ(strip.NameDisplay()->GetText(), "Kickdr");
    strip.SetName(QStringLiteral("Kickdrum"), false);
    EXPECT_EQ(strip.NameDisplay()->GetText(), "Kickdrum");
    Rename(input, QStringLiteral("Vocals"));
    Settle();
    EXPECT_EQ(strip.NameDisplay()->GetText(), "Vocals");

    // A copy stands alone, unnamed for the test map, on the same key.
    cChannelStripWidget copy(strip);
    EXPECT_EQ(copy.parent(), nullptr);
    EXPECT_EQ(copy.GetRequestedKey(), strip.GetRequestedKey());
    EXPECT_FALSE(copy.Squishable);
    EXPECT_FALSE(copy.DynamicWidget);
    EXPECT_TRUE(strip.DynamicWidget);
}

TEST_F(ChannelStripWidgetTest, AMutedChannelShowsTheRedWashOverItsName)
{
    cChannel* input = Channel(CST_INPUT, 1);
    input->LinkMute(0);
    Settle();
    cChannelStripWidget strip(input, sChannelStripWidgetStyle(), nullptr, true);
    strip.show();
    EXPECT_EQ(strip.MuteOverlay(), nullptr) << "made at the first mute";

    PostToObject(System().Rack().System(), *RackObject(input->GetMixerName()), input->GetMuteParam(), {1});
    Settle();
    ASSERT_TRUE(input->IsMuted());
    ASSERT_NE(strip.MuteOverlay(), nullptr);
    EXPECT_TRUE(strip.MuteOverlay()->isVisible());
    EXPECT_EQ(strip.MuteOverlay()->Colour(), QColor(250, 50, 50, 100));
    EXPECT_TRUE(strip.MuteOverlay()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(strip.MuteOverlay()->geometry(), strip.NamePanel()->rect());
    SavePicture(&strip, "strip-muted");
    strip.SetName(QStringLiteral("Kick"));
    ASSERT_NE(strip.MuteOverlay(), nullptr) << "a new name keeps the wash of a muted channel";
    EXPECT_FALSE(strip.MuteOverlay()->isHidden());

    PostToObject(System().Rack().System(), *RackObject(input->GetMixerName()), input->GetMuteParam(), {0});
    Settle();
    EXPECT_FALSE(strip.MuteOverlay()->isVisible());
    EXPECT_EQ(cChannelStripWidget(input, sChannelStripWidgetStyle()).MuteOverlay(), nullptr) << "only when asked";
}

// A form scaled for the screen leaves its strips as their styles sized them.
TEST_F(ChannelStripWidgetTest, ScalingAFormLeavesItsStripsAtTheirSize)
{
    QWidget form;
    auto* strip = new cChannelStripWidget(sChannelStripKey{CST_INPUT, 0}, sChannelStripWidgetStyle(), &form);
    strip->move(10, 10);
    const QRect before = strip->geometry();
    cScreenScaling::SetScalingFactor(1.5);
    cQRVScreenScaling::ScaleWidgetUIChildren(&form);
    cScreenScaling::SetScalingFactor(1.0);
    EXPECT_EQ(strip->size(), before.size());
}

TEST_F(ChannelStripWidgetTest, AStereoPairShowsItsLeftLegWithTheStereoPrefix)
{
    MakeInputPairStereo(2);
    const QString shortName = cProjectUIUtility::GetChannelTypeShortStereoPrefix()
                              + cProjectUIUtility::GetChannelTypeShortName(CST_INPUT, true);

    auto right = Strip({CST_INPUT, 5});
    EXPECT_EQ(right->GetRequestedKey(), (sChannelStripKey{CST_INPUT, 5}));
    EXPECT_EQ(right->GetShownKey(), (sChannelStripKey{CST_INPUT, 4}));
    EXPECT_EQ(right->GetChannel(), Channel(CST_INPUT, 4));
    EXPECT_EQ(right->GetIdentifier(), "1 5");
    EXPECT_EQ(right->Label()->GetText(), shortName + " 5/6");

    sChannelStripWidgetStyle twoLines;
    twoLines.mTwoLineLabel = true;
    EXPECT_EQ(Strip({CST_INPUT, 4}, twoLines)->Label()->GetText(), shortName + "\n5/6");

    // Six characters or more break after the slash.
    MakeInputPairStereo(50);
    auto wide = Strip({CST_INPUT, 100});
    EXPECT_EQ(wide->Label()->GetText(), shortName + " 101/\n102");
    EXPECT_EQ(wide->SecondLabel(), nullptr) << "the first line fits the strip";

    // A first line wider than the strip takes the smaller font, the rest goes beneath it.
    sChannelStripWidgetStyle narrow;
    narrow.mNameOrientation = Qt::Vertical;
    narrow.mLabelWidth = 10;
    auto split = Strip({CST_INPUT, 100}, narrow);
    ASSERT_EQ(split->width(), 27);
    EXPECT_EQ(split->Label()->GetText(), shortName + " 101/");
    EXPECT_EQ(split->Label()->FontStyle(), narrow.mLabelFirstLineFontStyle);
    ASSERT_NE(split->SecondLabel(), nullptr);
    EXPECT_EQ(split->SecondLabel()->GetText(), "102");
    EXPECT_EQ(split->SecondLabel()->FontStyle(), narrow.mLabelFontStyle);

    sChannelStripWidgetStyle numberOnly;
    numberOnly.mShowTypeShortName = false;
    EXPECT_EQ(Strip({CST_INPUT, 100}, numberOnly)->Label()->GetText(), "101/\n102");
}

// The strip panel holds a label area of the label's height, with one text or, split, two, over a
// name area holding the name's panel, inset a pixel either side.
TEST_F(ChannelStripWidgetTest, AStripIsMadeOfTheWidgetsItsLabelNeeds)
{
    MakeInputPairStereo(50);
    sChannelStripWidgetStyle narrow;
    narrow.mNameOrientation = Qt::Vertical;
    narrow.mLabelWidth = 10;
    const struct
    {
        const char* mCase;
        sChannelStripKey mKey;
        sChannelStripWidgetStyle mStyle;
        int mWidgets;
    } cases[] = {
        {"fits", {CST_INPUT, 4}, sChannelStripWidgetStyle(), 6},
        {"split", {CST_INPUT, 100}, narrow, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mCase);
        auto strip = Strip(c.mKey, c.mStyle);
        strip->resize(strip->width(), 200);
        strip->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(strip->findChildren<QWidget*>().size(), c.mWidgets);
        cStyledPanel* panel = strip->StripPanel();
        // The label sits in a label area and the name panel in a name area, both in the strip panel.
        QWidget* labelArea = strip->Label()->parentWidget();
        ASSERT_EQ(labelArea->parentWidget(), panel);
        const QRect label = labelArea->geometry();
        EXPECT_EQ(label.height(), c.mStyle.mLabelHeight);
        EXPECT_EQ(label.left(), c.mStyle.mPanelMargins.left());
        EXPECT_EQ(label.width(), panel->width() - c.mStyle.mPanelMargins.left() - c.mStyle.mPanelMargins.right());
        QWidget* nameArea = strip->NamePanel()->parentWidget();
        ASSERT_EQ(nameArea->parentWidget(), panel);
        EXPECT_EQ(nameArea->minimumSize(), strip->NamePanel()->minimumSize());
        QRect name = strip->NamePanel()->geometry();
        name.translate(nameArea->pos());
        EXPECT_EQ(name.top(), label.bottom() + 1 + cQRVScreenScaling::Truncated(3));
        EXPECT_EQ(name.left(), label.left() + 1);
        EXPECT_EQ(name.right(), label.right() - 1);
        EXPECT_EQ(name.bottom(), panel->height() - 1 - c.mStyle.mPanelMargins.bottom());
    }
}

TEST_F(ChannelStripWidgetTest, AMainsDescriptionSplitsAtItsBlanksOnTwoLines)
{
    sChannelStripWidgetStyle twoLines;
    twoLines.mTwoLineLabel = true;
    auto main = Strip({CST_MAIN, 0}, twoLines);
    QString description = cProjectUIUtility::GetMainChannelTypeDescription(0);
    ASSERT_TRUE(description.contains(' ')) << description.toStdString();
    QString label = main->Label()->GetText();
    if (main->SecondLabel() != nullptr)
        label += '\n' + main->SecondLabel()->GetText();
    EXPECT_EQ(label, description.replace(' ', '\n'));
}

TEST_F(ChannelStripWidgetTest, AKeyWithoutAChannelShowsTheInvalidLook)
{
    struct sCase
    {
        const char* mWhat;
        sChannelStripKey mKey;
        bool mTraced;
    };
    const sCase cases[] = {
        {"a matrix past the mixer's", {CST_MONO_MATRIX, 200}, false},
        {"an FX send of a mix the mixer lacks", {CST_STEREO_FX_SEND, 250}, false},
        {"a type past the last", {eChannelStripType(17), 0}, true},
        {"the largest type a byte holds", {eChannelStripType(255), 255}, true},
    };
    for (const sCase& c : cases) {
        testing::internal::CaptureStdout();
        auto strip = Strip(c.mKey);
        const std::string traces = testing::internal::GetCapturedStdout();
        EXPECT_EQ(traces.find("Creating channel strip with invalid type") != std::string::npos, c.mTraced)
            << c.mWhat << ": " << traces;
        EXPECT_FALSE(strip->DoesChannelExist()) << c.mWhat;
        EXPECT_EQ(strip->GetShownKey(), c.mKey) << c.mWhat;
        EXPECT_EQ(strip->NameDisplay()->GetText(), "INVALID") << c.mWhat;
        EXPECT_TRUE(strip->StripPanel()->Style().contains("CONSTRUCTION_STRIPES")) << c.mWhat;
        EXPECT_EQ(strip->MuteOverlay(), nullptr) << c.mWhat;
        // The invalid name is never cut.
        EXPECT_EQ(strip->NameDisplay()->GetText().size(), 7) << c.mWhat;
    }
}

// Every type a byte can carry, at both ends of the numbers, builds and paints; types past the
// last are traced and shown invalid, and no table of the types is read out of range.
TEST_F(ChannelStripWidgetTest, AnyTypeAndNumberBuildsAndPaints)
{
    sChannelStripWidgetStyle style;
    style.mOutlined = true;
    testing::internal::CaptureStdout();
    for (int type = 0; type <= 255; ++type) {
        for (int number : {0, 255}) {
            cChannelStripWidget strip(sChannelStripKey{eChannelStripType(type), UBYTE(number)}, style);
            Painted(&strip);
            if (type >= 17) {
                EXPECT_FALSE(strip.DoesChannelExist()) << type;
                ASSERT_NE(strip.NameDisplay(), nullptr) << type;
                EXPECT_EQ(strip.NameDisplay()->GetText(), "INVALID") << type;
            }
        }
    }
    const std::string traces = testing::internal::GetCapturedStdout();
    EXPECT_NE(traces.find("Creating channel strip with invalid type 255"), std::string::npos);
}

TEST_F(ChannelStripWidgetTest, AnEmptyPlaceOnlyPaints)
{
    sChannelStripWidgetStyle outlined;
    outlined.mOutlined = true;
    auto spacer = Strip({CST_NONE, 3}, outlined);
    EXPECT_EQ(spacer->GetShownKey(), (sChannelStripKey{CST_NONE, 3}));
    EXPECT_EQ(spacer->StripPanel(), nullptr);
    EXPECT_EQ(spacer->Label(), nullptr);
    EXPECT_EQ(spacer->NameDisplay(), nullptr);
    EXPECT_TRUE(spacer->Squishable);
    EXPECT_FALSE(Strip({CST_NONE, 0})->Squishable) << "the all-zero key is no strip";

    QImage plain = Painted(spacer.get());
    EXPECT_TRUE(Near(plain.pixelColor(3, 3), QColor(255, 255, 255, 50)));
    EXPECT_TRUE(Near(plain.pixelColor(0, 0), QColor(0, 0, 0)));
    spacer->SetSelected(true);
    QImage selected = Painted(spacer.get());
    EXPECT_TRUE(Near(selected.pixelColor(3, 3), QColor(255, 200, 0, 200)));
    SavePicture(spacer.get(), "strip-spacer-selected");

    // Without the outline selection does not show, and "Unassigned" is painted only when asked.
    sChannelStripWidgetStyle unassigned;
    unassigned.mShowUnassigned = true;
    auto empty = Strip({CST_NONE, 0}, unassigned);
    EXPECT_TRUE(empty->ToggleSelected());
    EXPECT_GT(OpaquePixels(Painted(empty.get())), 0);
    EXPECT_EQ(Painted(empty.get()).pixelColor(3, 3).alpha(), 0);
    SavePicture(empty.get(), "strip-unassigned");
    EXPECT_EQ(OpaquePixels(Painted(Strip({CST_NONE, 0}).get())), 0);
}

TEST_F(ChannelStripWidgetTest, DisablingLaysTheBandOverAWhiteWash)
{
    auto strip = Strip({CST_INPUT, 0});
    strip->show();
    EXPECT_EQ(strip->findChildren<cImageWidget*>().size(), 0) << "the band is made when first shown";
    strip->setEnabled(false);
    ASSERT_TRUE(strip->DisabledOverlay()->isVisible());
    EXPECT_TRUE(strip->DisabledOverlay()->testAttribute(Qt::WA_NoMousePropagation));

    const QImage band = strip->DisabledOverlay()->Pixmap().toImage();
    ASSERT_EQ(band.size(), strip->size());
    const int w = band.width();
    const int h = band.height();
    // The middle of the strip lies on the diagonal band; the lower right corner area off it.
    EXPECT_TRUE(Near(band.pixelColor(w / 2, h / 2), QColor(255, 255, 0, 160)))
        << band.pixelColor(w / 2, h / 2).name(QColor::HexArgb).toStdString();
    EXPECT_TRUE(Near(band.pixelColor(w - 8, h - 8), QColor(255, 255, 255, 80)));
    SavePicture(strip.get(), "strip-disabled");

    // A strip of the same size shares the picture; a new colour or size gets one of its own.
    auto twin = Strip({CST_INPUT, 1});
    twin->show();
    twin->setEnabled(false);
    EXPECT_EQ(twin->DisabledOverlay()->Pixmap().cacheKey(), strip->DisabledOverlay()->Pixmap().cacheKey());
    strip->SetDisabledColour(QColor(0, 0, 255, 160));
    EXPECT_TRUE(Near(strip->DisabledOverlay()->Pixmap().toImage().pixelColor(w / 2, h / 2), QColor(0, 0, 255, 160)));
    EXPECT_TRUE(Near(twin->DisabledOverlay()->Pixmap().toImage().pixelColor(w / 2, h / 2), QColor(255, 255, 0, 160)));
    twin->resize(w + 10, h);
    QCoreApplication::processEvents();
    EXPECT_EQ(twin->DisabledOverlay()->Pixmap().size(), QSize(w + 10, h));

    strip->setEnabled(true);
    EXPECT_FALSE(strip->DisabledOverlay()->isVisible());
    EXPECT_FALSE(strip->DisabledOverlay()->testAttribute(Qt::WA_NoMousePropagation));
}

} // namespace

namespace {

// Every look of the strip side by side, drawn by the project's graphics factory, for a person to
// look at: each strip keeps the width its style asks.
TEST_F(ChannelStripWidgetTest, EveryLookOfTheStripInOneRow)
{
    MakeInputPairStereo(1);
    sChannelStripWidgetStyle plain;
    sChannelStripWidgetStyle outlined;
    outlined.mOutlined = true;
    sChannelStripWidgetStyle vertical;
    vertical.mNameOrientation = Qt::Vertical;
    sChannelStripWidgetStyle twoLines;
    twoLines.mTwoLineLabel = true;
    sChannelStripWidgetStyle unassigned;
    unassigned.mShowUnassigned = true;

    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    struct sLook
    {
        sChannelStripKey mKey;
        const sChannelStripWidgetStyle* mStyle;
        bool mSelected;
        bool mDisabled;
    };
    const sLook looks[] = {
        {{CST_INPUT, 0}, &plain, false, false},     {{CST_INPUT, 2}, &plain, false, false},
        {{CST_INPUT, 0}, &outlined, true, false},   {{CST_INPUT, 0}, &outlined, false, false},
        {{CST_INPUT, 0}, &plain, false, true},      {{CST_MONO_AUX, 1}, &vertical, false, false},
        {{CST_MAIN, 0}, &twoLines, false, false},   {{CST_MONO_MATRIX, 200}, &plain, false, false},
        {{CST_NONE, 0}, &outlined, false, false},   {{CST_NONE, 0}, &unassigned, false, false},
    };
    std::vector<cChannelStripWidget*> strips;
    for (const sLook& look : looks) {
        auto* strip = new cChannelStripWidget(look.mKey, *look.mStyle, &row, true);
        strip->SetSelected(look.mSelected);
        strip->setEnabled(!look.mDisabled);
        layout->addWidget(strip);
        strips.push_back(strip);
    }
    row.show();
    QCoreApplication::processEvents();
    for (size_t i = 0; i < strips.size(); ++i)
        EXPECT_EQ(strips[i]->width(), strips[i]->minimumSizeHint().width()) << i;
    EXPECT_TRUE(strips[0]->HasMuteIndicator()) << "the strips were asked for the mute wash";
    SavePicture(&row, "strip-looks");
}

} // namespace
