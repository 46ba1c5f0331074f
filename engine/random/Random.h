#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <variant>

namespace engine {

// A source of random draws in the game's two forms.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  virtual int Int(int minInclusive, int maxExclusive) = 0;
  // A float in [minInclusive, maxInclusive]; either end may come out.
  virtual float Float(float minInclusive, float maxInclusive) = 0;
};

class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t seed = 5489u) : gen_(seed) {}
  void Seed(std::uint32_t seed) { gen_.seed(seed); }
  int Int(int a, int b) override;
  float Float(float a, float b) override;

 private:
  std::mt19937 gen_;
};

// Returns the values a test queued, in order; a draw of the wrong form, a value outside the
// asked range or a draw after the queue ran out is a test failure (thrown), never a silent pick.
class ScriptedRandom final : public RandomSource {
 public:
  void PushInt(int v) { queue_.push_back(v); }
  void PushFloat(float v) { queue_.push_back(v); }
  std::size_t remaining() const { return queue_.size(); }
  int Int(int a, int b) override;
  float Float(float a, float b) override;

 private:
  std::deque<std::variant<int, float>> queue_;
};

// The game's random draws, through the current source (a seeded generator unless replaced).
class Random {
 public:
  static int Range(int minInclusive, int maxExclusive) {
    return Source().Int(minInclusive, maxExclusive);
  }
  static float Range(float minInclusive, float maxInclusive) {
    return Source().Float(minInclusive, maxInclusive);
  }
  static float value() { return Range(0.f, 1.f); }
  static void InitState(std::uint32_t seed);
  // The caller keeps ownership; nullptr goes back to the seeded generator.
  static void SetSource(RandomSource* source);
  static RandomSource& Source();
  // Back to the process-start state: the seeded generator with its default seed.
  static void Reset();
};

}  // namespace engine
