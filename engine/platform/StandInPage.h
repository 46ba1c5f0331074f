#pragma once

#include <array>
#include <string_view>

namespace engine {

class Object;
struct PageFile;

// A page of a platform stand-in (the sandbox market's confirmation, the stand-in advert): built
// from its page file at the root of the persistent scene, over the game's pages (its root
// carries its own canvas), until the stand-in removes it.
struct StandInPart {
  const char* path;  // below the page's root
  const char* part;  // "label" or "button": what the element must carry
};

// Builds `page`; the caller destroys the returned root when it is answered.
Object* ShowStandInPage(const PageFile& page);

}  // namespace engine
