#pragma once

namespace engine {

// The rewarded-video advert service. Only its start-up is used so far.
class AdvertService {
 public:
  virtual ~AdvertService() = default;
  virtual void Initialize() = 0;
  virtual bool initialized() const = 0;
};

// Desktop stand-in: there is no advert network on a desktop; it reports itself ready at once.
class LocalAdvertService final : public AdvertService {
 public:
  void Initialize() override { initialized_ = true; }
  bool initialized() const override { return initialized_; }

 private:
  bool initialized_ = false;
};

// Test stand-in that counts the start-up calls.
class FakeAdvertService final : public AdvertService {
 public:
  int initializeCalls = 0;
  void Initialize() override { ++initializeCalls; }
  bool initialized() const override { return initializeCalls > 0; }
};

}  // namespace engine
