#include "TouchScreen/Forms/Processing/Compressor/CompImages.h"

#include "QRVQtGUIComponents/ImageSetMakers.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"

#include <QPixmap>
#include <QRect>
#include <QString>

#include <vector>

// Q_INIT_RESOURCE names functions of the global namespace; the bundles live in a static library.
static void RegisterCompressorBundles()
{
    Q_INIT_RESOURCE(CompSkins);
    Q_INIT_RESOURCE(CompFerrinVUSkins);
    Q_INIT_RESOURCE(CompGlintSkins);
    Q_INIT_RESOURCE(CompBriskAmpSkins);
    Q_INIT_RESOURCE(CompBriskAmpVUMeterSilverSkins);
    Q_INIT_RESOURCE(CompBriskAmpVUMeterSkins);
    Q_INIT_RESOURCE(CompBriskAmpVUMeterBlueSkins);
    Q_INIT_RESOURCE(CompPedaloSkins);
    Q_INIT_RESOURCE(EvenorSkins);
    Q_INIT_RESOURCE(EvenorVUGRSkins);
    Q_INIT_RESOURCE(EvenorVUOutSkins);
    Q_INIT_RESOURCE(EvenorVUOutPlusSkins);
    Q_INIT_RESOURCE(CompGraphLogos);
}

