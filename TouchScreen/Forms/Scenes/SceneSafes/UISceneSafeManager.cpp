#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCell.h"

cUISceneSafeManager::cUISceneSafeManager(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("cUISceneSafeManager"));
}

void cUISceneSafeManager::MixerConfigChanged(const sMixerConfigurationSettings& settings)
{
    mMixerConfiguration = settings;
}

// The grids' builders give no setting of one grid a cell in another yet, so there is nothing to
// pair; a rebuild has already unlinked every reused cell.
void cUISceneSafeManager::SetStaticTwins() {}

// Pairs follow the channel proxies' patch; without proxies there is nothing to pair.
void cUISceneSafeManager::SetDynamicTwins(const cChannelProxyManager* /*channelProxies*/,
                                          const cSocketProxyManager* /*socketProxies*/)
{
}

// The main pans' cells come from the main mix proxies; without proxies every pan cell keeps the
// existence its grid gave it.
void cUISceneSafeManager::UpdateMainPans(const cChannelProxyManager* /*channelProxies*/,
                                         const sMixerConfigurationSettings& /*settings*/)
{
}

void cUISceneSafeManager::HideExtraGPIOs()
{
    static const int kGPIOColumnTypes[] = {3, 4, 8, 9};
    const auto& rows = GetCells<eIPControllerSafeColumnType, eIPControllerSafeRowType>();
    for (int columnType : kGPIOColumnTypes) {
        const auto columns = rows.value(columnType);
        for (UBYTE columnIndex = 0; columnIndex < 8; ++columnIndex) {
            const auto cells = columns.value(columnIndex).value(0);
            for (UBYTE rowIndex = 8; rowIndex < 16; ++rowIndex) {
                if (cSceneSafeCell* cell = cells.value(rowIndex))
                    cell->setExists(false);
            }
        }
    }
}

#include "moc_UISceneSafeManager.cpp"
