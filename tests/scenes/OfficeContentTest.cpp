/*
 * Tests the office pieces of office.json and how they fit the furniture looks. The loader settles
 * each piece's kind, level limit and price from the office file alone. CheckOffice then compares
 * the loaded pieces with the looks, by the number of pieces and by the stages and pictures each
 * one has.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "scenes/LookContent.h"
#include "scenes/OfficeContent.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestGame.h"

namespace {

using nlohmann::json;
using K = OfisEsya::Ozellik;

std::optional<OfficeContent> Load(const json& office, engine::ContentErrors& errors) {
  TempDir dir;
  std::ofstream(dir.path() / "office.json") << office.dump(1);
  return LoadOfficeContent(dir.path(), errors);
}

// Builds one entry with no checks of its own, so that cases can hand in a wrong kind, level or
// price.
json Piece(const char* kind, int maxLevel, int base) {
  return {{"kind", kind}, {"maxLevel", maxLevel}, {"CrystalStartFiyat", base}};
}

TEST(OfficeContentTest, TheShippedOfficeHasEightPiecesOfEveryKindWithTheirLooks) {
  const OfficeContent& office = ShippedContent()->office;
  ASSERT_EQ(office.pieces.size(), 8u);
  // Eight pieces share six kinds, so the test asks for at least one of each instead of an exact
  // number.
  for (K kind : {K::str, K::hp, K::stun, K::combo, K::regen, K::kazanc}) {
    EXPECT_TRUE(std::any_of(office.pieces.begin(), office.pieces.end(),
                            [kind](const OfficeContent::Piece& p) { return p.kind == kind; }))
        << static_cast<int>(kind);
  }
  EXPECT_EQ(ShippedContent()->looks.office.furniture.size(), 8u);
}

TEST(OfficeContentTest, EachFaultIsAnErrorNamingTheKey) {
  struct Case {
    const char* what;
    json office;
    const char* error;
  };
  // A maxLevel of 0 is one below the range of 1 to 50, and nine pieces are one above the limit of
  // 8. The nine are otherwise valid, so only their count can be refused.
  const Case cases[] = {
      {"a kind the office does not know",
       {{"pieces", {Piece("luck", 4, 3)}}},
       "office.json: pieces[0].kind: must be one of str, hp, stun, combo, regen, kazanc"},
      {"a piece that cannot be upgraded",
       {{"pieces", {Piece("hp", 0, 3)}}},
       "pieces[0].maxLevel: must be 1 to 50"},
      {"a free piece", {{"pieces", {Piece("hp", 3, 0)}}}, "pieces[0].CrystalStartFiyat: must be"},
      {"no pieces", {{"pieces", json::array()}}, "pieces: must list 1 to 8 pieces"},
      {"a ninth piece the next age would lose",
       {{"pieces", json(std::vector<json>(9, Piece("hp", 3, 3)))}},
       "pieces: must list 1 to 8"},
  };
  for (const Case& c : cases) {
    engine::ContentErrors errors;
    EXPECT_FALSE(Load(c.office, errors)) << c.what;
    EXPECT_NE(errors.Report().find(c.error), std::string::npos) << c.what << "\n"
                                                                << errors.Report();
  }
}

TEST(OfficeContentTest, EveryPieceHasAStageAndAPictureForEachLevel) {
  engine::ContentErrors errors;
  auto office = Load({{"pieces", {Piece("hp", 2, 3), Piece("str", 4, 3)}}}, errors);
  ASSERT_TRUE(office) << errors.Report();
  LookContent looks;
  FurnitureLook three;
  // Three stages and pictures fit a piece with maxLevel 2, as level 0 counts too: levels 0, 1 and
  // 2.
  three.stages.resize(3);
  three.pictures.resize(3);
  looks.office.furniture = {three};
  CheckOffice(*office, looks, errors);
  EXPECT_NE(errors.Report().find("looks.json: office.furniture: must list a look for each of the "
                                 "2 pieces"),
            std::string::npos)
      << errors.Report();
  engine::ContentErrors levels;
  // Now the counts match and the levels decide. The second piece goes up to level 4 and needs 4 +
  // 1 = 5 stages and pictures but has 3. The first fits, so exactly two errors are expected.
  looks.office.furniture = {three, three};
  CheckOffice(*office, looks, levels);
  EXPECT_NE(levels.Report().find("office.furniture[1].stages: must list 5 stages"),
            std::string::npos)
      << levels.Report();
  EXPECT_NE(levels.Report().find("office.furniture[1].pictures: must list 5 pictures"),
            std::string::npos);
  EXPECT_EQ(levels.lines().size(), 2u) << levels.Report();
}

}  // namespace
