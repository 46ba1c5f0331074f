#pragma once

#include <filesystem>
#include <memory>

#include "engine/content/ContentReader.h"
#include "scenes/BurstContent.h"
#include "scenes/CameraContent.h"
#include "scenes/CardContent.h"
#include "scenes/EquipmentContent.h"
#include "scenes/EventContent.h"
#include "scenes/GuideContent.h"
#include "scenes/LookContent.h"
#include "scenes/MarketContent.h"
#include "scenes/MissionContent.h"
#include "scenes/OfficeContent.h"
#include "scenes/OperationContent.h"
#include "scenes/PageContent.h"
#include "scenes/ProgressionContent.h"
#include "scenes/RangeContent.h"
#include "scenes/ShopContent.h"
#include "scenes/ShopFloorContent.h"
#include "scenes/SoundContent.h"
#include "scenes/StaffContent.h"
#include "scenes/TutorialContent.h"
#include "scenes/ZoneContent.h"

// Everything authored in content/, loaded and checked once before the game starts.
struct GameContent {
  ZoneContent zones;
  ShopFloorContent shopFloor;
  SoundContent sounds;
  PageContent pages;
  BurstContent bursts;
  CameraContent camera;
  LookContent looks;
  StaffContent staff;
  CardContent cards;
  EquipmentContent equipment;
  MarketContent market;
  OperationContent operations;
  ProgressionContent progression;
  OfficeContent office;
  RangeContent range;
  ShopContent shop;
  MissionContent missions;
  EventContent events;
  GuideContent guide;
  TutorialContent tutorial;
};

// Loads every content file and checks the language tables compiled into the game; nullptr when
// any of them has an error (listed in `errors`).
std::shared_ptr<const GameContent> LoadGameContent(const std::filesystem::path& contentDir,
                                                   engine::ContentErrors& errors);
