#include "QRVCommon/TouchScreen/FXUnits/FXUniversalBackPanel.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace {

using tBackground = QImage (cFXImages::*)();
using tStyle = sFontStyle cFXGUIFontManager::*;

// How one unit type dresses its rear panel.
struct sBackPanelDress
{
    eFXUnitType mType;
    tBackground mSystemFX;
    tBackground mInsertFX;
    tStyle mReceivePointName;
    tStyle mTextLabel;
};

#define VANTOR_BACK_PANEL(type, prefix, name, label)                                                              \
    {type, &cFXImages::Get##prefix##BackpanelSystemFXBackground, &cFXImages::Get##prefix##BackpanelInsertFXBackground, \
     &cFXGUIFontManager::name, &cFXGUIFontManager::label}

const sBackPanelDress kDresses[] = {
    VANTOR_BACK_PANEL(FX_UNIT_TYPE_RVX, RVXA, mReverbNameStyle, mReverbBackLabelStyle),
    VANTOR_BACK_PANEL(FX_UNIT_TYPE_FLANGER, ModulatorFlanger, mFlangerBackNameStyle, mFlangerBackLabelStyle),
    VANTOR_BACK_PANEL(FX_UNIT_TYPE_CHORUS, ModulatorChorus, mChorusNameStyle, mChorusBackLabelStyle),
    VANTOR_BACK_PANEL(FX_UNIT_TYPE_DOUBLER, ModulatorDoubler, mDoublerNameStyle, mDoublerBackLabelStyle),
    VANTOR_BACK_PANEL(FX_UNIT_TYPE_TWO_TAP_DIGITAL_DELAY, DigitalDelaySubTs, mDelayNameStyle, mDelayLibraryStyle),
    VANTOR_BACK_PANEL(FX_UNIT_TYPE_SYMPHONIC, ModulatorSymph, mSymphonicBackNameStyle, mSymphonicBackLabelStyle),
    VANTOR_BACK_PANEL(FX_UNIT_TYPE_SUB_HARMONIC_SYNTH, SubHarmonic, mSubHarmonicBackNameStyle, mSubHarmonicNameStyle),
    VANTOR_BACK_PANEL(FX_UNIT_TYPE_GATED_VERB, GatedVerb, mGatedVerbNameStyle, mGatedVerbBackLabelStyle),
    VANTOR_BACK_PANEL(FX_UNIT_TYPE_PHASER, ModulatorPhaser, mPhaserNameStyle, mPhaserBackLabelStyle),
    VANTOR_BACK_PANEL(FX_UNIT_TYPE_VOCAL_SHIFT, VocalShift, mVocalShiftNameStyle, mVocalShiftBackLabelStyle),
    VANTOR_BACK_PANEL(FX_UNIT_TYPE_PITCH_DOUBLER, PitchDoubler, mPitchDoublerNameStyle, mPitchDoublerBackLabelStyle),
    VANTOR_BACK_PANEL(FX_UNIT_TYPE_DE_ESSER, DeEsser, mDeEsserNameStyle, mDeEsserBackLabelStyle),
    VANTOR_BACK_PANEL(FX_UNIT_TYPE_STEREO_DELAY, DigitalDelaySubTs, mDelayNameStyle, mDelayLibraryStyle),
    VANTOR_BACK_PANEL(FX_UNIT_TYPE_ROTATOR, RotarySpeaker, mRotatorNameStyle, mRotatorBackLabelStyle),
    VANTOR_BACK_PANEL(FX_UNIT_TYPE_TRANSIENT, Transient, mTransientNameStyle, mTransientBackLabelStyle),
    VANTOR_BACK_PANEL(FX_UNIT_TYPE_DYNAMIC_EQ4, DynamicEQ, mDynamicEQNameStyle, mDynamicEQBackLabelStyle),
    VANTOR_BACK_PANEL(FX_UNIT_TYPE_MULTI_BAND_COMP_FOUR, MultiBCompFour, mMultiBandNameStyle, mMultiBandBackLabelStyle),
    VANTOR_BACK_PANEL(FX_UNIT_TYPE_MULTI_BAND_COMP_THREE, MultiBCompThree, mMultiBandNameStyle,
                      mMultiBandBackLabelStyle),
    VANTOR_BACK_PANEL(FX_UNIT_TYPE_DISTORTION, Distortion, mDistortionBackNameStyle, mDistortionBackLabelStyle),
    VANTOR_BACK_PANEL(FX_UNIT_TYPE_TAPE_DELAY, TapeDelay, mDelayNameStyle, mDelayLibraryStyle),
    VANTOR_BACK_PANEL(FX_UNIT_TYPE_BUCKET_BRIGADE, BucketBrigade, mBucketBrigadeNameStyle, mBucketBrigadeLibraryStyle),
    VANTOR_BACK_PANEL(FX_UNIT_TYPE_STEREO_TAP_DELAY, BeatDelay, mStereoTapNameStyle, mStereoTapLibraryStyle),
    VANTOR_BACK_PANEL(FX_UNIT_TYPE_ECHO, Echo, mDelayNameStyle, mDelayLibraryStyle),
    VANTOR_BACK_PANEL(FX_UNIT_TYPE_DIMENSION, Dimension, mDelayLibraryStyle, mDelayLibraryStyle),
};

