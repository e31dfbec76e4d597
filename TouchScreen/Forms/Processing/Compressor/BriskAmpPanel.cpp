#include "TouchScreen/Forms/Processing/Compressor/BriskAmpPanel.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Forms/Processing/Compressor/CompImages.h"

#include <QString>

namespace {

constexpr const char* kSelector = "Control Surface Channel Selector Lite";
constexpr const char* kMeteringRepeater = "Metering Repeater";

// Where the panel sits on the compressor tab, and where its meters sit in their frame.
constexpr int kMeterFrameX = 559;
constexpr int kMeterFrameY = 73;
constexpr int kMeterX = 19;
constexpr int kMeterY = 28;

// Meter levels shown by each mode: the output meters read the level raised by their offset; the
// gain reduction reads on its own scale, stretched when every ratio button is in.
constexpr SWORD kOutputOffset = 4608;
constexpr SWORD kOutputPlus8Offset = 2560;
constexpr SWORD kGainReductionOffset = 4608;
constexpr SWORD kAllGainReductionOffset = 6144;
constexpr SWORD kGainReductionAttack = 64;
constexpr SWORD kGainReductionDecay = -256;
constexpr SWORD kAllGainReductionAttack = 32767;
constexpr SWORD kAllGainReductionDecay = -128;
constexpr SWORD kOutputAttack = 307;
constexpr SWORD kOutputDecay = -128;

// The attack runs 3.2 ms .. 180 us and the release 1.36 s .. 50 ms: the time falls as the word
// rises, so both read inverted.
constexpr UWORD kAttackLowest = 44651;
constexpr UWORD kAttackHighest = 52098;
constexpr UWORD kReleaseLowest = 28992;
constexpr UWORD kReleaseHighest = 37539;

const cKVCCFormat kGainFormat(cKVCCFormat::GAIN_OFFSET_DB, cKVCCFormat::ONE_DECIMAL_PLACE);
const cKVCCFormat kTimeFormat(cKVCCFormat::TIME_SEC_INVERTED, cKVCCFormat::NO_DECIMAL_PLACES);

using tImageGetter = QImage (cCompImages::*)();
using tPotGetter = sAffinePotImages* (cCompImages::*)();
using tSwitchGetter = cSwitchImages* (cCompImages::*)();

enum eRow : int
{
    ROW_INPUT,
    ROW_OUTPUT,
    ROW_ATTACK,
    ROW_RELEASE,
    ROW_RATIO,
    ROW_AB,
    ROW_GR_METER,
    ROW_OUTPUT_METER,
    ROW_OUTPUT_PLUS_8_METER,
    ROW_COUNT
};

cImageWidget* ImageLabel(QWidget* parent, const QImage& image, int x, int y)
{
    auto* label = new cImageWidget(parent);
    label->SetImage(image, cImageWidget::SCALE_MODE_STRETCH);
    if (!image.isNull())
        label->setFixedSize(image.size());
    label->move(x, y);
    return label;
}

cSwitchWidget* ImageSwitch(QWidget* parent, const char* name, cSwitchImages* images, int x, int y, int width,
                           int height)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->SetSwitchImages(images);
    button->setGeometry(x, y, width, height);
    return button;
}

cColouredWidget* PressArea(QWidget* parent, const char* name, int x, int y, int width, int height)
{
    // Invisible: fully transparent black, reporting presses.
    auto* area = new cColouredWidget(parent, QColor(0, 0, 0, 0));
    area->setObjectName(QString::fromLatin1(name));
    area->SetMouseReportingEnabled(true);
    area->setGeometry(x, y, width, height);
    return area;
}

cCompImages* Images()
{
    return cCompImages::Instance();
}

} // namespace

// A knob's label, lit while the knob holds the external control, in either revision's picture.
struct cBriskAmpPanel::sLabel
{
    cImageWidget* mWidget = nullptr;
    tImageGetter mOnSilver = nullptr;
    tImageGetter mOffSilver = nullptr;
    tImageGetter mOnOld = nullptr;
    tImageGetter mOffOld = nullptr;
};

