#include "TouchScreen/Core/StoreFailureMessages.h"

#include "QRVCommon/EventLog/BaseEventLogger.h"
#include "QRVCommon/Shows/LibraryKey.h"
#include "QRVCommon/TouchScreen/SceneClients/LibraryManagerClient.h"
#include "QRVCommon/TouchScreen/SceneClients/ShowManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"

namespace {

// The show file manager's answers, as its clients receive them.
enum : UBYTE {
    REQUEST_NAME_EXISTS = 1,
    REQUEST_VERSION_FILE_FAILED = 2,
    REQUEST_LOCATION_REFUSED = 3,
    REQUEST_BUSY = 4,
};
enum : UBYTE { STORE_FAILED = 1 };
enum : UBYTE { COPY_NAME_EXISTS = 1, COPY_FAILED = 2, COPY_NO_SUCH_SHOW = 3 };

// "The show" with its name where it is known.
QString TheShow(const QString& show)
{
    if (show.isEmpty())
        return cStoreFailureMessages::tr("The show");
    return cStoreFailureMessages::tr("The show \"%1\"").arg(show);
}

} // namespace

cStoreFailureMessages::cStoreFailureMessages(cUserInterfaceDialogBase& window, QObject* parent)
    : QObject(parent)
    , mWindow(window)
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
    const QString failure = logger->WriteFailure();
    if (!failure.isEmpty())
        EventLogNotWritten(failure);
}

void cStoreFailureMessages::EventLogNotWritten(const QString& failure)
{
    Show(tr("Event Log Not Written"), failure);
}

QString cStoreFailureMessages::SceneNotStoredText(UWORD scene, bool unanswered)
{
    const QString why = unanswered ? tr("the rack or the surface did not answer the store.")
                                   : tr("its scene file could not be written, or the scene is locked or too large.");
    return tr("Scene %1 was not stored: %2\nThe scene keeps what it held before.").arg(unsigned(scene) + 1).arg(why);
}

QString cStoreFailureMessages::ShowRequestRefusedText(const QString& show, UBYTE result)
{
    QString why;
    switch (result) {
    case REQUEST_NAME_EXISTS:
        why = tr("a show of that name is already there.");
        break;
    case REQUEST_VERSION_FILE_FAILED:
        why = tr("its files could not be written to the data folder.");
        break;
    case REQUEST_LOCATION_REFUSED:
        why = tr("that place cannot take a show now (is the USB drive plugged in?).");
        break;
    case REQUEST_BUSY:
        why = tr("another show is being stored or recalled.");
        break;
    default:
        why = tr("the show file manager refused it (answer %1).").arg(unsigned(result));
        break;
    }
    return tr("%1 was not saved: %2").arg(TheShow(show), why);
}

QString cStoreFailureMessages::ShowNotStoredText(const QString& show, UBYTE)
{
    return tr("%1 was not saved: the show file could not be written.").arg(TheShow(show));
}

QString cStoreFailureMessages::ShowNotCopiedText(const QString& show, UBYTE result)
{
    QString why;
    switch (result) {
    case COPY_NAME_EXISTS:
        why = tr("a show of that name is already where it was to go.");
        break;
    case COPY_FAILED:
        why = tr("the file could not be copied (is the USB drive plugged in?).");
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
    // A name already taken is the one refusal the store's asker tells itself.
    if (result == REQUEST_NAME_EXISTS && mShows && mShows->IsLastStoreFailureToldByAsker())
        return;
    if (result != 0) {
        const QString show = ShownName(&cShowManagerClient::GetShowLastSentToStore);
        Show(tr("Show Not Saved"), ShowRequestRefusedText(show, result));
    }
}

void cStoreFailureMessages::ShowStoreEnded(UBYTE result)
{
    if (result == STORE_FAILED && mShows && mShows->IsLastStoreFailureToldByAsker())
        return;
    if (result != 0) {
        const QString show = ShownName(&cShowManagerClient::GetShowLastSentToStore);
        Show(tr("Show Not Saved"), ShowNotStoredText(show, result));
    }
}

void cStoreFailureMessages::ShowCopyAnswered(UBYTE result)
{
    const bool known = result >= COPY_NAME_EXISTS && result <= COPY_NO_SUCH_SHOW;
    if (known && mShows && mShows->IsLastCopyFailureToldByAsker())
        return;
    if (result != 0) {
        const QString show = ShownName(&cShowManagerClient::GetShowLastSentToCopy);
        Show(tr("Show Not Copied"), ShowNotCopiedText(show, result));
    }
}

QString cStoreFailureMessages::ShownName(QString (cShowManagerClient::*name)() const) const
{
    return mShows ? (mShows.data()->*name)() : QString();
}

void cStoreFailureMessages::Show(const QString& title, const QString& text)
{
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
