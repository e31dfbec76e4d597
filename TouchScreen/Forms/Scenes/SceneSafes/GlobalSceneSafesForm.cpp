#include "TouchScreen/Forms/Scenes/SceneSafes/GlobalSceneSafesForm.h"

#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"

#include <QByteArray>

cGlobalSceneSafesForm::cGlobalSceneSafesForm(const cControlData& controlData, QWidget* parent)
    : cSafesMirrorForm(controlData, parent, tr("Unsaved Changes"),
                       tr("There are modifications to the global safes\nwhich have not been applied.\n\n"
                          "What would you like to do?"))
{
    mHelpTag = QStringLiteral("GlobalSceneSafes");
    setObjectName(QStringLiteral("cGlobalSceneSafesForm"));
    CreateUI();
}

cGlobalSceneSafesForm::~cGlobalSceneSafesForm() = default;

void cGlobalSceneSafesForm::CreateUI()
{
    if (!CreateMirror(kNetObjectName, "global safes"))
        return;
    CreateView(cSceneSafeNode::GlobalSafe, QStringLiteral("GlobalSafesView"), tr("Global Scene Safes"));
    LinkManagers();
}

void cGlobalSceneSafesForm::LinkManagers()
{
    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    // A live unit's host name comes first; the links refuse a path that would not fit.
    const QByteArray rackPath = QByteArray(rack != nullptr ? rack->GetUnitPrefix() : "") + kRackManagerName;
    const QByteArray surfacePath = QByteArray(surface != nullptr ? surface->GetUnitPrefix() : "") + kSurfaceManagerName;
    LinkSceneSafeManagers(GetSceneSafeNetObject(), false, rackPath.constData(), surfacePath.constData());
}

#include "moc_GlobalSceneSafesForm.cpp"
