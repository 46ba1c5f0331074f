#pragma once

#include <string>
#include <string_view>

namespace engine {

// The SHA-1 digest of the bytes, as 40 lowercase hexadecimal digits. Used to derive stable
// identifiers for web forms; it protects no secret.
std::string Sha1Hex(std::string_view bytes);

}  // namespace engine
