/*
 * Loads the content tables from one folder, checks those that refer to each other, and hands them
 * over as one read-only bundle. A failed table does not stop the loading, so a single run lists
 * the problems of all the files. A cross-check runs only when the tables it compares have loaded.
 * Only when the error list is empty are the tables moved into the bundle and the customers linked
 * to their looks.
 */
#include "scenes/GameContent.h"

#include "localization/LangTableCheck.h"

std::shared_ptr<const GameContent> LoadGameContent(const std::filesystem::path& dir,
                                                   engine::ContentErrors& errors) {
  auto content = std::make_shared<GameContent>();
  auto zones = LoadZoneContent(dir, errors);
  std::optional<ShopFloorContent> shopFloor;
  // The shop floor is read against the zones and is left out when they failed; the missions
  // further down follow the same rule.
  if (zones) shopFloor = LoadShopFloorContent(dir, *zones, errors);
  auto sounds = LoadSoundContent(dir, errors);
  auto pages = LoadPageContent(dir, errors);
  auto bursts = LoadBurstContent(dir, errors);
  auto camera = LoadCameraContent(dir, errors);
  auto looks = LoadLookContent(dir, errors);
  auto staff = LoadStaffContent(dir, errors);
  auto cards = LoadCardContent(dir, errors);
  auto equipment = LoadEquipmentContent(dir, errors);
  auto market = LoadMarketContent(dir, errors);
  auto operations = LoadOperationContent(dir, errors);
  auto progression = LoadProgressionContent(dir, errors);
  auto office = LoadOfficeContent(dir, errors);
  auto range = LoadRangeContent(dir, errors);
  auto shop = LoadShopContent(dir, errors);
  std::optional<MissionContent> missions;
  if (zones) missions = LoadMissionContent(dir, *zones, errors);
  auto events = LoadEventContent(dir, errors);
  auto guide = LoadGuideContent(dir, errors);
  auto tutorial = LoadTutorialContent(dir, errors);
  if (pages && bursts) CheckBurstTargets(*bursts, *pages, errors);
  if (looks && zones) CheckLooksAgainstZones(*looks, *zones, errors);
  if (pages && looks) CheckPageSprites(*pages, *looks, errors);
  if (cards && looks && zones)
    CheckCards(*cards, *looks, static_cast<int>(zones->zones.size()), errors);
  if (equipment && looks) CheckEquipment(*equipment, *looks, errors);
  if (office && looks) CheckOffice(*office, *looks, errors);
  if (events && cards) CheckEvents(*events, *cards, errors);
  if (guide && pages) CheckGuideTargets(*guide, *pages, errors);
  if (tutorial && pages) CheckTutorialTargets(*tutorial, *pages, errors);
  // These tables come from no content file, so their problems are listed under a name of their own
  // with an empty key.
  for (const std::string& problem : CheckLangTables())
    errors.Add("language tables", "", problem);
  // The dereferences below rely on this return: a loader that gives nothing must also have added
  // an error. Entries that were in the list before the call make it fail as well.
  if (!errors.empty()) return nullptr;
  content->zones = std::move(*zones);
  content->shopFloor = std::move(*shopFloor);
  content->sounds = std::move(*sounds);
  content->pages = std::move(*pages);
  content->bursts = std::move(*bursts);
  content->camera = std::move(*camera);
  content->looks = std::move(*looks);
  content->staff = *staff;
  content->cards = std::move(*cards);
  content->equipment = std::move(*equipment);
  content->market = std::move(*market);
  content->operations = std::move(*operations);
  content->progression = std::move(*progression);
  content->office = std::move(*office);
  content->range = std::move(*range);
  content->shop = std::move(*shop);
  content->missions = std::move(*missions);
  content->events = std::move(*events);
  content->guide = std::move(*guide);
  content->tutorial = std::move(*tutorial);
  // The customers wear the hats and show the faces of their looks.
  CustomerLook& customers = content->zones.customers;
  // Points into this same bundle, so it can be set only after the looks have been moved in. A copy
  // of the bundle would still point at the looks of the first one.
  customers.looks = &content->looks.customers;
  // The counts come from the lists themselves and so follow them when a hat or a face is added;
  // the faces are counted by the happy list.
  customers.hats = static_cast<int>(content->looks.customers.hats.size());
  customers.faces = static_cast<int>(content->looks.customers.bubble.happy.size());
  return content;
}
