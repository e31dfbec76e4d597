#pragma once

#include <functional>
#include <vector>

class QObject;
class cUserControl;

// The two-way link between a processing graph's points (drag points, bands) and the value fields
// that edit them: a field that takes the external control selects its point on the graph, and a
// point selected on the graph asks its field for the control. GUI thread.
namespace GraphFieldLinks {

struct sField
{
    cUserControl* mField;
    int mPoint;
};

// From now on, each field that takes the external control has its point selected through
// select, as a call on context's thread; losing the control selects nothing.
void SelectPointsOnConnection(QObject* context, const std::vector<sField>& fields,
                              const std::function<void(int point)>& select);
// Asks the first field of the point for the external control; nothing for a point without one.
void RequestConnection(const std::vector<sField>& fields, int point);

} // namespace GraphFieldLinks
