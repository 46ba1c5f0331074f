/*
 * Plays an app market locally, with its keys and its unconfirmed orders kept as files in a data
 * folder. Calls do not answer the listener directly: they queue steps in due_, and Poll hands
 * these over in order. An order is written to the orders file before its delivery is queued and
 * leaves the file only through ConfirmPendingPurchase, so Initialize can deliver it again after a
 * restart. Initialize must run first, as it loads the signing key, and products can be found only
 * once Poll has passed the Initialized step.
 */
#include "engine/platform/SandboxMarket.h"

#include <fstream>
#include <random>
#include <sstream>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Ed25519.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

std::optional<std::string> ReadText(const fs::path& file) {
  // Binary mode keeps the bytes as stored, which the comparison of the public key in SetUpKeys
  // relies on.
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Written whole or not at all: a temporary file beside it, then a rename.
bool WriteText(const fs::path& file, const std::string& text, bool secret) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  const fs::path temp = file.string() + ".new";
  // A secret is the owner's alone before anything is written into it.
  if (secret) {
    std::ofstream(temp, std::ios::binary | std::ios::trunc).close();
    fs::permissions(temp, fs::perms::owner_read | fs::perms::owner_write, ec);
    if (ec) return false;
  }
  {
    // The block closes the file before it is renamed.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) return false;
  }
  fs::rename(temp, file, ec);
  return !ec;
}

// Gives "SBX-" and 16 random hex digits. ConfirmPendingPurchase finds an order by this id alone,
// so two pending orders must not share one; 64 random bits make that very unlikely.
std::string NewOrderId() {
  std::random_device device;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id = "SBX-";
  for (int i = 0; i < 16; ++i)
    id += kHex[device() % 16];
  return id;
}

}  // namespace

SandboxMarket::SandboxMarket(Setup setup) : setup_(std::move(setup)) {}

// Loads the stored private key or creates one, then makes the public key file match it. On false,
// `problem` holds the text that Initialize passes on.
bool SandboxMarket::SetUpKeys(std::string* problem) {
  const fs::path privateFile = File(kPrivateKeyFile);
  if (auto stored = ReadText(privateFile)) {
    // A key that no longer reads is kept for the player to look at, never replaced: receipts
    // still pending were signed with it.
    if (!ed25519::PublicOf(*stored)) {
      *problem = privateFile.string() + " is not an Ed25519 key";
      return false;
    }
    privateKey_ = *stored;
  } else {
    // The new key is used only once it is stored; otherwise the next run would sign with a
    // different one.
    ed25519::KeyPair keys = ed25519::Generate();
    if (!WriteText(privateFile, keys.privatePem, true)) {
      *problem = "the market key cannot be written to " + privateFile.string();
      return false;
    }
    privateKey_ = keys.privatePem;
    Log::Info("sandbox market: a new key pair is kept in " + privateFile.string());
  }
  // Published at every set-up, so a deleted or changed public key file is put right.
  const std::string publicPem = *ed25519::PublicOf(privateKey_);
  // A missing file reads as nullopt, which differs from any text, so it is written too; a matching
  // file is left alone.
  if (ReadText(File(kPublicKeyFile)) != publicPem &&
      !WriteText(File(kPublicKeyFile), publicPem, false)) {
    *problem = "the market's public key cannot be published in " + setup_.dataDir.string();
    return false;
  }
  return true;
}

void SandboxMarket::Initialize(std::vector<ProductDefinition> products, MarketListener* listener) {
  // Set before anything can fail, so that Poll has someone to tell about the failure.
  listener_ = listener;
  std::string problem;
  if (!SetUpKeys(&problem)) {
    due_.push_back({Step::InitializeFailed, "", {}, {}, problem});
    return;
  }
  registered_.clear();
  for (const ProductDefinition& d : products) {
    for (const MarketProduct& p : setup_.catalogue) {
      // Id and type must both agree. A product that is not in the catalogue is left out without a
      // message, and set-up fails only when none is left.
      if (p.id == d.id && p.type == d.type) registered_.push_back(p);
    }
  }
  if (registered_.empty()) {
    due_.push_back({Step::InitializeFailed, "", {}, {}, "the sandbox sells none of the products"});
    return;
  }
  // Queued ahead of the deliveries, so the listener hears OnInitialized before it gets any order
  // left from an earlier run.
  due_.push_back({Step::Initialized, "", {}, {}, ""});
  for (const Receipt& r : ReadOrders())
    due_.push_back({Step::Deliver, r.productId, r, {}, ""});
}

