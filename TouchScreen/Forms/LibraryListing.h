#pragma once

#include "QRVCommon/Shows/LibraryKey.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/PopupMessage.h"

#include <QList>
#include <QString>

class QWidget;
class cKeyboardForm;
class cLayeredParent;
class cLibraryFormIntermediate;
class cLibraryListWidgetPainter;
class cLibraryManagerClient;
class cQRVListboxWidget;

// What every library form does the same way: the library client, the list of a location's
// entries sorted by name, the popups that answer a wrong press and the keyboard new names are
// typed on. GUI thread.
namespace LibraryListing
{

// How long a library name may be on the keyboard.
constexpr int kMaximumNameLength = 18;

// Null before the UI managers are made.
cLibraryManagerClient* Client();
// The surface's library switch reaches the forms of the processing and unified screens only:
// null on the others.
cLibraryFormIntermediate* LibrarySwitch(eTouchScreenType screen);

// A library popup's text, translated with its comment.
QString PopupText(const char* text, const char* comment = "Library popups");

// One row per key, details off, sorted by name ignoring case; the caller owns the rows.
QList<cLibraryListWidgetPainter*> MakeSortedItems(const QList<sLibraryKey>& keys);
// Takes the old rows off the list and deletes them, then shows the new ones, which items keeps.
void ReplaceItems(cQRVListboxWidget* list, QList<cLibraryListWidgetPainter*>& items,
                  const QList<cLibraryListWidgetPainter*>& replacement);
// The row with the key's name and location; row 0 when none matches or the key is invalid.
void SelectByNameAndLocation(cQRVListboxWidget* list, const QList<cLibraryListWidgetPainter*>& items,
                             const sLibraryKey& key);
// The key of the list's current row; the invalid key when no row holds an entry.
sLibraryKey SelectedKey(const cQRVListboxWidget* list);

// A warning with the one button "OK", on the local layer of the layered parent; its answer goes
// to the receiver's PopupResult.
cPopupMessage* MakeError(cLayeredParent* layeredParent, const QString& title, const QString& text,
                         QWidget* receiver);
// The question whether to go on, answered "Yes" or "No".
cPopupMessage* MakeConfirmation(cLayeredParent* layeredParent, const QString& title, const QString& text,
                                QWidget* receiver);
// The question whether to overwrite the named library.
cPopupMessage* MakeOverwriteConfirmation(cLayeredParent* layeredParent, const QString& name, QWidget* receiver);

// The keyboard a new library's name is typed on, empty, "Apply" and "Cancel", scaled; the caller
// connects its result.
cKeyboardForm* MakeNameKeyboard(QWidget* parent);

} // namespace LibraryListing