namespace {

void RegisterBundlesOnce()
{
    // A function-local static: two threads asking first register the bundles once.
    static const bool sRegistered = (RegisterCompressorBundles(), true);
    (void)sRegistered;
}

#define FERRIN ":/CompSkins/Ferrin/"
#define FERRIN_VU ":/CompFerrinVUSkins/FerrinVU/"
#define GLINT ":/CompGlintSkins/Glint/"
#define BRISK ":/CompBriskAmpSkins/Brisk_Amplifier/"
#define PEDALO ":/CompPedaloSkins/Pedalo/"
#define EVENOR ":/EvenorSkins/Evenor/"

enum eImage : int
{
    SKINNED_BACKGROUND,
    MANUAL_PEAK,
    MANUAL_RMS,
    DUCKER_LOGO,
    FERRIN_BACKGROUND,
    FERRIN_VU_BACKGROUND,
    GLINT_BACKGROUND_OFF,
    GLINT_BACKGROUND_ON,
    GLINT_INPUT_OFF,
    GLINT_INPUT_ON,
    GLINT_FAST,
    GLINT_MED,
    GLINT_SLOW,
    GLINT_BURN_OFF,
    GLINT_BURN_ON,
    GLINT_TRANSIENT_OFF,
    GLINT_TRANSIENT_ON,
    GLINT_VU_BACKGROUND,
    BRISK_BACKGROUND_SILVER,
    BRISK_BACKGROUND_OLD,
    BRISK_ATTACK_ON_SILVER,
    BRISK_ATTACK_OFF_SILVER,
    BRISK_ATTACK_ON_OLD,
    BRISK_ATTACK_OFF_OLD,
    BRISK_RELEASE_ON_SILVER,
    BRISK_RELEASE_OFF_SILVER,
    BRISK_RELEASE_ON_OLD,
    BRISK_RELEASE_OFF_OLD,
    BRISK_INPUT_ON_SILVER,
    BRISK_INPUT_OFF_SILVER,
    BRISK_INPUT_ON_OLD,
    BRISK_INPUT_OFF_OLD,
    BRISK_OUTPUT_ON_SILVER,
    BRISK_OUTPUT_OFF_SILVER,
    BRISK_OUTPUT_ON_OLD,
    BRISK_OUTPUT_OFF_OLD,
    BRISK_ALL_ON_SILVER,
    BRISK_ALL_ON_OLD,
    BRISK_ALL_OFF_SILVER,
    BRISK_ALL_OFF_OLD,
    BRISK_VU_BACKGROUND_SILVER,
    BRISK_VU_BACKGROUND_OLD,
    BRISK_VU_BACKGROUND_BLUE,
    PEDALO_BACKGROUND_OFF,
    PEDALO_BACKGROUND_ON,
    EVENOR_BACKGROUND,
    EVENOR_VU_BACKGROUND,
    PLAIN_IMAGE_COUNT
};

const char* const kImagePaths[PLAIN_IMAGE_COUNT] = {
    ":/CompSkins/Trimmd_Background_Comp.png",
    ":/CompSkins/Manual_Peak.png",
    ":/CompSkins/Manual_RMS.png",
    ":/CompSkins/Ducker_Logo.png",
    FERRIN "Background.png",
    FERRIN_VU "Background.png",
    GLINT "Background_Off.png",
    GLINT "Background_On.png",
    GLINT "Text_Input_Off.png",
    GLINT "Text_Input_On.png",
    GLINT "Text_Fast_Lit.png",
    GLINT "Text_Med_Lit.png",
    GLINT "Text_Slow_Lit.png",
    GLINT "Text_Burn_Off.png",
    GLINT "Text_Burn_On.png",
    GLINT "Text_Transient_Off.png",
    GLINT "Text_Transient_On.png",
    GLINT "VUCompoundBackground.png",
    BRISK "Background.png",
    BRISK "Background_old.png",
    BRISK "Attack_text_on_silver.png",
    BRISK "Attack_text_off_silver.png",
    BRISK "Attack_text_on.png",
    BRISK "Attack_text_off.png",
    BRISK "Release_text_on_silver.png",
    BRISK "Release_text_off_silver.png",
    BRISK "Release_text_on.png",
    BRISK "Release_text_off.png",
    BRISK "Input_text_on_silver.png",
    BRISK "Input_text_off_silver.png",
    BRISK "Input_text_on.png",
    BRISK "Input_text_off.png",
    BRISK "Output_text_on_silver.png",
    BRISK "Output_text_off_silver.png",
    BRISK "Output_text_on.png",
    BRISK "Output_text_off.png",
    BRISK "Buttons_vert_all_on_silver.png",
    BRISK "Buttons_vert_all_on.png",
    BRISK "Button_all_off_silver.png",
    BRISK "Button_all_off.png",
    ":/CompBriskAmpVUMeterSilverSkins/Brisk_Amplifier/VUSilverCompoundBackground.png",
    ":/CompBriskAmpVUMeterSkins/Brisk_Amplifier/VUCompoundBackground.png",
    ":/CompBriskAmpVUMeterBlueSkins/Brisk_Amplifier/VUCompoundBackgroundBlue.png",
    PEDALO "Background_Off.png",
    PEDALO "Background_On.png",
    EVENOR "BackgroundSquare.png",
    ":/EvenorVUGRSkins/Evenor/Meter_Screen2.png",
};

// The graph logos follow the images: six slots per model (three sizes, off and on), the manual
// models and the ducker leaving their 130 pixel slots empty.
enum eLogoModel : int
{
    LOGO_BRISK,
    LOGO_PEDALO,
    LOGO_GLINT,
    LOGO_FERRIN,
    LOGO_FERRIN_VU,
    LOGO_PEAK,
    LOGO_RMS,
    LOGO_DUCKER,
    LOGO_MODEL_COUNT
};
constexpr int kLogoSizes[] = {45, 65, 130};
constexpr int kLogoSlots = 6;
// The model's word in the file names: Vigrom's getters carry its skin's name, Pedalo.
const char* const kLogoFileWords[LOGO_MODEL_COUNT] = {"Brisk", "Vigrom", "Glint", "Ferrin",
                                                       "FerrinVU", "Peak", "RMS", "Ducker"};
constexpr int kImageCount = PLAIN_IMAGE_COUNT + LOGO_MODEL_COUNT * kLogoSlots;

int LogoSlot(eLogoModel model, int size, bool on)
{
    int sizeIndex = 0;
    while (sizeIndex < 2 && kLogoSizes[sizeIndex] != size)
        ++sizeIndex;
    return PLAIN_IMAGE_COUNT + model * kLogoSlots + sizeIndex * 2 + (on ? 1 : 0);
}

QString ImagePath(int image)
{
    if (image < PLAIN_IMAGE_COUNT)
        return QString::fromLatin1(kImagePaths[image]);
    const int logo = image - PLAIN_IMAGE_COUNT;
    const int size = kLogoSizes[(logo % kLogoSlots) / 2];
    return QStringLiteral(":/CompGraphLogos/GraphLogos/%1_%2_%3x%3.png")
        .arg(QString::fromLatin1(kLogoFileWords[logo / kLogoSlots]),
             logo % 2 != 0 ? QStringLiteral("On") : QStringLiteral("Off"))
        .arg(size);
}

enum eSwitch : int
{
    FERRIN_SMALL,
    FERRIN_KNEE,
    FERRIN_VU_LEFT,
    FERRIN_VU_MID,
    FERRIN_VU_RIGHT,
    GLINT_TWO_STATE,
    GLINT_THREE_STATE,
    GLINT_SMALL,
    BRISK_20_SILVER,
    BRISK_20_OLD,
    BRISK_12_SILVER,
    BRISK_12_OLD,
    BRISK_8_SILVER,
    BRISK_8_OLD,
    BRISK_4_SILVER,
    BRISK_4_OLD,
    BRISK_GR_SILVER,
    BRISK_GR_OLD,
    BRISK_OUT_SILVER,
    BRISK_OUT_OLD,
    BRISK_OFF_SILVER,
    BRISK_OFF_OLD,
    BRISK_AB_SILVER,
    BRISK_AB_OLD,
    PEDALO_TWO_STATE,
    EVENOR_TWO_STATE,
    SWITCH_COUNT
};

// One file per state, shown both up and down.
const std::vector<const char*> kSwitchFiles[SWITCH_COUNT] = {
    {FERRIN "Small_out.png", FERRIN "Small_in.png"},
    {FERRIN "Knee_off.png", FERRIN "Knee_on.png"},
    {FERRIN_VU "Button_up_left.png", FERRIN_VU "Button_down_left.png"},
    {FERRIN_VU "Button_up_mid.png", FERRIN_VU "Button_down_mid.png"},
    {FERRIN_VU "Button_up_right.png", FERRIN_VU "Button_down_right.png"},
    {GLINT "Switch_Vertical_Up.png", GLINT "Switch_Vertical_Down.png"},
    {GLINT "Switch_Vertical_Up.png", GLINT "Switch_Vertical_Mid.png", GLINT "Switch_Vertical_Down.png"},
    {GLINT "Small_Button_Off.png", GLINT "Small_Button_On.png"},
    {BRISK "Button_vert_20_off_silver.png", BRISK "Button_vert_20_on_silver.png"},
    {BRISK "Button_vert_20_off.png", BRISK "Button_vert_20_on.png"},
    {BRISK "Button_vert_12_off_silver.png", BRISK "Button_vert_12_on_silver.png"},
    {BRISK "Button_vert_12_off.png", BRISK "Button_vert_12_on.png"},
    {BRISK "Button_vert_8_off_silver.png", BRISK "Button_vert_8_on_silver.png"},
    {BRISK "Button_vert_8_off.png", BRISK "Button_vert_8_on.png"},
    {BRISK "Button_vert_4_off_silver.png", BRISK "Button_vert_4_on_silver.png"},
    {BRISK "Button_vert_4_off.png", BRISK "Button_vert_4_on.png"},
    {BRISK "Button_horiz_GR_off_silver.png", BRISK "Button_horiz_GR_on_silver.png"},
    {BRISK "Button_horiz_GR_off.png", BRISK "Button_horiz_GR_on.png"},
    {BRISK "Button_horiz_OUT_off_silver.png", BRISK "Button_horiz_OUT_on_silver.png"},
    {BRISK "Button_horiz_OUT_off.png", BRISK "Button_horiz_OUT_on.png"},
    {BRISK "Button_horiz_OFF_off_silver.png", BRISK "Button_horiz_OFF_on_silver.png"},
    {BRISK "Button_horiz_OFF_off.png", BRISK "Button_horiz_OFF_on.png"},
    {BRISK "Toggle_switch_1.png", BRISK "Toggle_switch_2.png"},
    {BRISK "toggle_1_old.png", BRISK "toggle_2_old.png"},
    {PEDALO "Switch_Vertical_Up.png", PEDALO "Switch_Vertical_Down.png"},
    {EVENOR "Toggle_Down.png", EVENOR "Toggle_Up.png"},
};

enum eRotary : int
{
    FERRIN_RED,
    FERRIN_BLUE,
    FERRIN_GREEN,
    FERRIN_VU_SMALL,
    FERRIN_VU_LARGE,
    GLINT_ROTARY,
    GLINT_STEPPED,
    BRISK_ATTACK_SILVER,
    BRISK_ATTACK_OLD,
    BRISK_RELEASE_SILVER,
    BRISK_RELEASE_OLD,
    BRISK_INPUT_SILVER,
    BRISK_INPUT_OLD,
    BRISK_OUTPUT_SILVER,
    BRISK_OUTPUT_OLD,
    PEDALO_ROTARY,
    EVENOR_ROTARY,
    EVENOR_VU,
    EVENOR_R37,
    ROTARY_COUNT
};

const ImageSetMakers::sRotaryFiles kRotaryFiles[ROTARY_COUNT] = {
    {FERRIN "Red_Knob.png", FERRIN "Red_Knob_sel.png", FERRIN "Red_Knob_pointer.png", 135, 225, 2},
    {FERRIN "Blue_Knob.png", FERRIN "Blue_Knob_sel.png", FERRIN "Blue_Knob_pointer.png", 135, 225, 2},
    {FERRIN "Green_Knob.png", FERRIN "Green_Knob_sel.png", FERRIN "Green_Knob_pointer.png", 135, 225, 2},
    {FERRIN_VU "Small_Rotary_Off.png", FERRIN_VU "Small_Rotary_On.png", FERRIN_VU "Small_Rotary_Marker.png", 135, 225, 2},
    {FERRIN_VU "Large_Rotary_Off.png", FERRIN_VU "Large_Rotary_On.png", FERRIN_VU "Large_Rotary_Marker.png", 135, 225, 2},
    {GLINT "Rotary_Background_Off.png", GLINT "Rotary_Background_On.png", GLINT "Rotary_Pointer.png", 135, 225, 2},
    // The ratio clicks through seven positions.
    {GLINT "Rotary_Background_Off.png", GLINT "Rotary_Background_On.png", GLINT "Rotary_Pointer.png", 6, 225, 45},
    {BRISK "Attack_dial_off.png", BRISK "Attack_dial_on.png", BRISK "Attack_dial_pointer.png", 152, 208, 2},
    {BRISK "Attack_dial_off_old.png", BRISK "Attack_dial_on_old.png", BRISK "Attack_dial_pointer.png", 152, 208, 2},
    {BRISK "Release_dial_off.png", BRISK "Release_dial_on.png", BRISK "Release_dial_pointer.png", 152, 208, 2},
    {BRISK "Release_dial_off_old.png", BRISK "Release_dial_on_old.png", BRISK "Release_dial_pointer.png", 152, 208, 2},
    // The silver input and output knobs share one pointer; the old ones have one each.
    {BRISK "Input_dial_off.png", BRISK "Input_dial_on.png", BRISK "Input_Output_dial_pointer_silver.png", 160, 200, 2},
    {BRISK "Input_dial_off_old.png", BRISK "Input_dial_on_old.png", BRISK "Input_dial_pointer.png", 160, 200, 2},
    {BRISK "Output_dial_off.png", BRISK "Output_dial_on.png", BRISK "Input_Output_dial_pointer_silver.png", 160, 200, 2},
    {BRISK "Output_dial_off_old.png", BRISK "Output_dial_on_old.png", BRISK "Output_dial_pointer.png", 160, 200, 2},
    {PEDALO "Rotary_Background_Off.png", PEDALO "Rotary_Background_On.png", PEDALO "Rotary_Pointer.png", 135, 225, 2},
    {EVENOR "Rotary_Off.png", EVENOR "Rotary_Active.png", EVENOR "Rotary_Pointer.png", 135, 225, 2},
    // The meter selector's three positions.
    {EVENOR "Rotary_Off.png", EVENOR "Rotary_Active.png", EVENOR "Rotary_Pointer.png", 2, 315, 45},
    {EVENOR "Potentiometer_Dial_Off.png", EVENOR "Potentiometer_Dial_Active.png", EVENOR "Potentiometer_Pointer.png",
     135, 225, 2},
};

enum eLED : int
{
    FERRIN_GREEN_LED,
    FERRIN_ORANGE_LED,
    FERRIN_RED_LED,
    FERRIN_VU_RED_LED,
    PEDALO_RED_LED,
    PEDALO_ORANGE_LED,
    PEDALO_SQUARE_RED_LED,
    PEDALO_SQUARE_ORANGE_LED,
    PEDALO_SQUARE_GREEN_LED,
    LED_COUNT
};

// Off, then on.
const char* const kLEDFiles[LED_COUNT][2] = {
    {FERRIN "Green_led_off.png", FERRIN "Green_led_on.png"},
    {FERRIN "Yellow_led_off.png", FERRIN "Yellow_led_on.png"},
    {FERRIN "Red_led_off.png", FERRIN "Red_led_on.png"},
    {FERRIN_VU "LED_Off.png", FERRIN_VU "LED_On.png"},
    {PEDALO "Red_led_off.png", PEDALO "Red_led_on.png"},
    // The orange lamp is dark red when off.
    {PEDALO "Red_led_off.png", PEDALO "Orange_led_on.png"},
    {PEDALO "Square_LED_Off.png", PEDALO "Square_LED_Red_On.png"},
    {PEDALO "Square_LED_Off.png", PEDALO "Square_LED_Yellow_On.png"},
    {PEDALO "Square_LED_Off.png", PEDALO "Square_LED_Green_On.png"},
};

enum eVUFiles : int
{
    VU_FERRIN,
    VU_GLINT,
    VU_BRISK_SILVER,
    VU_BRISK_OLD,
    VU_BRISK_BLUE,
    VU_FILES_COUNT
};

struct sVUFiles
{
    const char* mPrefix;
    int mFrames;
    cVUMeterLookup* mLookup;
};

const sVUFiles kVUFiles[VU_FILES_COUNT] = {
    {FERRIN_VU "VUMeter/VUMeter", cCompImages::kFerrinVUFrames, &COMP_FERRIN_VU_METER_LOOKUP},
    {GLINT "VUMeter/VUMeter", cCompImages::kGlintVUFrames, &COMP_GLINT_VU_METER_LOOKUP},
    {":/CompBriskAmpVUMeterSilverSkins/Brisk_Amplifier/VUMeterSilver/VUMeter", cCompImages::kBriskAmpVUFrames,
     &COMP_BRISK_AMP_VU_METER_LOOKUP},
    {":/CompBriskAmpVUMeterSkins/Brisk_Amplifier/VUMeter/VUMeter", cCompImages::kBriskAmpVUFrames,
     &COMP_BRISK_AMP_VU_METER_LOOKUP},
    {":/CompBriskAmpVUMeterBlueSkins/Brisk_Amplifier/VUMeterBlue/VUMeter", cCompImages::kBriskAmpVUFrames,
     &COMP_BRISK_AMP_VU_METER_LOOKUP},
};

enum eVURendered : int
{
    VU_EVENOR_GR,
    VU_EVENOR_OUT,
    VU_EVENOR_OUT_PLUS,
    VU_RENDERED_COUNT
};

// Background, needle, foreground.
const char* const kVURenderedFiles[VU_RENDERED_COUNT][3] = {
    {":/EvenorVUGRSkins/Evenor/Meter_Screen2.png", ":/EvenorVUGRSkins/Evenor/Meter_Needle_Range.png",
     ":/EvenorVUGRSkins/Evenor/Meter_Screen_FG.png"},
    {":/EvenorVUOutSkins/Evenor/Meter_Screen3.png", ":/EvenorVUOutSkins/Evenor/Meter_Needle_Range.png",
     ":/EvenorVUOutSkins/Evenor/Meter_Screen_FG.png"},
    {":/EvenorVUOutPlusSkins/Evenor/Meter_Screen1.png", ":/EvenorVUOutPlusSkins/Evenor/Meter_Needle_Range.png",
     ":/EvenorVUOutPlusSkins/Evenor/Meter_Screen_FG.png"},
};

// The Evenor needle swings from -58 to +58 degrees, one frame a degree, about the pivot of its
// 200 x 147 picture; each frame is cut to the 200 x 94 meter window.
constexpr double kEvenorFirstAngle = -58.0;
constexpr double kEvenorLastAngle = 58.0;
constexpr double kEvenorAngleStep = 1.0;
constexpr float kEvenorPivotX = 100.0f;
constexpr float kEvenorPivotY = 138.0f;
const QRect kEvenorFrame(QPoint(0, 0), QPoint(199, 93));

#undef FERRIN
#undef FERRIN_VU
#undef GLINT
#undef BRISK
#undef PEDALO
#undef EVENOR

} // namespace

