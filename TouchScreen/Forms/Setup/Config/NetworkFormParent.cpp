#include "TouchScreen/Forms/Setup/Config/NetworkFormParent.h"

namespace {

constexpr int kWidth = 770;
constexpr int kHeight = 500;

} // namespace

cNetworkFormParent::cNetworkFormParent(cNetworkConnectionCounter* unitName, cUINetworkSettingsManager* settings,
                                       cFormBase* owner, bool showTitle, bool showApply)
    : cPlaceholderForm(QStringLiteral("Network Settings"), owner != nullptr ? *owner : cControlData(), owner)
    , mSurfaceUnitName(unitName)
    , mSurfaceSettings(settings)
{
    Q_UNUSED(showTitle)
    Q_UNUSED(showApply)
    setObjectName(QStringLiteral("NetworkFormParent"));
    mHelpTag = QStringLiteral("Network");
    resize(kWidth, kHeight);
}

cNetworkFormParent::cNetworkFormParent(cNetworkConnectionCounter* surfaceUnitName,
                                       cUINetworkSettingsManager* surfaceSettings,
                                       cNetworkConnectionCounter* korvoUnitName,
                                       cUINetworkSettingsManager* korvoSettings, const QString& korvoTitle,
                                       cFormBase* owner, bool showTitle, bool showApply)
    : cNetworkFormParent(surfaceUnitName, surfaceSettings, owner, showTitle, showApply)
{
    mKorvoUnitName = korvoUnitName;
    mKorvoSettings = korvoSettings;
    mKorvoTitle = korvoTitle;
}

cNetworkFormParent::~cNetworkFormParent() = default;

void cNetworkFormParent::SetNetworkObjects(cNetworkConnectionCounter* unitName, cUINetworkSettingsManager* settings,
                                           bool showApply)
{
    Q_UNUSED(showApply)
    mSurfaceUnitName = unitName;
    mSurfaceSettings = settings;
    ++mNetworkObjectsSetCount;
    update();
}

#include "moc_NetworkFormParent.cpp"
