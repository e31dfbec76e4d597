#include "QRVEditor/Graphics/GraphicsGlobals.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVCommon/TouchScreen/UIManagers/TouchScreenMetaTypes.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QtGUIComponents/Widgets/QMLFactoryImageProvider.h"
#include "TouchScreen/Forms/QMLFXImageProvider.h"

#include <memory>

namespace {
bool sQmlInstalled = false;
// The program's looks: the fonts and the scaling factor follow the screen, set later by the
// application as it learns the touch screen's size.
std::unique_ptr<cUILooks> sLooks;
} // namespace

void InitGraphicsGlobals()
{
    cUILooks::sOptions options = ProjectLooks();
    options.mScaling = 0.0;
    options.mFonts.clear();
    auto looks = std::make_unique<cUILooks>(options);
    if (!looks->IsSetUp())
        return;
    sLooks = std::move(looks);
    if (!sQmlInstalled) {
        sQmlInstalled = true;
        cQMLEngineManager* engineManager = cQMLEngineManager::Instance();
        engineManager->AddImageProvider(QStringLiteral("graphicsfactory"), [] { return new cQMLFactoryImageProvider; });
        // The UI settings singleton comes with the touch screen's types, first of them.
        InstallTouchScreenMetaTypes();
        // The bank overview's strips take their unit and model logos from these.
        InstallQMLImageProviders();
    }
}

void UnInitGraphicsGlobals()
{
    sLooks.reset();
}