struct cCompImages::sSlots
{
    QImage mImages[kImageCount];
    std::unique_ptr<cSwitchImages> mSwitches[SWITCH_COUNT];
    std::unique_ptr<sAffinePotImages> mRotaries[ROTARY_COUNT];
    std::unique_ptr<sLEDImages> mLEDs[LED_COUNT];
    std::unique_ptr<sVUMeterImages> mVUFiles[VU_FILES_COUNT];
    std::unique_ptr<sVUMeterImages> mVURendered[VU_RENDERED_COUNT];
    int mLoads = 0;
};

cCompImages::cCompImages()
    : mSlots(std::make_unique<sSlots>())
{
}

cCompImages::~cCompImages() = default;

void cCompImages::InstallInUIManagerHolder()
{
    cUIManagerHolder::SetCompImagesMaker([] { return std::make_shared<cCompImages>(); });
}

cCompImages* cCompImages::Instance()
{
    return cUIManagerHolder::Instance()->GetCompImages();
}

int cCompImages::GetLoadCount() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mSlots->mLoads;
}

QImage cCompImages::Image(int image)
{
    std::lock_guard<std::mutex> lock(mMutex);
    QImage& slot = mSlots->mImages[image];
    if (slot.isNull()) {
        RegisterBundlesOnce();
        slot = QImage(ImagePath(image));
        ++mSlots->mLoads;
    }
    return slot;
}

