#include "TouchScreen/Core/StoreFailureMessages.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/EventLog/BaseEventLogger.h"
#include "QRVCommon/Shows/LibraryKey.h"
#include "QRVCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"

#include <QDir>

namespace {

// The show file manager's answers, as its clients receive them.
enum : UBYTE {
    REQUEST_NAME_EXISTS = 1,
    REQUEST_VERSION_FILE_FAILED = 2,
    REQUEST_LOCATION_REFUSED = 3,
    REQUEST_BUSY = 4,
};
enum : UBYTE { COPY_NAME_EXISTS = 1, COPY_FAILED = 2, COPY_NO_SUCH_SHOW = 3 };

// "The show" with its name where it is known.
QString TheShow(const sShowKey& show)
{
    if (!show.IsValid() || show.mName.isEmpty())
        return cStoreFailureMessages::tr("The show");
    return cStoreFailureMessages::tr("The show \"%1\"").arg(show.mName);
}

// Where a show goes, as the person knows the place.
QString Place(eShowLocation location, const QString& showFolder)
{
    if (location == SHOW_LOCATION_USB)
        return cStoreFailureMessages::tr("the USB drive");
    if (showFolder.isEmpty())
        return cStoreFailureMessages::tr("the show folder");
    return cStoreFailureMessages::tr("the show folder %1").arg(QDir::toNativeSeparators(showFolder));
}

// What the person can do about a place that took no file.
QString WhatToDo(eShowLocation location, const QString& action)
{
    if (location == SHOW_LOCATION_USB)
        return cStoreFailureMessages::tr("Check that the USB drive is plugged in, is not write-protected and has "
                                         "room, then %1 again.")
            .arg(action);
    return cStoreFailureMessages::tr("Check that the folder can be written (it is not on a read-only disk) and has "
                                     "room, then %1 again.")
        .arg(action);
}

} // namespace

cStoreFailureMessages::cStoreFailureMessages(cUserInterfaceDialogBase& window, const QString& showFolder,
                                             QObject* parent)
    : QObject(parent)
    , mWindow(window)
    , mShowFolder(showFolder)
{
}

// A message on screen belongs to the window's layer, which takes it down with the window.
cStoreFailureMessages::~cStoreFailureMessages() = default;

void cStoreFailureMessages::Follow(cSceneManagerIntermediateClient* scenes, cShowManagerClient* shows,
                                   cLibraryManagerClient* libraries)
{
    if (mScenes)
        disconnect(mScenes, nullptr, this, nullptr);
    if (mShows)
        disconnect(mShows, nullptr, this, nullptr);
    if (mLibraries)
        disconnect(mLibraries, nullptr, this, nullptr);
    mScenes = scenes;
    mShows = shows;
    mLibraries = libraries;
    if (mLibraries)
        connect(mLibraries, &cLibraryManagerClient::LibraryNotStored, this, &cStoreFailureMessages::PresetNotStored,
                Qt::QueuedConnection);
    // The clients report on the syscall thread.
    if (mScenes)
        connect(mScenes, &cSceneManagerIntermediateClient::SceneNotStored, this, &cStoreFailureMessages::SceneNotStored,
                Qt::QueuedConnection);
    if (mShows) {
        connect(mShows, &cShowManagerClient::ShowArchiveResultRecieved, this,
                &cStoreFailureMessages::ShowRequestAnswered, Qt::QueuedConnection);
        connect(mShows, &cShowManagerClient::ShowArchived, this, &cStoreFailureMessages::ShowStoreEnded,
                Qt::QueuedConnection);
        connect(mShows, &cShowManagerClient::ShowCopyResultRecieved, this, &cStoreFailureMessages::ShowCopyAnswered,
                Qt::QueuedConnection);
    }
}

void cStoreFailureMessages::FollowEventLog(cBaseEventLogger* logger)
{
    if (logger == nullptr || logger == mEventLog)
        return;
    if (mEventLog)
        disconnect(mEventLog, nullptr, this, nullptr);
    mEventLog = logger;
    // Said on the logger thread; asked after connecting, so a failure said in between is not lost.
    connect(logger, &cBaseEventLogger::EventLogWriteFailed, this, &cStoreFailureMessages::EventLogNotWritten,
            Qt::QueuedConnection);
    connect(logger, &cBaseEventLogger::EventLogWrittenAgain, this, [this] { mEventLogFailureTold.clear(); },
            Qt::QueuedConnection);
    const QString failure = logger->WriteFailure();
    if (!failure.isEmpty())
        EventLogNotWritten(failure);
}

void cStoreFailureMessages::EventLogNotWritten(const QString& failure)
{
    // A failure said between connecting and asking arrives twice, asked and queued: it is told
    // once for as long as it lasts.
    if (failure == mEventLogFailureTold)
        return;
    mEventLogFailureTold = failure;
    Show(tr("Event Log Not Written"), failure);
}

QString cStoreFailureMessages::SceneNotStoredText(UWORD scene, bool unanswered)
{
    const QString why = unanswered ? tr("the rack or the surface did not answer the store.")
                                   : tr("its scene file could not be written, or the scene is locked or too large.");
    return tr("Scene %1 was not stored: %2\nThe scene keeps what it held before.").arg(unsigned(scene) + 1).arg(why);
}

