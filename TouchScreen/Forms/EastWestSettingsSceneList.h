#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QByteArray>
#include <QPointer>
#include <QRect>
#include <QString>

#include <array>

class cEastWestSceneListWidgetPainter;
class cListboxControlDriverWrapper;
class cSceneManagerIntermediateClient;
class cScenesListboxWidget;
class cStyledPanel;
class cTextDisplay;

// The show's scenes, or the entries of the current cue list, in a side column: an East page of
// scenes (titled, its swipes turning the East pages) or the West column of the settings screens.
// Selecting a row makes it the current and the go scene; touching a row fires the go where the
// go-on-touch preference, the automatic scene update and the role allow it. The marks follow
// only what the surface's scene manager reports back.
class cEastWestSettingsSceneList : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kRows = 500;
    static constexpr UWORD kNone = 0xFFFF;

    // The name is the list's object name and its external-control driver's name.
    cEastWestSettingsSceneList(bool showTitle, bool detectSwipes, QRect geometry, QString style, const char* name,
                               const cControlData& controlData, QWidget* parent);
    ~cEastWestSettingsSceneList() override;

    // The panel style the list was made with.
    const QString& GetText() const { return mStyle; }
    cScenesListboxWidget* GetList() const { return mSceneList; }
    cTextDisplay* GetTitle() const { return mTitle; }
    // The name the list's driver goes by on the network (one per East page and the West column).
    const QByteArray& GetListName() const { return mListName; }
    bool IsCueListShown() const { return mUseCueList; }

    void CueListSelected();
    // Lets go of the screen's external control, when the page holding the list is left.
    void RequestDisconnection();

Q_SIGNALS:
    void SwipeLeft();
    void SwipeRight();

public Q_SLOTS:
    void SelectedSceneChanged(bool IndexChanged);
    void SceneIndexesChanged(UWORD CurrentSceneIndex, UWORD CurrentSceneNumber, UWORD GoSceneIndex,
                             UWORD GoSceneNumber);
    void ScenesListSelected();
    void UpdateCueListWidgetsToPlaylist();
    void SelectedListChanged(bool UseCueList);
    void SceneListItemClicked(int Index);
    void SceneHeaderChanged(UWORD SceneIndex);
    void StageBoxSceneRecallCrossFadeUpdated();
    void RoleProfileChanged(UBYTE RoleID);
    void CurrentRoleIDChanged(UBYTE RoleID);

private:
    void CreateUI(bool showTitle, bool detectSwipes, QRect geometry, const char* name);
    void ConnectSignalSlots();
    void ApplyAllowedScenes();
    void ShowRowsOfList();

    QString mStyle;
    QPointer<cSceneManagerIntermediateClient> mClient;
    cStyledPanel* mListPanel = nullptr;
    cTextDisplay* mTitle = nullptr;
    cScenesListboxWidget* mSceneList = nullptr;
    cListboxControlDriverWrapper* mListDriver = nullptr;
    QByteArray mListName;
    std::array<cEastWestSceneListWidgetPainter*, kRows> mSceneItems{};
    std::array<cEastWestSceneListWidgetPainter*, kRows> mCueItems{};
    bool mUseCueList = false;
};
