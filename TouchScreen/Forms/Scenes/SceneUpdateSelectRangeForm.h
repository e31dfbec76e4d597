#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>

class cFormBase;
class cUserControlDataRepresenter;
struct Ui_cSceneUpdateSelectRangeForm;

// A small popup on its owner's local layer that chooses a range of scenes, "From" one "To"
// another, each end on a value control a finger or the screen's rotary turns, with the end
// scene's name under it. Both ends stay inside the current role's scenes and in order: moving
// one past the other drags the other along. It only reports that it closed, applied or not; the
// owner reads the two ends. GUI thread.
class cSceneUpdateSelectRangeForm : public QWidget, private cControlData
{
    Q_OBJECT

public:
    // The field name tells the owner's drivers apart ("Update", "Copy Filter").
    cSceneUpdateSelectRangeForm(const char* fieldName, const QString& title, cFormBase* owner);
    ~cSceneUpdateSelectRangeForm() override;

    // Centred in the form area on the owner's local layer 2.
    void Display();
    bool IsDisplaying() const { return mDisplaying; }
    QRect GetRect() const { return mRect; }

    // The two ends, 0-based scene numbers.
    UWORD GetStartScene() const;
    UWORD GetEndScene() const;
    cUserControlDataRepresenter* GetStartDriver() const { return mStartDriver; }
    cUserControlDataRepresenter* GetEndDriver() const { return mEndDriver; }
    const Ui_cSceneUpdateSelectRangeForm& Widgets() const { return *mUi; }

Q_SIGNALS:
    // (true, false) when shown; (false, true) closed by Apply; (false, false) closed otherwise.
    void DisplayingState(bool Showing, bool ApplyChanges);

public Q_SLOTS:
    void Close(bool ApplyChanges);
    void ApplyButtonPressed();
    void CancelButtonPressed();
    // A press outside the popup closes it without applying; one inside does nothing.
    void ExternalCloseRequest(QPoint Point);
    void StartSceneSelectedDataChanged(UWORD SceneNumber);
    void EndSceneSelectedDataChanged(UWORD SceneNumber);
    void CurrentRoleChanged(UBYTE CurrentRoleID);
    void RoleProfileChanged(UBYTE RoleID);

private:
    void CreateUI(const QString& title);
    void CreateDrivers(const char* fieldName);
    void ApplyAllowedRange();
    void ShowApplyState();
    void ReleaseHardwareControl();

    std::unique_ptr<Ui_cSceneUpdateSelectRangeForm> mUi;
    cUserControlDataRepresenter* mStartDriver = nullptr;
    cUserControlDataRepresenter* mEndDriver = nullptr;
    // Guarded: shown, the popup sits on the holder's layer and may outlive its owner there.
    QPointer<cFormBase> mOwner;
    QRect mRect;
    bool mDisplaying = false;
};
