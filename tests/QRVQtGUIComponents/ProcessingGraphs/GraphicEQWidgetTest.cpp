#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQTypeDriver.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQWidgetDriver.h"
#include "GraphTestSystem.h"

#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QFontMetrics>
#include <QSignalSpy>

#include <string>
#include <thread>
#include <vector>

namespace {

using GraphicEQWidgetTest = GraphTest;

// A bank shown at a size, laid out.
struct sShownBank
{
    sShownBank(const char* name, UBYTE bands, const char* key, bool labels, int width, int height = 300)
    {
        bank.resize(width, height);
        bank.Init(name, bands, QString::fromLatin1(key), labels);
        bank.show();
        QCoreApplication::processEvents();
    }
    cGraphicEQWidget bank;
};

TEST_F(GraphicEQWidgetTest, TheBankNamesItsFadersAndItsDriverAfterItself)
{
    sShownBank shown("Processing GEQ Widget", 28, "BACK_IN_BLACK_FADER", true, 900);
    cGraphicEQWidget& bank = shown.bank;
    ASSERT_TRUE(bank.IsInitialised());
    EXPECT_STREQ(bank.GetBandFaderNetObjectName(0), "Processing GEQ Widget Fader 01");
    EXPECT_STREQ(bank.GetBandFaderNetObjectName(27), "Processing GEQ Widget Fader 28");
    EXPECT_EQ(bank.GetBandFaderNetObjectName(28), nullptr);
    EXPECT_EQ(bank.Fader(4)->objectName().left(8), QStringLiteral("GEQFader"));
    EXPECT_EQ(bank.Fader(4)->property("DynamicBaseName").toString(), QStringLiteral("GEQFader"));
    EXPECT_TRUE(bank.Fader(4)->IsMouseControlForced());
    ASSERT_NE(bank.GetGraphicEQDriver(), nullptr);
    EXPECT_STREQ(bank.GetGraphicEQDriver()->GetName(), "Processing GEQ Widget") << "no screen prefix";
    EXPECT_EQ(bank.objectName(), QStringLiteral("Processing GEQ Widget"));
    EXPECT_EQ(bank.Label(15)->GetText(), QStringLiteral("1k"));
    EXPECT_EQ(bank.Label(27)->GetText(), QStringLiteral("16k"));
    EXPECT_EQ(bank.FaderDriver(0)->GetControllerRangeLower(), 0x7400);
    EXPECT_EQ(bank.FaderDriver(0)->GetControllerRangeUpper(), 0x8C00);
}

TEST_F(GraphicEQWidgetTest, FadersShareTheWidthLeftBesideTheDbLabels)
{
    struct sCase
    {
        const char* mKey;
        bool mLabels;
        int mFaderWidth;
        int mAreaWidth;
    };
    // 1042 pixels: 48 kept for the labels leave 994, 34 with an editor skin 1008, none without labels.
    const sCase cases[] = {
        {"BRUSHED_ALU_FADER", true, 994 / 28, 994 - 994 % 28},
        {"BRUSHED_ALU_EDITOR_FADER", true, 1008 / 28, 1008},
        {"BRUSHED_ALU_OVERVIEW_FADER", false, 1042 / 28, 1042 - 1042 % 28},
        {"FADER_STYLE_DEFAULT", true, 994 / 28, 994 - 994 % 28},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mKey);
        sShownBank shown("Bank", 28, c.mKey, c.mLabels, 1042);
        EXPECT_EQ(shown.bank.GetFaderAreaWidth(), c.mAreaWidth);
        for (int band : {0, 27}) {
            EXPECT_EQ(shown.bank.Fader(band)->width(), c.mFaderWidth);
            if (c.mLabels)
                EXPECT_EQ(shown.bank.Label(band)->maximumWidth(), c.mFaderWidth);
        }
        EXPECT_EQ(shown.bank.Label(0) != nullptr, c.mLabels);
    }
}

