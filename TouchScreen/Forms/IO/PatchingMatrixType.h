#pragma once

#include <QMetaType>

// The kind of I/O matrix a matrix, its regions, headers and rows belong to.
enum ePatchingMatrixType : int {
    PATCHING_MATRIX_INPUT = 0,
    PATCHING_MATRIX_OUTPUT = 1,
    PATCHING_MATRIX_TIE_LINE = 2,
    PATCHING_MATRIX_VIRTUAL_SOUND_CHECK = 3,
};
Q_DECLARE_METATYPE(ePatchingMatrixType)
