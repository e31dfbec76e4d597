#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/UIManagers/UserPermissions.h"

#include <QByteArray>
#include <QString>

class QHBoxLayout;
class QWidget;
class cFormBase;
class cListSelectionWidget;

// What the two sync forms share. The word clock output rate as both sync forms offer it: the entries "44.1kHz", "48kHz" and
// "96kHz" for the values 1, 2 and 3 of the rack's "Word Clock Out". Its driver lists the values 0
// to 3, so that the driver's index of a value is the value; a stored 0 is what the rack runs as
// 96 kHz and is shown so.
namespace AudioSync {

constexpr int kEntryCount = 3;
// Every parameter the sync forms show is the first of its object.
constexpr UWORD kParameter = 0x1000;
constexpr eUserPermissions kAudioSettingsPermission = eUserPermissions(0);
// The colour the design gives its placeholders.
extern const char* const kDesignerStyle;

// A rack object as the touch screen addresses it: the rack's prefix, then the name.
QByteArray RackPath(const char* objectName);
// A row holding one widget in its middle.
QHBoxLayout* CentredRow(QWidget* widget);

// The value an entry sends, or -1 (traced) for an index outside the list.
int ValueOfListIndex(int index);
// The entry that shows a value, or -1 (traced) for a value outside 0 to 3.
int ListIndexOfValue(int value);

// A drop-down selector of the sync forms: 35 high, in the touch screen's fonts, its popup named
// for the help.
cListSelectionWidget* MakeSelector(cFormBase* form, const QString& name, const QString& popupHelpTag);
// A selector of the word clock entries, the first one selected.
cListSelectionWidget* MakeWordClockSelector(cFormBase* form, const QString& popupHelpTag);

} // namespace AudioSync