QString cStoreFailureMessages::ShowRequestRefusedText(const sShowKey& show, UBYTE result, const QString& showFolder)
{
    QString why;
    switch (result) {
    case REQUEST_NAME_EXISTS:
        why = tr("a show of that name is already there.\nChoose another name, or overwrite that show.");
        break;
    case REQUEST_VERSION_FILE_FAILED:
        why = tr("its files could not be written to the program's temporary folder.\nCheck that the disk has "
                 "room, then store the show again.");
        break;
    case REQUEST_LOCATION_REFUSED:
        why = tr("%1 cannot take a show now.\n%2")
                  .arg(Place(show.mLocation, showFolder), WhatToDo(show.mLocation, tr("store the show")));
        break;
    case REQUEST_BUSY:
        why = tr("another show is being stored or recalled.\nWait until it is done, then store the show again.");
        break;
    default:
        why = tr("the show file manager refused it (answer %1).").arg(unsigned(result));
        break;
    }
    return tr("%1 was not saved: %2").arg(TheShow(show), why);
}

QString cStoreFailureMessages::ShowNotStoredText(const sShowKey& show, UBYTE, const QString& showFolder)
{
    return tr("%1 was not saved: its file could not be written to %2.\n%3")
        .arg(TheShow(show), Place(show.mLocation, showFolder), WhatToDo(show.mLocation, tr("store the show")));
}

QString cStoreFailureMessages::ShowNotCopiedText(const sShowKey& show, UBYTE result, const QString& showFolder)
{
    const eShowLocation to = show.mLocation == SHOW_LOCATION_USB ? SHOW_LOCATION_USER : SHOW_LOCATION_USB;
    QString why;
    switch (result) {
    case COPY_NAME_EXISTS:
        why = tr("a show of that name is already on %1.").arg(Place(to, showFolder));
        break;
    case COPY_FAILED:
        why = tr("the file could not be copied to %1.\n%2").arg(Place(to, showFolder), WhatToDo(to, tr("copy the show")));
        break;
    case COPY_NO_SUCH_SHOW:
        why = tr("the show is no longer there.");
        break;
    default:
        why = tr("the show file manager refused it (answer %1).").arg(unsigned(result));
        break;
    }
    return tr("%1 was not copied: %2").arg(TheShow(show), why);
}

QString cStoreFailureMessages::PresetNotStoredText(const QString& name, int type)
{
    return tr("%1 \"%2\": the preset was not stored: its file could not be written.\nThe presets are as they were "
              "before.")
        .arg(sLibraryKey::GetTypeAlias(eLibraryType(type), false), name);
}

void cStoreFailureMessages::PresetNotStored(const QString& name, int type)
{
    Show(tr("Preset Not Stored"), PresetNotStoredText(name, type));
}

void cStoreFailureMessages::SceneNotStored(UWORD scene, bool unanswered)
{
    Show(tr("Scene Not Stored"), SceneNotStoredText(scene, unanswered));
}

void cStoreFailureMessages::ShowRequestAnswered(UBYTE result)
{
    if (result != 0)
        Show(tr("Show Not Saved"),
             ShowRequestRefusedText(ShownKey(&cShowManagerClient::GetShowLastSentToStore), result, mShowFolder));
}

void cStoreFailureMessages::ShowStoreEnded(UBYTE result)
{
    if (result != 0)
        Show(tr("Show Not Saved"),
             ShowNotStoredText(ShownKey(&cShowManagerClient::GetShowLastSentToStore), result, mShowFolder));
}

void cStoreFailureMessages::ShowCopyAnswered(UBYTE result)
{
    if (result != 0)
        Show(tr("Show Not Copied"),
             ShowNotCopiedText(ShownKey(&cShowManagerClient::GetShowLastSentToCopy), result, mShowFolder));
}

sShowKey cStoreFailureMessages::ShownKey(sShowKey (cShowManagerClient::*key)() const) const
{
    return mShows ? (mShows.data()->*key)() : sShowKey();
}

void cStoreFailureMessages::Show(const QString& title, const QString& text)
{
    // The History's one row for it: the parts it passed on the way keep their accounts in the
    // detailed log.
    DebugToldRefusalTrace(TRACE_HERE, "%s", text.toUtf8().constData());
    auto* message = new cPopupMessage(this, title, text, POPUP_BUTTONS_OK, POPUP_ICON_ERROR, false, true);
    // Answered, it has closed itself: it is not shown again.
    connect(message, &cPopupMessage::PopupResult, message, [message](cPopupMessage*, eMessageResult) {
        message->deleteLater();
    });
    mShown = message;
    message->Display();
}

void cStoreFailureMessages::AddToLocalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking)
{
    AddToGlobalLayer(widget, geometry, layer, blocking);
}

void cStoreFailureMessages::RemoveFromLocalLayer(QWidget* widget)
{
    RemoveFromGlobalLayer(widget);
}

void cStoreFailureMessages::AddToGlobalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking)
{
    mWindow.PublicAddToGlobalLayer({widget, geometry, layer, blocking});
}

void cStoreFailureMessages::RemoveFromGlobalLayer(QWidget* widget)
{
    mWindow.PublicRemoveFromGlobalLayer(widget);
}

#include "moc_StoreFailureMessages.cpp"
