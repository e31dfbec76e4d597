#include "TouchScreen/Forms/Setup/Audio/AMM/AMMImages.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMPictures.h"

#include <QPixmap>
#include <QString>

namespace {

enum eImage : int
{
    TOP_PANEL,
    OVERVIEW_NOM_1,
    OVERVIEW_NOM_2,
    OVERVIEW_NOM_4,
    OVERVIEW_VINTRA_1,
    OVERVIEW_VINTRA_2,
    OVERVIEW_VINTRA_4,
    BOTTOM_PANEL,
    SETUP_PANEL,
    NOM_LOGO,
    VINTRA_LOGO,
    FADER,
    FADER_KNOB,
    FADER_SELECTED,
    CONTROL_ACTIVE,
    CONTROL_DISABLED,
    BIG_METER_OFF,
    BIG_METER_ON,
    BIG_METER_BYPASSED,
    BIG_METER_AMM1,
    BIG_METER_AMM2,
    BIG_METER_AMM3,
    BIG_METER_AMM4,
    SMALL_METER_OFF,
    SMALL_METER_ON,
    SMALL_METER_DISABLED,
    SPEAKER_OFF,
    PRIORITY_VALUE_BACKGROUND,
    LIST_SELECTION_ARROW,
    ORBITAL_MASK,
    IMAGE_COUNT
};

const char* const kImagePaths[IMAGE_COUNT] = {
    ":/AMM/Top_Panel_bkg.png",
    ":/AMM/Overview_NOM_bkg_1_AMMs.png",
    ":/AMM/Overview_NOM_bkg_2_AMMs.png",
    ":/AMM/Overview_NOM_bkg_4_AMMs.png",
    ":/AMM/Overview_Vintra_bkg_1_AMMs.png",
    ":/AMM/Overview_Vintra_bkg_2_AMMs.png",
    ":/AMM/Overview_Vintra_bkg_4_AMMs.png",
    ":/AMM/Bottom_Panel_bkg.png",
    ":/AMM/Setup_page_bkg.png",
    ":/AMM/NOM_logo.png",
    ":/AMM/Vintra_logo.png",
    ":/AMM/Fader_groove.png",
    ":/AMM/Fader_knob.png",
    ":/AMM/Fader_groove_active.png",
    ":/AMM/Control_Widget_bkg.png",
    ":/AMM/Control_Widget_bkg_disabled.png",
    ":/AMM/Meter_empty.png",
    ":/AMM/Meter_full.png",
    ":/AMM/Meter_bypassed.png",
    ":/AMM/Meter_bkg_AMM1.png",
    ":/AMM/Meter_bkg_AMM2.png",
    ":/AMM/Meter_bkg_AMM3.png",
    ":/AMM/Meter_bkg_AMM4.png",
    ":/AMM/Overview_meter_empty.png",
    ":/AMM/Overview_meter_full.png",
    // The disabled look shares the unlit file but is its own entry.
    ":/AMM/Overview_meter_empty.png",
    ":/AMM/Mute_Indicator.png",
    ":/AMM/Priority_Level_value_bkg.png",
    ":/AMM/Listbox_Widget_arrow.png",
    ":/AMM/Value_Widget_ball_mask.png",
};

enum eSwitch : int
{
    SETUP,
    ASSIGN,
    ON,
    CHAIR,
    SOLO,
    BEST_MIC_ON,
    GLOBAL_BYPASS,
    NOM_MODE,
    VINTRA,
    FOLLOW_FADER,
    CLOSE,
    BLOCK_SELECT,
    CLEAR,
    SWITCH_COUNT
};

// One file per state and display state: up (latched) and down (pressed) for off = 0 and on = 1;
// a disabled look is its own file for every state, the up picture of each state, or none.
struct sSwitchFiles
{
    int mStates;
    const char* mUp[2];
    const char* mDown[2];
    const char* mDisabled;
    bool mDisabledAsUp;
};

const sSwitchFiles kSwitchFiles[SWITCH_COUNT] = {
    {2,
     {":/AMM/Setup_btn_off_latched.png", ":/AMM/Setup_btn_on_latched.png"},
     {":/AMM/Setup_btn_off_pressed.png", ":/AMM/Setup_btn_on_pressed.png"},
     nullptr, false},
    {1,
     {":/AMM/Assign_btn_up.png", nullptr},
     {":/AMM/Assign_btn_down.png", nullptr},
     nullptr, false},
    {2,
     {":/AMM/Channel_Active_off_latched.png", ":/AMM/Channel_Active_on_latched.png"},
     {":/AMM/Channel_Active_off_pressed.png", ":/AMM/Channel_Active_on_pressed.png"},
     nullptr, false},
    {2,
     {":/AMM/Chair_btn_off_latched.png", ":/AMM/Chair_btn_on_latched.png"},
     {":/AMM/Chair_btn_off_pressed.png", ":/AMM/Chair_btn_on_pressed.png"},
     ":/AMM/Chair_btn_disabled.png", false},
    {2,
     {":/AMM/Solo_btn_off_latched.png", ":/AMM/Solo_btn_on_latched.png"},
     {":/AMM/Solo_btn_off_pressed.png", ":/AMM/Solo_btn_on_pressed.png"},
     ":/AMM/Solo_btn_disabled.png", false},
    {2,
     {":/AMM/Best_Mic_btn_off_latched.png", ":/AMM/Best_Mic_btn_on_latched.png"},
     {":/AMM/Best_Mic_btn_off_pressed.png", ":/AMM/Best_Mic_btn_on_pressed.png"},
     nullptr, true},
    {2,
     {":/AMM/In-Out_btn_off_latched.png", ":/AMM/In-Out_btn_on_latched.png"},
     {":/AMM/In-Out_btn_off_pressed.png", ":/AMM/In-Out_btn_on_pressed.png"},
     nullptr, true},
    {2,
     {":/AMM/NOM_btn_off_latched.png", ":/AMM/NOM_btn_on_latched.png"},
     {":/AMM/NOM_btn_off_pressed.png", ":/AMM/NOM_btn_on_pressed.png"},
     nullptr, false},
    {2,
     {":/AMM/Vintra_btn_off_latched.png", ":/AMM/Vintra_btn_on_latched.png"},
     {":/AMM/Vintra_btn_off_pressed.png", ":/AMM/Vintra_btn_on_pressed.png"},
     nullptr, false},
    {2,
     {":/AMM/Follow_Fader_btn_off_latched.png", ":/AMM/Follow_Fader_btn_on_latched.png"},
     {":/AMM/Follow_Fader_btn_off_pressed.png", ":/AMM/Follow_Fader_btn_on_pressed.png"},
     nullptr, false},
    {1,
     {":/AMM/Close_btn_up.png", nullptr},
     {":/AMM/Close_btn_down.png", nullptr},
     nullptr, false},
    {2,
     {":/AMM/Block_Select_btn_off_latched.png", ":/AMM/Block_Select_btn_on_latched.png"},
     {":/AMM/Block_Select_btn_off_pressed.png", ":/AMM/Block_Select_btn_on_pressed.png"},
     nullptr, false},
    {1,
     {":/AMM/Clear_btn_up.png", nullptr},
     {":/AMM/Clear_btn_down.png", nullptr},
     nullptr, false},
};

struct sRotaryNumbers
{
    UWORD mSteps;
    UWORD mPointerRotation;
    UWORD mHorizontalInset;
    UWORD mVerticalInset;
    UWORD mDegreesPerStep;
};

enum eRotary : int
{
    ORBITAL,
    ORBITAL_9_STEPS,
    ROTARY_COUNT
};

const sRotaryNumbers kRotaryNumbers[ROTARY_COUNT] = {
    {130, 230, 0, 0, 2},
    {9, 230, 0, 0, 29},
};

} // namespace

