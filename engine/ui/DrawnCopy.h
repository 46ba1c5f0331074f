#pragma once

namespace engine {

class Object;

// A copy of an interface element as it is drawn now, for a view that shows what another element
// shows (an item picked from a list, held up on its own): the name, the active flags, the
// rectangle and the transform, the images and labels in their current state, and the children
// the same way. Only what draws is copied; buttons, layouts, masks and behaviours stay with the
// original, so the copy shows and never acts. The copy is the last child of `parent`.
Object* CopyDrawn(const Object& source, Object* parent);

}  // namespace engine
