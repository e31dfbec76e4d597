#include "TouchScreen/Forms/IO/IOForm.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <cmath>

cIOForm::cIOForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Outputs"), controlData, parent)
{
}

cIOForm::~cIOForm() = default;

void cIOForm::InitFullScreen()
{
    ++mInitFullScreenCount;
    const double factor = cScreenScaling::GetScalingFactor();
    setFixedSize(int(std::lround(790 * factor)), int(std::lround(600 * factor)));
}

#include "moc_IOForm.cpp"