struct cAMMImages::sSlots
{
    QImage mImages[IMAGE_COUNT];
    std::unique_ptr<cSwitchImages> mSwitches[SWITCH_COUNT];
    std::unique_ptr<sAffinePotImages> mRotaries[ROTARY_COUNT];
};

cAMMImages::cAMMImages()
    : mSlots(std::make_unique<sSlots>())
{
}

cAMMImages::~cAMMImages() = default;

void cAMMImages::InstallInUIManagerHolder()
{
    cUIManagerHolder::SetAMMImagesMaker([] { return std::make_shared<cAMMImages>(); });
}

cAMMImages* cAMMImages::Instance()
{
    return cUIManagerHolder::Instance()->GetAMMImages();
}

QImage cAMMImages::Image(int kind)
{
    QImage& slot = mSlots->mImages[kind];
    if (slot.isNull()) {
        InitAMMPictures();
        slot = QImage(QString::fromLatin1(kImagePaths[kind]));
        ++mLoads;
    }
    return slot;
}

cSwitchImages* cAMMImages::Switch(int kind)
{
    std::unique_ptr<cSwitchImages>& slot = mSlots->mSwitches[kind];
    if (slot == nullptr) {
        InitAMMPictures();
        const sSwitchFiles& files = kSwitchFiles[kind];
        auto images = std::make_unique<cSwitchImages>(UBYTE(files.mStates));
        for (int state = 0; state < files.mStates; ++state) {
            const QPixmap up(QString::fromLatin1(files.mUp[state]));
            images->SetPixmap(UBYTE(state), cSwitchImages::DISPLAY_STATE_UP, up);
            images->SetPixmap(UBYTE(state), cSwitchImages::DISPLAY_STATE_DOWN,
                              QPixmap(QString::fromLatin1(files.mDown[state])));
            if (files.mDisabledAsUp)
                images->SetPixmap(UBYTE(state), cSwitchImages::DISPLAY_STATE_DISABLED, up);
            else if (files.mDisabled != nullptr)
                images->SetPixmap(UBYTE(state), cSwitchImages::DISPLAY_STATE_DISABLED,
                                  QPixmap(QString::fromLatin1(files.mDisabled)));
        }
        slot = std::move(images);
        ++mLoads;
    }
    return slot.get();
}

