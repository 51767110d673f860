#pragma once

#include "engine/objects/signal.hpp"
#include "meta/store/bank_service.hpp"
#include "meta/store/offer_config.hpp"

namespace hexfold::meta {

// Special offers, which events of the game activate. At most one is active, until it is bought or dismissed.
class IOfferService {
 public:
  virtual ~IOfferService() = default;

  // Null when none is active.
  virtual Offer CurrentOffer() const = 0;
  // 0 without an active offer, and for one without a time limit.
  virtual int SecondsRemaining() const = 0;

  // Reads the save, which must be loaded, and begins to listen. A second call does nothing.
  virtual void Initialize() = 0;
  // Ends the active offer if its time is up.
  virtual void Tick() = 0;
  virtual void Dismiss() = 0;
  virtual void PurchaseCurrent() = 0;

  Signal<const Offer&> OnOfferActivated;
  // Also raised by a dismissal.
  Signal<const Offer&> OnOfferExpired;
  Signal<const Offer&> OnOfferPurchased;
};

}  // namespace hexfold::meta
