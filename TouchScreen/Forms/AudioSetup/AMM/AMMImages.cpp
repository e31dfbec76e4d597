#include "TouchScreen/Forms/AudioSetup/AMM/AMMImages.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "TouchScreen/Forms/AudioSetup/AMM/AMMPictures.h"

#include <QPixmap>
#include <QString>

#define AMM_DIR ":/AMM/"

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
    AMM_DIR "Top_Panel_bkg.png",
    AMM_DIR "Overview_NOM_bkg_1_AMMs.png",
    AMM_DIR "Overview_NOM_bkg_2_AMMs.png",
    AMM_DIR "Overview_NOM_bkg_4_AMMs.png",
    AMM_DIR "Overview_Vintra_bkg_1_AMMs.png",
    AMM_DIR "Overview_Vintra_bkg_2_AMMs.png",
    AMM_DIR "Overview_Vintra_bkg_4_AMMs.png",
    AMM_DIR "Bottom_Panel_bkg.png",
    AMM_DIR "Setup_page_bkg.png",
    AMM_DIR "NOM_logo.png",
    AMM_DIR "Vintra_logo.png",
    AMM_DIR "Fader_groove.png",
    AMM_DIR "Fader_knob.png",
    AMM_DIR "Fader_groove_active.png",
    AMM_DIR "Control_Widget_bkg.png",
    AMM_DIR "Control_Widget_bkg_disabled.png",
    AMM_DIR "Meter_empty.png",
    AMM_DIR "Meter_full.png",
    AMM_DIR "Meter_bypassed.png",
    AMM_DIR "Meter_bkg_AMM1.png",
    AMM_DIR "Meter_bkg_AMM2.png",
    AMM_DIR "Meter_bkg_AMM3.png",
    AMM_DIR "Meter_bkg_AMM4.png",
    AMM_DIR "Overview_meter_empty.png",
    AMM_DIR "Overview_meter_full.png",
    // The disabled look shares the unlit file but is its own entry.
    AMM_DIR "Overview_meter_empty.png",
    AMM_DIR "Mute_Indicator.png",
    AMM_DIR "Priority_Level_value_bkg.png",
    AMM_DIR "Listbox_Widget_arrow.png",
    AMM_DIR "Value_Widget_ball_mask.png",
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

enum eDisabledLook
{
    NO_DISABLED,
    DISABLED_FILE,
    DISABLED_AS_UP
};

// A latched switch has "_off_"/"_on_" files, a momentary one "_up"/"_down".
struct sSwitchFiles
{
    const char* mBase;
    bool mLatched;
    eDisabledLook mDisabled;
};

const sSwitchFiles kSwitchFiles[SWITCH_COUNT] = {
    {"Setup_btn", true, NO_DISABLED},
    {"Assign_btn", false, NO_DISABLED},
    {"Channel_Active", true, NO_DISABLED},
    {"Chair_btn", true, DISABLED_FILE},
    {"Solo_btn", true, DISABLED_FILE},
    {"Best_Mic_btn", true, DISABLED_AS_UP},
    {"In-Out_btn", true, DISABLED_AS_UP},
    {"NOM_btn", true, NO_DISABLED},
    {"Vintra_btn", true, NO_DISABLED},
    {"Follow_Fader_btn", true, NO_DISABLED},
    {"Close_btn", false, NO_DISABLED},
    {"Block_Select_btn", true, NO_DISABLED},
    {"Clear_btn", false, NO_DISABLED},
};

QString SwitchPath(const sSwitchFiles& files, int state, bool down)
{
    const QString base = QStringLiteral(AMM_DIR) + QString::fromLatin1(files.mBase);
    if (!files.mLatched)
        return base + (down ? QStringLiteral("_down.png") : QStringLiteral("_up.png"));
    return base + (state == 0 ? QStringLiteral("_off_") : QStringLiteral("_on_")) +
           (down ? QStringLiteral("pressed.png") : QStringLiteral("latched.png"));
}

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
        const int states = files.mLatched ? 2 : 1;
        auto images = std::make_unique<cSwitchImages>(UBYTE(states));
        for (int state = 0; state < states; ++state) {
            const QPixmap up(SwitchPath(files, state, false));
            images->SetPixmap(UBYTE(state), cSwitchImages::DISPLAY_STATE_UP, up);
            images->SetPixmap(UBYTE(state), cSwitchImages::DISPLAY_STATE_DOWN, QPixmap(SwitchPath(files, state, true)));
            if (files.mDisabled == DISABLED_AS_UP)
                images->SetPixmap(UBYTE(state), cSwitchImages::DISPLAY_STATE_DISABLED, up);
            else if (files.mDisabled == DISABLED_FILE)
                images->SetPixmap(UBYTE(state), cSwitchImages::DISPLAY_STATE_DISABLED,
                                  QPixmap(QStringLiteral(AMM_DIR) + QString::fromLatin1(files.mBase) +
                                          QStringLiteral("_disabled.png")));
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
        const QImage track(QStringLiteral(AMM_DIR "Value_Widget_track_circular.png"));
        const QImage glow(QStringLiteral(AMM_DIR "Value_Widget_track_circular_glow.png"));
        const QImage ball(QStringLiteral(AMM_DIR "Value_Widget_ball.png"));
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
