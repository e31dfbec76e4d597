#include "QRVCommon/TouchScreen/Dynamics/DynamicsImages.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

#include <QString>
#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the global namespace; the bundle lives in a static library.
static void RegisterDynamicsResources()
{
    Q_INIT_RESOURCE(Dynamics);
}

namespace {
enum eImage {
    IMG_TESSA_LOGO,
    IMG_TESSA_LOGO_SMALL,
    IMG_TESSA_LOGO_TINY,
    IMG_BACKGROUND,
    IMG_OVERVIEW_SIDE_PANEL,
    IMG_MBC4_LOWER_PANEL,
    IMG_MBC3_LOWER_PANEL,
    IMG_DYNEQ_LOWER_PANEL,
    IMG_SIDE_CHAIN,
    IMG_SIDE_CHAIN_ACTIVE,
    IMG_MASTER_TRIM,
    IMG_DYNEQ_FREQ_ACTIVE,
    IMG_DYNEQ_FREQ_INACTIVE,
    IMG_DYNEQ_GAIN_ACTIVE,
    IMG_DYNEQ_GAIN_INACTIVE,
    IMG_HOLLOW_CENTRE_16,
    NUMBER_OF_IMAGES,
};

const char* const kImageFiles[NUMBER_OF_IMAGES] = {
    "Tessa_logo.png",
    "Tessa_logo_small.png",   "Tessa_logo_tiny.png",
    "Background.png",         "Screen1_side_panel.png",
    "Screen3_btm_panel.png",  "Screen3_bottom_panel_MB3.png",
    "Screen2_bottom_panel.png", "External_key_source_button.png",
    "External_key_source_button_active.png", "Master_trim.png",
    "Freq_btn.png",           "Freq_btn_off.png",
    "Gain_btn.png",           "Gain_btn_off.png",
    "HollowCentre16.png",
};

// One state of a switch: its up and down pictures (one file for both when down is null) and,
// when given, its disabled picture.
struct sSwitchState
{
    const char* mUp;
    const char* mDown;
    const char* mDisabled;
};

struct sSwitchSet
{
    int mStates;
    sSwitchState mState[6];
};

enum eSwitch {
    SW_BYPASS,
    SW_SELF_EXT_SIDE_CHAIN,
    SW_WIDE_SPLIT_SIDE_CHAIN,
    SW_OVERALL_MODE,
    SW_DYNEQ_MODE,
    SW_MBC4_MODE,
    SW_MBC3_MODE,
    SW_LF,
    SW_LM,
    SW_MF,
    SW_HM,
    SW_HF,
    SW_LINK,
    SW_REL,
    SW_SLOPE,
    SW_KNEE,
    SW_MBC_TYPE,
    SW_ABOVE_BELOW,
    SW_DYNEQ_BALLISTICS,
    NUMBER_OF_SWITCHES,
};

const sSwitchSet kSwitchSets[NUMBER_OF_SWITCHES] = {
    {2, {{"Bypass_off.png", nullptr, nullptr}, {"Bypass_on.png", nullptr, nullptr}}},
    {2,
     {{"Self_btn_on.png", "Self_btn_off.png", "Self_btn_on.png"},
      {"Ext_btn_on.png", "Ext_btn_off.png", "Ext_btn_on.png"}}},
    {2, {{"Wide_btn_on.png", "Wide_btn_off.png", nullptr}, {"Split_btn_on.png", "Split_btn_off.png", nullptr}}},
    {2, {{"TESSA_off.png", nullptr, nullptr}, {"TESSA_on.png", nullptr, nullptr}}},
    {2, {{"DYNEQ_off.png", nullptr, nullptr}, {"DYNEQ_on.png", nullptr, nullptr}}},
    {2, {{"Multi_BD4_off.png", nullptr, nullptr}, {"MultiBD4_on.png", nullptr, nullptr}}},
    {2, {{"Multi_BD3_off.png", nullptr, nullptr}, {"MultiBD3_on.png", nullptr, nullptr}}},
    {2, {{"LF_off.png", nullptr, nullptr}, {"LF_on.png", nullptr, nullptr}}},
    {2, {{"LM_off.png", nullptr, nullptr}, {"LM_on.png", nullptr, nullptr}}},
    {2, {{"MF_off.png", nullptr, nullptr}, {"MF_on.png", nullptr, nullptr}}},
    {2, {{"HM_off.png", nullptr, nullptr}, {"HM_on.png", nullptr, nullptr}}},
    {2, {{"HF_off.png", nullptr, nullptr}, {"HF_on.png", nullptr, nullptr}}},
    {2, {{"Link_inactive_btn.png", nullptr, nullptr}, {"Link_active_btn.png", nullptr, nullptr}}},
    {2, {{"Rel_btn.png", nullptr, nullptr}, {"Rel_active_btn.png", nullptr, nullptr}}},
    {3,
     {{"Slope6_btn.png", nullptr, nullptr},
      {"Slope18_btn.png", nullptr, nullptr},
      {"Slope24_btn.png", nullptr, nullptr}}},
    {2,
     {{"Hard_Knee_actve_btn_active.png", "Hard_Knee_actve_btn.png", nullptr},
      {"Soft_Knee_btn_acive.png", "Soft_Knee_btn.png", nullptr}}},
    {6,
     {{"Ballistics_btn_Peak.png", nullptr, nullptr},
      {"Ballistics_btn_RMS.png", nullptr, nullptr},
      {"Ballistics_btn_AutoPunch.png", nullptr, nullptr},
      {"Ballistics_btn_AutoGlint.png", nullptr, nullptr},
      {"Ballistics_btn_SlowAutoF.png", nullptr, nullptr},
      {"Ballistics_btn_FastAutoF.png", nullptr, nullptr}}},
    {2, {{"Above_btn.png", nullptr, nullptr}, {"Below_btn.png", nullptr, nullptr}}},
    {2,
     {{"St9_button_active.png", "St9_btn.png", nullptr},
      {"Fast_9_button_active.png", "Fast_9_button.png", nullptr}}},
};

enum eValueImages {
    VI_MASTER_TRIM,
    VI_MBC_THRESHOLD,
    VI_MBC_GAIN,
    VI_MBC_RATIO,
    VI_MBC_ATTACK,
    VI_MBC_RELEASE,
    VI_DYNEQ_WIDTH,
    NUMBER_OF_VALUE_IMAGES,
};

const char* const kValueImageFiles[NUMBER_OF_VALUE_IMAGES][3] = {
    {"Master_trim_amount_off.png", "Master_trim_amount_on.png", "Master_trim_amount_off.png"},
    {"Thresh_level_inactive.png", "Thresh_level_active.png", "Thresh_level_inactive.png"},
    {"Gain_level_inactive.png", "Gain_level_active.png", "Gain_level_inactive.png"},
    {"Ratio_level_inactive_btn.png", "Ratio_level_active_btn.png", "Ratio_level_inactive_btn.png"},
    {"Attack_btn_inactive.png", "Attack_btn_active.png", "Attack_btn_dissabled.png"},
    {"Release_btn_inactive.png", "Release_button_active.png", "Release_btn_dissabled.png"},
    {"Width_control_button.png", "Width_control_button_active.png", "Width_control_button.png"},
};
} // namespace

