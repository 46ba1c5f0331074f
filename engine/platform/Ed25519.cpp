/*
 * Makes Ed25519 keys, signs with them and checks signatures, turning PEM and base64 text into
 * OpenSSL objects and back. Each public function reads its key afresh from text, so no key is kept
 * between calls. The owning pointers at the top free the OpenSSL objects on every path, early
 * returns and exceptions included. Unreadable input comes back as an empty Key or nullopt, while a
 * failure to make a new key pair throws.
 */
#include "engine/platform/Ed25519.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace engine::ed25519 {
namespace {

struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct BioFree {
  void operator()(BIO* b) const { BIO_free(b); }
};
struct MdFree {
  void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Bio = std::unique_ptr<BIO, BioFree>;
using MdContext = std::unique_ptr<EVP_MD_CTX, MdFree>;

// Copies the bytes out, because the memory belongs to the BIO and goes away with it.
std::string Drain(BIO* bio) {
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio, &data);
  return size > 0 ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

// The BIO reads the caller's text in place without copying it, so the text must outlive the
// returned Bio.
Bio Reader(std::string_view pem) {
  return Bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
}

// A PEM text may hold another kind of key, such as RSA, that parses well; this check turns it
// away, and a null key too.
bool IsEd25519(const Key& key) {
  return key && EVP_PKEY_get_base_id(key.get()) == EVP_PKEY_ED25519;
}

Key ReadPrivate(std::string_view pem) {
  Bio in = Reader(pem);
  Key key(in ? PEM_read_bio_PrivateKey(in.get(), nullptr, nullptr, nullptr) : nullptr);
  return IsEd25519(key) ? std::move(key) : Key();
}

Key ReadPublic(std::string_view pem) {
  Bio in = Reader(pem);
  Key key(in ? PEM_read_bio_PUBKEY(in.get(), nullptr, nullptr, nullptr) : nullptr);
  return IsEd25519(key) ? std::move(key) : Key();
}

std::string PublicPem(EVP_PKEY* key) {
  Bio out(BIO_new(BIO_s_mem()));
  if (!out || PEM_write_bio_PUBKEY(out.get(), key) != 1) return {};
  return Drain(out.get());
}

std::string Base64(const std::vector<unsigned char>& bytes) {
  // Every three bytes, or part of three, become four characters: a 64-byte signature gives 4 *
  // ((64 + 2) / 3) = 88. EVP_EncodeBlock also writes a closing zero, which lands on the string's
  // own terminator.
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

std::optional<std::vector<unsigned char>> FromBase64(std::string_view text) {
  // Padded base64 comes in groups of four characters, so any other length is refused before
  // decoding.
  if (text.empty() || text.size() % 4 != 0) return std::nullopt;
  std::vector<unsigned char> out(text.size() / 4 * 3);
  const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int>(text.size()));
  if (n < 0) return std::nullopt;
  std::size_t size = static_cast<std::size_t>(n);
  // EVP_DecodeBlock counts the padding as zero bytes.
  for (std::size_t i = text.size(); i > 0 && text[i - 1] == '='; --i)
    --size;
  out.resize(size);
  return out;
}

}  // namespace

KeyPair Generate() {
  EVP_PKEY* raw = nullptr;
  std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(
      EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), EVP_PKEY_CTX_free);
  if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_keygen(ctx.get(), &raw) != 1)
    throw std::runtime_error("Ed25519 keys cannot be made");
  // Ownership starts here, so the key is freed even if the writing below throws.
  Key key(raw);
  Bio out(BIO_new(BIO_s_mem()));
  // With no cipher given the private key is written unencrypted, and ReadPrivate can load it
  // without a passphrase.
  if (!out ||
      PEM_write_bio_PrivateKey(out.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
    throw std::runtime_error("an Ed25519 key cannot be written");
  return {Drain(out.get()), PublicPem(key.get())};
}

std::optional<std::string> PublicOf(std::string_view privatePem) {
  Key key = ReadPrivate(privatePem);
  if (!key) return std::nullopt;
  std::string pem = PublicPem(key.get());
  if (pem.empty()) return std::nullopt;
  return pem;
}

std::optional<std::string> Sign(std::string_view privatePem, std::string_view message) {
  Key key = ReadPrivate(privatePem);
  MdContext ctx(EVP_MD_CTX_new());
  // The digest argument must stay null, since Ed25519 does its own hashing and OpenSSL refuses a
  // separate digest for it.
  if (!key || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
    return std::nullopt;
  std::size_t size = 0;
  const auto* data = reinterpret_cast<const unsigned char*>(message.data());
  // With a null buffer this call only reports the size needed; the second call makes the
  // signature. Ed25519 takes the whole message in one call, not piece by piece.
  if (EVP_DigestSign(ctx.get(), nullptr, &size, data, message.size()) != 1) return std::nullopt;
  std::vector<unsigned char> signature(size);
  if (EVP_DigestSign(ctx.get(), signature.data(), &size, data, message.size()) != 1)
    return std::nullopt;
  signature.resize(size);
  return Base64(signature);
}

bool Verify(std::string_view publicPem, std::string_view message, std::string_view signature) {
  Key key = ReadPublic(publicPem);
  auto bytes = FromBase64(signature);
  MdContext ctx(EVP_MD_CTX_new());
  if (!key || !bytes || !ctx ||
      EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
    return false;
  // OpenSSL answers 1 for a match, and 0 or a negative number for a mismatch or an error, so only
  // an exact 1 counts.
  return EVP_DigestVerify(ctx.get(), bytes->data(), bytes->size(),
                          reinterpret_cast<const unsigned char*>(message.data()),
                          message.size()) == 1;
}

}  // namespace engine::ed25519