cSwitchImages* cCompImages::Switch(int kind)
{
    std::lock_guard<std::mutex> lock(mMutex);
    std::unique_ptr<cSwitchImages>& slot = mSlots->mSwitches[kind];
    if (slot == nullptr) {
        RegisterBundlesOnce();
        std::vector<QString> files;
        for (const char* file : kSwitchFiles[kind])
            files.push_back(QString::fromLatin1(file));
        slot = ImageSetMakers::MakeSwitch(files);
        ++mSlots->mLoads;
    }
    return slot.get();
}

sAffinePotImages* cCompImages::Rotary(int kind)
{
    std::lock_guard<std::mutex> lock(mMutex);
    std::unique_ptr<sAffinePotImages>& slot = mSlots->mRotaries[kind];
    if (slot == nullptr) {
        RegisterBundlesOnce();
        slot = ImageSetMakers::MakeRotary(kRotaryFiles[kind]);
        ++mSlots->mLoads;
    }
    return slot.get();
}

sLEDImages* cCompImages::LED(int kind)
{
    std::lock_guard<std::mutex> lock(mMutex);
    std::unique_ptr<sLEDImages>& slot = mSlots->mLEDs[kind];
    if (slot == nullptr) {
        RegisterBundlesOnce();
        slot = ImageSetMakers::MakeLED(QString::fromLatin1(kLEDFiles[kind][0]), QString::fromLatin1(kLEDFiles[kind][1]));
        ++mSlots->mLoads;
    }
    return slot.get();
}