static_assert(NUMBER_OF_IMAGES == 16, "one slot per image getter");
static_assert(NUMBER_OF_SWITCHES == 19, "one slot per switch getter");
static_assert(NUMBER_OF_VALUE_IMAGES == 7, "one slot per value-widget getter");

cDynamicsImages::cDynamicsImages(const QString& root) : mRoot(root)
{
    RegisterDynamicsResources();
}

cDynamicsImages::~cDynamicsImages() = default;

void cDynamicsImages::InstallInUIManagerHolder()
{
    cUIManagerHolder::SetDynamicsImagesMaker([] { return std::make_shared<cDynamicsImages>(); });
}

cDynamicsImages* cDynamicsImages::Instance()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder ? holder->GetDynamicsImages() : nullptr;
}

QImage cDynamicsImages::Load(const char* file)
{
    ++mLoadCount;
    QImage image(mRoot + QLatin1String(file));
    if (image.isNull())
        DebugErrTrace(TRACE_HERE, "Missing picture %s%s", mRoot.toUtf8().constData(), file);
    return image;
}

QImage cDynamicsImages::GetImage(int slot)
{
    QImage& image = mImages[size_t(slot)];
    if (image.isNull())
        image = Load(kImageFiles[slot]);
    return image;
}

cSwitchImages* cDynamicsImages::GetSwitch(int slot)
{
    std::unique_ptr<cSwitchImages>& images = mSwitches[size_t(slot)];
    if (images)
        return images.get();
    const sSwitchSet& set = kSwitchSets[slot];
    images = std::make_unique<cSwitchImages>(UBYTE(set.mStates));
    bool disabledGiven = false;
    for (int state = 0; state < set.mStates; ++state) {
        const sSwitchState& pictures = set.mState[state];
        const QString up = mRoot + QLatin1String(pictures.mUp);
        const QString down = mRoot + QLatin1String(pictures.mDown ? pictures.mDown : pictures.mUp);
        mLoadCount += pictures.mDown ? 2 : 1;
        images->SetPixmapFromFile(UBYTE(state), cSwitchImages::DISPLAY_STATE_UP, up.toUtf8().constData());
        images->SetPixmapFromFile(UBYTE(state), cSwitchImages::DISPLAY_STATE_DOWN, down.toUtf8().constData());
        if (pictures.mDisabled) {
            disabledGiven = true;
            const QString disabled = mRoot + QLatin1String(pictures.mDisabled);
            images->SetPixmapFromFile(UBYTE(state), cSwitchImages::DISPLAY_STATE_DISABLED,
                                      disabled.toUtf8().constData());
        }
    }
    if (!disabledGiven)
        cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(images.get());
    return images.get();
}

