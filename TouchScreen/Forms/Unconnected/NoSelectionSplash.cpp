#include "TouchScreen/Forms/Unconnected/NoSelectionSplash.h"

cNoSelectionSplash::cNoSelectionSplash(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("No Channel Selected"), controlData, parent)
{
}

cNoSelectionSplash::~cNoSelectionSplash() = default;

#include "moc_NoSelectionSplash.cpp"
