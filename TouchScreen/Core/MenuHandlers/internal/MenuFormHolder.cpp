#include "TouchScreen/Core/MenuHandlers/internal/MenuFormHolder.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <cmath>

int ScaledMenuLength(int designLength)
{
    return int(std::floor(designLength * cScreenScaling::GetScalingFactor() + 0.5));
}

QSize ScaledMenuSize(int designWidth, int designHeight)
{
    return QSize(ScaledMenuLength(designWidth), ScaledMenuLength(designHeight));
}

cFormHolder* MakeMenuFormHolder(const cControlData& screen, cFormBase* form, QSize size, const char* name)
{
    auto* holder = new cFormHolder(screen, form, size);
    holder->setObjectName(QString::fromLatin1(name));
    return holder;
}
