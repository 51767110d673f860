#pragma once

#include "engine/base/describe.hpp"

namespace hexfold::inline foundation {

// What stands on a tile. A numbered cell's value is the number that it shows; `Simple` is an empty tile.
enum class CellType {
  Simple = 0,
  T1 = 1,
  T2 = 2,
  T4 = 4,
  T8 = 8,
  T16 = 16,
  T32 = 32,
  T64 = 64,
  T128 = 128,
  T256 = 256,
  T512 = 512,
  T1024 = 1024,
  T2048 = 2048,
  T4096 = 4096,
  T8192 = 8192,
  Blocker = 320000
};
HEXFOLD_ENUM(CellType, Simple, T1, T2, T4, T8, T16, T32, T64, T128, T256, T512, T1024, T2048, T4096, T8192, Blocker)
void IsWrittenAsNumber(CellType);

// The factor of a multiplier tile.
enum class FactorType {
  None = 0,
  X2 = 2,
  X4 = 4,
  X8 = 8,
  X16 = 16,
  X32 = 32,
  X64 = 64,
  X128 = 128,
  X256 = 256,
  X512 = 512,
  X1024 = 1024,
  X2048 = 2048
};
HEXFOLD_ENUM(FactorType, None, X2, X4, X8, X16, X32, X64, X128, X256, X512, X1024, X2048)
void IsWrittenAsNumber(FactorType);

// The factor by which a merge multiplies a cell's number.
enum class MergeMultiplierValue { X2 = 2, X4 = 4 };
HEXFOLD_ENUM(MergeMultiplierValue, X2, X4)
void IsWrittenAsNumber(MergeMultiplierValue);

// A modifier that a tile keeps for the next cell to land on it.
enum class CellModifierType { None, Promoter, RankUpgrader };
HEXFOLD_ENUM(CellModifierType, None, Promoter, RankUpgrader)

enum class CellAnimation { Select, Deselect, Spawn, Destroy, WrongPath, PromoterSplit };
HEXFOLD_ENUM(CellAnimation, Select, Deselect, Spawn, Destroy, WrongPath, PromoterSplit)

}  // namespace hexfold::inline foundation
