#include "QRVQtGUIComponents/ProjectFontManager.h"

#include <QtGlobal>

namespace {
cProjectFontManager* sProjectTable = nullptr;
}

void cProjectFontManager::Init(float fontScalingFactor)
{
    if (sProjectTable != nullptr)
        return;
    cFontManager::Init(fontScalingFactor);
    sProjectTable = new cProjectFontManager(cFontManager::Instance());
}

void cProjectFontManager::Cleanup()
{
    if (sProjectTable == nullptr)
        return;
    delete sProjectTable;
    sProjectTable = nullptr;
    cFontManager::Cleanup();
}

cProjectFontManager* cProjectFontManager::Instance()
{
    if (sProjectTable == nullptr)
        qFatal("QRVQtGUIComponents/ProjectFontManager Cannot use fonts before Init in main e.g. globals");
    return sProjectTable;
}
