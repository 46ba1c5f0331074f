/*
 * Builds the object tree of the operation area and returns pointers to the parts that the battle
 * and the dig drive. Ground, vehicle, dig area, backdrops and the pool of enemies are made at
 * once, while commanders are made later, one per call of the returned commanderModel. Both kinds
 * of unit come from UnitModel, which wires a KomutanKontrol to its labels, bar and effects.
 * Objects get their layer last, when the children they need are in place.
 */
#include "core/FalseDestroyLater.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "operations/KomutanKontrol.h"
#include "scenes/GroundScroll.h"
#include "scenes/OperationArea.h"
#include "scenes/SceneBuilders.h"
#include "scenes/UnitPose.h"

namespace scene_parts {

namespace {

using engine::Object;
using engine::Vec3;

// How long the effects of a shot stay up.
constexpr float kEffectSeconds = 0.55f;
// The muzzle flash is far shorter than the other effects, which stay up for kEffectSeconds.
constexpr float kFlashSeconds = 0.15f;

// Sets the layer on the object and then on its children, level by level. It reaches only the
// children present at the time of the call; what is added later needs its own call.
void OnLayer(Object* o, int layer) {
  o->set_layer(layer);
  for (int i = 0; i < o->childCount(); ++i)
    OnLayer(o->GetChild(i), layer);
}

// An effect that shows its look while it plays and hides itself after `seconds`.
engine::ParticleSystem* Effect(engine::World& w, Object* parent, const std::string& name,
                               const Look& look, float seconds) {
  // The object starts hidden, so nothing shows until the unit sets the effect off.
  Object* o = Child(w, parent, name, false);
  AddLook(o, look);
  auto* effect = o->AddComponent<engine::ParticleSystem>();
  effect->burstCount = 1;
  effect->startLifetime = seconds;
  // The hiding uses the same time as the particle's life, so look and burst end together, and the
  // object stays in the tree for the next use.
  auto* hide = o->AddComponent<FalseDestroyLater>();
  hide->falseit = true;
  hide->second = seconds;
  return effect;
}

// A label over the unit, standing in its own panel where the unit's panel stands.
engine::Label* LabelOver(engine::World& w, Object* parent, const UnitLooks& u,
                         const TextLook& text) {
  // Only the colour of the copied panel changes: the text keeps the size and place of the health
  // panel but has no background of its own.
  PanelLook panel = u.panel;
  panel.color = engine::Color::Clear();
  Object* canvas = WorldPanel(w, parent, "Yazi", panel);
  engine::Label* label = TextElement(w, canvas, "Text", text);
  label->bold = true;
  label->wrap = false;
  return label;
}

// Builds a bar of two images, a dark back and a fill in the side's colour that is stretched over
// it. The slider sits on the panel rather than on the bar and works on the fill's rectangle. It
// only displays: the images take no raycasts and the slider no input.
engine::Slider* HealthBar(engine::World& w, Object* panel, const UnitLooks& u, bool komutan) {
  engine::RectTransform* bar = Element(w, panel, "Bar", u.healthBar);
  auto* back = bar->gameObject()->AddComponent<engine::Image>();
  back->sprite = "bar";
  back->color = engine::Color::FromRgb(0x1E2619, 0.85f);
  back->raycastTarget = false;
  Object* fill = Child(w, bar->gameObject(), "Fill");
  auto* fillRect = fill->AddComponent<engine::RectTransform>();
  fillRect->Stretch();
  auto* image = fill->AddComponent<engine::Image>();
  image->sprite = "bar";
  image->color = komutan ? u.playerColor : u.enemyColor;
  image->raycastTarget = false;
  auto* slider = panel->AddComponent<engine::Slider>();
  slider->fillRect = fillRect;
  slider->interactable = false;
  return slider;
}

// A unit model: [0] its body, [1] what it holds, [2] the unit with its marker, health panel,
// stun marker and effects.
Object* UnitModel(engine::World& w, Object* parent, const std::string& name, const Look& body,
                  const UnitLooks& u, bool komutan, const OperationLooks* held, Vec3 depthAxis,
                  int layer) {
  Object* model = Child(w, parent, name);
  auto* anim = model->AddComponent<engine::Animator>();
  anim->AddState({"Base Layer.Idle", 1, true, {}});
  Object* bodyObject = Child(w, model, "Govde");
  AddLook(bodyObject, body);
  // UnitPose gets both the animator and the body, which links the animation state to the body
  // object.
  auto* pose = model->AddComponent<UnitPose>();
  pose->anim = anim;
  pose->body = bodyObject;
  // This object is made even when the unit holds nothing, because the unit must stay the model's
  // third child: without it an enemy's unit would move from index 2 to index 1.
  Object* hands = Child(w, model, "Eller");
  Object* unitObject = Child(w, model, "Birim");
  auto* unit = unitObject->AddComponent<KomutanKontrol>();
  unit->komutan = komutan;
  unit->depthAxis = depthAxis;
  unit->_myAnim = anim;
  // Only commanders pass `held`. Gun and pickaxe start hidden, and for the pool's enemies _silah
  // and _kazma are not set here.
  if (held) {
    Object* gun = Child(w, hands, "Silah", false);
    AddLook(gun, held->weapon);
    unit->_silah = gun;
    Object* pickaxe = Child(w, hands, "Kazma", false);
    AddLook(pickaxe, held->pickaxe);
    unit->_kazma = pickaxe;
  }
  // One marker look serves both sides; its shapes are recoloured here, so the colour given in the
  // look itself does not show.
  Object* marker = Child(w, unitObject, "Isaret", false);
  for (engine::Shape* s : AddLook(marker, u.marker))
    s->color = komutan ? u.playerColor : u.enemyColor;
  unit->_bottomColor = marker;

  Object* panel = WorldPanel(w, unitObject, "Can", u.panel, false);
  unit->healthBarSlider = HealthBar(w, panel, u, komutan);
  unit->_cankac = TextElement(w, panel, "Deger", u.health);
  unit->_cankac->bold = true;
  unit->_cankac->wrap = false;

  // The label hangs under the stun object, so showing or hiding that one object covers both.
  Object* stun = Child(w, unitObject, "Sersem", false);
  AddLook(stun, u.stun);
  unit->_stuntext = LabelOver(w, stun, u, u.special);
  unit->_StunYedimObj = stun;
  // The labels of the hit, heal and combo effects are children of their effect objects and so
  // appear and vanish with them. The regeneration effect and the flash have no label.
  unit->hpDecreaseEffect = Effect(w, unitObject, "Vurus", u.hit, kEffectSeconds);
  unit->_hpDecreaseText = LabelOver(w, unit->hpDecreaseEffect->gameObject(), u, u.damage);
  unit->hpIncreaseEffect = Effect(w, unitObject, "Iyilesme", u.heal, kEffectSeconds);
  unit->_hpIncreaseText = LabelOver(w, unit->hpIncreaseEffect->gameObject(), u, u.healed);
  unit->_ComboYaptimObj = Effect(w, unitObject, "Kombo", u.combo, kEffectSeconds);
  unit->_combotext = LabelOver(w, unit->_ComboYaptimObj->gameObject(), u, u.special);
  unit->_RegenYaptimObj = Effect(w, unitObject, "Yenilenme", u.regen, kEffectSeconds);
  unit->_gunFlare = Effect(w, unitObject, "Namlu", u.flash, kFlashSeconds);
  // A unit takes turns only in a battle.
  unit->set_enabled(false);
  // This must follow the last child. For a commander it is the only layer pass, since that model
  // is made after BuildOperationArea has run its own.
  OnLayer(model, layer);
  return model;
}

}  // namespace

OperationArea BuildOperationArea(engine::World& w, Object* parent, const OperationLooks& looks,
                                 const OperationContent& content, int layer) {
  OperationArea a;
  // Only the y part of the view is used, so the area turns with the camera but stays level.
  const Vec3 facing{0, kOperationView.y, 0};
  a.root = Placed(w, parent, "OperasyonAlani", kOperationBase, facing);
  // The area's forward direction in world space, handed to each unit as its depth axis. A turn of
  // 180 degrees, for example, makes it (0, 0, -1).
  const Vec3 depth = engine::Quat::Euler(facing) * Vec3{0, 0, 1};
  a.animator = a.root->AddComponent<engine::Animator>();
  for (const engine::AnimatorState& s : content.areaAnimation)
    a.animator->AddState(s);

  AddLook(Child(w, a.root, "Zemin"), looks.ground);
  Object* ground = Child(w, a.root, "Yer");
  a.ground = ground->AddComponent<engine::Animator>();
  a.ground->AddState({"Base Layer.yerhareket", 1, true, {}});
  auto* scroll = ground->AddComponent<GroundScroll>();
  scroll->drive = a.ground;
  // The span counts one gap per stripe, including the one after the last. With 10 stripes 2 apart
  // it is 20 and the stripes stand at -10 to 8; the next would be at 10, one span from the first,
  // so the pattern repeats evenly.
  scroll->span = static_cast<float>(looks.stripes) * looks.stripeGap;
  for (int i = 0; i < looks.stripes; ++i) {
    const float x = -scroll->span / 2 + static_cast<float>(i) * looks.stripeGap;
    AddLook(Placed(w, ground, "Serit" + std::to_string(i), {x, 0, 0}), looks.stripe);
  }

  Object* vehicle = Child(w, a.root, "Arac");
  AddLook(vehicle, looks.vehicle);
  for (std::size_t i = 0; i < a.seats.size(); ++i)
    a.seats[i] = Placed(w, vehicle, "Koltuk" + std::to_string(i), looks.seats[i]);
  Object* smoke = Placed(w, a.root, "Duman", looks.smokeAt);
  AddLook(smoke, looks.smoke);
  a.smoke = smoke->AddComponent<engine::ParticleSystem>();
  a.smoke->loop = true;

  a.digArea = Child(w, a.root, "KaziAlani");
  AddLook(a.digArea, looks.digArea);
  // The holder is hidden while the backdrops under it are not, so turning on the holder alone
  // would show them all.
  a.backdrops = Child(w, a.root, "Arkaplanlar", false);
  for (std::size_t i = 0; i < looks.backdrops.size(); ++i)
    AddLook(Child(w, a.backdrops, "Arkaplan" + std::to_string(i)), looks.backdrops[i]);

  // The enemy's seats face the player.
  a.enemySeatsRoot = Child(w, a.root, "DusmanYerleri", false);
  for (std::size_t k = 0; k < a.enemySeats.size(); ++k)
    a.enemySeats[k] = Placed(w, a.enemySeatsRoot, "DusmanYeri" + std::to_string(k),
                             looks.enemySeats[k], {0, 180, 0});
  // The pool is hidden as a whole, which keeps the four enemies out of sight while they wait in
  // it.
  a.enemyPool = Child(w, a.root, "DusmanHavuzu", false);
  for (std::size_t k = 0; k < a.enemies.size(); ++k)
    a.enemies[k] = UnitModel(w, a.enemyPool, "Dusman" + std::to_string(k), looks.enemies[k],
                             looks.unit, false, nullptr, depth, layer);

  // The function keeps pointers to the world and the looks, not copies, so both must outlive each
  // copy of the returned OperationArea that may still call it. The depth axis and the layer are
  // held by value.
  engine::World* world = &w;
  const OperationLooks* l = &looks;
  a.commanderModel = [world, l, depth, layer](Object* place) {
    return UnitModel(*world, place, "Komutan", l->commander, l->unit, true, l, depth, layer);
  };
  OnLayer(a.root, layer);
  return a;
}

}  // namespace scene_parts
