#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QHash>
#include <QList>
#include <QPointer>

class cChannel;
class cChannelStripWidget;
class cGangingForm;
class cPermissionBlockingWidget;
class cTab;
class cTabGroup;
class cTabLinkedWidget;
struct sChannelStripWidgetStyle;

// The ganging screen's member picker: every input and every mix output (FX sends aside) as a
// small strip, 32 to a range tab. A touch adds a strip to the gang being edited or takes it out.
// A gang holds up to 16 strips of one strip type: the first member fixes the type and hides every
// strip of another; a strip of a rival gang is refused by the ganging form. Loaded members that
// the mixer configuration lacks are hidden members: not shown and dropped by the next Apply.
// A range tab's strips are made, all together, when the tab is first shown or one of its strips
// is first asked for (a gang's members are).
class cGangMemberAssignmentForm : public cSquishableWidget
{
    Q_OBJECT

public:
    static constexpr int kStripsPerFrame = 32;
    static constexpr int kColumns = 16;

    explicit cGangMemberAssignmentForm(QWidget* parent);
    ~cGangMemberAssignmentForm() override;

    void Init(cGangingForm* gangingForm);
    void SetGangMembers(const QList<sChannelStripKey>& members);
    QList<sChannelStripKey> GetGangMembers() const;
    void SetLastAppliedState(const QList<sChannelStripKey>& members);
    void SetGangChannelStripType(eChannelStripType type);

    // What the ganging form reads.
    bool MembersChanged() const;
    bool HasHiddenMembers() const { return mHasHiddenMembers; }
    eChannelStripType GetGangChannelStripType() const { return mGangChannelStripType; }

    // For the form's tests and pictures; makes the strips of the strip's range tab first.
    cChannelStripWidget* Strip(sChannelStripKey key);
    const QList<cChannelStripWidget*>& SelectedStrips() const { return mSelectedStrips; }
    cTabWidget* OuterTabWidget() const { return mOuterTabWidget; }
    cTabWidget* InputTabWidget() const { return mInputTabWidget; }
    cTabWidget* MixTabWidget() const { return mMixTabWidget; }
    const QList<cTabLinkedWidget*>& InputFrames() const { return mInputFrames; }
    const QList<cTabLinkedWidget*>& MixFrames() const { return mMixFrames; }

    // The members' strip look, made on each use from the fonts and scale of the moment.
    static sChannelStripWidgetStyle GangMemberStripStyle();

Q_SIGNALS:
    void StateChanged();
    void GangChannelStripTypeChanged(eChannelStripType ChannelStripType);
    void InformGangIsFull(bool IsFull);
    void InformGangHasHiddenMembers(bool HasHiddenMembers);

public Q_SLOTS:
    void MixerConfigurationChanged();
    void InputConfigurationChanged();
    void SourceObjectTouched(cChannelStripWidget* Strip);
    void DisableClicks(bool Disable) { mClicksDisabled = Disable; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum eFrameKind { INPUT_FRAMES, MIX_FRAMES };

    void CreateUI();
    void CreateInputFrames();
    void CreateMixMonitorFrames();
    // A new range tab widget on the page in place of the old one, with one frame per 32 channels.
    cTabWidget* CreateFrames(cTabLinkedWidget* page, cTabWidget* old, const QList<cChannel*>& channels,
                             eFrameKind kind, QList<cTabLinkedWidget*>& frames);
    void InitStripArray(eChannelStripType type);
    void InitMixStrips();
    void InitiatePotentialGangMembers(const QList<cChannel*>& channels, int columns, int spacing,
                                      cTabLinkedWidget* frame);
    void CreateChannelStripPermissionBlock(cChannelStripWidget* strip);
    // Makes the strips of a frame still waiting for them, or of the frame holding that key.
    void FillFrame(cTabLinkedWidget* frame);
    void FillFrameOf(sChannelStripKey key);
    void UpdateTabHighlightForFrame(eFrameKind kind, int frame);
    void UpdateTabHighlightForStrip(cChannelStripWidget* strip);
    void UpdateAllTabHighlights(eFrameKind kind);
    void ReloadEditedGang();
    void DropSelection();
    static bool IsMixType(eChannelStripType type);

    QPointer<cGangingForm> mGangingForm;
    cTabLinkedWidget* mInputPage = nullptr;
    QPointer<cTabWidget> mInputTabWidget;
    QList<cTabLinkedWidget*> mInputFrames;
    cTabLinkedWidget* mMixPage = nullptr;
    QPointer<cTabWidget> mMixTabWidget;
    QList<cTabLinkedWidget*> mMixFrames;
    QList<cChannelStripWidget*> mLastAppliedStrips;
    QList<cChannelStripWidget*> mSelectedStrips;
    bool mHasHiddenMembers = false;
    UBYTE mMaximumCounts[NUMBER_OF_CHANNEL_STRIP_TYPES] = {};
    QList<cChannelStripWidget*> mStripTables[NUMBER_OF_CHANNEL_STRIP_TYPES];
    // The frames not yet shown, with the channels of their strips.
    QHash<cTabLinkedWidget*, QList<QPointer<cChannel>>> mFramesToFill;
    cTabWidget* mOuterTabWidget = nullptr;
    cTabGroup* mAllGroup = nullptr;
    cTabGroup* mInputGroup = nullptr;
    cTabGroup* mMixGroup = nullptr;
    eChannelStripType mGangChannelStripType = CST_NONE;
    QList<QPointer<cPermissionBlockingWidget>> mPendingPermissionBlocks;
    bool mClicksDisabled = false;
    cTab* mInputTab = nullptr;
    cTab* mMixTab = nullptr;
};