sValueWidgetImages* cDynamicsImages::GetValueImages(int slot)
{
    std::unique_ptr<sValueWidgetImages>& images = mValueImages[size_t(slot)];
    if (!images) {
        images = std::make_unique<sValueWidgetImages>();
        images->mInactiveImage = Load(kValueImageFiles[slot][0]);
        images->mActiveImage = Load(kValueImageFiles[slot][1]);
        images->mDisabledImage = Load(kValueImageFiles[slot][2]);
    }
    return images.get();
}

QImage cDynamicsImages::GetTessaLogo() { return GetImage(IMG_TESSA_LOGO); }
QImage cDynamicsImages::GetTessaLogoSmall() { return GetImage(IMG_TESSA_LOGO_SMALL); }
QImage cDynamicsImages::GetTessaLogoTiny() { return GetImage(IMG_TESSA_LOGO_TINY); }
QImage cDynamicsImages::GetPelmoBackground() { return GetImage(IMG_BACKGROUND); }
QImage cDynamicsImages::GetPelmoOverviewSidePanel() { return GetImage(IMG_OVERVIEW_SIDE_PANEL); }
QImage cDynamicsImages::GetPelmoMBC4LowerPanel() { return GetImage(IMG_MBC4_LOWER_PANEL); }
QImage cDynamicsImages::GetPelmoMBC3LowerPanel() { return GetImage(IMG_MBC3_LOWER_PANEL); }
QImage cDynamicsImages::GetPelmoDynEQLowerPanel() { return GetImage(IMG_DYNEQ_LOWER_PANEL); }
QImage cDynamicsImages::GetPelmoSideChain() { return GetImage(IMG_SIDE_CHAIN); }
QImage cDynamicsImages::GetPelmoSideChainActive() { return GetImage(IMG_SIDE_CHAIN_ACTIVE); }
QImage cDynamicsImages::GetTessaMasterTrim() { return GetImage(IMG_MASTER_TRIM); }
QImage cDynamicsImages::GetDynEQFreqTFTActive() { return GetImage(IMG_DYNEQ_FREQ_ACTIVE); }
QImage cDynamicsImages::GetDynEQFreqTFTInactive() { return GetImage(IMG_DYNEQ_FREQ_INACTIVE); }
QImage cDynamicsImages::GetDynEQGainTFTActive() { return GetImage(IMG_DYNEQ_GAIN_ACTIVE); }
QImage cDynamicsImages::GetDynEQGainTFTInactive() { return GetImage(IMG_DYNEQ_GAIN_INACTIVE); }
QImage cDynamicsImages::GetPelmoTFTHollowCentre16() { return GetImage(IMG_HOLLOW_CENTRE_16); }

