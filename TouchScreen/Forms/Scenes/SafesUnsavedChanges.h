#pragma once

#include "QRVQtGUIComponents/PopupMessage.h"

#include <QPointer>
#include <QString>

class cFormBase;

// The question every safes editor asks when its tab is to be left while the grid holds edits
// not yet applied: "Unsaved Changes" with "Apply", "Discard" and "Cancel", on the form's local
// layer over an overlay that takes every other press, closed by its buttons only. The popup is a
// Qt child of the form, made on first need (or at once through Popup) and kept for the next time.
class cSafesUnsavedChanges
{
public:
    enum eAnswer
    {
        // Not this question's popup: nothing was done.
        ANSWER_NONE,
        ANSWER_APPLY,
        ANSWER_DISCARD,
        // "Cancel": the tab stays and so do the edits.
        ANSWER_KEEP_EDITING,
    };

    // Title and text come translated in the form's own context.
    cSafesUnsavedChanges(cFormBase* form, QString title, QString text);

    // The question itself, for a form that holds its popup: a Qt child of the form.
    static cPopupMessage* MakePopup(cFormBase* form, const QString& title, const QString& text);
    // Closes and names the answer when source is that popup; any other popup's gives ANSWER_NONE.
    static eAnswer Answer(cPopupMessage* popup, const cPopupMessage* source, eMessageResult result);

    cPopupMessage* Popup();
    // Shows the question on UI layer 13.
    void Ask();
    bool IsAsking() const;
    // The form's ActionPopupResult hands every answer over: this question's is closed and
    // named; any other popup's gives ANSWER_NONE.
    eAnswer Answer(const cPopupMessage* source, eMessageResult result);

private:
    cFormBase* mForm;
    QString mTitle;
    QString mText;
    QPointer<cPopupMessage> mPopup;
};