sVUMeterImages* cCompImages::VUFromFiles(int kind)
{
    std::lock_guard<std::mutex> lock(mMutex);
    std::unique_ptr<sVUMeterImages>& slot = mSlots->mVUFiles[kind];
    if (slot == nullptr) {
        RegisterBundlesOnce();
        const sVUFiles& files = kVUFiles[kind];
        // Numbered from 1, without leading zeros; the set reads each frame as it first shows it.
        std::vector<QString> names;
        names.reserve(size_t(files.mFrames));
        for (int frame = 1; frame <= files.mFrames; ++frame)
            names.push_back(QString::fromLatin1(files.mPrefix) + QStringLiteral("_%1.png").arg(frame));
        slot = std::make_unique<sVUMeterImages>(UWORD(files.mFrames), files.mLookup, names.data());
        ++mSlots->mLoads;
    }
    return slot.get();
}

sVUMeterImages* cCompImages::VURendered(int kind)
{
    std::lock_guard<std::mutex> lock(mMutex);
    std::unique_ptr<sVUMeterImages>& slot = mSlots->mVURendered[kind];
    if (slot == nullptr) {
        RegisterBundlesOnce();
        const QPixmap background(QString::fromLatin1(kVURenderedFiles[kind][0]));
        const QPixmap needle(QString::fromLatin1(kVURenderedFiles[kind][1]));
        const QPixmap foreground(QString::fromLatin1(kVURenderedFiles[kind][2]));
        slot = std::make_unique<sVUMeterImages>(UWORD(kEvenorVUFrames), &COMP_EVENOR_VU_METER_LOOKUP, background,
                                                needle, foreground, kEvenorFirstAngle, kEvenorLastAngle,
                                                kEvenorAngleStep, kEvenorPivotX, kEvenorPivotY, 0, 0, 0,
                                                kEvenorFrame);
        ++mSlots->mLoads;
    }
    return slot.get();
}

QImage cCompImages::GetSkinnedBackground() { return Image(SKINNED_BACKGROUND); }
QImage cCompImages::GetManualPeakWatermark() { return Image(MANUAL_PEAK); }
QImage cCompImages::GetManualRMSWatermark() { return Image(MANUAL_RMS); }
QImage cCompImages::GetDuckerLogo() { return Image(DUCKER_LOGO); }

QImage cCompImages::GetFerrinBackground() { return Image(FERRIN_BACKGROUND); }
cSwitchImages* cCompImages::GetFerrinSmallSwitch() { return Switch(FERRIN_SMALL); }
cSwitchImages* cCompImages::GetFerrinKneeSwitch() { return Switch(FERRIN_KNEE); }
sAffinePotImages* cCompImages::GetFerrinRedRotary() { return Rotary(FERRIN_RED); }
sAffinePotImages* cCompImages::GetFerrinBlueRotary() { return Rotary(FERRIN_BLUE); }
sAffinePotImages* cCompImages::GetFerrinGreenRotary() { return Rotary(FERRIN_GREEN); }
sLEDImages* cCompImages::GetFerrinGreenLED() { return LED(FERRIN_GREEN_LED); }
sLEDImages* cCompImages::GetFerrinOrangeLED() { return LED(FERRIN_ORANGE_LED); }
sLEDImages* cCompImages::GetFerrinRedLED() { return LED(FERRIN_RED_LED); }

QImage cCompImages::GetFerrinVUBackground() { return Image(FERRIN_VU_BACKGROUND); }
sLEDImages* cCompImages::GetFerrinVURedLED() { return LED(FERRIN_VU_RED_LED); }
sAffinePotImages* cCompImages::GetFerrinVUSmallRotary() { return Rotary(FERRIN_VU_SMALL); }
sAffinePotImages* cCompImages::GetFerrinVULargeRotary() { return Rotary(FERRIN_VU_LARGE); }
cSwitchImages* cCompImages::GetFerrinVULeftSwitch() { return Switch(FERRIN_VU_LEFT); }
cSwitchImages* cCompImages::GetFerrinVUMidSwitch() { return Switch(FERRIN_VU_MID); }
cSwitchImages* cCompImages::GetFerrinVURightSwitch() { return Switch(FERRIN_VU_RIGHT); }
sVUMeterImages* cCompImages::GetFerrinVUImages() { return VUFromFiles(VU_FERRIN); }

