#include "QtGUIComponents/Widgets/PageStyledOpaqueMeters.h"

#include <QVariant>
#include <QWidget>

namespace {

// Meters are made on the GUI thread only; a count, so that scopes may nest.
int sActive = 0;

} // namespace

const char* const cPageStyledOpaqueMeters::kMarkProperty = "opaqueMeter";

cPageStyledOpaqueMeters::cPageStyledOpaqueMeters()
{
    ++sActive;
}

cPageStyledOpaqueMeters::~cPageStyledOpaqueMeters()
{
    --sActive;
}

bool cPageStyledOpaqueMeters::IsActive()
{
    return sActive > 0;
}

void cPageStyledOpaqueMeters::StyleOpaque(QWidget& meter)
{
    if (IsActive())
        meter.setProperty(kMarkProperty, true);
    else
        meter.setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
}

QString cPageStyledOpaqueMeters::PageStyleSheet()
{
    return QStringLiteral("cBasicMeterWidget[opaqueMeter=\"true\"], cMeterWidget[opaqueMeter=\"true\"] "
                          "{ background-color: rgb(50, 250, 50); }");
}
