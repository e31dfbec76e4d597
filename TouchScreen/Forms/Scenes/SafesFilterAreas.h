#pragma once

#include "TouchScreen/Forms/Scenes/SafesFilterConversion.h"

// The eight filter areas, each with its walk in <Area>FilterConversion.cpp. Every operation
// exists for GlobalSafes, RoleFilters, RecallFilters and UpdateFilters; Check for all but
// UpdateFilters. A rack area reads or writes only its own part of the rack record.

template <typename tValue>
void GetInputFilterFromCells(cUISceneSafeManager& manager, cStageBoxSceneSafesOrRecallFilter& filter);
template <typename tValue>
void SetInputCellsFromFilter(cUISceneSafeManager& manager, const cStageBoxSceneSafesOrRecallFilter& filter);
template <typename tValue>
bool CheckInputFilterDirty(cUISceneSafeManager& manager, const cStageBoxSceneSafesOrRecallFilter& filter);

template <typename tValue>
void GetMixFilterFromCells(cUISceneSafeManager& manager, cStageBoxSceneSafesOrRecallFilter& filter);
template <typename tValue>
void SetMixCellsFromFilter(cUISceneSafeManager& manager, const cStageBoxSceneSafesOrRecallFilter& filter);
template <typename tValue>
bool CheckMixFilterDirty(cUISceneSafeManager& manager, const cStageBoxSceneSafesOrRecallFilter& filter);

template <typename tValue>
void GetFXFilterFromCells(cUISceneSafeManager& manager, cStageBoxSceneSafesOrRecallFilter& filter);
template <typename tValue>
void SetFXCellsFromFilter(cUISceneSafeManager& manager, const cStageBoxSceneSafesOrRecallFilter& filter);
template <typename tValue>
bool CheckFXFilterDirty(cUISceneSafeManager& manager, const cStageBoxSceneSafesOrRecallFilter& filter);

template <typename tValue>
void GetFXSendFilterFromCells(cUISceneSafeManager& manager, cStageBoxSceneSafesOrRecallFilter& filter);
template <typename tValue>
void SetFXSendCellsFromFilter(cUISceneSafeManager& manager, const cStageBoxSceneSafesOrRecallFilter& filter);
template <typename tValue>
bool CheckFXSendFilterDirty(cUISceneSafeManager& manager, const cStageBoxSceneSafesOrRecallFilter& filter);

template <typename tValue>
void GetFXReturnFilterFromCells(cUISceneSafeManager& manager, cStageBoxSceneSafesOrRecallFilter& filter);
template <typename tValue>
void SetFXReturnCellsFromFilter(cUISceneSafeManager& manager, const cStageBoxSceneSafesOrRecallFilter& filter);
template <typename tValue>
bool CheckFXReturnFilterDirty(cUISceneSafeManager& manager, const cStageBoxSceneSafesOrRecallFilter& filter);

template <typename tValue>
void GetDCAFilterFromCells(cUISceneSafeManager& manager, cStageBoxSceneSafesOrRecallFilter& filter);
template <typename tValue>
void SetDCACellsFromFilter(cUISceneSafeManager& manager, const cStageBoxSceneSafesOrRecallFilter& filter);
template <typename tValue>
bool CheckDCAFilterDirty(cUISceneSafeManager& manager, const cStageBoxSceneSafesOrRecallFilter& filter);

template <typename tValue>
void GetOtherFilterFromCells(cUISceneSafeManager& manager, cStageBoxSceneSafesOrRecallFilter& filter);
template <typename tValue>
void SetOtherCellsFromFilter(cUISceneSafeManager& manager, const cStageBoxSceneSafesOrRecallFilter& filter);
template <typename tValue>
bool CheckOtherFilterDirty(cUISceneSafeManager& manager, const cStageBoxSceneSafesOrRecallFilter& filter);

template <typename tValue>
void GetSurfaceFilterFromCells(cUISceneSafeManager& manager, cSurfaceSceneSafesOrRecallFilter& filter);
template <typename tValue>
void SetSurfaceCellsFromFilter(cUISceneSafeManager& manager, const cSurfaceSceneSafesOrRecallFilter& filter);
template <typename tValue>
bool CheckSurfaceFilterDirty(cUISceneSafeManager& manager, const cSurfaceSceneSafesOrRecallFilter& filter);
