/*
 * Builds an unsigned JSON Web Token: the header and the claims are dumped as JSON, each is encoded
 * as unpadded base64url, and dots join them.
 */
#include "engine/docdb/IdentityToken.h"

#include <openssl/evp.h>

#include <nlohmann/json.hpp>
#include <vector>

namespace engine {
namespace {

// Unpadded base64url, the encoding of a token's parts.
std::string Base64Url(std::string_view bytes) {
  // Each started group of 3 bytes becomes 4 characters, and EVP_EncodeBlock adds a terminating
  // NUL: 4 bytes need 8 + 1. The returned count leaves the NUL out.
  std::vector<unsigned char> out(4 * ((bytes.size() + 2) / 3) + 1);
  const int n = EVP_EncodeBlock(out.data(), reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<int>(bytes.size()));
  std::string text(out.begin(), out.begin() + n);
  while (!text.empty() && text.back() == '=')
    text.pop_back();
  // Base64url differs from plain base64 in these two characters.
  for (char& c : text) {
    if (c == '+') c = '-';
    if (c == '/') c = '_';
  }
  return text;
}

}  // namespace

std::string UnsignedIdentityToken(std::string_view playerId, std::string_view project,
                                  std::int64_t issuedAt) {
  const nlohmann::json header = {{"alg", "none"}, {"typ", "JWT"}};
  const nlohmann::json claims = {
      {"iss", "https://securetoken.google.com/" + std::string(project)},
      {"aud", project},
      {"iat", issuedAt},
      {"exp", issuedAt + 3600},
      {"auth_time", issuedAt},
      {"sub", playerId},
      {"user_id", playerId},
  };
  return Base64Url(header.dump()) + "." + Base64Url(claims.dump()) + ".";
}

}  // namespace engine
