/*
 * Builds a short-lived certificate with OpenSSL and writes it and its key where a test server can
 * load them. Names, dates and extensions are all set before the signing, because the signature
 * covers them. A failed step that is checked throws through Require.
 */
#include "tests/support/TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

void Require(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

void AddExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The certificate is both issuer and subject here, since it signs itself.
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  Require(ext != nullptr, "extension");
  // Adds a copy at the end, so the original still has to be freed.
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

void WritePem(const std::filesystem::path& file, const std::function<int(FILE*)>& write) {
  FILE* f = std::fopen(file.c_str(), "wb");
  Require(f != nullptr, "file");
  int ok = write(f);
  // Closed before the result is checked, so that a failed write does not leave the file open.
  std::fclose(f);
  Require(ok == 1, "PEM");
}

}  // namespace

TestCertificate MakeSelfSignedCertificate(const std::filesystem::path& dir) {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  Require(key != nullptr, "key");
  std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
  X509* c = cert.get();
  // Versions count from zero: 2 means version 3, the one that allows extensions.
  X509_set_version(c, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(c), 1);
  // Valid from an hour ago, which leaves room for small clock differences.
  X509_gmtime_adj(X509_getm_notBefore(c), -3600);
  X509_gmtime_adj(X509_getm_notAfter(c), 24 * 3600);
  X509_set_pubkey(c, key.get());
  X509_NAME* name = X509_get_subject_name(c);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(c, name);
  // Clients match an IP address against this extension rather than the common name.
  AddExtension(c, NID_subject_alt_name, "IP:127.0.0.1");
  // Lets a client use the certificate itself as the authority.
  AddExtension(c, NID_basic_constraints, "critical,CA:TRUE");
  Require(X509_sign(c, key.get(), EVP_sha256()) > 0, "signature");

  TestCertificate out{(dir / "test-cert.pem").string(), (dir / "test-key.pem").string()};
  WritePem(out.certFile, [&](FILE* f) { return PEM_write_X509(f, c); });
  WritePem(out.keyFile, [&](FILE* f) {
    // No cipher is given, so the key is written unencrypted and loads without a password.
    return PEM_write_PrivateKey(f, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
  return out;
}
