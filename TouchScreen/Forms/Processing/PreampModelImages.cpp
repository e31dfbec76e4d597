#include "TouchScreen/Forms/Processing/PreampModelImages.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <QString>

#include <vector>

// Q_INIT_RESOURCE names a function of the global namespace; the bundle lives in a static library.
static void RegisterPreampModelBundle()
{
    Q_INIT_RESOURCE(PreampModel);
}

namespace {

void RegisterBundleOnce()
{
    static const bool sRegistered = (RegisterPreampModelBundle(), true);
    (void)sRegistered;
}

QImage Load(const char* file)
{
    RegisterBundleOnce();
    return QImage(QStringLiteral(":/PreampModel/") + QLatin1String(file));
}

const char* const kImageFiles[] = {
    "Background.png",         "DualStageValve.png",           "SSVBackground.png",
    "SingleStageValve.png",   "SSVDriveLabelCompression.png", "SSVDriveLabelThick.png",
    "SSVDriveLabelBias.png",  "SSVDriveLabelDrive.png",
};

const std::vector<const char*> kSwitchFiles[] = {
    {"Toggle_switch_UP.png", "Toggle_switch_DOWN.png"},
    {"Toggle_switch_UP.png", "Toggle_switch_Mid.png", "Toggle_switch_DOWN.png"},
    {"SSV_Toggle_Switch_Up.png", "SSV_Toggle_Switch_Down.png"},
};

struct sRotaryFiles
{
    const char* mBase;
    const char* mSelected;
    const char* mPointer;
    // The single-stage type rotary clicks through a few wide steps; the others turn finely.
    UWORD mSteps;
    UWORD mPointerRotation;
    UWORD mDegreesPerStep;
};

const sRotaryFiles kRotaryFiles[] = {
    {"Duck_rotary_base.png", "Duck_rotary_selected.png", "Duck_rotary_pointer.png", 135, 225, 2},
    {"Rotary_big_base.png", "Rotary_big_selected.png", "Rotary_big_pointer.png", 135, 225, 2},
    {"Rotary_small_base.png", "Rotary_small_selected.png", "Rotary_small_pointer.png", 135, 225, 2},
    {"SSVDuck_rotary_base.png", "SSVDuck_rotary_selected.png", "SSVDuck_rotary_pointer.png", 5, 15, 30},
    {"SSVRotary_Dial_Base.png", "SSVRotary_Dial_selected.png", "SSVRotary_Dial.png", 135, 225, 2},
};

const char* const kLEDFiles[][2] = {{"LED_off.png", "LED_on.png"}, {"SSVLED_off.png", "SSVLED_on.png"}};

} // namespace

cPreampModelImages::cPreampModelImages() = default;

cPreampModelImages::~cPreampModelImages() = default;

void cPreampModelImages::InstallInUIManagerHolder()
{
    cUIManagerHolder::SetPreampModelImagesMaker([] { return std::make_shared<cPreampModelImages>(); });
}

cPreampModelImages* cPreampModelImages::Instance()
{
    return cUIManagerHolder::Instance()->GetPreampModelImages();
}

QImage cPreampModelImages::Image(eImage image)
{
    std::lock_guard<std::mutex> lock(mImageMutex);
    if (mImages[image].isNull())
        mImages[image] = Load(kImageFiles[image]);
    return mImages[image];
}

cSwitchImages* cPreampModelImages::Switch(eSwitch kind)
{
    if (mSwitches[kind] == nullptr) {
        const std::vector<const char*>& files = kSwitchFiles[kind];
        RegisterBundleOnce();
        auto images = std::make_unique<cSwitchImages>(UBYTE(files.size()));
        for (size_t state = 0; state < files.size(); ++state) {
            const QByteArray path = (QStringLiteral(":/PreampModel/") + QLatin1String(files[state])).toLatin1();
            images->SetPixmapFromFile(UBYTE(state), cSwitchImages::DISPLAY_STATE_UP, path.constData());
            images->SetPixmapFromFile(UBYTE(state), cSwitchImages::DISPLAY_STATE_DOWN, path.constData());
        }
        cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(images.get());
        mSwitches[kind] = std::move(images);
    }
    return mSwitches[kind].get();
}

sAffinePotImages* cPreampModelImages::Rotary(eRotary kind)
{
    if (mRotaries[kind] == nullptr) {
        const sRotaryFiles& files = kRotaryFiles[kind];
        auto images = std::make_unique<sAffinePotImages>();
        images->mInactiveImage = Load(files.mBase);
        images->mActiveImage = Load(files.mSelected);
        images->mDisabledImage = Load(files.mBase);
        images->mPointerImage = Load(files.mPointer);
        images->mNumberOfSteps = files.mSteps;
        images->mPointerRotation = files.mPointerRotation;
        images->mHorizontalInset = 0;
        images->mVerticalInset = 0;
        images->mDegreesPerStep = files.mDegreesPerStep;
        mRotaries[kind] = std::move(images);
    }
    return mRotaries[kind].get();
}

sLEDImages* cPreampModelImages::LED(eLED kind)
{
    if (mLEDs[kind] == nullptr) {
        auto images = std::make_unique<sLEDImages>();
        images->mOffImage = Load(kLEDFiles[kind][0]);
        images->mOnImage = Load(kLEDFiles[kind][1]);
        mLEDs[kind] = std::move(images);
    }
    return mLEDs[kind].get();
}

QImage cPreampModelImages::GetSkinnedBackground() { return Image(BACKGROUND); }
QImage cPreampModelImages::GetDualStageValveMiniLogo() { return Image(DSV_LOGO); }
QImage cPreampModelImages::GetTSVSkinnedBackground() { return Image(TSV_BACKGROUND); }
QImage cPreampModelImages::GetSingleStageValveMiniLogo() { return Image(SSV_LOGO); }
QImage cPreampModelImages::GetTSVCompressionLabel() { return Image(TSV_COMPRESSION); }
QImage cPreampModelImages::GetTSVThickLabel() { return Image(TSV_THICK); }
QImage cPreampModelImages::GetTSVBiasLabel() { return Image(TSV_BIAS); }
QImage cPreampModelImages::GetTSVDriveLabel() { return Image(TSV_DRIVE); }
cSwitchImages* cPreampModelImages::GetVerticalTwoStateSwitch() { return Switch(TWO_STATE); }
cSwitchImages* cPreampModelImages::GetVerticalThreeStateSwitch() { return Switch(THREE_STATE); }
cSwitchImages* cPreampModelImages::GetTSVVerticalTwoStateSwitch() { return Switch(TSV_TWO_STATE); }
sAffinePotImages* cPreampModelImages::GetDuckRotary() { return Rotary(DUCK); }
sAffinePotImages* cPreampModelImages::GetBigRotary() { return Rotary(BIG); }
sAffinePotImages* cPreampModelImages::GetSmallRotary() { return Rotary(SMALL); }
sAffinePotImages* cPreampModelImages::GetTSVTypeRotary() { return Rotary(TSV_TYPE); }
sAffinePotImages* cPreampModelImages::GetTSVRotary() { return Rotary(TSV); }
sLEDImages* cPreampModelImages::GetRedLED() { return LED(RED); }
sLEDImages* cPreampModelImages::GetTSVRedLED() { return LED(TSV_RED); }