cSwitchImages* cDynamicsImages::GetPelmoBypassSwitch() { return GetSwitch(SW_BYPASS); }
cSwitchImages* cDynamicsImages::GetPelmoSelfExtSideChainSwitch() { return GetSwitch(SW_SELF_EXT_SIDE_CHAIN); }
cSwitchImages* cDynamicsImages::GetPelmoWideSplitSideChainSwitch() { return GetSwitch(SW_WIDE_SPLIT_SIDE_CHAIN); }
cSwitchImages* cDynamicsImages::GetPelmoOverallModeSwitch() { return GetSwitch(SW_OVERALL_MODE); }
cSwitchImages* cDynamicsImages::GetPelmoDynEQModeSwitch() { return GetSwitch(SW_DYNEQ_MODE); }
cSwitchImages* cDynamicsImages::GetPelmoMBC4ModeSwitch() { return GetSwitch(SW_MBC4_MODE); }
cSwitchImages* cDynamicsImages::GetPelmoMBC3ModeSwitch() { return GetSwitch(SW_MBC3_MODE); }
cSwitchImages* cDynamicsImages::GetPelmoLFSwitch() { return GetSwitch(SW_LF); }
cSwitchImages* cDynamicsImages::GetPelmoLMSwitch() { return GetSwitch(SW_LM); }
cSwitchImages* cDynamicsImages::GetPelmoMFSwitch() { return GetSwitch(SW_MF); }
cSwitchImages* cDynamicsImages::GetPelmoHMSwitch() { return GetSwitch(SW_HM); }
cSwitchImages* cDynamicsImages::GetPelmoHFSwitch() { return GetSwitch(SW_HF); }
cSwitchImages* cDynamicsImages::GetPelmoLinkSwitch() { return GetSwitch(SW_LINK); }
cSwitchImages* cDynamicsImages::GetPelmoRelSwitch() { return GetSwitch(SW_REL); }
cSwitchImages* cDynamicsImages::GetPelmoSlopeSwitch() { return GetSwitch(SW_SLOPE); }
cSwitchImages* cDynamicsImages::GetPelmoKneeSwitch() { return GetSwitch(SW_KNEE); }
cSwitchImages* cDynamicsImages::GetPelmoMBCTypeSwitch() { return GetSwitch(SW_MBC_TYPE); }
cSwitchImages* cDynamicsImages::GetPelmoAboveBelowSwitch() { return GetSwitch(SW_ABOVE_BELOW); }
cSwitchImages* cDynamicsImages::GetDynEQBalisticsSwitch() { return GetSwitch(SW_DYNEQ_BALLISTICS); }

QImage* cDynamicsImages::GetMasterTrimTFTControlImages() { return &GetValueImages(VI_MASTER_TRIM)->mInactiveImage; }
sValueWidgetImages* cDynamicsImages::GetMBCThresholdTFTControlImages() { return GetValueImages(VI_MBC_THRESHOLD); }
QImage* cDynamicsImages::GetMBCGainTFTControlImages() { return &GetValueImages(VI_MBC_GAIN)->mInactiveImage; }
QImage* cDynamicsImages::GetMBCRatioTFTControlImages() { return &GetValueImages(VI_MBC_RATIO)->mInactiveImage; }
QImage* cDynamicsImages::GetMBCAttackTFTControlImages() { return &GetValueImages(VI_MBC_ATTACK)->mInactiveImage; }
QImage* cDynamicsImages::GetMBCReleaseTFTControlImages() { return &GetValueImages(VI_MBC_RELEASE)->mInactiveImage; }
QImage* cDynamicsImages::GetDynEQWidthTFTControlImages() { return &GetValueImages(VI_DYNEQ_WIDTH)->mInactiveImage; }
