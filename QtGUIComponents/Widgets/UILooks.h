#pragma once

#include <functional>
#include <memory>
#include <vector>

class cGraphicsFactoryInterface;
class cSwitchImageFactoryInterface;
class cDrawingUtility;
class cUISettings;

// The process's looks, set up and torn down in one place: the graphics factory behind its cache,
// the switch images, the UI settings, the drawing utility, the font tables at one scale and the
// screen scaling factor. The program keeps one for its run; a test, benchmark or gallery makes one
// as a member and its looks are gone with it. One at a time: the looks are the widget library's
// globals. The project's painters and fonts are its options (ProjectLooks); a widget test gives
// stand-ins of its own.
class cUILooks
{
public:
    // A font table: made at the looks' font scale, the tables in order, and freed in reverse.
    struct sFontTable
    {
        void (*mInit)(float scale) = nullptr;
        void (*mCleanup)() = nullptr;
    };

    struct sOptions
    {
        // 0 leaves the scaling factor as it is, and the tear-down leaves it too (the program
        // sets its own from the screen); any other factor is set, and 1 is put back after.
        double mScaling = 1.0;
        // The font scale of every table; 0 takes the scaling factor.
        float mFontScale = 0.0f;
        std::vector<sFontTable> mFonts = {BaseFonts()};
        // Stand-ins of a test's own (not owned), or, where null, what the makers make (owned);
        // with neither, that look stays unset.
        cGraphicsFactoryInterface* mGraphicsFactory = nullptr;
        cSwitchImageFactoryInterface* mSwitchImageFactory = nullptr;
        cDrawingUtility* mDrawingUtility = nullptr;
        std::function<std::unique_ptr<cGraphicsFactoryInterface>()> mMakeGraphicsFactory;
        std::function<std::unique_ptr<cSwitchImageFactoryInterface>()> mMakeSwitchImageFactory;
        std::function<std::unique_ptr<cDrawingUtility>()> mMakeDrawingUtility;
        bool mUISettings = false;
    };

    // The widget library's own table.
    static sFontTable BaseFonts();

    explicit cUILooks(sOptions options);
    // The fonts, the layers above first, then the switch image sets before the graphics factory
    // that draws them, then the settings and the drawing utility.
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