sAffinePotImages* cAMMImages::Rotary(int kind)
{
    std::unique_ptr<sAffinePotImages>& slot = mSlots->mRotaries[kind];
    if (slot == nullptr) {
        InitAMMPictures();
        const QImage track(QStringLiteral(":/AMM/Value_Widget_track_circular.png"));
        const QImage glow(QStringLiteral(":/AMM/Value_Widget_track_circular_glow.png"));
        const QImage ball(QStringLiteral(":/AMM/Value_Widget_ball.png"));
        const sRotaryNumbers& numbers = kRotaryNumbers[kind];
        slot = std::make_unique<sAffinePotImages>(track, glow, track, ball, numbers.mSteps, numbers.mPointerRotation,
                                                  numbers.mHorizontalInset, numbers.mVerticalInset,
                                                  numbers.mDegreesPerStep);
        ++mLoads;
    }
    return slot.get();
}

QImage cAMMImages::GetTopPanel() { return Image(TOP_PANEL); }
QImage cAMMImages::GetOverviewPanelNOM1AMMs() { return Image(OVERVIEW_NOM_1); }
QImage cAMMImages::GetOverviewPanelNOM2AMMs() { return Image(OVERVIEW_NOM_2); }
QImage cAMMImages::GetOverviewPanelNOM4AMMs() { return Image(OVERVIEW_NOM_4); }
QImage cAMMImages::GetOverviewPanelVintra1AMMs() { return Image(OVERVIEW_VINTRA_1); }
QImage cAMMImages::GetOverviewPanelVintra2AMMs() { return Image(OVERVIEW_VINTRA_2); }
QImage cAMMImages::GetOverviewPanelVintra4AMMs() { return Image(OVERVIEW_VINTRA_4); }
QImage cAMMImages::GetBottomPanel() { return Image(BOTTOM_PANEL); }
QImage cAMMImages::GetSetupPanel() { return Image(SETUP_PANEL); }
QImage cAMMImages::GetNOMLogo() { return Image(NOM_LOGO); }
QImage cAMMImages::GetVintraLogo() { return Image(VINTRA_LOGO); }
QImage cAMMImages::GetFader() { return Image(FADER); }
QImage cAMMImages::GetFaderKnob() { return Image(FADER_KNOB); }
QImage cAMMImages::GetFaderSelected() { return Image(FADER_SELECTED); }
QImage cAMMImages::GetChannelControlBackgroundActive() { return Image(CONTROL_ACTIVE); }
QImage cAMMImages::GetChannelControlBackgroundDisabled() { return Image(CONTROL_DISABLED); }
QImage cAMMImages::GetBigMeterOff() { return Image(BIG_METER_OFF); }
QImage cAMMImages::GetBigMeterOn() { return Image(BIG_METER_ON); }
QImage cAMMImages::GetBigMeterBypassed() { return Image(BIG_METER_BYPASSED); }
QImage cAMMImages::GetBigMeterBackgroundAMM1() { return Image(BIG_METER_AMM1); }
QImage cAMMImages::GetBigMeterBackgroundAMM2() { return Image(BIG_METER_AMM2); }
QImage cAMMImages::GetBigMeterBackgroundAMM3() { return Image(BIG_METER_AMM3); }
QImage cAMMImages::GetBigMeterBackgroundAMM4() { return Image(BIG_METER_AMM4); }
QImage cAMMImages::GetSmallMeterOff() { return Image(SMALL_METER_OFF); }
QImage cAMMImages::GetSmallMeterOn() { return Image(SMALL_METER_ON); }
QImage cAMMImages::GetSmallMeterDisabled() { return Image(SMALL_METER_DISABLED); }
QImage cAMMImages::GetSpeakerOff() { return Image(SPEAKER_OFF); }
QImage cAMMImages::GetPriorityLevelValueWidgetBackground() { return Image(PRIORITY_VALUE_BACKGROUND); }
QImage cAMMImages::GetListSelectionArrow() { return Image(LIST_SELECTION_ARROW); }
QImage cAMMImages::GetOrbitalValueWidgetMaskingLayer() { return Image(ORBITAL_MASK); }

