#include "TouchScreen/Forms/Processing/PreampModelImages.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ImageSetMakers.h"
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

// The single-stage type rotary clicks through a few wide steps; the others turn finely.
const ImageSetMakers::sRotaryFiles kRotaryFiles[] = {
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
        RegisterBundleOnce();
        std::vector<QString> files;
        for (const char* file : kSwitchFiles[kind])
            files.push_back(QStringLiteral(":/PreampModel/") + QLatin1String(file));
        mSwitches[kind] = ImageSetMakers::MakeSwitch(files);
    }
    return mSwitches[kind].get();
}

sAffinePotImages* cPreampModelImages::Rotary(eRotary kind)
{
    if (mRotaries[kind] == nullptr) {
        RegisterBundleOnce();
        mRotaries[kind] = ImageSetMakers::MakeRotary(kRotaryFiles[kind], QStringLiteral(":/PreampModel/"));
    }
    return mRotaries[kind].get();
}

sLEDImages* cPreampModelImages::LED(eLED kind)
{
    if (mLEDs[kind] == nullptr) {
        RegisterBundleOnce();
        mLEDs[kind] = ImageSetMakers::MakeLED(QStringLiteral(":/PreampModel/") + QLatin1String(kLEDFiles[kind][0]),
                                              QStringLiteral(":/PreampModel/") + QLatin1String(kLEDFiles[kind][1]));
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
