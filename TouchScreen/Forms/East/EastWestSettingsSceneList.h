#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

#include <QRect>
#include <QString>

// The scene list of the settings screen's side panels as the menus show it until the list itself
// is built: placed at its geometry, named by its object name.
class cEastWestSettingsSceneList : public cPlaceholderForm
{
    Q_OBJECT

public:
    cEastWestSettingsSceneList(bool east, bool compact, QRect geometry, QString text, const char* name,
                               const cControlData& controlData, QWidget* parent);
    ~cEastWestSettingsSceneList() override;

    const QString& GetText() const { return mText; }

private:
    QString mText;
};
