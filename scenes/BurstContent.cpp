/*
 * Turns bursts.json into reward bursts and checks them in two stages. LoadBurstContent adds each
 * problem it finds to the caller's error list and yields a result only if that list did not grow.
 * CheckBurstTargets comes second, as it needs the loaded pages to look the targets up.
 */
#include "scenes/BurstContent.h"

#include <nlohmann/json.hpp>

#include "core/BuyukParticle.h"
#include "scenes/PageContent.h"

std::optional<BurstContent> LoadBurstContent(const std::filesystem::path& dir,
                                             engine::ContentErrors& errors) {
  const std::string name = "bursts.json";
  // The list may already hold errors from other files, so only growth counts: 3 on entry and 3 at
  // the end is a success.
  std::size_t before = errors.lines().size();
  auto json = engine::LoadJsonFile(dir / name, name, errors);
  if (!json) return std::nullopt;
  engine::ContentNode root(*json, name, "", errors);
  BurstContent out;
  for (engine::ContentNode b : root.Array("bursts")) {
    BurstInfo info;
    info.name = b.String("name");
    info.particles = engine::ReadParticlesDef(b.Child("particles"));
    if (b.Has("start")) {
      std::vector<double> start = b.NumberArray("start");
      if (start.size() == 2) {
        info.start = {static_cast<float>(start[0]), static_cast<float>(start[1])};
      } else {
        b.Error("start", "must be [x, y]");
      }
    } else {
      b.Number("start", 0);
    }
    info.target = b.String("target", "");
    info.flightSpeed = b.Float("flightSpeed", 5);
    b.Check(info.flightSpeed > 0, "flightSpeed", "must be above 0");
    b.Finish();
    out.bursts.push_back(std::move(info));
  }
  root.Finish();
  const auto& slots = BuyukParticle::Slots();
  // The count error does not end the load: names are still compared over the shorter of the two
  // lists. Leave out the third burst of 26 and both the count and bursts[2] are reported, as
  // bursts[2] now holds the fourth name.
  if (out.bursts.size() != slots.size()) {
    root.Error("bursts", "must list the " + std::to_string(slots.size()) + " reward bursts, not " +
                             std::to_string(out.bursts.size()));
  }
  for (std::size_t i = 0; i < out.bursts.size() && i < slots.size(); ++i) {
    if (out.bursts[i].name != slots[i].name) {
      errors.Add(name, "bursts[" + std::to_string(i) + "].name",
                 "must be \"" + std::string(slots[i].name) + "\" (the registry's order), not \"" +
                     out.bursts[i].name + "\"");
    }
  }
  if (errors.lines().size() != before) return std::nullopt;
  return out;
}

void CheckBurstTargets(const BurstContent& bursts, const PageContent& pages,
                       engine::ContentErrors& errors) {
  for (std::size_t i = 0; i < bursts.bursts.size(); ++i) {
    const std::string& target = bursts.bursts[i].target;
    // An empty target is valid: that burst stays in place.
    if (!target.empty() && !pages.FindElement(target)) {
      errors.Add("bursts.json", "bursts[" + std::to_string(i) + "].target",
                 "names no page element \"" + target + "\"");
    }
  }
}
