/*
 * Routes each draw to one process-wide source: the one last set, or else a seeded generator built
 * on first use. The pointer is only borrowed, so a replacement must outlive its use here.
 */
#include "engine/random/Random.h"

#include <stdexcept>

namespace engine {
namespace {
SeededRandom& Default() {
  static SeededRandom r;
  return r;
}
RandomSource* g_source = nullptr;
}  // namespace

int SeededRandom::Int(int a, int b) {
  if (b <= a) return a;
  // The distribution includes both its ends, hence b - 1; the check above keeps that range from
  // being empty.
  return std::uniform_int_distribution<int>(a, b - 1)(gen_);
}

float SeededRandom::Float(float a, float b) {
  if (b <= a) return a;
  // Closed interval: draw on 2^24 + 1 evenly spaced points from a to b.
  constexpr std::uint32_t kSteps = 1u << 24;
  // k = 0 gives a and k = kSteps gives the factor 1. Both convert to float exactly, since a float
  // holds integers up to 2^24 without loss.
  std::uint32_t k = std::uniform_int_distribution<std::uint32_t>(0, kSteps)(gen_);
  return a + (b - a) * (static_cast<float>(k) / static_cast<float>(kSteps));
}

int ScriptedRandom::Int(int a, int b) {
  if (queue_.empty()) throw std::logic_error("scripted random ran out (integer draw)");
  auto v = queue_.front();
  // Taken off before the checks, so a draw that throws still uses up its value.
  queue_.pop_front();
  if (!std::holds_alternative<int>(v))
    throw std::logic_error("scripted random: float queued, integer drawn");
  int x = std::get<int>(v);
  if (b > a && (x < a || x >= b)) {
    throw std::logic_error("scripted random: " + std::to_string(x) + " outside [" +
                           std::to_string(a) + ", " + std::to_string(b) + ")");
  }
  return x;
}

float ScriptedRandom::Float(float a, float b) {
  if (queue_.empty()) throw std::logic_error("scripted random ran out (float draw)");
  auto v = queue_.front();
  queue_.pop_front();
  if (!std::holds_alternative<float>(v))
    throw std::logic_error("scripted random: integer queued, float drawn");
  float x = std::get<float>(v);
  if (x < a || x > b) {
    throw std::logic_error("scripted random: " + std::to_string(x) + " outside [" +
                           std::to_string(a) + ", " + std::to_string(b) + "]");
  }
  return x;
}

void Random::InitState(std::uint32_t seed) {
  Default().Seed(seed);
}
void Random::SetSource(RandomSource* source) {
  g_source = source;
}
void Random::Reset() {
  g_source = nullptr;
  // A fresh generator also undoes an earlier InitState.
  Default() = SeededRandom{};
}
RandomSource& Random::Source() {
  return g_source ? *g_source : Default();
}

}  // namespace engine
