#pragma once

#include "KVNet/Core/KVTypes.h"

// The column and row types of the thirteen safes grids. A leaf header carries one value of its
// grid's enum and an index; the grids' builders decide which values they use.
enum eInputSafeColumnType : UBYTE {};
enum eInputSafeRowType : UBYTE {};
enum eMixSafeColumnType : UBYTE {};
enum eMixSafeRowType : UBYTE {};
enum eFXUnitSafeColumnType : UBYTE {};
enum eFXUnitSafeRowType : UBYTE {};
enum eFXSendSafeColumnType : UBYTE {};
enum eFXSendSafeRowType : UBYTE {};
enum eFXReturnSafeColumnType : UBYTE {};
enum eFXReturnSafeRowType : UBYTE {};
enum eDCASafeColumnType : UBYTE {};
enum eDCASafeRowType : UBYTE {};
enum eMuteGroupSafeColumnType : UBYTE {};
enum eMuteGroupSafeRowType : UBYTE {};
enum eSoftKeySafeColumnType : UBYTE {};
enum eSoftKeySafeRowType : UBYTE {};
enum eMIDISafeColumnType : UBYTE {};
enum eMIDISafeRowType : UBYTE {};
enum eIPControllerSafeColumnType : UBYTE {};
enum eIPControllerSafeRowType : UBYTE {};
enum eDynamicsSafeColumnType : UBYTE {};
enum eDynamicsSafeRowType : UBYTE {};
enum eSocketSafeColumnType : UBYTE {};
enum eSocketSafeRowType : UBYTE {};
enum eOtherSafeColumnType : UBYTE {};
enum eOtherSafeRowType : UBYTE {};

// The fixed count of each enum. It is not always the number of values a grid uses (the
// Controllers grid uses column types up to 9, FX Sends row types 1 and 2), so nothing sizes an
// array by it.
template <typename tType>
struct cSafeTypes;

#define VANTOR_SAFE_TYPE_COUNT(tType, count)                 \
    template <>                                              \
    struct cSafeTypes<tType>                                 \
    {                                                        \
        static constexpr int GetNumberOfTypes() { return count; } \
    };

VANTOR_SAFE_TYPE_COUNT(eInputSafeColumnType, 37)
VANTOR_SAFE_TYPE_COUNT(eInputSafeRowType, 11)
VANTOR_SAFE_TYPE_COUNT(eMixSafeColumnType, 45)
VANTOR_SAFE_TYPE_COUNT(eMixSafeRowType, 8)
VANTOR_SAFE_TYPE_COUNT(eFXUnitSafeColumnType, 2)
VANTOR_SAFE_TYPE_COUNT(eFXUnitSafeRowType, 1)
VANTOR_SAFE_TYPE_COUNT(eFXSendSafeColumnType, 19)
VANTOR_SAFE_TYPE_COUNT(eFXSendSafeRowType, 2)
VANTOR_SAFE_TYPE_COUNT(eFXReturnSafeColumnType, 25)
VANTOR_SAFE_TYPE_COUNT(eFXReturnSafeRowType, 1)
VANTOR_SAFE_TYPE_COUNT(eDCASafeColumnType, 14)
VANTOR_SAFE_TYPE_COUNT(eDCASafeRowType, 1)
VANTOR_SAFE_TYPE_COUNT(eMuteGroupSafeColumnType, 12)
VANTOR_SAFE_TYPE_COUNT(eMuteGroupSafeRowType, 1)
VANTOR_SAFE_TYPE_COUNT(eSoftKeySafeColumnType, 1)
VANTOR_SAFE_TYPE_COUNT(eSoftKeySafeRowType, 1)
VANTOR_SAFE_TYPE_COUNT(eMIDISafeColumnType, 2)
VANTOR_SAFE_TYPE_COUNT(eMIDISafeRowType, 1)
VANTOR_SAFE_TYPE_COUNT(eIPControllerSafeColumnType, 8)
VANTOR_SAFE_TYPE_COUNT(eIPControllerSafeRowType, 1)
VANTOR_SAFE_TYPE_COUNT(eDynamicsSafeColumnType, 1)
VANTOR_SAFE_TYPE_COUNT(eDynamicsSafeRowType, 1)
VANTOR_SAFE_TYPE_COUNT(eSocketSafeColumnType, 1)
VANTOR_SAFE_TYPE_COUNT(eSocketSafeRowType, 19)
VANTOR_SAFE_TYPE_COUNT(eOtherSafeColumnType, 1)
VANTOR_SAFE_TYPE_COUNT(eOtherSafeRowType, 29)

#undef VANTOR_SAFE_TYPE_COUNT
