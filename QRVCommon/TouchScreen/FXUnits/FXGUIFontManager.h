#pragma once

#include "QtGUIComponents/Widgets/Font.h"

#include <QColor>

class cFontManager;
class cProjectFontManager;

// The font styles of the FX panels: 78 handles, each a scaled font of the project or base font
// table paired with a colour. One table per process and font scale, from Init to Cleanup; the
// panels keep pointers into it, so it is only replaced while no panel exists. GUI thread only.
class cFXGUIFontManager
{
public:
    static constexpr int kStyleCount = 78;

    // Makes the project and base font tables first (each only once); a second call keeps the
    // table and the scale it was made with.
    static void Init(float scale);
    // Frees this table and then the project and base tables; harmless without a table.
    static void Cleanup();
    // Before Init (or after Cleanup) the program ends with a fatal message: a caller that early
    // is a start-up order fault.
    static cFXGUIFontManager* Instance();
    // Only the tests ask: the scale the table was made with, 0 while not set up.
    static float GetScale();

    // The styles in table order, 0 to 77; an index outside the table is traced and gives style 0.
    const sFontStyle& Style(int index) const;

    cFXGUIFontManager(const cFXGUIFontManager&) = delete;
    cFXGUIFontManager& operator=(const cFXGUIFontManager&) = delete;

private:
    explicit cFXGUIFontManager(float scale);

    static cFXGUIFontManager* instance;

    cFontManager* mFontManager;
    cProjectFontManager* mProjectFontManager;
    float mScale;
    // The colours of the styles that pair a font with a colour of this table's own.
    QColor mOwnColours[kStyleCount];

public:
    sFontStyle mDelayNameStyle;
    sFontStyle mDelayLibraryStyle;
    sFontStyle mSymphonicNameStyle;
    sFontStyle mSymphonicBackNameStyle;
    sFontStyle mSymphonicBackLabelStyle;
    sFontStyle mSymphonicLibraryStyle;
    sFontStyle mDoublerNameStyle;
    sFontStyle mDoublerBackLabelStyle;
    sFontStyle mDoublerLibraryStyle;
    sFontStyle mChorusNameStyle;
    sFontStyle mChorusBackLabelStyle;
    sFontStyle mChorusLibraryStyle;
    sFontStyle mFlangerNameStyle;
    sFontStyle mFlangerBackNameStyle;
    sFontStyle mFlangerBackLabelStyle;
    sFontStyle mFlangerLibraryStyle;
    sFontStyle mReverbNameStyle;
    sFontStyle mReverbBackLabelStyle;
    sFontStyle mReverbLibraryStyle;
    sFontStyle mReverbTitleStyle;
    sFontStyle mReverbValueStyle;
    sFontStyle mReverbUnitsStyle;
    sFontStyle mReverbLabelStyle;
    sFontStyle mReverbSwitchStyle;
    sFontStyle mReverbTextStyle;
    sFontStyle mReverbSwitchOffStyle;
    sFontStyle mReverbSwitchOnStyle;
    sFontStyle mSubHarmonicBackNameStyle;
    sFontStyle mSubHarmonicNameStyle;
    sFontStyle mSubHarmonicLibraryStyle;
    sFontStyle mGatedVerbNameStyle;
    sFontStyle mGatedVerbBackLabelStyle;
    sFontStyle mGatedVerbLibraryStyle;
    sFontStyle mPhaserNameStyle;
    sFontStyle mPhaserBackLabelStyle;
    sFontStyle mPhaserLibraryStyle;
    sFontStyle mVocalShiftNameStyle;
    sFontStyle mVocalShiftBackLabelStyle;
    sFontStyle mVocalShiftLibraryStyle;
    sFontStyle mPitchDoublerExtraStyle;
    sFontStyle mPitchDoublerNameStyle;
    sFontStyle mPitchDoublerBackLabelStyle;
    sFontStyle mPitchDoublerLibraryStyle;
    sFontStyle mRotatorNameStyle;
    sFontStyle mRotatorBackLabelStyle;
    sFontStyle mRotatorLibraryStyle;
    sFontStyle mDeEsserNameStyle;
    sFontStyle mDeEsserBackLabelStyle;
    sFontStyle mDeEsserLibraryStyle;
    sFontStyle mDynamicEQNameStyle;
    sFontStyle mDynamicEQBackLabelStyle;
    sFontStyle mDynamicEQLibraryStyle;
    sFontStyle mDynamicEQExtraStyle1;
    sFontStyle mDynamicEQExtraStyle2;
    sFontStyle mDynamicEQExtraStyle3;
    sFontStyle mDynamicEQExtraStyle4;
    sFontStyle mMultiBandNameStyle;
    sFontStyle mMultiBandBackLabelStyle;
    sFontStyle mMultiBandLibraryStyle;
    sFontStyle mMultiBandSwitchStyle;
    sFontStyle mMultiBandBandTextStyle;
    sFontStyle mMultiBandBandLabelStyle;
    sFontStyle mMultiBandValueStyle;
    sFontStyle mMultiBandUnitsStyle;
    sFontStyle mTransientNameStyle;
    sFontStyle mTransientBackLabelStyle;
    sFontStyle mTransientLibraryStyle;
    sFontStyle mDistortionBackNameStyle;
    sFontStyle mDistortionBackLabelStyle;
    sFontStyle mDistortionExtraStyle;
    sFontStyle mBucketBrigadeNameStyle;
    sFontStyle mBucketBrigadeLibraryStyle;
    sFontStyle mBucketBrigadeValueStyle;
    sFontStyle mStereoTapNameStyle;
    sFontStyle mStereoTapLibraryStyle;
    sFontStyle mStereoTapValueStyle;
    sFontStyle mStereoTapUnitsStyle;
    sFontStyle mDimensionStyle;
};