#undef VANTOR_BACK_PANEL

// Null for a type without a dress of its own (0, 2, 6, 11, 13 to 18, 28, 30 and any other).
const sBackPanelDress* DressOf(const cFXUnit* unit)
{
    if (unit == nullptr)
        return nullptr;
    const eFXUnitType type = unit->GetSFXUnitType().mType;
    for (const sBackPanelDress& dress : kDresses) {
        if (dress.mType == type)
            return &dress;
    }
    return nullptr;
}

const sFontStyle* PlainStyle()
{
    // Before the font tables exist the widgets draw in their own font.
    return &cFontManager::StyleOrNone(&cFontManager::mWhite12);
}

const sFontStyle* StyleOf(const cFXUnit* unit, tStyle sBackPanelDress::*which)
{
    const sBackPanelDress* dress = DressOf(unit);
    if (dress == nullptr)
        return PlainStyle();
    return &(cFXGUIFontManager::Instance()->*(dress->*which));
}

} // namespace

cFXUniversalBackPanel::cFXUniversalBackPanel(cFormBase* parentForm, cFXUnit* fxUnit)
    : cFXControlUnitBackPanelBase(parentForm, fxUnit)
{
    SetFxUnitBackPaneStyle();
}

const sFontStyle* cFXUniversalBackPanel::GetBackPaneReceivePointNameStyle() const
{
    return StyleOf(mFXUnit, &sBackPanelDress::mReceivePointName);
}

const sFontStyle* cFXUniversalBackPanel::GetBackPanelTextLabelStyle() const
{
    return StyleOf(mFXUnit, &sBackPanelDress::mTextLabel);
}

void cFXUniversalBackPanel::AssignFxUnitBackPanelImages()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cFXImages* images = holder != nullptr ? holder->GetFXImages() : nullptr;
    if (images == nullptr) {
        DebugErrTrace(TRACE_HERE, "No FX image cache for %s", objectName().toLocal8Bit().constData());
        return;
    }
    const sBackPanelDress* dress = DressOf(mFXUnit);
    if (dress == nullptr) {
        mSystemFXBackground = images->GetNullFXUnitBackground();
        mInsertFXBackground = images->GetNullFXUnitBackground();
        mExpandedIOBackground = images->GetNullFXUnitBackground();
    } else {
        // Expanded I/O shows the system FX picture for every type.
        mSystemFXBackground = (images->*dress->mSystemFX)();
        mInsertFXBackground = (images->*dress->mInsertFX)();
        mExpandedIOBackground = (images->*dress->mSystemFX)();
    }
    update();
}

void cFXUniversalBackPanel::SetFxUnitBackPaneStyle()
{
    AssignFxUnitBackPanelImages();
    if (mReceivePointNameText != nullptr) {
        mReceivePointNameText->SetFontStyle(*GetBackPaneReceivePointNameStyle());
        // Where a type's font is missing, the wider stand-in would wrap the name onto a second line
        // that its place cuts: the name keeps to one line, elided.
        mReceivePointNameText->SetElideMode(Qt::ElideRight);
    }
    const sFontStyle& label = *GetBackPanelTextLabelStyle();
    for (cTextDisplay* text : {mInsertFXChannelNumberLabel, mInsertFXInputLeftDescription,
                               mInsertFXInputRightDescription, mPatchFromText, mSystemFXChannelNumberLabel,
                               mSystemFXInputDescription}) {
        if (text != nullptr)
            text->SetFontStyle(label);
    }
}
