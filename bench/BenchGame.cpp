#include "bench/BenchGame.h"

#include <sys/resource.h>

#include <stdexcept>
#include <string>

#include "scenes/GameContent.h"
#include "scenes/PlatformStandIns.h"
#include "scenes/Scenes.h"

BenchGame::BenchGame(const std::function<void(engine::SaveStore&)>& prepare) {
  std::string pattern = (std::filesystem::temp_directory_path() / "brellik-bench-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so afterwards the string holds the real folder name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  dir_ = pattern;
  engine::ContentErrors errors;
  auto content = LoadGameContent(engine::ContentDirectory(), errors);
  if (!content) throw std::runtime_error(errors.Report());
  auto c =
      std::make_unique<engine::ManualClock>(engine::DateTime::FromCivil(2026, 12, 27, 15, 0, 0));
  clock_ = c.get();
  engine::RuntimeConfig config;
  config.dataDir = dir_;
  config.clock = std::move(c);
  config.systemInfo = std::make_unique<engine::FakeSystemInfo>();
  UseSandboxMarket(config, *content, engine::SandboxMarket::Answer::Cancel);
  UseStandInAdverts(config, *content);
  runtime_ = std::make_unique<engine::Runtime>(std::move(config));
  RegisterScenes(runtime_->scenes(), content);
  runtime_->scenes().LoadScene(kLoadingScene);
  if (!prepare) return;
  // The presence of this key is the sign that the first-run defaults are written; writing earlier
  // would risk being overwritten by them.
  while (!runtime_->saveFile().Exists("ilkgiris"))
    Frame();
  engine::SaveStore& save = runtime_->saveFile();
  save.Batch([&] { prepare(save); });
}

BenchGame::~BenchGame() {
  // The runtime goes first because its save file lies in the folder about to be deleted. The error
  // code overload keeps a failed removal from throwing out of the destructor.
  runtime_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

void BenchGame::Frame() {
  clock_->AdvanceSeconds(kFrame);
  runtime_->Frame(kFrame);
}

void BenchGame::Run(double seconds) {
  // The quotient is cut, not rounded: 0.04 s is 2.4 frames and runs 2.
  for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i)
    Frame();
}

void EveryStationBuilt(engine::SaveStore& save) {
  for (int k = 0; k < 8; ++k) {
    const std::string n = std::to_string(k);
    save.Set("EklentiKuruldu" + n, true);
    save.Set("EklentiUpgradeSayisi" + n, 60);
    save.Set("EklentiMilestoneSayisi" + n, 3);
    save.Set("EklentiSiradakiMileStone" + n, 100);
  }
}

double PeakMegabytes() {
  rusage usage{};
  // This is a high-water mark for the whole process, so it also includes benchmarks that ran
  // earlier in it.
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}
