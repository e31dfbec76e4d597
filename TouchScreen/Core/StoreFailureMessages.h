#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/Shows/ShowKey.h"
#include "QtGUIComponents/Widgets/LayeredParent.h"

#include <QObject>
#include <QPointer>
#include <QString>

class cBaseEventLogger;
class cLibraryManagerClient;
class cPopupMessage;
class cSceneManagerIntermediateClient;
class cShowManagerClient;
class cUserInterfaceDialogBase;

// Tells the person at the touch screen that a scene store, a show save, a show copy, a preset's
// store or the event log's writing did not happen, and why, in a message on the window's global
// layer that stays until it is answered: a store the program could not carry out must never look
// done. Each message shown is the History's one row for its refusal. It follows the UI manager
// holder's scene, show and library clients and the event logger, whose reports arrive from the
// syscall and logger threads and are shown on the GUI thread. It is the one that tells a show's
// failed store or copy, whoever asked for it: the show manager shows none of its own.
class cStoreFailureMessages : public QObject, public cLayeredParent
{
    Q_OBJECT

public:
    // The show folder is the console's folder of the user's shows, as the person's messages name
    // it (empty: they say "the show folder").
    explicit cStoreFailureMessages(cUserInterfaceDialogBase& window, const QString& showFolder = QString(),
                                   QObject* parent = nullptr);
    ~cStoreFailureMessages() override;

    // Follows these clients (the holder's of this pass) instead of any before; any may be null.
    void Follow(cSceneManagerIntermediateClient* scenes, cShowManagerClient* shows,
                cLibraryManagerClient* libraries = nullptr);
    // Follows the event logger, once; a failure said before this is shown at once.
    void FollowEventLog(cBaseEventLogger* logger);
    // The message last shown while it is on screen, else null.
    cPopupMessage* GetShownMessage() const { return mShown.data(); }

    static QString SceneNotStoredText(UWORD scene, bool unanswered);
    // The answer to the request (eShowArchiveRequestResult) or the store's end
    // (eShowArchiveCompleteResult), both non-zero, for that show (an empty name: unknown), with
    // the folder it was to go to when it is the console's and what the person can do.
    static QString ShowRequestRefusedText(const sShowKey& show, UBYTE result, const QString& showFolder);
    static QString ShowNotStoredText(const sShowKey& show, UBYTE result, const QString& showFolder);
    // The answer to a copy (eShowCopyResult), non-zero, of that show (a drive's show is copied to
    // the console, any other to the drive).
    static QString ShowNotCopiedText(const sShowKey& show, UBYTE result, const QString& showFolder);
    // A preset (library) of that name and eLibraryType whose file could not be written.
    static QString PresetNotStoredText(const QString& name, int type);

    // The messages go on the window's global layer, wherever they were asked for.
    void AddToLocalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking) override;
    void RemoveFromLocalLayer(QWidget* widget) override;
    void AddToGlobalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking) override;
    void RemoveFromGlobalLayer(QWidget* widget) override;

private Q_SLOTS:
    void SceneNotStored(UWORD scene, bool unanswered);
    void ShowRequestAnswered(UBYTE result);
    void ShowStoreEnded(UBYTE result);
    void ShowCopyAnswered(UBYTE result);
    void PresetNotStored(const QString& name, int type);
    void EventLogNotWritten(const QString& failure);

private:
    void Show(const QString& title, const QString& text);
    // The show a result is about, as the client last sent it.
    sShowKey ShownKey(sShowKey (cShowManagerClient::*key)() const) const;

    cUserInterfaceDialogBase& mWindow;
    const QString mShowFolder;
    QPointer<cSceneManagerIntermediateClient> mScenes;
    QPointer<cShowManagerClient> mShows;
    QPointer<cLibraryManagerClient> mLibraries;
    QPointer<cBaseEventLogger> mEventLog;
    // The event log's failure told last, until the log is written again.
    QString mEventLogFailureTold;
    QPointer<cPopupMessage> mShown;
};