QImage cCompImages::GetGlintBackgroundOff() { return Image(GLINT_BACKGROUND_OFF); }
QImage cCompImages::GetGlintBackgroundOn() { return Image(GLINT_BACKGROUND_ON); }
QImage cCompImages::GetGlintTextInputOff() { return Image(GLINT_INPUT_OFF); }
QImage cCompImages::GetGlintTextInputOn() { return Image(GLINT_INPUT_ON); }
QImage cCompImages::GetGlintTextFastLit() { return Image(GLINT_FAST); }
QImage cCompImages::GetGlintTextMedLit() { return Image(GLINT_MED); }
QImage cCompImages::GetGlintTextSlowLit() { return Image(GLINT_SLOW); }
QImage cCompImages::GetGlintTextBurnOff() { return Image(GLINT_BURN_OFF); }
QImage cCompImages::GetGlintTextBurnOn() { return Image(GLINT_BURN_ON); }
QImage cCompImages::GetGlintTextTransientOff() { return Image(GLINT_TRANSIENT_OFF); }
QImage cCompImages::GetGlintTextTransientOn() { return Image(GLINT_TRANSIENT_ON); }
cSwitchImages* cCompImages::GetGlintVerticalTwoStateSwitch() { return Switch(GLINT_TWO_STATE); }
cSwitchImages* cCompImages::GetGlintVerticalThreeStateSwitch() { return Switch(GLINT_THREE_STATE); }
cSwitchImages* cCompImages::GetGlintSmallSwitch() { return Switch(GLINT_SMALL); }
sAffinePotImages* cCompImages::GetGlintRotary() { return Rotary(GLINT_ROTARY); }
sAffinePotImages* cCompImages::GetGlintSteppedRotary() { return Rotary(GLINT_STEPPED); }
QImage cCompImages::GetGlintVUCompoundBackground() { return Image(GLINT_VU_BACKGROUND); }
sVUMeterImages* cCompImages::GetGlintVUImages() { return VUFromFiles(VU_GLINT); }

QImage cCompImages::GetBriskAmpBackgroundSilver() { return Image(BRISK_BACKGROUND_SILVER); }
QImage cCompImages::GetBriskAmpBackgroundOld() { return Image(BRISK_BACKGROUND_OLD); }
sAffinePotImages* cCompImages::GetBriskAmpSmallAttackRotarySilver() { return Rotary(BRISK_ATTACK_SILVER); }
sAffinePotImages* cCompImages::GetBriskAmpSmallAttackRotaryOld() { return Rotary(BRISK_ATTACK_OLD); }
sAffinePotImages* cCompImages::GetBriskAmpSmallReleaseRotarySilver() { return Rotary(BRISK_RELEASE_SILVER); }
sAffinePotImages* cCompImages::GetBriskAmpSmallReleaseRotaryOld() { return Rotary(BRISK_RELEASE_OLD); }
sAffinePotImages* cCompImages::GetBriskAmpLargeInputRotarySilver() { return Rotary(BRISK_INPUT_SILVER); }
sAffinePotImages* cCompImages::GetBriskAmpLargeInputRotaryOld() { return Rotary(BRISK_INPUT_OLD); }
sAffinePotImages* cCompImages::GetBriskAmpLargeOutputRotarySilver() { return Rotary(BRISK_OUTPUT_SILVER); }
sAffinePotImages* cCompImages::GetBriskAmpLargeOutputRotaryOld() { return Rotary(BRISK_OUTPUT_OLD); }
QImage cCompImages::GetBriskAmpAttackOnSilver() { return Image(BRISK_ATTACK_ON_SILVER); }
QImage cCompImages::GetBriskAmpAttackOffSilver() { return Image(BRISK_ATTACK_OFF_SILVER); }
QImage cCompImages::GetBriskAmpAttackOnOld() { return Image(BRISK_ATTACK_ON_OLD); }
QImage cCompImages::GetBriskAmpAttackOffOld() { return Image(BRISK_ATTACK_OFF_OLD); }
QImage cCompImages::GetBriskAmpReleaseOnSilver() { return Image(BRISK_RELEASE_ON_SILVER); }
QImage cCompImages::GetBriskAmpReleaseOffSilver() { return Image(BRISK_RELEASE_OFF_SILVER); }
QImage cCompImages::GetBriskAmpReleaseOnOld() { return Image(BRISK_RELEASE_ON_OLD); }
QImage cCompImages::GetBriskAmpReleaseOffOld() { return Image(BRISK_RELEASE_OFF_OLD); }
QImage cCompImages::GetBriskAmpInputOnSilver() { return Image(BRISK_INPUT_ON_SILVER); }
QImage cCompImages::GetBriskAmpInputOffSilver() { return Image(BRISK_INPUT_OFF_SILVER); }
QImage cCompImages::GetBriskAmpInputOnOld() { return Image(BRISK_INPUT_ON_OLD); }
QImage cCompImages::GetBriskAmpInputOffOld() { return Image(BRISK_INPUT_OFF_OLD); }
QImage cCompImages::GetBriskAmpOutputOnSilver() { return Image(BRISK_OUTPUT_ON_SILVER); }
QImage cCompImages::GetBriskAmpOutputOffSilver() { return Image(BRISK_OUTPUT_OFF_SILVER); }
QImage cCompImages::GetBriskAmpOutputOnOld() { return Image(BRISK_OUTPUT_ON_OLD); }
QImage cCompImages::GetBriskAmpOutputOffOld() { return Image(BRISK_OUTPUT_OFF_OLD); }
cSwitchImages* cCompImages::GetBriskAmpSwitch20Silver() { return Switch(BRISK_20_SILVER); }
cSwitchImages* cCompImages::GetBriskAmpSwitch20Old() { return Switch(BRISK_20_OLD); }
cSwitchImages* cCompImages::GetBriskAmpSwitch12Silver() { return Switch(BRISK_12_SILVER); }
cSwitchImages* cCompImages::GetBriskAmpSwitch12Old() { return Switch(BRISK_12_OLD); }
cSwitchImages* cCompImages::GetBriskAmpSwitch8Silver() { return Switch(BRISK_8_SILVER); }
cSwitchImages* cCompImages::GetBriskAmpSwitch8Old() { return Switch(BRISK_8_OLD); }
cSwitchImages* cCompImages::GetBriskAmpSwitch4Silver() { return Switch(BRISK_4_SILVER); }
cSwitchImages* cCompImages::GetBriskAmpSwitch4Old() { return Switch(BRISK_4_OLD); }
QImage cCompImages::GetBriskAmpAllOnSilver() { return Image(BRISK_ALL_ON_SILVER); }
QImage cCompImages::GetBriskAmpAllOnOld() { return Image(BRISK_ALL_ON_OLD); }
QImage cCompImages::GetBriskAmpAllOffSilver() { return Image(BRISK_ALL_OFF_SILVER); }
QImage cCompImages::GetBriskAmpAllOffOld() { return Image(BRISK_ALL_OFF_OLD); }
cSwitchImages* cCompImages::GetBriskAmpGRSwitchSilver() { return Switch(BRISK_GR_SILVER); }
cSwitchImages* cCompImages::GetBriskAmpGRSwitchOld() { return Switch(BRISK_GR_OLD); }
cSwitchImages* cCompImages::GetBriskAmpOutSwitchSilver() { return Switch(BRISK_OUT_SILVER); }
cSwitchImages* cCompImages::GetBriskAmpOutSwitchOld() { return Switch(BRISK_OUT_OLD); }
cSwitchImages* cCompImages::GetBriskAmpOffSwitchSilver() { return Switch(BRISK_OFF_SILVER); }
cSwitchImages* cCompImages::GetBriskAmpOffSwitchOld() { return Switch(BRISK_OFF_OLD); }
cSwitchImages* cCompImages::GetBriskAmpABSwitchSilver() { return Switch(BRISK_AB_SILVER); }
cSwitchImages* cCompImages::GetBriskAmpABSwitchOld() { return Switch(BRISK_AB_OLD); }
sVUMeterImages* cCompImages::GetBriskAmpVUSilverImages() { return VUFromFiles(VU_BRISK_SILVER); }
sVUMeterImages* cCompImages::GetBriskAmpVUOldImages() { return VUFromFiles(VU_BRISK_OLD); }
sVUMeterImages* cCompImages::GetBriskAmpVUBlueImages() { return VUFromFiles(VU_BRISK_BLUE); }
QImage cCompImages::GetBriskAmpSilverCompoundBackground() { return Image(BRISK_VU_BACKGROUND_SILVER); }
QImage cCompImages::GetBriskAmpOldCompoundBackground() { return Image(BRISK_VU_BACKGROUND_OLD); }
QImage cCompImages::GetBriskAmpBlueCompoundBackground() { return Image(BRISK_VU_BACKGROUND_BLUE); }