void SandboxMarket::Detach(MarketListener* listener) {
  // The check keeps a late Detach of an old listener from removing the one that replaced it.
  if (listener_ == listener) listener_ = nullptr;
}

// The pointer leads into registered_, so it must not be kept across another Initialize, which
// refills that list.
const MarketProduct* SandboxMarket::FindProduct(std::string_view id) const {
  if (!initialized_) return nullptr;
  for (const MarketProduct& p : registered_)
    if (p.id == id) return &p;
  return nullptr;
}

// Refusals are queued like other answers, so the caller hears nothing before the next Poll.
// Depending on the set-up, the purchase is then bought, cancelled or put to the player on a page.
void SandboxMarket::Purchase(std::string_view productId) {
  const MarketProduct* product = FindProduct(productId);
  const std::string id(productId);
  if (!product) {
    due_.push_back({Step::Refused, id, {}, PurchaseFailureReason::ProductUnavailable, ""});
    return;
  }
  // asking_ holds the product the page is asking about, so only one question can be open at a
  // time.
  if (!asking_.empty()) {
    due_.push_back({Step::Refused, id, {}, PurchaseFailureReason::ExistingPurchasePending, ""});
    return;
  }
  switch (setup_.answer) {
    case Answer::Accept:
      Buy(id);
      return;
    case Answer::Cancel:
      due_.push_back({Step::Cancelled, id, {}, PurchaseFailureReason::UserCancelled, ""});
      return;
    case Answer::AskInWindow:
      break;
  }
  if (!setup_.page) {
    Log::Error("sandbox market: there is no confirmation page to ask the player with");
    due_.push_back({Step::Refused, id, {}, PurchaseFailureReason::PurchasingUnavailable, ""});
    return;
  }
  // Set only after the check for a page: without a page nobody could answer, and each later
  // purchase would be refused as pending.
  asking_ = id;
  Object* root = ShowStandInPage(*setup_.page);
  page_ = root;
  // Gives nullptr when the page lacks the part or its label, and the text is then simply not set.
  auto label = [root](const StandInPart& part) -> Label* {
    Object* o = root->Find(part.path);
    return o ? o->GetComponent<Label>() : nullptr;
  };
  if (Label* l = label(kPageParts[0])) l->text = product->id;
  if (Label* l = label(kPageParts[1])) l->text = product->priceText;
  // Part 2 is the button that buys, part 3 the one that declines. The handlers hold `this`, so the
  // market must still exist when one is clicked.
  for (std::size_t i : {std::size_t{2}, std::size_t{3}}) {
    Object* o = root->Find(kPageParts[i].path);
    Button* b = o ? o->GetComponent<Button>() : nullptr;
    const bool buy = i == 2;
    if (b) b->onClick.AddListener([this, buy] { Answered(buy); });
  }
}

void SandboxMarket::Answered(bool buy) {
  if (asking_.empty()) return;
  // Emptying asking_ first makes a second click return at the check above, so one question cannot
  // lead to two orders.
  const std::string id = std::exchange(asking_, {});
  if (Object* root = page_.get()) Runtime::Current().world().Destroy(root);
  page_.reset();
  if (buy)
    Buy(id);
  else
    due_.push_back({Step::Cancelled, id, {}, PurchaseFailureReason::UserCancelled, ""});
}

