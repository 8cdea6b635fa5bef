// The advertisement service: one answer per request, delivered between frames; the game's own
// overlay with its countdown, skip and close controls, and the keyboard it takes while shown.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "core/scene_numbers.h"
#include "engine/platform/ad_overlay.h"
#include "engine/platform/advertisements.h"
#include "engine/ui/ui_label.h"
#include "harness/harness.h"

using engine::Advertisements;
using Result = engine::Advertisements::Result;
using testing_support::Harness;

namespace {

// Collects answers in the order they arrive, so comparing the whole vector catches a missing
// answer and a repeated one alike.
struct Answers {
  std::vector<Result> results;
  // The handler captures this, so the Answers object has to stay in place and alive until the
  // request has been answered.
  Advertisements::Handler handler() {
    return [this](Result r) { results.push_back(r); };
  }
};

constexpr float kSecond = 1.0f;
// Rounds to the nearest whole frame. A plain cast would drop a frame whenever the float quotient
// lands just under a whole number.
int frames(float seconds) { return static_cast<int>(std::lround(seconds / Harness::kFrameSeconds)); }

struct Overlay {
  Harness h;
  Answers answers;
  Overlay() {
    h.load(core::Menu);  // a scene with a pointer event system, as every screen has
    h.step();
  }
  // Makes the request and nothing more; tests step the harness afterwards before they look for an
  // overlay or an answer.
  void show(const char* placement) { h.engine().ads().show(placement, answers.handler()); }
  // False both for an object that does not exist and for one that is inactive. Where a test needs
  // the overlay to be gone altogether, it compares h.object() with nullptr instead.
  bool shown(const char* name) {
    engine::Object* o = h.object(name);
    return o && o->activeInHierarchy();
  }
};

}  // namespace

TEST(Advertisements, AnAnswerComesOnceAtTheStartOfTheNextFrame) {
  for (const Result r : {Result::Finished, Result::Skipped, Result::Failed}) {
    Harness h(false);
    engine::AnsweringAdvertisements ads(r);
    ads.bind(h.engine());
    Answers answers;
    ads.show("skippableAds", answers.handler());
    EXPECT_TRUE(answers.results.empty()) << "never inside show()";
    ads.deliverResults();
    // The second delivery has to add nothing: the vector is compared whole, so an answer given
    // twice would fail the check below.
    ads.deliverResults();
    EXPECT_EQ(answers.results, std::vector<Result>{r});
    EXPECT_EQ(ads.lastPlacement(), "skippableAds");
  }
}

TEST(Advertisements, OfflineAndSecondRequestsFail) {
  Overlay o;
  o.h.engine().ads().setOnline(false);
  o.show("");
  o.h.step();
  EXPECT_EQ(o.answers.results, std::vector<Result>{Result::Failed});
  EXPECT_EQ(o.h.object("AdOverlay"), nullptr) << "nothing shown offline";

  // Emptied so that the later check for no answer speaks of the second request made through o, not
  // of the offline failure.
  o.answers.results.clear();
  o.h.engine().ads().setOnline(true);
  o.show("");
  Answers second;
  // The first request is still unanswered here. This one fails on the next step while the first
  // keeps its overlay and stays pending.
  o.h.engine().ads().show("", second.handler());
  o.h.step();
  EXPECT_EQ(second.results, std::vector<Result>{Result::Failed}) << "one advertisement at a time";
  EXPECT_TRUE(o.answers.results.empty());
  EXPECT_TRUE(o.h.engine().ads().showing());
}

TEST(Advertisements, TheOverlayCountsDownThenOffersCloseWhichMeansFinished) {
  Overlay o;
  o.show("");
  o.h.step();
  ASSERT_TRUE(o.shown("AdOverlay"));
  EXPECT_EQ(o.h.object("AdCountdown")->get<engine::UiLabel>()->text, "5");
  // About 4.5 of the 5 seconds are gone after this; the 0.6 seconds stepped further down take the
  // total to about 5.1, just past the end of the countdown.
  o.h.step(frames(4.5f * kSecond));
  EXPECT_FALSE(o.shown("AdSkip")) << "the default placement cannot be skipped";
  EXPECT_FALSE(o.shown("AdClose"));
  // click() reports false when the control cannot be pressed, so this tries a real press as well
  // as looking at visibility.
  EXPECT_FALSE(o.h.click("#AdClose"));
  o.h.step(frames(0.6f * kSecond));
  ASSERT_TRUE(o.shown("AdClose"));
  ASSERT_TRUE(o.h.click("#AdClose"));
  o.h.step();
  EXPECT_EQ(o.answers.results, std::vector<Result>{Result::Finished});
  EXPECT_EQ(o.h.object("AdOverlay"), nullptr);
}

