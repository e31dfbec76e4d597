#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QList>
#include <QPoint>
#include <QString>

class cChannelStripAssignContainerWidget;
class cPermissionBlockingWidget;
class cPopupMessage;
class cScenePreviewBlockingWidget;

// The forms that route one of the rack's feeds (talkback, the signal generator) to mixes: one
// touch strip per aux, matrix and group of the mixer configuration and the mains, each strip's
// switch linked to the rack's "Channel Mapper" at the feed's first parameter plus the mix number.
// Switching a main on asks "Activate Mains?" first. The strips are rebuilt, links and all, when
// the mixer configuration changes. Blocked without "Audio Settings" and in scene preview.
class cMixAssignmentFormBase : public cFormBase
{
    Q_OBJECT

public:
    // The designer size, before scaling.
    static constexpr int kWidth = 770;
    static constexpr int kHeight = 500;
    static constexpr UBYTE kStripsPerRow = 8;
    static constexpr int kStripWidth = 89;
    static constexpr int kStripHeight = 56;

    // Mono and stereo auxes, matrices and groups, then the mains: the order of the strips.
    static QList<eChannelStripType> OfferedStripTypes();

    cChannelStripAssignContainerWidget* GetContainer() const { return mContainer; }
    cPopupMessage* GetConfirmationPopup() const { return mConfirmation; }
    cPermissionBlockingWidget* GetPermissionBlock() const { return mPermissionBlock; }
    cScenePreviewBlockingWidget* GetScenePreviewBlock() const { return mScenePreviewBlock; }

Q_SIGNALS:
    // The answer to the mains question: 1 confirmed, 0 refused.
    void MainsChannelSelectConfirmSignal(UBYTE Answer);

public Q_SLOTS:
    void MainsChannelSelectedSlot();
    // A press outside the form leaves it open.
    void ExternalCloseRequest(QPoint) {}

protected:
    cMixAssignmentFormBase(const cControlData& controlData, QWidget* parent);

    // The strips' switches are named "<switchName> <type> <number>" with the screen's prefix.
    // With overlayPopups the blocking overlays raise their own popups on the form.
    void CreateStrips(const char* switchName, UWORD firstParameter, bool overlayPopups);
    void CreateConfirmationPopup(const QString& title, const QString& text, bool onLocalLayer);
    // How the form shows one of its popups: on its own layer unless a form shows them elsewhere.
    virtual void ShowPopup(cPopupMessage* popup);

    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;
    void paintEvent(QPaintEvent*) override {}

private:
    cChannelStripAssignContainerWidget* mContainer = nullptr;
    cPopupMessage* mConfirmation = nullptr;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
    cScenePreviewBlockingWidget* mScenePreviewBlock = nullptr;
};
