#pragma once

// The arithmetic of the touch screen's size, designed for 1024 x 768: from the primary screen's
// height P the touch screen wants T = P x 0.67333984375 pixels; R = the default screen's height
// / 844 is the largest factor a window of the touch screen and its frame fits; a size fraction f
// from 0 to 1 maps to the factor (R - 0.5) f + 0.5, never below 0.5 nor above R. Everything is
// float arithmetic, as the sizes the rest of the program derives must come out the same.
namespace TouchScreenScaling {

constexpr float kRequiredHeightShare = 0.67333984375f;
constexpr float kDesignHeightWithFrame = 844.0f;
constexpr float kDesignWidth = 1024.0f;
constexpr float kDesignHeight = 768.0f;
constexpr float kSmallestFactor = 0.5f;

float RequiredTouchScreenHeight(int primaryScreenHeight);
float ScreenRatio(int defaultScreenHeight);
// The fraction of (T / 768), limited to 0 to 1; 0 when the screen leaves nothing to choose.
float DefaultSizeFraction(int primaryScreenHeight, int defaultScreenHeight);
// Not limited: the mapping itself.
float FractionToFactor(float fraction, int defaultScreenHeight);
// Limited to 0 to 1.
float FactorToFraction(float factor, int defaultScreenHeight);
// min(R, max(0.5, FractionToFactor(f))).
float Factor(float fraction, int defaultScreenHeight);
// Rounded down to a multiple of 1/50.
float Quantise(float factor);
// The I/O matrix cell size and the touch screen's size at a quantised factor.
int CellSize(float quantisedFactor);
int TouchScreenWidth(float quantisedFactor);
int TouchScreenHeight(float quantisedFactor);
// The windowed mode's side panels beside a touch screen of that width.
int SidePanelWidth(int touchScreenWidth);

} // namespace TouchScreenScaling