TEST(Advertisements, TheSkippablePlacementOffersSkipAfterTwoSeconds) {
  Overlay o;
  o.show("skippableAds");
  // The two steps sit on either side of the two second mark: 1.9 seconds in there is no skip
  // control, 2.1 seconds in there is.
  o.h.step(frames(1.9f * kSecond));
  EXPECT_FALSE(o.shown("AdSkip"));
  o.h.step(frames(0.2f * kSecond));
  ASSERT_TRUE(o.shown("AdSkip"));
  ASSERT_TRUE(o.h.click("#AdSkip"));
  o.h.step();
  EXPECT_EQ(o.answers.results, std::vector<Result>{Result::Skipped});
}

TEST(Advertisements, WhileShownTheGameGetsNoKeysAndTheOverlayRunsOnRealTime) {
  Overlay o;
  // At scale 0 game time stands still, so a countdown run on it would never offer the skip control
  // that the end of this test presses.
  o.h.engine().time().setTimeScale(0);  // a frozen battle, as at its start
  o.show("skippableAds");
  o.h.step();
  engine::Input& input = o.h.engine().input();
  // Left is never let go in this test. The axis reading 0 under the overlay and -1 after it
  // therefore comes from the same held key.
  input.keyDown("left");
  input.keyDown("escape");  // not skippable yet: the game must not see it as "back" either
  o.h.step();
  EXPECT_FALSE(input.pressed("escape"));
  EXPECT_EQ(input.axis("Horizontal"), 0.0f);
  EXPECT_EQ(o.h.engine().scenes().current(), core::Menu);
  // Let go first, so that the escape sent after the skip control appears is a new press and not
  // the old one still held.
  input.keyUp("escape");
  o.h.step(frames(2.1f * kSecond));
  input.keyDown("escape");
  o.h.step();
  input.keyUp("escape");
  o.h.step();
  EXPECT_EQ(o.answers.results, std::vector<Result>{Result::Skipped}) << "Escape presses the shown skip control";
  EXPECT_EQ(input.axis("Horizontal"), -1.0f) << "keys come back once it is gone";
}

TEST(Advertisements, TheOverlayStaysThroughASceneLoadAndReturnCloses) {
  Overlay o;
  o.show("");
  o.h.step();
  // The load is requested with the overlay already up. If the overlay went away with the old
  // scene, there would be no AdClose to find after the countdown.
  o.h.engine().scenes().requestLoad(core::Options);
  o.h.step(frames(5.1f * kSecond));
  ASSERT_TRUE(o.shown("AdClose"));
  o.h.engine().input().keyDown("return");
  o.h.step(2);
  EXPECT_EQ(o.answers.results, std::vector<Result>{Result::Finished});
}

TEST(Advertisements, ACappedPlacementIsShownOnceInItsTimeAndOthersAreNotHeldBack) {
  Overlay o;
  // A reference cast throws if the engine holds another kind of service, so the test cannot go on
  // with the wrong one.
  auto& house = dynamic_cast<engine::OverlayAdvertisements&>(o.h.engine().ads());
  engine::AdOverlayLook look;
  // The cap has to be longer than the countdown, or it would run out while the advertisement is
  // still on the screen.
  look.caps.push_back({"capped", 10.0f});
  house.setLook(look);
  o.show("capped");
  o.h.step(frames(look.seconds + 0.1f));
  ASSERT_TRUE(o.h.click("#AdClose"));
  o.h.step();
  // The cap runs from the showing, not from the closing. With a countdown of 5 seconds about 4.8
  // of the 10 are left: the 0.2 covers the extra 0.1 stepped and the frames spent on closing.
  EXPECT_NEAR(house.secondsUntilAvailable("capped"), 10.0f - look.seconds - 0.2f, 0.1f);
  o.answers.results.clear();
  o.show("capped");
  o.h.step();
  EXPECT_EQ(o.answers.results, std::vector<Result>{Result::Failed}) << "too soon: failed at once";
  EXPECT_EQ(o.h.object("AdOverlay"), nullptr);
  EXPECT_EQ(house.secondsUntilAvailable(""), 0.0f);
  o.answers.results.clear();
  o.show("");  // another placement is shown as ever
  o.h.step();
  EXPECT_TRUE(o.shown("AdOverlay"));
  // The cap on the other placement goes on running during this advertisement and the five seconds
  // after it, which together outlast what was left.
  o.h.step(frames(look.seconds + 0.1f));
  ASSERT_TRUE(o.h.click("#AdClose"));
  o.h.step(frames(5.0f));
  EXPECT_EQ(house.secondsUntilAvailable("capped"), 0.0f);
  o.show("capped");
  o.h.step();
  EXPECT_TRUE(o.shown("AdOverlay")) << "its time is up";

  // The answering form has no caps: every request is answered, as often as asked.
  engine::AnsweringAdvertisements answering(Result::Finished);
  // This service is separate from the engine's own, so stepping the harness is not relied on: each
  // answer is fetched by calling deliverResults() by hand.
  answering.bind(o.h.engine());
  Answers twice;
  answering.show("freeCoins", twice.handler());
  answering.deliverResults();
  answering.show("freeCoins", twice.handler());
  answering.deliverResults();
  EXPECT_EQ(twice.results, (std::vector<Result>{Result::Finished, Result::Finished}));
}
