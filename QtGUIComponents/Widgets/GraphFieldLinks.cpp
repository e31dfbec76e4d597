#include "QtGUIComponents/Widgets/GraphFieldLinks.h"

#include "QtGUIComponents/Widgets/UserControl.h"

namespace GraphFieldLinks {

void SelectPointsOnConnection(QObject* context, const std::vector<sField>& fields,
                              const std::function<void(int point)>& select)
{
    for (const sField& field : fields) {
        if (field.mField == nullptr)
            continue;
        const int point = field.mPoint;
        QObject::connect(field.mField, &cUserControl::ConnectionChanged, context, [select, point](bool connected) {
            if (connected)
                select(point);
        });
    }
}

void RequestConnection(const std::vector<sField>& fields, int point)
{
    for (const sField& field : fields)
        if (field.mPoint == point && field.mField != nullptr) {
            field.mField->PublicRequestConnection();
            return;
        }
}

} // namespace GraphFieldLinks
