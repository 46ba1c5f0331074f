/*
 * Assembles the customer object tree and the shop floor's registry, customer pool and text bubble.
 * BuildShopFloor fills the pool through BuildCustomer and gives the registry a callback that
 * builds further customers the same way. Both also work without looks: the objects and links that
 * the components rely on are still made, but the shapes and panels are left out. Looks are held by
 * pointer, so they must outlive every customer built from them.
 */
#include "core/AracKiralamaController.h"
#include "core/MusteriHizmetleri.h"
#include "core/TextSpawner.h"
#include "core/TextTekli.h"
#include "core/insan.h"
#include "core/insanUrunUi.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "scenes/CustomerSkin.h"
#include "scenes/SceneBuilders.h"

namespace scene_parts {

using engine::Object;

namespace {

// Customers reach 6.2 m/s and must halt within the 0.6 m of a waiting spot.
constexpr float kCustomerAcceleration = 40.f;
constexpr float kCustomerRadius = 0.3f;

// `count` hidden children of `parent`, each with its look when there are looks.
void Hidden(engine::World& w, Object* parent, const std::string& name, int count,
            const std::vector<Look>* looks = nullptr) {
  // The count decides how many children there are, not the looks: with 5 children and 3 looks,
  // children 3 and 4 exist without a look, and the indices still match.
  for (int i = 0; i < count; ++i) {
    Object* o = Child(w, parent, name + std::to_string(i), false);
    if (looks && static_cast<std::size_t>(i) < looks->size())
      AddLook(o, (*looks)[static_cast<std::size_t>(i)]);
  }
}

// The body's shapes, with the ones its skin paints handed to the painter.
void Body(Object* o, Object* body, const CustomerLooks& looks) {
  auto* skin = o->AddComponent<CustomerSkin>();
  // This lookup needs insan to be on the object already, which is why BuildCustomer attaches it
  // before calling Body.
  skin->customer = o->GetComponent<insan>();
  skin->looks = &looks;
  std::vector<engine::Shape*> shapes = AddLook(body, looks.body);
  // Shapes and look entries are paired by index, so this relies on AddLook returning one shape per
  // entry in the same order. Shapes with any other paint keep the colour of their look.
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    if (looks.body[i].paint == ShapeLook::Paint::Shirt) skin->shirt.emplace_back(shapes[i]);
    if (looks.body[i].paint == ShapeLook::Paint::Skin) skin->skin.emplace_back(shapes[i]);
  }
}

// One group of the bubble's faces: an image each, hidden until the bubble picks one.
Object* Faces(engine::World& w, Object* panel, const std::string& name, int count,
              const BubbleLook* look, const std::vector<std::string>* icons) {
  Object* group = Child(w, panel, name);
  // Only a group on a real panel needs a rectangle; it is stretched so that the faces are laid out
  // against the whole panel.
  if (look) {
    auto* rt = group->AddComponent<engine::RectTransform>();
    rt->Stretch();
  }
  for (int i = 0; i < count; ++i) {
    const std::string id = "Yuz" + std::to_string(i);
    // Without a look the faces are bare hidden children with the same names and count, so code
    // that picks a face by index works in both cases.
    if (!look) {
      Child(w, group, id, false);
      continue;
    }
    auto* face =
        Element(w, group, id, look->face, false)->gameObject()->AddComponent<engine::Image>();
    // The index is not checked here: when there is a look, icons must be set and hold at least
    // count names.
    face->sprite = (*icons)[static_cast<std::size_t>(i)];
    face->raycastTarget = false;
  }
  return group;
}

}  // namespace