TEST_F(GraphicEQWidgetTest, EachBandLabelFitsUnderItsOwnFader)
{
    // Touch-screen and editor skins, at the touch screen's width and at a narrow one.
    const char* const keys[] = {"BACK_IN_BLACK_FADER", "BRUSHED_ALU_FADER", "BRUSHED_ALU_EDITOR_FADER",
                                "BAD_SCIENCE_EDITOR_FADER", "FADER_STYLE_DEFAULT"};
    for (const char* key : keys) {
        for (int width : {780, 560}) {
            SCOPED_TRACE(std::string(key) + " " + std::to_string(width));
            sShownBank shown("Bank", 28, key, true, width);
            for (int band = 0; band < 28; ++band) {
                const cTextDisplay* label = shown.bank.Label(band);
                ASSERT_NE(label->FontStyle().mFont, nullptr);
                const QFontMetrics metrics(label->FontStyle().mFont->mFont);
                EXPECT_LE(metrics.horizontalAdvance(label->GetText()), label->width() - 2) << label->GetText().toStdString();
                EXPECT_GE(label->FontStyle().mFont->mFont.pointSize(), 5) << "still legible";
                if (band > 0)
                    EXPECT_FALSE(label->geometry().intersects(shown.bank.Label(band - 1)->geometry()));
            }
        }
    }
}

TEST_F(GraphicEQWidgetTest, ASkinIsAppliedOnceAndRestylesScaleAndBackground)
{
    sShownBank shown("Bank", 28, "BACK_IN_BLACK_FADER", true, 900);
    cGraphicEQWidget& bank = shown.bank;
    const int applied = bank.GetStyleApplications();
    EXPECT_EQ(applied, 1);
    shown.bank.grab();
    EXPECT_FALSE(bank.IsScalePixmapDirty());
    EXPECT_FALSE(bank.IsBackgroundPixmapDirty());

    bank.SetStyle(QStringLiteral("BACK_IN_BLACK_FADER"));
    EXPECT_EQ(bank.GetStyleApplications(), applied) << "the same key restyles nothing";
    EXPECT_FALSE(bank.IsScalePixmapDirty());

    bank.SetStyle(QStringLiteral("MINORITY_REPORT_FADER"));
    EXPECT_EQ(bank.GetStyleApplications(), applied + 1);
    EXPECT_TRUE(bank.IsScalePixmapDirty());
    EXPECT_TRUE(bank.IsBackgroundPixmapDirty());
    EXPECT_EQ(bank.GetFaderKey(), QStringLiteral("MINORITY_REPORT_FADER"));
    EXPECT_EQ(*bank.Label(3)->FontStyle().mColour, QColor(Qt::black)) << "black labels on green vinyl";

    bank.FontSizeAdjusterChanged();
    EXPECT_TRUE(bank.IsScalePixmapDirty());

    // A type driver restyles from the syscall thread: the GUI thread does the work.
    std::thread typeDriver([&bank] { bank.SetStyle(QStringLiteral("BAD_SCIENCE_FADER")); });
    typeDriver.join();
    EXPECT_EQ(bank.GetFaderKey(), QStringLiteral("MINORITY_REPORT_FADER"));
    QCoreApplication::processEvents();
    EXPECT_EQ(bank.GetFaderKey(), QStringLiteral("BAD_SCIENCE_FADER"));
}

TEST_F(GraphicEQWidgetTest, TheFirstBypassIsAlwaysAppliedAndRepeatsAreNot)
{
    sShownBank shown("Bank", 28, "BACK_IN_BLACK_FADER", false, 900);
    cGraphicEQWidgetDriver* driver = shown.bank.GetGraphicEQDriver();
    Post(*driver, cGraphicEQWidgetDriver::P_BYPASS, {0});
    EXPECT_EQ(shown.bank.GetBypassApplications(), 1) << "off, and still applied the first time";
    Post(*driver, cGraphicEQWidgetDriver::P_BYPASS, {0});
    EXPECT_EQ(shown.bank.GetBypassApplications(), 1);
    Post(*driver, cGraphicEQWidgetDriver::P_BYPASS, {2});
    EXPECT_EQ(shown.bank.GetBypassApplications(), 2);
    EXPECT_TRUE(shown.bank.Fader(0)->IsBypassed());
    EXPECT_TRUE(shown.bank.Fader(27)->IsBypassed());
    Post(*driver, cGraphicEQWidgetDriver::P_BYPASS, {1});
    EXPECT_EQ(shown.bank.GetBypassApplications(), 2);
}

