/*
 * Plays a market for tests: requests put their outcomes in a queue, and Poll hands them to the
 * listener. Initialize builds the list of products on sale and schedules its own answer, which
 * Poll gives before any purchase outcome. Receipts are signed with one of two key pairs made for
 * the process, and only one of them matches publicKey().
 */
#include "engine/platform/FakeMarket.h"

#include <utility>

#include "engine/platform/Ed25519.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

const ed25519::KeyPair& MarketKeys() {
  // Made on first use and shared by every instance, so a receipt signed by one fake verifies
  // against the public key of another.
  static const ed25519::KeyPair keys = ed25519::Generate();
  return keys;
}

const ed25519::KeyPair& ForgerKeys() {
  static const ed25519::KeyPair keys = ed25519::Generate();
  return keys;
}

// Both prefixes share one counter, so a number is not repeated within the process: FAKE-1 may be
// followed by FORGED-2.
std::string NewOrderId(const char* prefix) {
  static int counter = 0;
  return std::string(prefix) + std::to_string(++counter);
}

}  // namespace

void FakeMarket::Initialize(std::vector<ProductDefinition> defs, MarketListener* listener) {
  ++initializeCalls;
  listener_ = listener;
  registered = defs;
  selling_.clear();
  for (const ProductDefinition& d : defs) {
    MarketProduct p{d.id, d.type, "$1.99", 1.99, "USD", "en_US", true};
    // An entry in `products` with the same id replaces the default as a whole; among duplicates
    // the last one wins.
    for (const MarketProduct& own : products)
      if (own.id == d.id) p = own;
    selling_.push_back(p);
  }
  initAnswerDue_ = initializeAnswers;
}

void FakeMarket::Detach(MarketListener* listener) {
  // Only the current listener is removed, so a late call from an earlier one does not cut off its
  // successor.
  if (listener_ == listener) listener_ = nullptr;
}

// The pointer leads into selling_, so it must not be kept across another Initialize, which
// rebuilds that list.
const MarketProduct* FakeMarket::FindProduct(std::string_view id) const {
  if (!initialized_) return nullptr;
  for (const MarketProduct& p : selling_)
    if (p.id == id) return &p;
  return nullptr;
}

void FakeMarket::Purchase(std::string_view productId) {
  const std::string id(productId);
  purchases.push_back(id);
  switch (answer) {
    case Answer::Complete:
      due_.push_back({true, Signed(id), id, {}});
      break;
    case Answer::Cancel:
      due_.push_back({false, {}, id, PurchaseFailureReason::UserCancelled});
      break;
    case Answer::Fail:
      due_.push_back({false, {}, id, PurchaseFailureReason::PaymentDeclined});
      break;
    case Answer::DeliverLate:
      // Signed at purchase time, so the order id and time are those of the purchase, not of the
      // later delivery.
      held_.push_back(Signed(id));
      break;
    case Answer::DeliverTwice: {
      Receipt r = Signed(id);
      due_.push_back({true, r, id, {}});
      due_.push_back({true, r, id, {}});
      break;
    }
    case Answer::ForgedReceipt:
      due_.push_back({true, Forged(id), id, {}});
      break;
  }
}

void FakeMarket::ConfirmPendingPurchase(std::string_view orderId) {
  if (onConfirm) onConfirm(std::string(orderId));
  confirmed.emplace_back(orderId);
}

std::string FakeMarket::publicKey() const {
  return MarketKeys().publicPem;
}

void FakeMarket::Poll() {
  if (initAnswerDue_) {
    initAnswerDue_ = false;
    if (initializeFails) {
      if (listener_)
        listener_->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable,
                                      "the fake market refuses");
    } else {
      initialized_ = true;
      if (listener_) listener_->OnInitialized();
      // Queued after OnInitialized and before due_ is emptied below, so these deliveries go out in
      // this same Poll.
      for (const Receipt& r : std::exchange(pending, {}))
        due_.push_back({true, r, r.productId, {}});
    }
  }
  // A listener may buy again from inside its callback; that outcome enters the fresh queue and
  // waits for the next Poll.
  auto due = std::exchange(due_, {});
  for (const Due& d : due) {
    // Checked for each entry because a callback may detach the listener; entries left without one
    // are dropped.
    if (!listener_) continue;
    if (d.deliver)
      listener_->OnPurchaseDelivered(d.receipt);
    else
      listener_->OnPurchaseFailed(d.productId, d.reason);
  }
}

// This only queues the receipts; the listener gets them at the next Poll.
void FakeMarket::DeliverHeld() {
  for (Receipt& r : std::exchange(held_, {}))
    due_.push_back({true, r, r.productId, {}});
}

void FakeMarket::Deliver(const Receipt& receipt) {
  due_.push_back({true, receipt, receipt.productId, {}});
}

Receipt FakeMarket::Signed(const std::string& productId) {
  Receipt r{NewOrderId("FAKE-"), productId, UtcNow().ToIso8601(), ""};
  return *r.SignedWith(MarketKeys().privatePem);
}

Receipt FakeMarket::Forged(const std::string& productId) {
  Receipt r{NewOrderId("FORGED-"), productId, UtcNow().ToIso8601(), ""};
  return *r.SignedWith(ForgerKeys().privatePem);
}

}  // namespace engine
