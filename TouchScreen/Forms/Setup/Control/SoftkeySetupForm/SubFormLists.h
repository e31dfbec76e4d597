#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QByteArray>
#include <QString>

class cFormBase;
class cListSelectionWidget;
class cSceneListSelectionWidget;

// What the sub-forms' selectors share.
namespace SoftkeySubForms {

constexpr UWORD kNumberOfScenes = 500;

// The screen's prefix, a blank, the stem and the suffix; cut to a net object's 63 characters.
QByteArray DriverName(eTouchScreenType screen, const QString& stem, const char* suffix);

// The touch screen's looks on a selector whose popup list opens over the host form.
void InitSelector(cListSelectionWidget* selector, cFormBase* host);

// The 500 scene rows with their data, lock, filter, cross-fade and embedded-recall marks, built
// once at the end; greyed for the current role when asked. The popup rows are 300 wide.
void AddSceneRows(cSceneListSelectionWidget* selector, bool dimDisallowed);

} // namespace SoftkeySubForms