// The order of steps matters: insan comes first because the skin painter and the order bubble are
// linked to it, and each child is made before the looks are attached to it. The returned customer
// is still inactive.
engine::Object* BuildCustomer(engine::World& w, engine::Object* parent, const CustomerLook& look) {
  const CustomerLooks* looks = look.looks;
  // Made inactive before anything is attached: a customer wakes when it is first released.
  Object* o = w.CreateObject("insan", parent);
  o->SetActive(false);
  auto* c = o->AddComponent<insan>();
  Object* body = Child(w, o, "Govde");
  body->AddComponent<engine::Animator>();
  if (looks) Body(o, body, *looks);
  c->sapkalar = Child(w, body, "Sapkalar");
  Hidden(w, c->sapkalar.get(), "Sapka", look.hats, looks ? &looks->hats : nullptr);
  c->_facesSmiles = Child(w, o, "Yuzler", false);
  Object* smile = Child(w, c->_facesSmiles.get(), "Gulen", false);
  Object* frown = Child(w, c->_facesSmiles.get(), "Kizgin", false);
  c->_UrunMesh = Child(w, o, "Urunler");
  // Three carried products at most can be shown; they start hidden like the hats.
  Hidden(w, c->_UrunMesh.get(), "Urun", 3, looks ? &looks->carried : nullptr);
  c->_paraEffect = Child(w, o, "ParaEffect", false);
  if (looks) {
    AddLook(smile, looks->smile);
    AddLook(frown, looks->frown);
    AddLook(c->_paraEffect.get(), looks->money);
  }
  auto* agent = o->AddComponent<engine::NavAgent>();
  agent->set_radius(kCustomerRadius);
  agent->set_acceleration(kCustomerAcceleration);
  // The order bubble holds the balloon with the icon of the wanted station.
  auto* balloon = o->AddComponent<insanUrunUi>();
  balloon->_insan = c;
  if (looks) {
    c->_siparisim = WorldPanel(w, o, "Siparis", looks->order, false);
    balloon->_Urun1Balon =
        Element(w, c->_siparisim.get(), "Balon", looks->orderIcon, false)->gameObject();
    engine::RectTransform* icon = Element(w, balloon->_Urun1Balon.get(), "Icon", looks->orderIcon);
    // The icon is built from the same look as its balloon, so any offset in that look has already
    // moved the balloon. Zeroing it here keeps the icon from being shifted a second time inside
    // its parent.
    icon->anchoredPosition = {};
    balloon->_Urun1icon = icon->gameObject()->AddComponent<engine::Image>();
    balloon->_Urun1icon->raycastTarget = false;
  } else {
    // The same three objects are made without a look, so the links of insan and insanUrunUi are
    // set either way.
    c->_siparisim = Child(w, o, "Siparis", false);
    balloon->_Urun1Balon = Child(w, c->_siparisim.get(), "Balon", false);
    balloon->_Urun1icon =
        Child(w, balloon->_Urun1Balon.get(), "Icon")->AddComponent<engine::Image>();
  }
  return o;
}

void BuildShopFloor(engine::World& w, const CustomerLook& look) {
  Object* registry = w.CreateObject("MusteriHizmetleri");
  auto* hizmetler = registry->AddComponent<MusteriHizmetleri>();
  Object* pool = Child(w, registry, "insanPool");
  for (int i = 0; i < look.pooled; ++i)
    BuildCustomer(w, pool, look);
  hizmetler->insanPool = pool;
  // The look is captured by value because the callback outlives this call and its reference
  // parameter. The copy still points to the same CustomerLooks. The parent must not be null, as
  // the world is taken from it.
  hizmetler->_yedekinsan = [look](Object* parent) {
    return BuildCustomer(parent->world(), parent, look);
  };

  w.CreateObject("AracKiralamaController")->AddComponent<AracKiralamaController>();

  // The bubble follows its customer's feet; its panel stands over the customer's head.
  const BubbleLook* bubbleLook = look.looks ? &look.looks->bubble : nullptr;
  Object* spawner = w.CreateObject("TextSpawner");
  spawner->AddComponent<TextSpawner>();
  Object* bubble = Child(w, spawner, "Balon", false);
  auto* text = bubble->AddComponent<TextTekli>();
  // Without a look the bubble serves as its own panel, and the face groups hang directly under it.
  Object* panel = bubbleLook ? WorldPanel(w, bubble, "Panel", bubbleLook->panel) : bubble;
  // The happy and sad lists must each hold at least look.faces names, since Faces indexes them up
  // to that count.
  text->_happy =
      Faces(w, panel, "Mutlu", look.faces, bubbleLook, bubbleLook ? &bubbleLook->happy : nullptr);
  text->_sad =
      Faces(w, panel, "Uzgun", look.faces, bubbleLook, bubbleLook ? &bubbleLook->sad : nullptr);
  if (bubbleLook) {
    text->_text = TextElement(w, panel, "Yazi", bubbleLook->text);
  } else {
    // A plain label stands in for the styled one, so _text is set in both cases.
    text->_text = Child(w, bubble, "Yazi")->AddComponent<engine::Label>();
  }
}

}  // namespace scene_parts
