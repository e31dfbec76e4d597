#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/TabLinkedObject.h"

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

class cTabBar;
class cTabControllerAbstract;
class cTabGroup;

// One tab: its label or icon, whether it is shown, and the contents it stands for (a widget or a
// whole tab group), which it never owns. The groups that hold it own it; it deletes itself when
// the last one lets it go.
class cTab : public QObject
{
    Q_OBJECT

public:
    cTab(QString label, cTabLinkedObject* linkedObject);

    QString GetLabel() const { return mLabel; }
    void SetLabel(QString label);
    QPixmap GetIcon() const { return mIcon; }
    void SetIcon(QPixmap icon);
    bool IsUnderlined() const { return mUnderlined; }
    void SetUnderlined(bool underlined) { mUnderlined = underlined; }
    // Null once contents that are a Qt object have been deleted.
    cTabLinkedObject* GetLinkedObject() const;
    void SetLinkedObject(cTabLinkedObject* linkedObject);
    bool IsVisible() const { return mVisible; }
    // Told first to the bar (the signal), then to every owning group, which replaces the tab if
    // it was active.
    void SetVisibility(bool visible);
    bool TabCanClose() const;

    void AddOwner(cTabGroup* group);
    void ReleaseOwner(cTabGroup* group);

Q_SIGNALS:
    void LabelChanged(QString Label);
    void IconChanged(QPixmap Icon);
    void IsVisibleChanged(bool Visible);

private:
    QString mLabel;
    bool mUnderlined = false;
    QPixmap mIcon;
    cTabLinkedObject* mLinkedObject = nullptr;
    // Contents that are Qt objects (widgets, forms) belong to their Qt parents and may go first.
    QPointer<QObject> mLinkedQObject;
    bool mLinkedIsQObject = false;
    bool mVisible = true;
    QList<cTabGroup*> mOwners;
};

// The ordered tabs one bar shows at a time, with the one it shows active. Owned by the one
// controller it was added to.
class cTabGroup : public cTabLinkedObject
{
public:
    cTabGroup() = default;
    ~cTabGroup() override;

    void AddTab(cTab* tab);
    cTab* AddTab(QString label, cTabLinkedObject* linkedObject);
    void SwapTabIndexes(cTab* first, cTab* second);
    // 0 without an active tab, 255 when it is not in the list.
    UBYTE GetActiveTabIndex() const;
    bool RequestOwnership(cTabControllerAbstract* owner);
    cTabControllerAbstract* GetOwner() const { return mOwner; }
    void TabVisibilityChanged(cTab* tab, bool visible);
    // The tab that would be shown if the given one went; changes nothing.
    cTab* GetReplacementTab(cTab* leaving) const;
    const QList<cTab*>& GetTabs() const { return mTabs; }
    cTab* GetActiveTab() const { return mActiveTab; }
    void SetActiveTab(cTab* tab) { mActiveTab = tab; }

private:
    // The nearest visible tab before the index, else after it, skipping the given tab.
    cTab* NearestVisible(int index, const cTab* skip) const;

    QList<cTab*> mTabs;
    cTab* mActiveTab = nullptr;
    cTabControllerAbstract* mOwner = nullptr;
};

// Owns tab groups and carries out tab changes, which the current tab's contents may refuse: a
// refused change is kept and performed (asked again) when the contents resume it.
class cTabControllerAbstract
{
public:
    static constexpr UBYTE kNothingPaused = 255;

    cTabControllerAbstract() = default;
    virtual ~cTabControllerAbstract();

    virtual bool CurrentTabCanClose() const;
    virtual void ResumeTabChange();
    virtual void HandleTabStorage(cTab* tab) = 0;
    virtual void DisplayTabContents(cTab* tab) = 0;
    virtual void HideTabContents(cTab* tab) = 0;
    virtual void TabChangeRequestBlocked() = 0;
    virtual void AboutToChangeTab(UBYTE OldIndex, UBYTE NewIndex) = 0;
    virtual void TabChanged(UBYTE CurrentIndex) = 0;

    void AddTabGroup(cTabGroup* group);
    void ShowTabGroup(cTabGroup* group);
    void ShowTabGroup(UBYTE index);
    void RequestTabChange(unsigned char index);
    void RequestTabChange(cTab* tab);
    void ChangeTab(unsigned char index);
    void PauseTabChange(cTabGroup* group, signed char index);
    void ResetPausedTabChange();
    void LazyLoadTab(cTab* tab);
    void ReportActiveTabChanged(cTabGroup* group, cTab* replacement);
    void ReportTabGroupIsInvalid(cTabGroup* group);
    cTab* GetActiveTab() const;
    cTabGroup* GetActiveTabGroup() const { return mActiveGroup; }
    const QList<cTabGroup*>& GetTabGroups() const { return mTabGroups; }
    void HighlightTab(unsigned char index, bool highlight);
    cTabBar* GetTabBar() const { return mTabBar; }
    bool IsSetUp() const { return mSetUp; }
    cTabGroup* GetPausedGroup() const { return mPausedGroup; }
    UBYTE GetPausedIndex() const { return mPausedIndex; }

protected:
    void SetTabBar(cTabBar* bar) { mTabBar = bar; }
    void SetSetUp() { mSetUp = true; }

private:
    bool IndexInActiveGroup(unsigned char index) const;
    void Completed();

    bool mSetUp = false;
    cTabBar* mTabBar = nullptr;
    QList<cTabGroup*> mTabGroups;
    cTabGroup* mActiveGroup = nullptr;
    cTabGroup* mPausedGroup = nullptr;
    UBYTE mPausedIndex = kNothingPaused;
};

// The controller as a widget: its refusals and changes are Qt signals forms connect to.
class cTabControllerAbstractQWidget : public QWidget, public cTabControllerAbstract
{
    Q_OBJECT

public:
    explicit cTabControllerAbstractQWidget(QWidget* parent = nullptr);

    // The widget becomes "<name>TabWidget" and its bar "<name>TabBar".
    void SetObjectName(const QString& name);

Q_SIGNALS:
    void TabChangeRequestBlocked() override;
    void AboutToChangeTab(UBYTE OldIndex, UBYTE NewIndex) override;
    void TabChanged(UBYTE CurrentIndex) override;

public Q_SLOTS:
    void RequestTabChangeSlot(UBYTE NewIndex);
    void RequestTabChangeSlot(cTab* Tab);
    void ResumeTabChangeSlot();
};
