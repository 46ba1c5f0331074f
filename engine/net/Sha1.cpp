/*
 * Hashes the bytes in one call to OpenSSL and spells the digest in hexadecimal; a failed digest
 * throws std::runtime_error.
 */
#include "engine/net/Sha1.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine {

std::string Sha1Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha1(), nullptr) != 1) {
    throw std::runtime_error("SHA-1 is not available");
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // High half first, so the byte 0xa9 becomes "a9".
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 0xf];
  }
  return out;
}

}  // namespace engine