TEST_F(GraphicEQWidgetTest, CallsBeforeInitAndBadBanksAreRefused)
{
    cGraphicEQWidget bank;
    bank.SetStyle(QStringLiteral("BRUSHED_ALU_FADER"));
    bank.SetBypassed(true);
    EXPECT_EQ(bank.GetBandFaderNetObjectName(0), nullptr);
    EXPECT_EQ(Errors("Don't SetStyle() before Setup()"), 1);
    EXPECT_EQ(Errors("SetBypassed() called before Setup() (don't link before to Setup())"), 1);
    EXPECT_EQ(Errors("GetFaderDriver() called before Setup()"), 1);
    EXPECT_EQ(bank.GetFaderKey(), QStringLiteral("INVALID_FADER"));

    bank.Init("Bank", 0, QStringLiteral("BRUSHED_ALU_FADER"), false);
    bank.Init("Bank", 29, QStringLiteral("BRUSHED_ALU_FADER"), true);
    EXPECT_FALSE(bank.IsInitialised());
    EXPECT_EQ(Errors("is not possible"), 2);

    bank.Init("Bank", 4, QStringLiteral("BRUSHED_ALU_FADER"), true);
    bank.Init("Other", 28, QStringLiteral("BAD_SCIENCE_FADER"), true);
    EXPECT_EQ(Errors("Recalling Setup() of GEQ NYI"), 1);
    EXPECT_EQ(bank.GetBandCount(), 4);
    EXPECT_EQ(bank.GetFaderKey(), QStringLiteral("BRUSHED_ALU_FADER"));

    // A fader bank's driver is linked for the bypass only: the rest reach the base and report it.
    Post(*bank.GetGraphicEQDriver(), cGraphicEQWidgetDriver::P_BAND_COEFFICIENTS, std::vector<UBYTE>(21, 0));
    EXPECT_EQ(Errors("cGraphicEQWidgetBase::SetGraphData() not implemented! Override in subclass"), 1);
}

TEST_F(GraphicEQWidgetTest, DisablingTheBankSuspendsItsFadersExternalControl)
{
    sShownBank shown("Bank", 28, "BRUSHED_ALU_FADER", true, 900);
    cFaderWidget* fader = shown.bank.Fader(6);
    fader->ConnectedToExternalControl();
    QSignalSpy disconnect(fader, &cUserControl::DisconnectionRequested);
    shown.bank.setEnabled(false);
    EXPECT_EQ(disconnect.count(), 1) << "a suspended fader lets its controller go";
}

TEST_F(GraphicEQWidgetTest, ConnectedFadersLabelsTakeTheConnectedStyle)
{
    sShownBank shown("Bank", 28, "FADER_STYLE_DEFAULT", true, 900);
    cFaderWidget* fader = shown.bank.Fader(2);
    const sFontStyle normal = shown.bank.Label(2)->FontStyle();
    fader->ConnectedToExternalControl();
    QCoreApplication::processEvents();
    EXPECT_EQ(*shown.bank.Label(2)->FontStyle().mColour, QColor(255, 255, 0));
    fader->DisconnectedFromExternalControl();
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown.bank.Label(2)->FontStyle() == normal);
}

