/*
 * Runs the rating page from its opening to one of its exits. Start requests the review flow,
 * InitReview keeps the granted information, and ratelate1s launches the prompt unless the rate
 * button got there first; `rateclicked` is what the two share. The exits go through Leave, which
 * gives the modal flag back.
 */
#include "services/RateUsPage.h"

#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/SoundManager.h"
#include "services/MakerLinks.h"

namespace {

void SaveRated(int rated) {
  engine::SaveFile().Set("Feedlendi", rated);
  GameManager::Rated = rated;
}

}  // namespace

void RateUsPage::OnEnable() {
  const Lang& lang = Lang::Get();
  if (_title) _title->text = lang.rateusbtntext();
  if (_subtitle) _subtitle->text = lang.rateustitle();
  if (_btnrate) _btnrate->text = lang.rateus();
  if (_closebtn) _closebtn->SetActive(false);
  GameManager::PageAcildi = true;
}

void RateUsPage::Start() {
  request = StartCoroutine(InitReview(false));
}

void RateUsPage::Update() {
  closetimer += engine::Time::deltaTime();
  if (closetimer > 3.4f) {
    if (_closebtn) _closebtn->SetActive(true);
    closetimer = 0;
  }
}

engine::Routine RateUsPage::InitReview(bool force) {
  const engine::ReviewAnswer answer =
      co_await engine::Runtime::Current().review().RequestReviewFlow();
  if (answer.success) {
    reviewInfo = answer.info;
    StartCoroutine(ratelate1s());
  } else {
    engine::Log::Info("rating: the in-app review was refused: " + answer.error);
    // Only the retry after a launch without information passes `force`, so a refusal of the
    // request made by Start leaves the page up and opens nothing.
    if (force) DirectlyOpen();
  }
}

engine::Routine RateUsPage::ratelate1s() {
  co_await engine::WaitSeconds(1);
  if (!rateclicked) {
    rateclicked = true;
    StartCoroutine(LaunchReview());
  }
}

engine::Routine RateUsPage::LaunchReview() {
  if (!reviewInfo) {
    // The first request may still be waiting; it is stopped so that only the new one answers. A
    // grant here also starts ratelate1s, which finds `rateclicked` already true and launches
    // nothing.
    StopCoroutine(request);
    co_await InitReview(true);
    // Refused again: the market page is open.
    if (!reviewInfo) co_return;
  }
  const std::string info = *reviewInfo;
  const engine::ReviewAnswer answer =
      co_await engine::Runtime::Current().review().LaunchReviewFlow(info);
  // Dropped before the answer is examined, so after a failed prompt the next press requests fresh
  // information.
  reviewInfo.reset();
  if (!answer.success) {
    engine::Log::Info("rating: the review prompt failed: " + answer.error);
    DirectlyOpen();
    co_return;
  }
  SaveRated(1);
  Leave();
  SoundManager::Sfx(SoundManager::_click);
}

void RateUsPage::RateAndReview() {
  rateclicked = true;
  StartCoroutine(LaunchReview());
}

void RateUsPage::RateClick() {
  SaveRated(1);
  Leave();
  SoundManager::Sfx(SoundManager::_click);
  DirectlyOpen();
}

void RateUsPage::DirectlyOpen() {
  maker_links::Open(maker_links::kMarket);
}

void RateUsPage::Close() {
  // Rated stays 0, the value with which the rating gate can arm again in a later run.
  SaveRated(0);
  Leave();
}

void RateUsPage::OnApplicationFocus(bool) {
  Leave();
}

void RateUsPage::Leave() {
  CameraHandler::lokasyonclicktimer = 0;
  GameManager::PageAcildi = false;
  gameObject()->SetActive(false);
}
