#pragma once

#include "engine/content/asset.hpp"
#include "engine/motion/curve.hpp"
#include "engine/scene/template.hpp"

namespace hexfold::ui {

BOOST_DEFINE_ENUM_CLASS(CoinFlightType, Arc, Linear)

// How the points of a merge travel from the board to the crown bar.
struct ScoreCoinConfig : Asset {
  TemplatePtr MergeBurstTemplate;
  // Without one no coin flies, and the points arrive at once.
  TemplatePtr FlyingCoinTemplate;
  CoinFlightType Flight = CoinFlightType::Arc;
  float FlightDuration = 0.6F;
  // World units a second. Above 0 it takes the place of `FlightDuration`.
  float FlightSpeed = 0;
  Curve FlightEase = Curve::EaseInOut();
  // The most that an arc bows, as a share of the distance.
  float ArcHeight = 0.35F;
  float PulseScale = 0.2F;
  float PulseDuration = 0.18F;
  int BurstPrewarm = 8;
  int CoinPrewarm = 8;
  float MergeBurstLifetime = 1;

  HEXFOLD_FIELDS(ScoreCoinConfig, MergeBurstTemplate, FlyingCoinTemplate, Flight, FlightDuration, FlightSpeed,
                 FlightEase, ArcHeight, PulseScale, PulseDuration, BurstPrewarm, CoinPrewarm, MergeBurstLifetime)
};

}  // namespace hexfold::ui
