# The effect families' sources, compiled into the FX engine's library (the engine creates their
# handlers through its registry). Paths are relative to this folder.
set(FX_EFFECT_SOURCES
  FXEffectFamilies.cpp
  FXEffectFamily.h FXEffectFamily.cpp
  FXEffectWords.h FXEffectWords.cpp
  FXModulationFamily.h FXModulationFamily.cpp
)