cSwitchImages* cAMMImages::GetSetupSwitch() { return Switch(SETUP); }
cSwitchImages* cAMMImages::GetAssignSwitch() { return Switch(ASSIGN); }
cSwitchImages* cAMMImages::GetOnSwitch() { return Switch(ON); }
cSwitchImages* cAMMImages::GetChairSwitch() { return Switch(CHAIR); }
cSwitchImages* cAMMImages::GetSoloSwitch() { return Switch(SOLO); }
cSwitchImages* cAMMImages::GetBestMicOnSwitch() { return Switch(BEST_MIC_ON); }
cSwitchImages* cAMMImages::GetGlobalBypassSwitch() { return Switch(GLOBAL_BYPASS); }
cSwitchImages* cAMMImages::GetNOMModeSwitch() { return Switch(NOM_MODE); }
cSwitchImages* cAMMImages::GetVintraSwitch() { return Switch(VINTRA); }
cSwitchImages* cAMMImages::GetFollowFaderSwitch() { return Switch(FOLLOW_FADER); }
cSwitchImages* cAMMImages::GetCloseSwitch() { return Switch(CLOSE); }
cSwitchImages* cAMMImages::GetBlockSelectSwitch() { return Switch(BLOCK_SELECT); }
cSwitchImages* cAMMImages::GetClearSwitch() { return Switch(CLEAR); }

sAffinePotImages* cAMMImages::GetOrbitalValueWidgetAffineImages() { return Rotary(ORBITAL); }
sAffinePotImages* cAMMImages::GetOrbitalValueWidgetAffineImages9Steps() { return Rotary(ORBITAL_9_STEPS); }
