/*
 * Names the sounds the game can ask for, as an enumeration that Boost.Describe can reflect on.
 */
#pragma once

#include "engine/base/describe.hpp"

namespace hexfold::meta {

// Values count up from 0 in this order, so ButtonClick is 0 and a name inserted midway shifts the
// later ones.
BOOST_DEFINE_ENUM_CLASS(GameAudioEvent, ButtonClick, WindowOpen, WindowClose, CellSelect, CellDeselect, CellMove,
                        CellMatch, CellUpgrade, ChainComplete, CellSpawn, CoinFlight, CoinLand, CrownLand, MergeBurst,
                        CurrencyGain, CurrencySpend, ExtraSlotPurchased, ExtraSlotPurchaseFailed, GameStart, GameOver,
                        LevelComplete, Pause, Resume, BoosterActivate, CellMoveBlocked, RankUpgrade, BlockerBreak,
                        BoosterRemoveSingle, BoosterRemoveMultiple, PurchaseSuccess, GoalComplete)

}  // namespace hexfold::meta
