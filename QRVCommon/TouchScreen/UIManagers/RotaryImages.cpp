#include "QRVCommon/TouchScreen/UIManagers/RotaryImages.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <cmath>

namespace {

struct sStandardSize
{
    int mSide;
    int mOffset;
};

// Sizes 0 to 4; any other size is drawn as the regular one.
constexpr sStandardSize kSizes[cRotaryImages::kNumberOfSizes] = {{80, 0}, {40, 0}, {35, 0}, {24, 0}, {35, 3}};
constexpr sStandardSize kOtherSize = {40, 0};

const char* const kStyleWords[cRotaryImages::NUMBER_OF_COLOURS] = {"YELLOW",  "RED",  "BLUE", "GREEN",
                                                                   "MAGENTA", "CYAN", "GREY", "WHITE"};

bool IsStandard(cRotaryWidget::eStandardRotarySizes size)
{
    return int(size) >= 0 && int(size) < cRotaryImages::kNumberOfSizes;
}

const sStandardSize& Standard(cRotaryWidget::eStandardRotarySizes size)
{
    return IsStandard(size) ? kSizes[int(size)] : kOtherSize;
}

int Scaled(int pixels)
{
    return int(std::floor(pixels * cScreenScaling::GetScalingFactor() + 0.5));
}

} // namespace

void cRotaryImages::InstallInUIManagerHolder()
{
    cUIManagerHolder::SetRotaryImagesMaker([] { return std::make_shared<cRotaryImages>(); });
}

QSize cRotaryImages::GetStandardSize(cRotaryWidget::eStandardRotarySizes size)
{
    const int side = Scaled(Standard(size).mSide);
    return QSize(side, side);
}

QPoint cRotaryImages::GetStandardOffset(cRotaryWidget::eStandardRotarySizes size)
{
    const int offset = Scaled(Standard(size).mOffset);
    return QPoint(offset, offset);
}

std::unique_ptr<sAffinePotImages> cRotaryImages::Make(eColour colour, cRotaryWidget::eStandardRotarySizes size)
{
    const QSize side = GetStandardSize(size);
    const QPoint offset = GetStandardOffset(size);
    const QString word = QLatin1String(kStyleWords[colour]);
    cGraphicsFactory& factory = *cGraphicsFactory::Instance();
    auto images = std::make_unique<sAffinePotImages>();
    images->mBaseImage = factory.GetRotary(side, word + QLatin1String("*OFF*")).toImage();
    images->mConnectedImage = factory.GetRotary(side, word + QLatin1String("*ON*")).toImage();
    images->mDisabledOverlayImage = factory.GetRotary(side, word + QLatin1String("*DISABLED*")).toImage();
    images->mPointerImage = factory.GetRotaryDial(side, QStringLiteral("DEFAULT")).toImage();
    images->mNumberOfSteps = 135;
    images->mPointerStartAngle = 225;
    images->mXOffset = UWORD(offset.x());
    images->mYOffset = UWORD(offset.y());
    images->mDegreesPerStep = 2;
    return images;
}

const sAffinePotImages* cRotaryImages::Get(eColour colour, cRotaryWidget::eStandardRotarySizes size)
{
    std::lock_guard<std::mutex> lock(mMutex);
    std::unique_ptr<sAffinePotImages>& slot =
        IsStandard(size) ? mSlots[colour][size_t(size)] : mOtherSizes[{int(colour), int(size)}];
    if (slot == nullptr)
        slot = Make(colour, size);
    return slot.get();
}