QImage cCompImages::GetPedaloBackgroundOff() { return Image(PEDALO_BACKGROUND_OFF); }
QImage cCompImages::GetPedaloBackgroundOn() { return Image(PEDALO_BACKGROUND_ON); }
cSwitchImages* cCompImages::GetPedaloVerticalTwoStateSwitch() { return Switch(PEDALO_TWO_STATE); }
sAffinePotImages* cCompImages::GetPedaloRotary() { return Rotary(PEDALO_ROTARY); }
sLEDImages* cCompImages::GetPedaloRedLED() { return LED(PEDALO_RED_LED); }
sLEDImages* cCompImages::GetPedaloOrangeLED() { return LED(PEDALO_ORANGE_LED); }
sLEDImages* cCompImages::GetPedaloSquareRedLED() { return LED(PEDALO_SQUARE_RED_LED); }
sLEDImages* cCompImages::GetPedaloSquareOrangeLED() { return LED(PEDALO_SQUARE_ORANGE_LED); }
sLEDImages* cCompImages::GetPedaloSquareGreenLED() { return LED(PEDALO_SQUARE_GREEN_LED); }

QImage cCompImages::GetEvenorBackground() { return Image(EVENOR_BACKGROUND); }
cSwitchImages* cCompImages::GeEvenorVerticalTwoStateSwitch() { return Switch(EVENOR_TWO_STATE); }
sAffinePotImages* cCompImages::GetEvenorRotary() { return Rotary(EVENOR_ROTARY); }
sAffinePotImages* cCompImages::GetEvenorVURotary() { return Rotary(EVENOR_VU); }
sAffinePotImages* cCompImages::GetEvenorR37Rotary() { return Rotary(EVENOR_R37); }
QImage cCompImages::GetEvenorVUCompoundBackground() { return Image(EVENOR_VU_BACKGROUND); }
sVUMeterImages* cCompImages::GetEvenorVUImagesGR() { return VURendered(VU_EVENOR_GR); }
sVUMeterImages* cCompImages::GetEvenorVUImagesOut() { return VURendered(VU_EVENOR_OUT); }
sVUMeterImages* cCompImages::GetEvenorVUImagesOutPlus() { return VURendered(VU_EVENOR_OUT_PLUS); }

