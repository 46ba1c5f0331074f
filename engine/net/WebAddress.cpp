/*
 * Decides whether a request may go to an address. CheckWebAddress lets curl parse it, then judges
 * scheme and host: https passes, http passes only when IsLoopbackHost accepts the host, and
 * anything else yields a sentence saying why.
 */
#include "engine/net/WebAddress.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // tolower needs a value in the unsigned char range, so a byte above 127 must not arrive
  // negative.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// One part of a URL as curl itself reads it, so the rule judges the host curl will connect to.
std::string Part(CURLU* url, CURLUPart part) {
  char* value = nullptr;
  if (curl_url_get(url, part, &value, 0) != CURLUE_OK || !value) return "";
  std::string out(value);
  curl_free(value);
  return out;
}

}  // namespace

bool IsLoopbackHost(std::string_view host) {
  std::string h = Lower(host);
  if (h == "localhost") return true;
  // An IPv6 host keeps its brackets in curl's URL parts.
  if (h == "[::1]") return true;
  in_addr v4{};
  // In host order the top byte is the address's first number, so 127 there is enough, whatever the
  // other three are.
  if (inet_pton(AF_INET, h.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  return false;
}

std::string CheckWebAddress(std::string_view address) {
  CURLU* url = curl_url();
  if (!url) return "the address cannot be read";
  std::string text(address);
  std::string problem;
  if (curl_url_set(url, CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
    problem = "\"" + text + "\" is not a web address";
  } else {
    std::string scheme = Lower(Part(url, CURLUPART_SCHEME));
    std::string host = Part(url, CURLUPART_HOST);
    if (scheme == "https") {
      // allowed to any host
    } else if (scheme == "http") {
      if (!IsLoopbackHost(host)) {
        problem =
            "plain http is refused for " + host + ": only https, or http to a loopback address";
      }
    } else {
      problem =
          "the scheme \"" + scheme + "\" is not allowed: only https, or http to a loopback address";
    }
  }
  curl_url_cleanup(url);
  return problem;
}

}  // namespace engine