TEST(GraphicEQTypeDriverTest, EachTypeHasItsThreeSkinsAndAnUnknownTypeTheFirst)
{
    struct sCase
    {
        int mType;
        const char* mFader;
        const char* mEditor;
        const char* mOverview;
    };
    const sCase cases[] = {
        {0, "BACK_IN_BLACK_FADER", "BACK_IN_BLACK_EDITOR_FADER", "BACK_IN_BLACK_OVERVIEW_FADER"},
        {1, "BRUSHED_ALU_FADER", "BRUSHED_ALU_EDITOR_FADER", "BRUSHED_ALU_OVERVIEW_FADER"},
        {2, "MINORITY_REPORT_FADER", "MINORITY_REPORT_EDITOR_FADER", "MINORITY_REPORT_OVERVIEW_FADER"},
        {3, "BAD_SCIENCE_FADER", "BAD_SCIENCE_EDITOR_FADER", "BAD_SCIENCE_OVERVIEW_FADER"},
        {7, "BACK_IN_BLACK_FADER", "BACK_IN_BLACK_EDITOR_FADER", "BACK_IN_BLACK_OVERVIEW_FADER"},
    };
    cRecordingEventLogger log;
    for (const sCase& c : cases) {
        const eGEQType type = eGEQType(c.mType);
        EXPECT_EQ(cGraphicEQTypeDriver::GetFaderStyleFromGEQType(type), QLatin1String(c.mFader));
        EXPECT_EQ(cGraphicEQTypeDriver::GetEditorFaderStyleFromGEQType(type), QLatin1String(c.mEditor));
        EXPECT_EQ(cGraphicEQTypeDriver::GetOverviewFaderStyleFromGEQType(type), QLatin1String(c.mOverview));
    }
    EXPECT_EQ(log.CountErrors("UnhandledGEQType 7"), 3) << "each look-up of type 7 says so";
    EXPECT_EQ(log.CountErrors("UnhandledGEQType"), 3) << "and no other";
}

// The form side of the type driver: the type message restyles.
class cTypeFollower : public cGraphicEQTypeDriver
{
public:
    cTypeFollower()
        : cGraphicEQTypeDriver("GEQ Form Type Driver", 1, false, false)
    {
    }
    ~cTypeFollower() override { Unregister(); }
    void NewGEQType(eGEQType type) override { mTypes.push_back(int(type)); }
    std::vector<int> mTypes;
};

TEST_F(GraphicEQWidgetTest, TheTypeDriverHandsOnTheTypeByte)
{
    cTypeFollower follower;
    cRecordingEventLogger log;
    Post(follower, cGraphicEQTypeDriver::P_GEQ_TYPE, {2});
    Post(follower, cGraphicEQTypeDriver::P_GEQ_TYPE, {});
    EXPECT_EQ(follower.mTypes, std::vector<int>{2}) << "an empty payload is refused";
    Post(follower, cGraphicEQTypeDriver::P_GEQ_TYPE, {6});
    EXPECT_EQ(follower.mTypes, (std::vector<int>{2, 6})) << "handed on as it came";
    EXPECT_EQ(log.CountErrors("UnhandledGEQType"), 0) << "the skin look-up says so, not the arrival";
}

// Counts the driver's calls.
class cRecordingGEQ : public cGraphicEQWidgetBase
{
public:
    void SetName(const char* name) override { mName = name; }
    void SetBypassed(bool) override {}
    void SetGraphData(int band, SLONG a0, SLONG, SLONG, SLONG, SLONG b2) override
    {
        mCoefficients.push_back({band, a0, b2});
    }
    void RequestInvalidateGraph() override { ++mRedraws; }

    struct sCall
    {
        int mBand;
        SLONG mA0;
        SLONG mB2;
        bool operator==(const sCall& other) const
        {
            return mBand == other.mBand && mA0 == other.mA0 && mB2 == other.mB2;
        }
    };
    std::string mName;
    std::vector<sCall> mCoefficients;
    int mRedraws = 0;
};

TEST_F(GraphicEQWidgetTest, CoefficientsOfABandOutsideTheGEQAreRefused)
{
    cRecordingGEQ widget;
    widget.CreateDriver("Processing GEQ Freq Response Graph", 28);
    EXPECT_EQ(widget.mName, "Processing GEQ Freq Response Graph");
    cGraphicEQWidgetDriver* driver = widget.GetGraphicEQDriver();
    std::vector<UBYTE> payload{27};
    for (SLONG value : {SLONG(1) << 28, SLONG(-5), SLONG(7), SLONG(-1), SLONG(-0x12345678)})
        AppendSLONG(payload, value);
    Post(*driver, cGraphicEQWidgetDriver::P_BAND_COEFFICIENTS, payload);
    payload[0] = 28;
    Post(*driver, cGraphicEQWidgetDriver::P_BAND_COEFFICIENTS, payload);
    payload.pop_back();
    payload[0] = 3;
    Post(*driver, cGraphicEQWidgetDriver::P_BAND_COEFFICIENTS, payload);
    EXPECT_EQ(widget.mCoefficients,
              (std::vector<cRecordingGEQ::sCall>{{27, SLONG(1) << 28, SLONG(-0x12345678)}}));
    EXPECT_EQ(Errors("coefficients for band 28 of a 28-band GEQ refused"), 1);
}

