/*
 * Decides whether downloaded bytes can stand in for the save file. The size is tested before
 * anything touches the disk; then the bytes go through a scratch file, because the save reader
 * takes a path, and the values it returns are checked for presence, type and content. The first
 * failure ends the check and becomes the answer.
 */
#include "services/BackupCheck.h"

#include <fstream>
#include <system_error>

#include "engine/Engine.h"

namespace {

using engine::SaveType;

struct RequiredKey {
  const char* key;
  SaveType type;
};

// The keys the start-up load reads without a fallback, and "ilkgiris", without which the
// loading scene would write the first-run values over the restored file.
constexpr RequiredKey kRequired[] = {
    {"ilkgiris", SaveType::Int},
    {"Para", SaveType::Text},
    {"CRYSTAL", SaveType::Int},
    {"CalisanManagerSayisi", SaveType::Int},
    {"CalisanKosuHizi", SaveType::Float},
    {"KasaSayisi", SaveType::Int},
    {"OtobusGelmeSaniyesi", SaveType::Float},
    {"CookieKazanc", SaveType::Float},
    {"ChestNormal", SaveType::Int},
    {"ChestGolden", SaveType::Int},
    {"Language", SaveType::Int},
    {"GuideDone", SaveType::Bool},
    {"PermanentBankayuzde", SaveType::Float},
    {"PermanentTipAlmayuzde", SaveType::Float},
    {"PermanentReklamKazanciyuzde", SaveType::Float},
    {"PermanentOfflineKazancyuzde", SaveType::Float},
    {"PermanentTipKazancyuzde", SaveType::Float},
    {"PermanentOfflineSaatyuzde", SaveType::Float},
    {"PermanentReklamSaniyesiyuzde", SaveType::Float},
    {"PermanentMusteriHiziyuzde", SaveType::Float},
    {"BankadaBirikenCrystal", SaveType::Int},
    {"normalchestreklamhakki", SaveType::Int},
    {"Promosyon", SaveType::Int},
    {"BulundugumBolum", SaveType::Int},
    {"Feedlendi", SaveType::Int},
    {"OynadigiTumZamanSaniyesi", SaveType::Text},
};

// Appends to the whole file name, extension included; an empty suffix gives the path itself.
std::filesystem::path Sibling(const std::filesystem::path& p, const char* suffix) {
  return std::filesystem::path(p.string() + suffix);
}

// Reads the bytes as a save file through a scratch copy beside the save file.
std::optional<engine::SaveStore::Contents> Open(std::span<const std::uint8_t> bytes,
                                                std::string* problem) {
  const std::filesystem::path scratch = Sibling(engine::SaveFile().path(), ".download");
  std::error_code ec;
  std::optional<engine::SaveStore::Contents> contents;
  {
    // The inner block closes the stream before ReadFile opens the same path, so buffered bytes
    // have reached the file by then.
    std::ofstream out(scratch, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      *problem = "no room for a scratch copy";
    }
  }
  // An empty `problem` stands for a complete write, so the caller must pass the string in empty.
  if (problem->empty()) contents = engine::SaveStore::ReadFile(scratch, problem);
  // Runs after a failure as well, so no scratch copy is left for the next check. The two suffixes
  // are SQLite's side files; the error code keeps a failed removal from throwing.
  for (const char* s : {"", "-wal", "-shm"})
    std::filesystem::remove(Sibling(scratch, s), ec);
  return contents;
}

}  // namespace

std::string CheckBackup(std::span<const std::uint8_t> bytes, std::int64_t announcedCounter) {
  if (bytes.size() > kMaxBackupBytes) {
    return "larger than " + std::to_string(kMaxBackupBytes) + " bytes";
  }
  std::string problem;
  auto contents = Open(bytes, &problem);
  if (!contents) return problem;
  auto find = [&](std::string_view key) -> const engine::SaveValue* {
    for (const auto& [k, v] : *contents) {
      if (k == key) return &v;
    }
    return nullptr;
  };
  // The checks below rely on this loop: once it has passed, both keys exist and hold text, so find
  // gives no null and std::get does not throw.
  for (const RequiredKey& r : kRequired) {
    const engine::SaveValue* v = find(r.key);
    if (!v) return std::string("the key \"") + r.key + "\" is missing";
    if (engine::TypeOf(*v) != r.type) {
      return std::string("the key \"") + r.key + "\" holds " +
             engine::SaveTypeName(engine::TypeOf(*v));
    }
  }
  if (!engine::ParseDouble(std::get<std::string>(*find("Para")))) {
    return "the money is not a number";
  }
  auto counter = engine::ParseInt64(std::get<std::string>(*find("OynadigiTumZamanSaniyesi")));
  if (!counter) return "the play counter is not a number";
  // An equal counter passes: with 5000 announced, 5000 is accepted and 4999 refused.
  if (*counter < announcedCounter) {
    return "the play counter " + std::to_string(*counter) + " is below the " +
           std::to_string(announcedCounter) + " the server announced";
  }
  return "";
}
