#include "QRVQtGUIComponents/ProcessingGraphs/EQUserControlVisibilityManager.h"

#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricEqTypes.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QMetaObject>

cEQUserControlVisibilityManager::cEQUserControlVisibilityManager(cExternalControllerManagerBase* manager,
                                                                 QObject* parent)
    : cUserControlVisibilityManagerInterface(manager, parent)
{
}

void cEQUserControlVisibilityManager::Init(cValueWidget* frequencyBox, cValueWidget* widthBox, cValueWidget* gainBox,
                                           cCPRHighlightWidget* highlight)
{
    mFrequencyBox = frequencyBox;
    mWidthBox = widthBox;
    mGainBox = gainBox;
    mHighlight = highlight;
    mInitialised = true;
}

void cEQUserControlVisibilityManager::SetState(unsigned char type)
{
    if (!mInitialised || type > kLastParametricEqType)
        return;
    const bool width = type == PEQ_BELL || type == PEQ_NOTCH;
    const bool gain = DoesEQTypeUseGain(type);
    SetControlVisibilty(mFrequencyBox, true);
    SetControlVisibilty(mWidthBox, width);
    SetControlVisibilty(mGainBox, gain);
    if (mHighlight != nullptr)
        QMetaObject::invokeMethod(mHighlight, "setEnabled", Qt::QueuedConnection, Q_ARG(bool, gain));
}

#include "moc_EQUserControlVisibilityManager.cpp"