TEST_F(GraphicEQWidgetTest, TheFirstRedrawAfterASelectionSelectsTheChannelAgainOnce)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cUIChannelSelectListener listener(holder);
    holder->SetChannelSelectListener(&listener);
    cChannel group({CST_MONO_GROUP, 2}, false);
    cChannel input({CST_INPUT, 7}, false);
    cRecordingGEQ widget;
    widget.CreateDriver("Graph", 28);
    cGraphicEQWidgetDriver* driver = widget.GetGraphicEQDriver();

    Post(*driver, cGraphicEQWidgetDriver::P_REDRAW, {});
    EXPECT_EQ(widget.mRedraws, 0) << "no channel selected: ignored";
    EXPECT_TRUE(driver->IsFirstRedrawPending());

    holder->SetCurrentlySelectedChannel(&group);
    Post(*driver, cGraphicEQWidgetDriver::P_REDRAW, {});
    EXPECT_EQ(widget.mRedraws, 1);
    EXPECT_FALSE(driver->IsFirstRedrawPending());
    EXPECT_TRUE(listener.GetSelectedKey() == (sChannelStripKey{CST_MONO_GROUP, 2}));

    holder->SetCurrentlySelectedChannel(&input);
    Post(*driver, cGraphicEQWidgetDriver::P_REDRAW, {});
    EXPECT_EQ(widget.mRedraws, 2);
    EXPECT_TRUE(listener.GetSelectedKey() == (sChannelStripKey{CST_MONO_GROUP, 2})) << "later ones only redraw";

    holder->SetCurrentlySelectedChannel(nullptr);
    holder->SetChannelSelectListener(nullptr);
}

// A smile, so that the faders' travel shows against the scale.
void Smile(cGraphicEQWidget& bank)
{
    for (int band = 0; band < bank.GetBandCount(); ++band) {
        const int gain = 0x8000 + (band - 14) * (band - 14) * 0x0C00 / 196 - 0x0600;
        bank.FaderDriver(band)->PostContinuousControllerValue(UWORD(gain));
    }
}

TEST_F(GraphicEQWidgetTest, TheFourSkinsArePictured)
{
    const char* const keys[] = {"BACK_IN_BLACK_FADER", "BRUSHED_ALU_FADER", "MINORITY_REPORT_FADER",
                                "BAD_SCIENCE_FADER"};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        sShownBank shown("Processing GEQ Widget", 28, key, true, 780, 330);
        Smile(shown.bank);
        Deliver();
        QImage picture(shown.bank.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        shown.bank.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        QDir().mkpath(QStringLiteral(PICTURES_DIR));
        picture.save(QStringLiteral(PICTURES_DIR "/geq-%1.png").arg(QString::fromLatin1(key)));
        // The corners lie outside the rounded outline, the skin fills the inside.
        EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0);
        EXPECT_EQ(picture.pixelColor(picture.width() / 2, 2).alpha(), 255);
    }
}

TEST_F(GraphicEQWidgetTest, TheOverviewsDisabledCopyIsPictured)
{
    sShownBank shown("Mix Overview", 28, "BRUSHED_ALU_OVERVIEW_FADER", false, 420, 180);
    shown.bank.setEnabled(false);
    Smile(shown.bank);
    Deliver();
    EXPECT_EQ(shown.bank.Label(0), nullptr);
    SaveGraphPicture(&shown.bank, "geq-overview");
}

} // namespace
