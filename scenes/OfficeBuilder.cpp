#include "core/OfisAlani.h"
#include "core/OfisEsya.h"
#include "engine/ui/Collider.h"
#include "scenes/OfficeContent.h"
#include "scenes/SceneBuilders.h"

namespace scene_parts {

using engine::Object;

// The office stands where the floor places it. Child 0 holds the point the camera flies to (as
// its first child), child 1 the furniture in save order; each piece's children are its stages,
// stage 0 showing until it is bought.
void BuildOffice(engine::World& w, engine::Object* zone, const FloorLayout& floor,
                 const OfficeContent& office, const OfficeLooks& looks) {
  Object* areas = zone->Find("SahneAlan");
  if (!areas || areas->childCount() < 2) return;
  Object* o = areas->GetChild(1);
  o->transform().set_position(floor.officeArea.position);
  o->transform().set_eulerAngles(floor.officeArea.rotation);
  Placed(w, Child(w, o, "Odak"), "Nokta", looks.focus);
  Object* pieces = Child(w, o, "Esyalar");
  auto* area = o->AddComponent<OfisAlani>();
  area->esyalar = pieces;
  for (std::size_t i = 0; i < office.pieces.size() && i < looks.furniture.size(); ++i) {
    const OfficeContent::Piece& p = office.pieces[i];
    const FurnitureLook& look = looks.furniture[i];
    Object* piece = Placed(w, pieces, "Esya" + std::to_string(i), look.at, {0, look.yaw, 0});
    auto* e = piece->AddComponent<OfisEsya>();
    e->maxLevel = p.maxLevel;
    e->CrystalStartFiyat = p.CrystalStartFiyat;
    e->ozellik = p.kind;
    e->_objimages = look.pictures;
    e->_ofisalan = area;
    for (std::size_t k = 0; k < look.stages.size(); ++k)
      AddLook(Child(w, piece, "Asama" + std::to_string(k), k == 0), look.stages[k]);
  }
  AddLook(Child(w, o, "Zemin"), looks.ground);
  Object* hint = Child(w, o, "El", false);
  AddLook(hint, looks.hint);
  area->_ofisustuhand = hint;
  auto* tap = o->AddComponent<engine::BoxCollider>();
  tap->size = looks.tapSize;
  tap->center = {0, looks.tapSize.y / 2, 0};
}

}  // namespace scene_parts
