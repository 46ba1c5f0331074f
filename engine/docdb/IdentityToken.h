#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The identity token the document-database emulator takes for a signed-in player: a JSON Web
// Token with the algorithm "none" and an empty signature ("header.payload."), whose "sub" and
// "user_id" claims are the player id; "iss", "aud", "iat", "exp" and "auth_time" are those an
// identity service would give for `project`, valid for an hour from `issuedAt` (Unix seconds).
// The emulator reads "sub" as the rules' request.auth.uid and checks nothing else; a hosted
// deployment refuses an unsigned token.
std::string UnsignedIdentityToken(std::string_view playerId, std::string_view project,
                                  std::int64_t issuedAt);

}  // namespace engine
