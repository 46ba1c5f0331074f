#pragma once

#include <filesystem>
#include <string>

// A self-signed certificate for 127.0.0.1 and its private key, made afresh and written as PEM
// files into a folder: the test TLS server presents it, and a client that is given the
// certificate as its authority trusts it.
struct TestCertificate {
  std::string certFile;
  std::string keyFile;
};

TestCertificate MakeSelfSignedCertificate(const std::filesystem::path& dir);
