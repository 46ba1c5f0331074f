#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Ed25519 signatures through OpenSSL, with keys as PEM text (PKCS #8 for the private key,
// SubjectPublicKeyInfo for the public one) and signatures as base64 text.
namespace ed25519 {

struct KeyPair {
  std::string privatePem;
  std::string publicPem;
};

// A fresh key pair from the operating system's random source.
KeyPair Generate();
// The public key that belongs to a private key; nullopt when the text is not an Ed25519 key.
std::optional<std::string> PublicOf(std::string_view privatePem);
// The signature of `message`; nullopt when the key does not read.
std::optional<std::string> Sign(std::string_view privatePem, std::string_view message);
// Whether `signature` is the key's signature of `message`. A key or signature that does not read
// verifies nothing.
bool Verify(std::string_view publicPem, std::string_view message, std::string_view signature);

}  // namespace ed25519
}  // namespace engine