QImage cCompImages::GetGraph45LogoBriskOff() { return Image(LogoSlot(LOGO_BRISK, 45, false)); }
QImage cCompImages::GetGraph45LogoBriskOn() { return Image(LogoSlot(LOGO_BRISK, 45, true)); }
QImage cCompImages::GetGraph65LogoBriskOff() { return Image(LogoSlot(LOGO_BRISK, 65, false)); }
QImage cCompImages::GetGraph65LogoBriskOn() { return Image(LogoSlot(LOGO_BRISK, 65, true)); }
QImage cCompImages::GetGraph130LogoBriskOff() { return Image(LogoSlot(LOGO_BRISK, 130, false)); }
QImage cCompImages::GetGraph130LogoBriskOn() { return Image(LogoSlot(LOGO_BRISK, 130, true)); }
QImage cCompImages::GetGraph45LogoPedaloOff() { return Image(LogoSlot(LOGO_PEDALO, 45, false)); }
QImage cCompImages::GetGraph45LogoPedaloOn() { return Image(LogoSlot(LOGO_PEDALO, 45, true)); }
QImage cCompImages::GetGraph65LogoPedaloOff() { return Image(LogoSlot(LOGO_PEDALO, 65, false)); }
QImage cCompImages::GetGraph65LogoPedaloOn() { return Image(LogoSlot(LOGO_PEDALO, 65, true)); }
QImage cCompImages::GetGraph130LogoPedaloOff() { return Image(LogoSlot(LOGO_PEDALO, 130, false)); }
QImage cCompImages::GetGraph130LogoPedaloOn() { return Image(LogoSlot(LOGO_PEDALO, 130, true)); }
QImage cCompImages::GetGraph45LogoGlintOff() { return Image(LogoSlot(LOGO_GLINT, 45, false)); }
QImage cCompImages::GetGraph45LogoGlintOn() { return Image(LogoSlot(LOGO_GLINT, 45, true)); }
QImage cCompImages::GetGraph65LogoGlintOff() { return Image(LogoSlot(LOGO_GLINT, 65, false)); }
QImage cCompImages::GetGraph65LogoGlintOn() { return Image(LogoSlot(LOGO_GLINT, 65, true)); }
QImage cCompImages::GetGraph130LogoGlintOff() { return Image(LogoSlot(LOGO_GLINT, 130, false)); }
QImage cCompImages::GetGraph130LogoGlintOn() { return Image(LogoSlot(LOGO_GLINT, 130, true)); }
QImage cCompImages::GetGraph45LogoFerrinOff() { return Image(LogoSlot(LOGO_FERRIN, 45, false)); }
QImage cCompImages::GetGraph45LogoFerrinOn() { return Image(LogoSlot(LOGO_FERRIN, 45, true)); }
QImage cCompImages::GetGraph65LogoFerrinOff() { return Image(LogoSlot(LOGO_FERRIN, 65, false)); }
QImage cCompImages::GetGraph65LogoFerrinOn() { return Image(LogoSlot(LOGO_FERRIN, 65, true)); }
QImage cCompImages::GetGraph130LogoFerrinOff() { return Image(LogoSlot(LOGO_FERRIN, 130, false)); }
QImage cCompImages::GetGraph130LogoFerrinOn() { return Image(LogoSlot(LOGO_FERRIN, 130, true)); }
QImage cCompImages::GetGraph45LogoFerrinVUOff() { return Image(LogoSlot(LOGO_FERRIN_VU, 45, false)); }
QImage cCompImages::GetGraph45LogoFerrinVUOn() { return Image(LogoSlot(LOGO_FERRIN_VU, 45, true)); }
QImage cCompImages::GetGraph65LogoFerrinVUOff() { return Image(LogoSlot(LOGO_FERRIN_VU, 65, false)); }
QImage cCompImages::GetGraph65LogoFerrinVUOn() { return Image(LogoSlot(LOGO_FERRIN_VU, 65, true)); }
QImage cCompImages::GetGraph130LogoFerrinVUOff() { return Image(LogoSlot(LOGO_FERRIN_VU, 130, false)); }
QImage cCompImages::GetGraph130LogoFerrinVUOn() { return Image(LogoSlot(LOGO_FERRIN_VU, 130, true)); }
QImage cCompImages::GetGraph45LogoPeakOff() { return Image(LogoSlot(LOGO_PEAK, 45, false)); }
QImage cCompImages::GetGraph45LogoPeakOn() { return Image(LogoSlot(LOGO_PEAK, 45, true)); }
QImage cCompImages::GetGraph65LogoPeakOff() { return Image(LogoSlot(LOGO_PEAK, 65, false)); }
QImage cCompImages::GetGraph65LogoPeakOn() { return Image(LogoSlot(LOGO_PEAK, 65, true)); }
QImage cCompImages::GetGraph45LogoRMSOff() { return Image(LogoSlot(LOGO_RMS, 45, false)); }
QImage cCompImages::GetGraph45LogoRMSOn() { return Image(LogoSlot(LOGO_RMS, 45, true)); }
QImage cCompImages::GetGraph65LogoRMSOff() { return Image(LogoSlot(LOGO_RMS, 65, false)); }
QImage cCompImages::GetGraph65LogoRMSOn() { return Image(LogoSlot(LOGO_RMS, 65, true)); }
QImage cCompImages::GetGraph45LogoDuckerOff() { return Image(LogoSlot(LOGO_DUCKER, 45, false)); }
QImage cCompImages::GetGraph45LogoDuckerOn() { return Image(LogoSlot(LOGO_DUCKER, 45, true)); }
QImage cCompImages::GetGraph65LogoDuckerOff() { return Image(LogoSlot(LOGO_DUCKER, 65, false)); }
QImage cCompImages::GetGraph65LogoDuckerOn() { return Image(LogoSlot(LOGO_DUCKER, 65, true)); }
