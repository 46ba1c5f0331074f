/*
 * Writes the label once, in the language current at start.
 */
#include "core/AcilabilirBoxText.h"

#include "core/Lang.h"

void AcilabilirBoxText::Start() {
  _text->text = Lang::Get().yeni();
}
