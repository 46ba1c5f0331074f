#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Receipt.h"

namespace engine {

// The app market: the game registers its products, the market answers with what it sells and at
// which localised prices, starts purchases and delivers each completed one with a signed receipt.
// A delivery stays pending, and is delivered again at the next set-up, until the game confirms
// it; a market may also deliver a purchase again at any time. Every answer comes later, on the
// main thread, through the listener.

enum class ProductType { Consumable, NonConsumable };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

// A product as the market sells it, with its price in the player's currency and locale.
struct MarketProduct {
  std::string id;
  ProductType type = ProductType::Consumable;
  std::string priceText;  // as the market writes it: "4,99 €"
  double price = 0;       // the same as a number
  std::string currency;   // ISO 4217: "EUR"
  std::string locale;     // "de_DE"
  bool availableToPurchase = true;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};
const char* NameOf(InitializationFailureReason reason);
const char* NameOf(PurchaseFailureReason reason);

class MarketListener {
 public:
  virtual ~MarketListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason,
                                  const std::string& message) = 0;
  // A completed purchase: a new one, one still pending from an earlier run, or a repeat.
  virtual void OnPurchaseDelivered(const Receipt& receipt) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;
};

class Market {
 public:
  virtual ~Market() = default;
  // Registers the products and starts the set-up; the listener hears the answer, then every
  // delivery still pending. The listener must stay until it is detached.
  virtual void Initialize(std::vector<ProductDefinition> products, MarketListener* listener) = 0;
  virtual void Detach(MarketListener* listener) = 0;
  virtual bool initialized() const = 0;
  // A registered product the market sells; nullptr for any other id and before the set-up.
  virtual const MarketProduct* FindProduct(std::string_view id) const = 0;
  // Starts the purchase of a product found above.
  virtual void Purchase(std::string_view productId) = 0;
  // The game has granted the order (or will never grant it): it is no longer pending.
  virtual void ConfirmPendingPurchase(std::string_view orderId) = 0;
  // The public key the market signs receipts with, as it publishes it (PEM); empty when it
  // publishes none.
  virtual std::string publicKey() const = 0;
  // Gives the answers that are due; the runtime calls it once a frame.
  virtual void Poll() = 0;
};

}  // namespace engine
