#include "engine/platform/SandboxMarket.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/platform/Ed25519.h"
#include "tests/support/TempDir.h"

namespace {

using engine::MarketProduct;
using engine::ProductType;
using engine::PurchaseFailureReason;
using engine::Receipt;
using engine::SandboxMarket;
namespace fs = std::filesystem;

// What the market told the game.
struct Heard : engine::MarketListener {
  int initialized = 0;
  int failedSetUps = 0;
  std::vector<Receipt> delivered;
  std::vector<std::pair<std::string, PurchaseFailureReason>> failed;
  void OnInitialized() override { ++initialized; }
  void OnInitializeFailed(engine::InitializationFailureReason, const std::string&) override {
    ++failedSetUps;
  }
  void OnPurchaseDelivered(const Receipt& r) override { delivered.push_back(r); }
  void OnPurchaseFailed(const std::string& id, PurchaseFailureReason why) override {
    failed.emplace_back(id, why);
  }
};

std::string Read(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

const std::vector<MarketProduct> kCatalogue = {
    {"gems", ProductType::Consumable, "$0.99", 0.99, "USD", "en_US", true},
    {"noads", ProductType::NonConsumable, "4,99 €", 4.99, "EUR", "de_DE", true},
};

// A market on `dir` answering as told, set up for both products.
struct Started {
  Started(const fs::path& dir, SandboxMarket::Answer answer)
      : market(SandboxMarket::Setup{dir, kCatalogue, answer, nullptr}) {
    market.Initialize({{"gems", ProductType::Consumable}, {"noads", ProductType::NonConsumable}},
                      &heard);
    market.Poll();
  }
  SandboxMarket market;
  Heard heard;
};

TEST(SandboxMarketTest, MakesItsKeyPairOnFirstUseAndPublishesThePublicKey) {
  TempDir dir;
  std::string privatePem;
  {
    Started s(dir.path(), SandboxMarket::Answer::Accept);
    ASSERT_EQ(s.heard.initialized, 1);
    privatePem = Read(dir.path() / SandboxMarket::kPrivateKeyFile);
    EXPECT_EQ(Read(dir.path() / SandboxMarket::kPublicKeyFile),
              engine::ed25519::PublicOf(privatePem).value_or("?"));
    EXPECT_EQ(s.market.publicKey(), Read(dir.path() / SandboxMarket::kPublicKeyFile));
    const auto perms = fs::status(dir.path() / SandboxMarket::kPrivateKeyFile).permissions();
    EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
        << "the private key is the owner's alone";
  }
  // The next start keeps the pair, and publishes the public key again when it was removed.
  fs::remove(dir.path() / SandboxMarket::kPublicKeyFile);
  Started again(dir.path(), SandboxMarket::Answer::Accept);
  EXPECT_EQ(Read(dir.path() / SandboxMarket::kPrivateKeyFile), privatePem);
  EXPECT_EQ(again.market.publicKey(), engine::ed25519::PublicOf(privatePem));
}

TEST(SandboxMarketTest, AnOrderStaysPendingAndComesAgainAtEachStartUntilConfirmed) {
  TempDir dir;
  Receipt bought;
  {
    Started s(dir.path(), SandboxMarket::Answer::Accept);
    EXPECT_EQ(s.market.FindProduct("noads")->priceText, "4,99 €");
    s.market.Purchase("noads");
    EXPECT_TRUE(s.heard.delivered.empty()) << "the answer comes later, at a poll";
    s.market.Poll();
    ASSERT_EQ(s.heard.delivered.size(), 1u);
    bought = s.heard.delivered[0];
    EXPECT_EQ(bought.productId, "noads");
    EXPECT_TRUE(bought.VerifiedBy(s.market.publicKey()));
  }
  {
    Started s(dir.path(), SandboxMarket::Answer::Cancel);
    ASSERT_EQ(s.heard.delivered.size(), 1u) << "delivered again after the set-up";
    EXPECT_EQ(s.heard.delivered[0].orderId, bought.orderId);
    EXPECT_EQ(s.heard.delivered[0].signature, bought.signature);
    s.market.ConfirmPendingPurchase(bought.orderId);
  }
  Started s(dir.path(), SandboxMarket::Answer::Cancel);
  EXPECT_TRUE(s.heard.delivered.empty());
}

TEST(SandboxMarketTest, RefusesWhatItDoesNotSellAndCancelsWhenToldTo) {
  TempDir dir;
  SandboxMarket market(
      SandboxMarket::Setup{dir.path(), kCatalogue, SandboxMarket::Answer::Cancel, nullptr});
  Heard heard;
  // Registered with another type than the market sells it: not sold.
  market.Initialize({{"gems", ProductType::Consumable},
                     {"noads", ProductType::Consumable},
                     {"unknown", ProductType::Consumable}},
                    &heard);
  EXPECT_FALSE(market.FindProduct("gems")) << "nothing is sold before the set-up's answer";
  market.Poll();
  EXPECT_TRUE(market.FindProduct("gems"));
  EXPECT_FALSE(market.FindProduct("noads"));
  EXPECT_FALSE(market.FindProduct("unknown"));
  market.Purchase("gems");
  market.Purchase("unknown");
  market.Poll();
  EXPECT_TRUE(heard.delivered.empty());
  ASSERT_EQ(heard.failed.size(), 2u);
  EXPECT_EQ(heard.failed[0],
            std::make_pair(std::string("gems"), PurchaseFailureReason::UserCancelled));
  EXPECT_EQ(heard.failed[1],
            std::make_pair(std::string("unknown"), PurchaseFailureReason::ProductUnavailable));
}

TEST(SandboxMarketTest, AKeyFileThatDoesNotReadStopsTheSetUpAndIsKept) {
  TempDir dir;
  std::ofstream(dir.path() / SandboxMarket::kPrivateKeyFile) << "damaged\n";
  Started s(dir.path(), SandboxMarket::Answer::Accept);
  EXPECT_EQ(s.heard.initialized, 0);
  EXPECT_EQ(s.heard.failedSetUps, 1);
  EXPECT_FALSE(s.market.initialized());
  EXPECT_EQ(Read(dir.path() / SandboxMarket::kPrivateKeyFile), "damaged\n");
}

}  // namespace
