#pragma once

#include <memory>
#include <vector>

class cGraphicsFactoryInterface;
class cSwitchImageFactoryInterface;
class cDrawingUtility;
class cUISettings;

// The process's looks, set up and torn down in one place: the project graphics factory and its
// cache, the switch images, the UI settings, the project drawing utility, the fonts at one scale
// and the screen scaling factor. The program keeps one for its run; a test, benchmark or gallery
// makes one as a member and its looks are gone with it. One at a time: the looks are the
// widget library's globals.
class cUILooks
{
public:
    // A font table of a layer above this one (the touch screen's, the FX panels'): made at the
    // looks' font scale after the project's table and freed before it.
    struct sFontTable
    {
        void (*mInit)(float scale) = nullptr;
        void (*mCleanup)() = nullptr;
    };

    enum class eFonts
    {
        None,
        // The widget library's table only.
        Base,
        // The project's table, with the base table under it and the missing families substituted.
        Project,
    };

    struct sOptions
    {
        // 0 leaves the scaling factor as it is, and the tear-down leaves it too (the program
        // sets its own from the screen); any other factor is set, and 1 is put back after.
        double mScaling = 1.0;
        eFonts mFonts = eFonts::Project;
        // The font scale of every table; 0 takes the scaling factor.
        float mFontScale = 0.0f;
        std::vector<sFontTable> mMoreFonts;
        // Stand-ins of a test's own in place of the project's factories (not owned); null
        // makes the project's.
        cGraphicsFactoryInterface* mGraphicsFactory = nullptr;
        cSwitchImageFactoryInterface* mSwitchImageFactory = nullptr;
    };

    cUILooks();
    explicit cUILooks(sOptions options);
    // The switch image sets before the graphics factory that draws them, then the settings, the
    // drawing utility and the fonts, the layers above first.
    ~cUILooks();

    cUILooks(const cUILooks&) = delete;
    cUILooks& operator=(const cUILooks&) = delete;

    // False when other looks were already up: these were traced and set nothing up.
    bool IsSetUp() const { return mSetUp; }

    // Another screen size: the scaling factor, the fonts made again at its scale (or fontScale
    // when given) and the cached pictures dropped, as a new screen scaling does in the program.
    void Rescale(double factor, float fontScale = 0.0f);
    // The fonts at another scale only, the scaling factor kept.
    void SetFontScale(float scale);

private:
    void InitFonts(float scale);
    void CleanupFonts();

    sOptions mOptions;
    bool mSetUp = false;
    bool mFontsUp = false;
    std::unique_ptr<cGraphicsFactoryInterface> mGraphicsFactory;
    std::unique_ptr<cSwitchImageFactoryInterface> mSwitchImageFactory;
    std::unique_ptr<cDrawingUtility> mDrawingUtility;
    cUISettings* mUISettings = nullptr;
};
