/*
 * Reads sounds.json into per-source settings and per-clip synth recipes, checking them against the
 * lists SoundManager declares. Faults go into the caller's error list and reading carries on, so
 * one run can report many of them; the result is handed out only if that list has not grown. Each
 * clip's layers pass through ReadLayer, which takes notes either from a sequence string or from an
 * array.
 */
#include "scenes/SoundContent.h"

#include <set>

#include <nlohmann/json.hpp>

#include "core/SoundManager.h"

namespace {

std::optional<engine::Wave> WaveNamed(const std::string& name) {
  if (name == "sine") return engine::Wave::Sine;
  if (name == "square") return engine::Wave::Square;
  if (name == "triangle") return engine::Wave::Triangle;
  if (name == "saw") return engine::Wave::Saw;
  if (name == "noise") return engine::Wave::Noise;
  return std::nullopt;
}

// Numbers pass through unchanged and strings are looked up as note names; any other JSON type
// gives nullopt, which ReadLayer reports.
std::optional<double> Pitch(const nlohmann::json& j) {
  if (j.is_number()) return j.get<double>();
  if (j.is_string()) return engine::NoteFrequency(j.get<std::string>());
  return std::nullopt;
}

// Returns a layer even after errors, since LoadSoundContent drops the whole result once one is
// recorded. An unknown wave keeps the default so the remaining fields are still checked.
engine::SynthLayer ReadLayer(engine::ContentNode n) {
  engine::SynthLayer layer;
  std::string wave = n.String("wave");
  if (auto w = WaveNamed(wave)) {
    layer.wave = *w;
  } else {
    n.Error("wave", "names no wave \"" + wave + "\"");
  }
  layer.volume = n.Float("volume", layer.volume);
  layer.attack = n.Number("attack", layer.attack);
  layer.release = n.Number("release", layer.release);
  n.Check(layer.volume >= 0 && layer.volume <= 1, "volume", "must lie between 0 and 1");
  n.Check(layer.attack >= 0 && layer.release >= 0, "attack",
          "attack and release must not be negative");
  if (n.Has("sequence")) {
    std::string error;
    double step = n.Number("step");
    double start = n.Number("start", 0);
    n.Check(step > 0, "step", "must be above 0");
    auto notes = engine::ParseSequence(n.String("sequence"), step, start, &error);
    if (notes) {
      layer.notes = std::move(*notes);
    } else {
      n.Error("sequence", error);
    }
  } else {
    for (engine::ContentNode note : n.Array("notes")) {
      const auto& j = note.raw();
      // The size tests come first because indexing past the end of a const JSON array is
      // undefined; entries 2 and 3 are left to Pitch.
      if (!j.is_array() || j.size() < 3 || j.size() > 4 || !j[0].is_number() || !j[1].is_number()) {
        note.Error("must be [start, duration, pitch] or [start, duration, pitchFrom, pitchTo]");
        continue;
      }
      auto from = Pitch(j[2]);
      // A missing fourth entry becomes 0 rather than nullopt, so only an unreadable pitch fails
      // the test below: [0, 0.5, 440] gives from 440 and to 0, while [0, 0.5, 440, 220] gives 440
      // and 220.
      auto to = j.size() == 4 ? Pitch(j[3]) : std::optional<double>(0.0);
      if (!from || !to) {
        note.Error("has a pitch that is neither a number nor a note name");
        continue;
      }
      engine::SynthNote s{j[0].get<double>(), j[1].get<double>(), *from, *to, 1};
      if (s.start < 0 || s.duration <= 0) {
        note.Error("must start at 0 or later and last more than 0 seconds");
        continue;
      }
      layer.notes.push_back(s);
    }
  }
  // Rejected notes are not added, so a layer whose notes were all faulty is reported here as well.
  n.Check(!layer.notes.empty(), "notes", "must hold at least one note");
  n.Finish();
  return layer;
}

}  // namespace

std::optional<SoundContent> LoadSoundContent(const std::filesystem::path& dir,
                                             engine::ContentErrors& errors) {
  const std::string name = "sounds.json";
  // The list may already hold errors from other content, so success means no growth, not
  // emptiness.
  std::size_t before = errors.lines().size();
  auto json = engine::LoadJsonFile(dir / name, name, errors);
  if (!json) return std::nullopt;
  engine::ContentNode root(*json, name, "", errors);
  SoundContent out;

  engine::ContentNode sources = root.Child("sources");
  std::set<std::string> known(SoundManager::kSourceNames.begin(), SoundManager::kSourceNames.end());
  if (sources.raw().is_object()) {
    for (auto it = sources.raw().begin(); it != sources.raw().end(); ++it) {
      engine::ContentNode s = sources.Child(it.key());
      if (!known.contains(it.key())) s.Error("is not a source of the sound player");
      SoundSourceSettings settings;
      settings.volume = s.Float("volume", 1);
      settings.loop = s.Bool("loop", false);
      settings.positional = s.Bool("positional", false);
      settings.minDistance = s.Float("minDistance", settings.minDistance);
      settings.maxDistance = s.Float("maxDistance", settings.maxDistance);
      s.Check(settings.volume >= 0 && settings.volume <= 1, "volume", "must lie between 0 and 1");
      // The comparison is strict and covers defaults too: a source giving only minDistance 60
      // fails, as 60 is not above the default 60.
      s.Check(settings.minDistance >= 0 && settings.maxDistance > settings.minDistance,
              "maxDistance", "must be above minDistance, which must not be negative");
      s.Finish();
      out.sources[it.key()] = settings;
    }
  }
  // BuildSoundPlayer looks each of these names up with at(), which throws on a missing one.
  for (const char* source : SoundManager::kSourceNames) {
    if (!out.sources.contains(source))
      sources.Error("must set up the source \"" + std::string(source) + "\"");
  }

  engine::ContentNode clips = root.Child("clips");
  if (clips.raw().is_object()) {
    for (auto it = clips.raw().begin(); it != clips.raw().end(); ++it) {
      engine::ContentNode c = clips.Child(it.key());
      engine::SynthRecipe recipe;
      recipe.length = c.Number("length", 0);
      for (engine::ContentNode layer : c.Array("layers"))
        recipe.layers.push_back(ReadLayer(layer));
      c.Check(!recipe.layers.empty(), "layers", "must hold at least one layer");
      c.Check(recipe.length >= 0 && recipe.length <= 60, "length", "must lie between 0 and 60 s");
      c.Finish();
      // Stored even when faulty, so the search below does not also call it missing.
      out.clips[it.key()] = std::move(recipe);
    }
  }
  // A set, so a path shared by several slots is reported once.
  std::set<std::string> wanted;
  for (const auto& slot : SoundManager::ClipSlots())
    wanted.insert(slot.path);
  for (const std::string& path : wanted) {
    if (!out.clips.contains(path))
      clips.Error("has no recipe for \"" + path + "\", which the sound player loads");
  }
  root.Finish();
  if (errors.lines().size() != before) return std::nullopt;
  return out;
}
