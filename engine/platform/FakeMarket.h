#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Market.h"

namespace engine {

// Test stand-in of the market: it sells every registered product at "$1.99" (USD, en_US) unless
// `products` says otherwise, and answers each purchase at the next poll as `answer` says. Its
// receipts are signed with a key of its own, the same in every fake of the process, so receipts
// outlive a fake as they outlive a run of the game. It records what the game asked of it.
class FakeMarket final : public Market {
 public:
  enum class Answer {
    Complete,       // delivered with a good receipt
    Cancel,         // the player cancels
    Fail,           // the payment is declined
    DeliverLate,    // delivered only when the test calls DeliverHeld
    DeliverTwice,   // the same receipt delivered twice
    ForgedReceipt,  // delivered with a receipt signed by another key
  };

  Answer answer = Answer::Complete;
  // The set-up fails, or stays unanswered, instead of succeeding at the next poll.
  bool initializeFails = false;
  bool initializeAnswers = true;
  // Products with their own prices or availability; the others sell at the default price.
  std::vector<MarketProduct> products;
  // Deliveries still pending from an earlier run: delivered after the next set-up.
  std::vector<Receipt> pending;

  // What the game did.
  int initializeCalls = 0;
  std::vector<ProductDefinition> registered;
  std::vector<std::string> purchases;
  std::vector<std::string> confirmed;
  // Called as the game confirms an order, before it is recorded.
  std::function<void(const std::string& orderId)> onConfirm;

  void Initialize(std::vector<ProductDefinition> products, MarketListener* listener) override;
  void Detach(MarketListener* listener) override;
  bool initialized() const override { return initialized_; }
  const MarketProduct* FindProduct(std::string_view id) const override;
  void Purchase(std::string_view productId) override;
  void ConfirmPendingPurchase(std::string_view orderId) override;
  std::string publicKey() const override;
  void Poll() override;

  // The late deliveries arrive now.
  void DeliverHeld();
  // Delivers `receipt` at the next poll, as a market repeating a delivery does.
  void Deliver(const Receipt& receipt);
  // A good receipt for a product, with a fresh order id.
  Receipt Signed(const std::string& productId);
  // A receipt for a product that the market's key did not sign.
  static Receipt Forged(const std::string& productId);

 private:
  struct Due {
    bool deliver;
    Receipt receipt;
    std::string productId;
    PurchaseFailureReason reason;
  };
  MarketListener* listener_ = nullptr;
  bool initialized_ = false;
  bool initAnswerDue_ = false;
  std::vector<MarketProduct> selling_;
  std::vector<Due> due_;
  std::vector<Receipt> held_;
};

}  // namespace engine
