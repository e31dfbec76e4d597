# The effect families' sources, compiled into the FX engine's library (the engine creates their
# handlers through its registry). Paths are relative to this folder.
set(FX_EFFECT_SOURCES
  FXBBDelayFamily.h FXBBDelayFamily.cpp
  FXEffectFamilies.cpp
  FXEffectFamily.h FXEffectFamily.cpp
  FXEffectWords.h FXEffectWords.cpp
  FXGatedVerbFamily.h FXGatedVerbFamily.cpp
  FXGatedVerbPatterns.cpp
  FXReverbFamily.h FXReverbFamily.cpp
  FXReverbReflectionModels.cpp
  FXStereoDelayFamily.h FXStereoDelayFamily.cpp
  FXTapeDelayFamily.h FXTapeDelayFamily.cpp
  FXTwoTapDelayFamily.h FXTwoTapDelayFamily.cpp
  FXMultiBCompFamily.h FXMultiBCompFamily.cpp
  FXTransientDesignerFamily.h FXTransientDesignerFamily.cpp
  FXSpeakerMatrixFamily.h FXSpeakerMatrixFamily.cpp
  FXSubHarmonicSynthFamily.h FXSubHarmonicSynthFamily.cpp
  FXPitchShiftFamily.h FXPitchShiftFamily.cpp
  FXRotarySpeakerFamily.h FXRotarySpeakerFamily.cpp
  FXModulationFamily.h FXModulationFamily.cpp
  FXDimensionChorusFamily.h FXDimensionChorusFamily.cpp
  FXDynamicEQFamily.h FXDynamicEQFamily.cpp
)
