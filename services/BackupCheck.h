#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// The check a downloaded cloud backup must pass before it may replace the local save file: the
// bytes open as a save file, hold every key the start-up load reads without a fallback (with its
// type, the money and the play counter as numbers), carry a play counter at least the one the
// server announced, and are no larger than the cap. Returns "" when they pass, else why not
// ("the key \"CRYSTAL\" is missing").
std::string CheckBackup(std::span<const std::uint8_t> bytes, std::int64_t announcedCounter);

// No save file of this game comes near this size; a larger download is not a backup.
inline constexpr std::size_t kMaxBackupBytes = 16 * 1024 * 1024;
