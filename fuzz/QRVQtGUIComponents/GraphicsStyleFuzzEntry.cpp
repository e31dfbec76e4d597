#include "fuzz/QRVQtGUIComponents/GraphicsStyleFuzzEntry.h"

#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QRVQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <QList>
#include <QString>

namespace {
const int kLargestFuzzedSide = 4096;
const double kScales[] = {0.75, 1.0, 1.5};

using tLook = QPixmap (cProjectGraphicsFactory::*)(QSize, QString);

cUILooks::sOptions Looks(cProjectGraphicsFactory& factory, cProjectSwitchImageFactory& switches)
{
    cUILooks::sOptions looks = ProjectLooks();
    looks.mGraphicsFactory = &factory;
    looks.mSwitchImageFactory = &switches;
    return looks;
}
} // namespace

struct cGraphicsStyleFuzzSet::sParts
{
    cProjectGraphicsFactory mFactory;
    cProjectSwitchImageFactory mSwitches;
    // The project's looks around the painters the inputs are run on.
    cUILooks mProjectLooks{Looks(mFactory, mSwitches)};
    QList<tLook> mLooks = {
#define VANTOR_FUZZ_LOOK(name) &cProjectGraphicsFactory::name,
        VANTOR_GRAPHICS_FACTORY_LOOKS(VANTOR_FUZZ_LOOK)
#undef VANTOR_FUZZ_LOOK
    };
};

cGraphicsStyleFuzzSet::cGraphicsStyleFuzzSet()
    : mParts(new sParts)
{
}

cGraphicsStyleFuzzSet::~cGraphicsStyleFuzzSet() = default;

namespace {

bool SizeHolds(const QPixmap& pixmap, QSize expected)
{
    return pixmap.isNull() || pixmap.size() == expected;
}

// Every pressed and disabled image has its state's up size.
bool SwitchSetHolds(cSwitchImages& images)
{
    for (UBYTE state = 0; state < images.NumberOfStates(); ++state) {
        const QSize up = images.GetUpPixmap(state).size();
        for (const QPixmap& other : {images.GetDownPixmap(state), images.GetDisabledPixmap(state)}) {
            if (!other.isNull() && !up.isEmpty() && other.size() != up)
                return false;
        }
    }
    return true;
}

} // namespace

bool RunGraphicsStyleFuzzInput(cGraphicsStyleFuzzSet& set, const UBYTE* data, size_t size)
{
    if (size < 6)
        return true;
    cGraphicsStyleFuzzSet::sParts& parts = set.Parts();
    const int operation = data[0] % (parts.mLooks.size() + 1);
    const int width = (data[1] | data[2] << 8) % (kLargestFuzzedSide + 1);
    const int height = (data[3] | data[4] << 8) % (kLargestFuzzedSide + 1);
    cScreenScaling::SetScalingFactor(kScales[data[5] % 3]);
    const QString style = QString::fromUtf8(reinterpret_cast<const char*>(data + 6), static_cast<int>(size - 6));
    const QSize requested(width, height);

    bool holds = true;
    if (operation < parts.mLooks.size()) {
        const tLook look = parts.mLooks[operation];
        const QPixmap pixmap = (parts.mFactory.*look)(requested, style);
        QSize expected = requested;
        // The progress bar's end cap is a square of the height; the background, tested first,
        // keeps the size.
        if (look == &cProjectGraphicsFactory::GetCustomWidget && style.contains(QLatin1String("PROGRESS_BAR_END"))
            && !style.contains(QLatin1String("PROGRESS_BAR_BACKGROUND")))
            expected = QSize(height, height);
        holds = SizeHolds(pixmap, expected);
    } else {
        const std::unique_ptr<cSwitchImages> images(parts.mSwitches.GetSwitchImages(requested, style));
        holds = images != nullptr && images->NumberOfStates() >= 1 && SwitchSetHolds(*images);
    }
    // Pictures of up to 4096 x 4096 are not kept from one input to the next.
    cGraphicsFactory::Instance()->ClearCache();
    cScreenScaling::SetScalingFactor(1.0);
    return holds;
}
