#pragma once

#include <QString>

class QWidget;

// An opaque meter's green background, "background-color: rgb(50, 250, 50);", comes from a style
// sheet of its own. A page of hundreds of meters pays for that sheet per meter, parsed and matched
// again at each move of its strip; while one of these is alive (on the GUI thread), the opaque
// meters made are marked instead, and the page that will hold them gives every one of them the
// same declaration at once through PageStyleSheet, set on a widget above them.
class cPageStyledOpaqueMeters
{
public:
    cPageStyledOpaqueMeters();
    ~cPageStyledOpaqueMeters();
    cPageStyledOpaqueMeters(const cPageStyledOpaqueMeters&) = delete;
    cPageStyledOpaqueMeters& operator=(const cPageStyledOpaqueMeters&) = delete;

    // The meter's own sheet, or, while one of these is alive, the mark the page's sheet selects.
    static void StyleOpaque(QWidget& meter);
    static bool IsActive();
    static QString PageStyleSheet();

    static const char* const kMarkProperty;
};
