#pragma once

#include <functional>

namespace engine {

// The rewarded-video advert service. Its start-up and its built-in consent pop-up are used so
// far.
class AdvertService {
 public:
  virtual ~AdvertService() = default;
  virtual void Initialize() = 0;
  virtual bool initialized() const = 0;
  // Shows the advert networks' own consent pop-up; `closed` runs when the player leaves it.
  virtual void ShowConsentForm(std::function<void()> closed) = 0;
};

// Desktop stand-in: there is no advert network on a desktop; it reports itself ready at once.
// There is no consent pop-up either: asking for it writes that to the log and closes at once
// (no advert is personalised on a desktop).
class LocalAdvertService final : public AdvertService {
 public:
  void Initialize() override { initialized_ = true; }
  bool initialized() const override { return initialized_; }
  void ShowConsentForm(std::function<void()> closed) override;

 private:
  bool initialized_ = false;
};

// Test stand-in that counts the start-up and consent calls; the consent pop-up closes at once.
class FakeAdvertService final : public AdvertService {
 public:
  int initializeCalls = 0;
  int consentForms = 0;
  void Initialize() override { ++initializeCalls; }
  bool initialized() const override { return initializeCalls > 0; }
  void ShowConsentForm(std::function<void()> closed) override {
    ++consentForms;
    if (closed) closed();
  }
};

}  // namespace engine
