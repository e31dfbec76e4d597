#include "TouchScreen/Forms/East/EastWestSettingsSceneList.h"

cEastWestSettingsSceneList::cEastWestSettingsSceneList(bool east, bool compact, QRect geometry, QString text,
                                                       const char* name, const cControlData& controlData,
                                                       QWidget* parent)
    : cPlaceholderForm(QString::fromLatin1(name != nullptr ? name : ""), controlData, parent)
    , mText(std::move(text))
{
    Q_UNUSED(east);
    Q_UNUSED(compact);
    setGeometry(geometry);
}

cEastWestSettingsSceneList::~cEastWestSettingsSceneList() = default;

#include "moc_EastWestSettingsSceneList.cpp"
