#include "QRVQtGUIComponents/ImageSetMakers.h"

#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <QImage>
#include <QPixmap>

namespace ImageSetMakers {

std::unique_ptr<cSwitchImages> MakeSwitch(const std::vector<QString>& files)
{
    auto images = std::make_unique<cSwitchImages>(UBYTE(files.size()));
    for (size_t state = 0; state < files.size(); ++state) {
        // One read per state.
        const QPixmap pixmap(files[state]);
        images->SetPixmap(UBYTE(state), cSwitchImages::DISPLAY_STATE_UP, pixmap);
        images->SetPixmap(UBYTE(state), cSwitchImages::DISPLAY_STATE_DOWN, pixmap);
    }
    cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(images.get());
    return images;
}

std::unique_ptr<sAffinePotImages> MakeRotary(const sRotaryFiles& files, const QString& folder)
{
    const QImage base(folder + QLatin1String(files.mBase));
    return std::make_unique<sAffinePotImages>(base, QImage(folder + QLatin1String(files.mSelected)), base,
                                              QImage(folder + QLatin1String(files.mPointer)), files.mSteps,
                                              files.mPointerRotation, 0, 0, files.mDegreesPerStep);
}

std::unique_ptr<sLEDImages> MakeLED(const QString& off, const QString& on)
{
    auto images = std::make_unique<sLEDImages>();
    images->mOffImage = QImage(off);
    images->mOnImage = QImage(on);
    return images;
}

} // namespace ImageSetMakers
