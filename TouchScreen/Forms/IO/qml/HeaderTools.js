.pragma library

// Shared by the header cells of the I/O matrices.

// The I/O screen's root item above an item, or null.
function screenRoot(item) {
    for (var node = item; node !== null; node = node.parent)
        if (node.objectName === "IOScreen")
            return node
    return null
}

// A tap on a header while the matrix is zoomed far out only zooms in on it.
function zoomedOut(area) {
    return area !== null && area !== undefined && area.zoom !== undefined && area.zoom < 0.4
}

function zoomIn(area, x, y) {
    if (area !== null && area !== undefined && typeof area.zoomToAt === "function")
        area.zoomToAt(0.8, x, y)
}
