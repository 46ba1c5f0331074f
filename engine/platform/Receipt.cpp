/*
 * Signs and checks receipts over one text that Payload builds, so both sides work on the same
 * bytes. An empty payload, given when a field holds a line end, makes both refuse.
 */
#include "engine/platform/Receipt.h"

#include "engine/platform/Ed25519.h"

namespace engine {

std::string Receipt::Payload() const {
  // Fields cannot hold a line end, so no two receipts share a payload.
  for (const std::string* f : {&orderId, &productId, &purchaseTime})
    if (f->find('\n') != std::string::npos) return {};
  // Changing this text makes receipts that are already signed fail VerifiedBy.
  return "receipt v1\n" + orderId + "\n" + productId + "\n" + purchaseTime + "\n";
}

std::optional<Receipt> Receipt::SignedWith(std::string_view privatePem) const {
  const std::string payload = Payload();
  if (payload.empty()) return std::nullopt;
  auto s = ed25519::Sign(privatePem, payload);
  if (!s) return std::nullopt;
  Receipt signedReceipt = *this;
  signedReceipt.signature = *s;
  return signedReceipt;
}

bool Receipt::VerifiedBy(std::string_view publicPem) const {
  const std::string payload = Payload();
  return !payload.empty() && ed25519::Verify(publicPem, payload, signature);
}

}  // namespace engine
