#include "engine/platform/Receipt.h"

#include <gtest/gtest.h>

#include "engine/platform/Ed25519.h"

namespace {

using engine::Receipt;

TEST(ReceiptTest, OnlyTheMarketsKeyOverTheSameFieldsVerifies) {
  const auto market = engine::ed25519::Generate();
  const auto other = engine::ed25519::Generate();
  const Receipt r =
      *Receipt{"SBX-1", "vippackquilmet", "2026-12-27T15:00:00.0000000Z", ""}.SignedWith(
          market.privatePem);
  EXPECT_TRUE(r.VerifiedBy(market.publicPem));
  EXPECT_FALSE(r.VerifiedBy(other.publicPem)) << "signed by another key";

  struct Change {
    const char* what;
    void (*apply)(Receipt&);
  };
  const Change changes[] = {
      {"another order id", [](Receipt& x) { x.orderId = "SBX-2"; }},
      {"another product", [](Receipt& x) { x.productId = "crystal5000quilmet"; }},
      {"another time", [](Receipt& x) { x.purchaseTime = "2026-12-28T15:00:00.0000000Z"; }},
      {"no signature", [](Receipt& x) { x.signature.clear(); }},
      {"a signature that is not base64", [](Receipt& x) { x.signature = "not base64!"; }},
      {"a field with a line end that moves the others",
       [](Receipt& x) { x.orderId = "SBX-1\nvippackquilmet"; }},
  };
  for (const Change& c : changes) {
    Receipt changed = r;
    c.apply(changed);
    EXPECT_FALSE(changed.VerifiedBy(market.publicPem)) << c.what;
  }
}

TEST(ReceiptTest, KeysThatDoNotReadSignAndVerifyNothing) {
  const Receipt r{"SBX-1", "vippackquilmet", "2026-12-27T15:00:00.0000000Z", ""};
  EXPECT_FALSE(r.SignedWith("not a key"));
  EXPECT_FALSE(
      engine::ed25519::PublicOf("-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n"));
  const auto market = engine::ed25519::Generate();
  const Receipt good = *r.SignedWith(market.privatePem);
  EXPECT_FALSE(good.VerifiedBy("")) << "no published key";
  EXPECT_FALSE(good.VerifiedBy(market.privatePem)) << "a private key is no public key";
  EXPECT_EQ(engine::ed25519::PublicOf(market.privatePem), market.publicPem);
}

}  // namespace
