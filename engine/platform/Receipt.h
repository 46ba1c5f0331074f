#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What a market hands over with a completed purchase: the order, the product and the time of
// the purchase, signed with the market's Ed25519 key. The signature covers the three fields as
// Payload() writes them.
struct Receipt {
  std::string orderId;
  std::string productId;
  std::string purchaseTime;  // ISO 8601 UTC
  std::string signature;     // base64

  std::string Payload() const;
  // This receipt signed with `privatePem`; nullopt when the key does not read.
  std::optional<Receipt> SignedWith(std::string_view privatePem) const;
  // Whether the market that publishes `publicPem` signed exactly these fields.
  bool VerifiedBy(std::string_view publicPem) const;
};

}  // namespace engine
