#pragma once

#include <string>
#include <string_view>

namespace engine {

// The address rule of every web request: HTTPS to any host, with the certificate checked; plain
// HTTP only to this machine's own loopback addresses (localhost, 127.0.0.0/8, [::1]), which the
// local test servers use. Returns "" when the address may be used, else why not.
std::string CheckWebAddress(std::string_view url);

bool IsLoopbackHost(std::string_view host);

}  // namespace engine
