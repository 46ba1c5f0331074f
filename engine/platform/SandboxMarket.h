#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Market.h"
#include "engine/platform/StandInPage.h"
#include "engine/scene/Handle.h"

namespace engine {

class Object;
struct PageFile;

// The desktop's market: a sandbox. No money changes hands and no market is contacted. It sells
// the products it is set up with (their prices, currencies and locales come from the host's
// catalogue), answers a purchase in the window with a confirmation page of its own (buy or
// cancel), or, for a headless run, as it is told (accept every purchase, or cancel every one).
// It signs each receipt with its own Ed25519 key, made on first use and kept in the data folder
// ("market-key.pem"), and publishes the public key beside it ("market-public-key.pem") as a
// market publishes its key. It keeps every delivered order that the game has not confirmed in
// "market-orders.json" and delivers those again after the next set-up. It does not remember
// what was bought before (a non-consumable can be bought twice), refunds nothing and never
// delivers a purchase twice by itself.
class SandboxMarket final : public Market {
 public:
  enum class Answer { AskInWindow, Accept, Cancel };
  static constexpr const char* kPrivateKeyFile = "market-key.pem";
  static constexpr const char* kPublicKeyFile = "market-public-key.pem";
  static constexpr const char* kOrdersFile = "market-orders.json";
  // What the confirmation page file must hold.
  static constexpr std::array<StandInPart, 4> kPageParts = {{
      {"Confirmation/Product", "label"},
      {"Confirmation/Price", "label"},
      {"Confirmation/BuyButton", "button"},
      {"Confirmation/CancelButton", "button"},
  }};

  struct Setup {
    std::filesystem::path dataDir;
    std::vector<MarketProduct> catalogue;
    Answer answer = Answer::Cancel;
    const PageFile* page = nullptr;  // needed to ask in the window
  };
  explicit SandboxMarket(Setup setup);

  void Initialize(std::vector<ProductDefinition> products, MarketListener* listener) override;
  void Detach(MarketListener* listener) override;
  bool initialized() const override { return initialized_; }
  const MarketProduct* FindProduct(std::string_view id) const override;
  void Purchase(std::string_view productId) override;
  void ConfirmPendingPurchase(std::string_view orderId) override;
  std::string publicKey() const override;
  void Poll() override;

  // The order pending while the confirmation page is open.
  const std::string& asking() const { return asking_; }

 private:
  enum class Step { Initialized, InitializeFailed, Deliver, Cancelled, Refused };
  struct Due {
    Step step;
    std::string productId;
    Receipt receipt;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
  };
  bool SetUpKeys(std::string* problem);
  void Answered(bool buy);
  void Buy(const std::string& productId);
  std::vector<Receipt> ReadOrders() const;
  bool WriteOrders(const std::vector<Receipt>& orders) const;
  std::filesystem::path File(const char* name) const { return setup_.dataDir / name; }

  Setup setup_;
  MarketListener* listener_ = nullptr;
  std::vector<MarketProduct> registered_;
  bool initialized_ = false;
  std::string privateKey_;
  std::string asking_;
  Handle<Object> page_;
  std::vector<Due> due_;
};

}  // namespace engine