cBriskAmpPanel::cBriskAmpPanel(const cControlData& controlData, QWidget* form)
    : cImageWidget(form)
    , mControlData(controlData)
{
    setObjectName(QStringLiteral("BriskAmpPanel"));
    cCompImages* images = Images();
    if (images == nullptr)
        DebugErrTrace(TRACE_HERE, "The compressor pictures are not there: the Brisk Limiter panel shows none");
    move(5, 35);
    const QImage background = images != nullptr ? images->GetBriskAmpBackgroundSilver() : QImage();
    SetImage(background, SCALE_MODE_STRETCH);
    if (!background.isNull())
        setFixedSize(background.size());
    else
        setFixedSize(780, 335);

    BuildKnobs(images);
    BuildRatioButtons(images);
    BuildMeterControls(images);

    connect(mRatioGroup, QOverload<UBYTE>::of(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cBriskAmpPanel::SetBriskAmpRatio);
    connect(mVUModeGroup, QOverload<UBYTE>::of(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cBriskAmpPanel::SetBriskAmpVUMode);
    SetBriskAmpToRatio(eBriskAmpRatio(GetRatio()));
    SetBriskAmpAB(mABSwitch->mCurrentState.load());
}

cBriskAmpPanel::~cBriskAmpPanel()
{
    // The drivers go before the widgets they drive.
    mBindings.reset();
}

void cBriskAmpPanel::BuildKnobs(cCompImages* images)
{
    const QFlags<cControlData::ControlFlags> flags = mControlData.GetControlFlags();
    const auto knob = [&](const char* name, tPotGetter get, int x, int y) {
        auto* rotary = new cRotaryWidget(flags, this);
        rotary->setObjectName(QString::fromLatin1(name));
        if (images != nullptr)
            rotary->SetAffinePotImages((images->*get)(), true);
        rotary->move(x, y);
        return rotary;
    };
    mInput = knob("BriskAmpInputRotary", &cCompImages::GetBriskAmpLargeInputRotarySilver, 22, 129);
    mOutput = knob("BriskAmpOutputRotary", &cCompImages::GetBriskAmpLargeOutputRotarySilver, 183, 129);
    mAttack = knob("BriskAmpAttackRotary", &cCompImages::GetBriskAmpSmallAttackRotarySilver, 340, 59);
    mRelease = knob("BriskAmpReleaseRotary", &cCompImages::GetBriskAmpSmallReleaseRotarySilver, 340, 174);

    const auto label = [&](std::unique_ptr<sLabel>& slot, const char* name, int x, int y, tImageGetter onSilver,
                           tImageGetter offSilver, tImageGetter onOld, tImageGetter offOld) {
        slot = std::make_unique<sLabel>();
        slot->mWidget = ImageLabel(this, images != nullptr ? (images->*offSilver)() : QImage(), x, y);
        slot->mWidget->setObjectName(QString::fromLatin1(name));
        slot->mOnSilver = onSilver;
        slot->mOffSilver = offSilver;
        slot->mOnOld = onOld;
        slot->mOffOld = offOld;
    };
    label(mInputLabel, "BriskAmpInputLabel", 72, 266, &cCompImages::GetBriskAmpInputOnSilver,
          &cCompImages::GetBriskAmpInputOffSilver, &cCompImages::GetBriskAmpInputOnOld,
          &cCompImages::GetBriskAmpInputOffOld);
    label(mOutputLabel, "BriskAmpOutputLabel", 224, 266, &cCompImages::GetBriskAmpOutputOnSilver,
          &cCompImages::GetBriskAmpOutputOffSilver, &cCompImages::GetBriskAmpOutputOnOld,
          &cCompImages::GetBriskAmpOutputOffOld);
    label(mAttackLabel, "BriskAmpAttackLabel", 365, 48, &cCompImages::GetBriskAmpAttackOnSilver,
          &cCompImages::GetBriskAmpAttackOffSilver, &cCompImages::GetBriskAmpAttackOnOld,
          &cCompImages::GetBriskAmpAttackOffOld);
    label(mReleaseLabel, "BriskAmpReleaseLabel", 360, 276, &cCompImages::GetBriskAmpReleaseOnSilver,
          &cCompImages::GetBriskAmpReleaseOffSilver, &cCompImages::GetBriskAmpReleaseOnOld,
          &cCompImages::GetBriskAmpReleaseOffOld);

    connect(mInput, &cUserControl::ConnectionChanged, this, &cBriskAmpPanel::BriskAmpInputRotaryConnectionChanged);
    connect(mOutput, &cUserControl::ConnectionChanged, this, &cBriskAmpPanel::BriskAmpOutputRotaryConnectionChanged);
    connect(mAttack, &cUserControl::ConnectionChanged, this, &cBriskAmpPanel::BriskAmpAttackRotaryConnectionChanged);
    connect(mRelease, &cUserControl::ConnectionChanged, this,
            &cBriskAmpPanel::BriskAmpReleaseRotaryConnectionChanged);
}

void cBriskAmpPanel::BuildRatioButtons(cCompImages* images)
{
    const auto switches = [images](tSwitchGetter get) { return images != nullptr ? (images->*get)() : nullptr; };
    mSwitch20 = ImageSwitch(this, "BriskAmpSwitch20", switches(&cCompImages::GetBriskAmpSwitch20Silver), 464, 70, 67, 45);
    mSwitch12 = ImageSwitch(this, "BriskAmpSwitch12", switches(&cCompImages::GetBriskAmpSwitch12Silver), 464, 115, 67, 45);
    mSwitch8 = ImageSwitch(this, "BriskAmpSwitch8", switches(&cCompImages::GetBriskAmpSwitch8Silver), 464, 160, 67, 45);
    mSwitch4 = ImageSwitch(this, "BriskAmpSwitch4", switches(&cCompImages::GetBriskAmpSwitch4Silver), 464, 205, 67, 45);
    // Never shown: the all state is drawn by the all-on picture.
    mSwitchAll = ImageSwitch(this, "BriskAmpSwitchAll", switches(&cCompImages::GetBriskAmpSwitch4Silver), 464, 205, 67, 45);
    for (cSwitchWidget* button : {mSwitch20, mSwitch12, mSwitch8, mSwitch4, mSwitchAll}) {
        button->SetMouseControlSuspended(true);
        button->hide();
    }
    mAllOn = ImageLabel(this, images != nullptr ? images->GetBriskAmpAllOnSilver() : QImage(), 464, 70);
    mAllOn->setObjectName(QStringLiteral("BriskAmpAllOnImage"));
    mAllOff = ImageLabel(this, images != nullptr ? images->GetBriskAmpAllOffSilver() : QImage(), 464, 264);
    mAllOff->setObjectName(QStringLiteral("BriskAmpAllOffImage"));

    // The buttons take no presses: these areas above them choose the group's index, and the
    // group's driver sends it.
    connect(PressArea(this, "BriskAmpRatio20PressArea", 464, 70, 67, 45), &cColouredWidget::Pressed, this,
            &cBriskAmpPanel::BriskAmpTransparentRatio20Pressed);
    connect(PressArea(this, "BriskAmpRatio12PressArea", 464, 115, 67, 45), &cColouredWidget::Pressed, this,
            &cBriskAmpPanel::BriskAmpTransparentRatio12Pressed);
    connect(PressArea(this, "BriskAmpRatio8PressArea", 464, 160, 67, 45), &cColouredWidget::Pressed, this,
            &cBriskAmpPanel::BriskAmpTransparentRatio8Pressed);
    connect(PressArea(this, "BriskAmpRatio4PressArea", 464, 205, 67, 45), &cColouredWidget::Pressed, this,
            &cBriskAmpPanel::BriskAmpTransparentRatio4Pressed);
    connect(PressArea(this, "BriskAmpRatioAllPressArea", 464, 264, 65, 45), &cColouredWidget::Pressed, this,
            &cBriskAmpPanel::BriskAmpTransparentRatioAllPressed);

    mRatioGroup = new cRadioButtonContainer(this);
    mRatioGroup->setObjectName(QStringLiteral("BriskAmpRatioGroup"));
    for (cSwitchWidget* button : {mSwitchAll, mSwitch4, mSwitch8, mSwitch12, mSwitch20})
        mRatioGroup->AddButton(button);
    mRatioGroup->SetSelectedButtonIndex(BRISK_AMP_RATIO_ALL);
}

void cBriskAmpPanel::BuildMeterControls(cCompImages* images)
{
    const auto switches = [images](tSwitchGetter get) { return images != nullptr ? (images->*get)() : nullptr; };
    mGRSwitch = ImageSwitch(this, "BriskAmpGRSwitch", switches(&cCompImages::GetBriskAmpGRSwitchSilver), 580, 208, 49, 45);
    mOutSwitch = ImageSwitch(this, "BriskAmpOutSwitch", switches(&cCompImages::GetBriskAmpOutSwitchSilver), 629, 208, 49, 45);
    mOutPlus8Switch =
        ImageSwitch(this, "BriskAmpOutPlus8Switch", switches(&cCompImages::GetBriskAmpOffSwitchSilver), 678, 208, 49, 45);
    mVUModeGroup = new cRadioButtonContainer(this);
    mVUModeGroup->setObjectName(QStringLiteral("BriskAmpVUModeGroup"));
    for (cSwitchWidget* button : {mGRSwitch, mOutSwitch, mOutPlus8Switch})
        mVUModeGroup->AddButton(button);

    mABSwitch = ImageSwitch(this, "BriskAmpABSwitch", switches(&cCompImages::GetBriskAmpABSwitchSilver), 616, 267, 65, 44);
    connect(mABSwitch, &cSwitchWidget::StateChangedSignal, this, &cBriskAmpPanel::SetBriskAmpAB);

    mMeterFrame = ImageLabel(this, images != nullptr ? images->GetBriskAmpSilverCompoundBackground() : QImage(),
                             kMeterFrameX, kMeterFrameY);
    mMeterFrame->setObjectName(QStringLiteral("BriskAmpMeterFrame"));
    sVUMeterImages* silver = images != nullptr ? images->GetBriskAmpVUSilverImages() : nullptr;
    const auto meter = [&](const char* name, cVUMeterWidget::eVUType type, SWORD offset) {
        auto* vu = new cVUMeterWidget(mMeterFrame);
        vu->setObjectName(QString::fromLatin1(name));
        if (silver != nullptr)
            vu->Init(silver, true, offset);
        vu->SetType(type);
        vu->move(kMeterX, kMeterY);
        vu->hide();
        return vu;
    };
    mGainReductionVU = meter("BriskAmpGRMeter", cVUMeterWidget::VU_LEVEL, kGainReductionOffset);
    mOutputVU = meter("BriskAmpOutputMeter", cVUMeterWidget::VU_LEVEL_PLUS_OFFSET, kOutputOffset);
    mOutputPlus8VU = meter("BriskAmpOutputPlus8Meter", cVUMeterWidget::VU_LEVEL_PLUS_OFFSET, kOutputPlus8Offset);
    mVUModeGroup->SetSelectedButtonIndex(BRISK_AMP_VU_GAIN_REDUCTION);
}

void cBriskAmpPanel::CreateStaticAssignments()
{
    if (mBindings != nullptr) {
        DebugErrTrace(TRACE_HERE, "The Brisk Limiter panel is linked already");
        return;
    }
    QByteArray selector = QByteArray::fromStdString(SurfaceObjectPath(kSelector));
    selector.replace('%', "%%");

    sBindingRow rows[ROW_COUNT];
    const auto set = [&](int index, QObject* control, eBindingKind kind, const char* object, const char* path,
                         UWORD parameter) -> sBindingRow& {
        sBindingRow& row = rows[index];
        row.mControl = control;
        row.mKind = kind;
        row.mObjectName = object;
        row.mRemotePathFormat = path;
        row.mParameter = parameter;
        row.mDirection = eLinkDirection::BOTH;
        row.mPerChannel = false;
        return row;
    };
    // The input and output knobs step through the limiter's 127 gain positions.
    sBindingRow& input = set(ROW_INPUT, mInput, eBindingKind::LAW, "Comp BriskAmp Input Rotary", selector.constData(),
                             kInputParameter);
    input.mFormat = &kGainFormat;
    input.mLaw = &mGainLaw;
    sBindingRow& output = set(ROW_OUTPUT, mOutput, eBindingKind::LAW, "Comp BriskAmp Output Rotary",
                              selector.constData(), kOutputParameter);
    output.mFormat = &kGainFormat;
    output.mLaw = &mGainLaw;
    sBindingRow& attack = set(ROW_ATTACK, mAttack, eBindingKind::VALUE, "Comp BriskAmp Attack Rotary",
                              selector.constData(), kAttackParameter);
    attack.mFormat = &kTimeFormat;
    attack.mLower = kAttackLowest;
    attack.mUpper = kAttackHighest;
    sBindingRow& release = set(ROW_RELEASE, mRelease, eBindingKind::VALUE, "Comp BriskAmp Release Rotary",
                               selector.constData(), kReleaseParameter);
    release.mFormat = &kTimeFormat;
    release.mLower = kReleaseLowest;
    release.mUpper = kReleaseHighest;
    set(ROW_RATIO, mRatioGroup, eBindingKind::SWITCH, "Comp BriskAmp Ratio Switch", selector.constData(),
        kRatioParameter);
    set(ROW_AB, mABSwitch, eBindingKind::SWITCH, "Comp BriskAmp AB Switch", selector.constData(), kABParameter);
    set(ROW_GR_METER, mGainReductionVU, eBindingKind::METER, "Comp BriskAmp GR Meter", kMeteringRepeater,
        kGainReductionMeterParameter);
    set(ROW_OUTPUT_METER, mOutputVU, eBindingKind::METER, "Comp BriskAmp Output Meter", kMeteringRepeater,
        kOutputMeterParameter);
    set(ROW_OUTPUT_PLUS_8_METER, mOutputPlus8VU, eBindingKind::METER, "Comp BriskAmp Output Plus 8 Meter",
        kMeteringRepeater, kOutputMeterParameter);

    mBindings = std::make_unique<cBindingTable>("Comp BriskAmp", mControlData.GetTouchScreenType(),
                                                mControlData.GetExternalControllerManager());
    mBindings->AddRows(rows);
    mBindings->Bind(this, -1);
    mGainReductionDriver = mBindings->Wrapper<cMeterWidgetDriverWrapper>(ROW_GR_METER);
    for (int row : {int(ROW_OUTPUT_METER), int(ROW_OUTPUT_PLUS_8_METER)})
        if (auto* wrapper = mBindings->Wrapper<cMeterWidgetDriverWrapper>(row))
            wrapper->SetAttackAndDecayStep(kOutputAttack, kOutputDecay);
    // The gain reduction's ballistics follow the ratio; give them now that the driver exists.
    SetBriskAmpVUMode(GetVUMode());
}

void cBriskAmpPanel::ReleaseExternalControls()
{
    for (cRotaryWidget* rotary : {mInput, mOutput, mAttack, mRelease})
        rotary->PublicRequestDisconnection();
}

UBYTE cBriskAmpPanel::GetRatio() const
{
    return mRatioGroup->mCurrentState.load();
}

UBYTE cBriskAmpPanel::GetVUMode() const
{
    return mVUModeGroup->mCurrentState.load();
}

bool cBriskAmpPanel::IsRevisionB() const
{
    return mABSwitch->mCurrentState.load() != 0;
}

void cBriskAmpPanel::BriskAmpTransparentRatio20Pressed(QPoint)
{
    mRatioGroup->SetSelectedButtonIndex(BRISK_AMP_RATIO_20);
}

void cBriskAmpPanel::BriskAmpTransparentRatio12Pressed(QPoint)
{
    mRatioGroup->SetSelectedButtonIndex(BRISK_AMP_RATIO_12);
}

void cBriskAmpPanel::BriskAmpTransparentRatio8Pressed(QPoint)
{
    mRatioGroup->SetSelectedButtonIndex(BRISK_AMP_RATIO_8);
}

void cBriskAmpPanel::BriskAmpTransparentRatio4Pressed(QPoint)
{
    mRatioGroup->SetSelectedButtonIndex(BRISK_AMP_RATIO_4);
}

void cBriskAmpPanel::BriskAmpTransparentRatioAllPressed(QPoint)
{
    mRatioGroup->SetSelectedButtonIndex(BRISK_AMP_RATIO_ALL);
}

void cBriskAmpPanel::SetBriskAmpRatio(UBYTE Ratio)
{
    SetBriskAmpToRatio(eBriskAmpRatio(Ratio));
}

void cBriskAmpPanel::SetBriskAmpToRatio(eBriskAmpRatio Ratio)
{
    if (Ratio > BRISK_AMP_RATIO_20) {
        DebugErrTrace(TRACE_HERE, "Unahndled Ratio: %d", int(Ratio));
    } else {
        const bool single = Ratio != BRISK_AMP_RATIO_ALL;
        for (cSwitchWidget* button : {mSwitch20, mSwitch12, mSwitch8, mSwitch4})
            button->setVisible(single);
        mAllOff->setVisible(single);
        mAllOn->setVisible(!single);
    }
    SetBriskAmpVUMode(GetVUMode());
}

void cBriskAmpPanel::SetBriskAmpAB(UBYTE State)
{
    cCompImages* images = Images();
    if (images != nullptr)
        ApplyRevision(images, State != 0);
    BriskAmpInputRotaryConnectionChanged(mInput->IsControlConnected());
    BriskAmpOutputRotaryConnectionChanged(mOutput->IsControlConnected());
    BriskAmpAttackRotaryConnectionChanged(mAttack->IsControlConnected());
    BriskAmpReleaseRotaryConnectionChanged(mRelease->IsControlConnected());
    SetBriskAmpVUMode(GetVUMode());
}

void cBriskAmpPanel::ApplyRevision(cCompImages* images, bool revisionB)
{
    const auto pick = [revisionB](auto silver, auto old) { return revisionB ? old : silver; };
    mABSwitch->SetSwitchImages(
        (images->*pick(&cCompImages::GetBriskAmpABSwitchSilver, &cCompImages::GetBriskAmpABSwitchOld))());
    // The knobs keep their size: both finishes are drawn to the same one.
    mInput->SetAffinePotImages((images->*pick(&cCompImages::GetBriskAmpLargeInputRotarySilver,
                                              &cCompImages::GetBriskAmpLargeInputRotaryOld))(),
                               false);
    mOutput->SetAffinePotImages((images->*pick(&cCompImages::GetBriskAmpLargeOutputRotarySilver,
                                               &cCompImages::GetBriskAmpLargeOutputRotaryOld))(),
                                false);
    mAttack->SetAffinePotImages((images->*pick(&cCompImages::GetBriskAmpSmallAttackRotarySilver,
                                               &cCompImages::GetBriskAmpSmallAttackRotaryOld))(),
                                false);
    mRelease->SetAffinePotImages((images->*pick(&cCompImages::GetBriskAmpSmallReleaseRotarySilver,
                                                &cCompImages::GetBriskAmpSmallReleaseRotaryOld))(),
                                 false);
    mSwitch20->SetSwitchImages(
        (images->*pick(&cCompImages::GetBriskAmpSwitch20Silver, &cCompImages::GetBriskAmpSwitch20Old))());
    mSwitch12->SetSwitchImages(
        (images->*pick(&cCompImages::GetBriskAmpSwitch12Silver, &cCompImages::GetBriskAmpSwitch12Old))());
    mSwitch8->SetSwitchImages(
        (images->*pick(&cCompImages::GetBriskAmpSwitch8Silver, &cCompImages::GetBriskAmpSwitch8Old))());
    mSwitch4->SetSwitchImages(
        (images->*pick(&cCompImages::GetBriskAmpSwitch4Silver, &cCompImages::GetBriskAmpSwitch4Old))());
    mAllOn->SetImage((images->*pick(&cCompImages::GetBriskAmpAllOnSilver, &cCompImages::GetBriskAmpAllOnOld))(),
                     SCALE_MODE_STRETCH);
    mGRSwitch->SetSwitchImages(
        (images->*pick(&cCompImages::GetBriskAmpGRSwitchSilver, &cCompImages::GetBriskAmpGRSwitchOld))());
    mOutSwitch->SetSwitchImages(
        (images->*pick(&cCompImages::GetBriskAmpOutSwitchSilver, &cCompImages::GetBriskAmpOutSwitchOld))());
    mOutPlus8Switch->SetSwitchImages(
        (images->*pick(&cCompImages::GetBriskAmpOffSwitchSilver, &cCompImages::GetBriskAmpOffSwitchOld))());
    SetImage((images->*pick(&cCompImages::GetBriskAmpBackgroundSilver, &cCompImages::GetBriskAmpBackgroundOld))(),
             SCALE_MODE_STRETCH);
}

void cBriskAmpPanel::SetBriskAmpVUMode(UBYTE Mode)
{
    cCompImages* images = Images();
    const UBYTE ratio = GetRatio();
    const bool all = ratio == BRISK_AMP_RATIO_ALL;
    const bool revisionB = IsRevisionB();
    sVUMeterImages* frames = nullptr;
    if (images != nullptr) {
        // The frame changes first, so even a mode it cannot show leaves the frame right.
        const QImage frame = all         ? images->GetBriskAmpBlueCompoundBackground()
                             : revisionB ? images->GetBriskAmpOldCompoundBackground()
                                         : images->GetBriskAmpSilverCompoundBackground();
        mMeterFrame->SetImage(frame, SCALE_MODE_STRETCH);
        frames = all ? images->GetBriskAmpVUBlueImages()
                     : revisionB ? images->GetBriskAmpVUOldImages() : images->GetBriskAmpVUSilverImages();
    }
    const auto show = [&](cVUMeterWidget* shown, SWORD offset) {
        for (cVUMeterWidget* meter : {mGainReductionVU, mOutputVU, mOutputPlus8VU})
            if (meter != shown)
                meter->hide();
        if (frames != nullptr)
            shown->Init(frames, false, offset);
        shown->show();
    };
    switch (Mode) {
    case BRISK_AMP_VU_GAIN_REDUCTION:
        show(mGainReductionVU, all ? kAllGainReductionOffset : kGainReductionOffset);
        mGainReductionVU->SetType(all ? cVUMeterWidget::VU_GAIN_REDUCTION_EXPANDED : cVUMeterWidget::VU_LEVEL);
        if (mGainReductionDriver != nullptr) {
            if (all)
                mGainReductionDriver->SetAttackAndDecayStep(kAllGainReductionAttack, kAllGainReductionDecay);
            else
                mGainReductionDriver->SetAttackAndDecayStep(kGainReductionAttack, kGainReductionDecay);
            mGainReductionDriver->ResetMeterBallistics();
        }
        break;
    case BRISK_AMP_VU_OUTPUT:
        show(mOutputVU, kOutputOffset);
        break;
    case BRISK_AMP_VU_OUTPUT_PLUS_8:
        show(mOutputPlus8VU, kOutputPlus8Offset);
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unahndled State: %d", int(Mode));
        break;
    }
}

void cBriskAmpPanel::ShowLabel(const sLabel& label, bool connected)
{
    cCompImages* images = Images();
    if (images == nullptr)
        return;
    const tImageGetter get = IsRevisionB() ? (connected ? label.mOnOld : label.mOffOld)
                                           : (connected ? label.mOnSilver : label.mOffSilver);
    label.mWidget->SetImage((images->*get)(), SCALE_MODE_STRETCH);
}

void cBriskAmpPanel::BriskAmpInputRotaryConnectionChanged(bool Connected)
{
    ShowLabel(*mInputLabel, Connected);
}

void cBriskAmpPanel::BriskAmpOutputRotaryConnectionChanged(bool Connected)
{
    ShowLabel(*mOutputLabel, Connected);
}

void cBriskAmpPanel::BriskAmpAttackRotaryConnectionChanged(bool Connected)
{
    ShowLabel(*mAttackLabel, Connected);
}

void cBriskAmpPanel::BriskAmpReleaseRotaryConnectionChanged(bool Connected)
{
    ShowLabel(*mReleaseLabel, Connected);
}

#include "moc_BriskAmpPanel.cpp"