void SandboxMarket::Buy(const std::string& productId) {
  Receipt r{NewOrderId(), productId, UtcNow().ToIso8601(), ""};
  auto signedReceipt = r.SignedWith(privateKey_);
  // The file is the only list of pending orders, so it is read, extended and written back as a
  // whole.
  std::vector<Receipt> orders = ReadOrders();
  if (signedReceipt) orders.push_back(*signedReceipt);
  // The order is kept before it is delivered: a game stopped before it grants gets it again.
  if (!signedReceipt || !WriteOrders(orders)) {
    Log::Error("sandbox market: the order cannot be kept in " + File(kOrdersFile).string());
    due_.push_back({Step::Refused, productId, {}, PurchaseFailureReason::Unknown, ""});
    return;
  }
  Log::Info("sandbox market: order " + r.orderId + " for " + productId);
  due_.push_back({Step::Deliver, productId, *signedReceipt, {}, ""});
}

// An id that is unknown or already confirmed changes nothing and causes no write. If the write
// fails, the order stays in the file and is delivered again at the next set-up.
void SandboxMarket::ConfirmPendingPurchase(std::string_view orderId) {
  std::vector<Receipt> orders = ReadOrders();
  const auto before = orders.size();
  std::erase_if(orders, [&](const Receipt& r) { return r.orderId == orderId; });
  if (orders.size() != before && !WriteOrders(orders))
    Log::Error("sandbox market: order " + std::string(orderId) + " stays pending");
}

// Reads the published file at each call; the result is empty when it cannot be opened, as before
// the first successful set-up.
std::string SandboxMarket::publicKey() const {
  return ReadText(File(kPublicKeyFile)).value_or("");
}

void SandboxMarket::Poll() {
  // Taking the queue out first lets a listener call Purchase from inside its callback: the new
  // step lands in the fresh due_ and waits for the next Poll, while this loop's vector stays
  // unchanged.
  std::vector<Due> due = std::exchange(due_, {});
  for (Due& d : due) {
    // Set before the callback, so FindProduct and Purchase already work inside OnInitialized.
    if (d.step == Step::Initialized) initialized_ = true;
    // Tested for each step, because a callback may detach the listener. The remaining steps are
    // then dropped, but undelivered orders are still in the file for the next set-up.
    if (!listener_) continue;
    switch (d.step) {
      case Step::Initialized:
        listener_->OnInitialized();
        break;
      case Step::InitializeFailed:
        Log::Error("sandbox market: " + d.message);
        listener_->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable,
                                      d.message);
        break;
      case Step::Deliver:
        listener_->OnPurchaseDelivered(d.receipt);
        break;
      case Step::Cancelled:
      case Step::Refused:
        listener_->OnPurchaseFailed(d.productId, d.reason);
        break;
    }
  }
}

// A missing file means no pending orders. Signatures are not checked here; that is left to whoever
// receives the receipt.
std::vector<Receipt> SandboxMarket::ReadOrders() const {
  std::vector<Receipt> orders;
  auto text = ReadText(File(kOrdersFile));
  if (!text) return orders;
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_array()) {
    Log::Error("sandbox market: " + File(kOrdersFile).string() + " does not read; no order is due");
    return orders;
  }
  for (const auto& o : json) {
    if (!o.is_object()) continue;
    // A missing field, or one that is not text, becomes empty instead of throwing, so one damaged
    // entry does not hide the others.
    auto field = [&o](const char* k) {
      return o.contains(k) && o[k].is_string() ? o[k].get<std::string>() : std::string();
    };
    orders.push_back(
        {field("orderId"), field("productId"), field("purchaseTime"), field("signature")});
  }
  return orders;
}

// The key names must stay the same as those in ReadOrders, or pending orders come back with empty
// fields.
bool SandboxMarket::WriteOrders(const std::vector<Receipt>& orders) const {
  nlohmann::json json = nlohmann::json::array();
  for (const Receipt& r : orders) {
    json.push_back({{"orderId", r.orderId},
                    {"productId", r.productId},
                    {"purchaseTime", r.purchaseTime},
                    {"signature", r.signature}});
  }
  return WriteText(File(kOrdersFile), json.dump(1) + "\n", false);
}

}  // namespace engine
