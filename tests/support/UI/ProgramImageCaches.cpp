#include "tests/support/UI/ProgramImageCaches.h"

#include "QRVCommon/TouchScreen/Dynamics/DynamicsImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/UIManagers/RotaryImages.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMImages.h"
#include "TouchScreen/Forms/Processing/Compressor/CompImages.h"
#include "TouchScreen/Forms/Processing/PreampModelImages.h"

void InstallProgramImageCaches()
{
    cRotaryImages::InstallInUIManagerHolder();
    cFXImages::InstallInUIManagerHolder();
    cPreampModelImages::InstallInUIManagerHolder();
    cCompImages::InstallInUIManagerHolder();
    cAMMImages::InstallInUIManagerHolder();
    cDynamicsImages::InstallInUIManagerHolder();
    cUIManagerHolder::Instance()->RecreateImageCaches();
}

void RemoveProgramImageCaches()
{
    cUIManagerHolder::SetRotaryImagesMaker(nullptr);
    cUIManagerHolder::SetFXImagesMaker(nullptr);
    cUIManagerHolder::SetPreampModelImagesMaker(nullptr);
    cUIManagerHolder::SetCompImagesMaker(nullptr);
    cUIManagerHolder::SetAMMImagesMaker(nullptr);
    cUIManagerHolder::SetDynamicsImagesMaker(nullptr);
    cUIManagerHolder::Instance()->RecreateImageCaches();
}
