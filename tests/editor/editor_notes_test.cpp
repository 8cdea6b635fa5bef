// What the editor and the custom level screen tell the player: the battle's own places drawn on
// the field, "SAVED" after a save (and not after a load), and an empty slot's PLAY saying so on
// the screen it opens again.
#include <gtest/gtest.h>

#include <string>

#include "core/scene_numbers.h"
#include "editor/ui_notice.h"
#include "engine/platform/sprite_renderer.h"
#include "engine/world/object.h"
#include "harness/harness.h"
#include "levels/level_grid.h"
#include "levels/slot_keys.h"
#include "scenes/battle_places.h"

using testing_support::Harness;

namespace {

// Drives the editor and the custom level screen through the harness, one real scene at a time, and
// checks which notes and marks are visible. Each test loads a scene and steps two frames before it
// looks, then clicks and reads again. Both helpers count an object as seen only when it exists and
// is active along with its parents, so text left in a hidden label does not count.
bool shown(Harness& h, const std::string& name) {
  engine::Object* o = h.object(name);
  return o && o->activeInHierarchy();
}

// Gives "-" both when the label is missing and when it is hidden, so one string comparison covers
// "no note" and the exact wording.
std::string note(Harness& h) {
  engine::Object* o = h.object("NoticeText");
  return o && o->activeInHierarchy() ? o->get<engine::UiLabel>()->text : "-";
}

}  // namespace

TEST(EditorNotes, TheFieldShowsTheBaseThePlayersStartAndTheEnemyEntries) {
  Harness h;
  h.load(core::LevelEditor);
  h.step(2);
  // The expected positions come from kPlaces, so a place moved there needs no change here; the
  // object names and pictures are spelled out.
  const struct {
    const char* name;
    const char* picture;
    levels::CellCentre at;
  } places[] = {{"BasePlace", "base", scenes::kPlaces.base},
                {"PlayerStartPlace", "tank.player.0", scenes::kPlaces.playerStart},
                {"EnemyEntry1", "spawner", scenes::kPlaces.entries[0]},
                {"EnemyEntry2", "spawner", scenes::kPlaces.entries[1]},
                {"EnemyEntry3", "spawner", scenes::kPlaces.entries[2]}};
  for (const auto& p : places) {
    engine::Object* o = h.object(p.name);
    // Fatal, because the next lines dereference the object.
    ASSERT_NE(o, nullptr) << p.name;
    EXPECT_EQ(o->position().x, static_cast<float>(p.at.x)) << p.name;
    EXPECT_EQ(o->position().y, static_cast<float>(p.at.y)) << p.name;
    auto* sprite = o->get<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->imageName(), p.picture);
    EXPECT_TRUE(sprite->visible);
  }
  ASSERT_TRUE(h.click("#BigBrick"));  // the field is drawn again: the places stay
  h.step();
  EXPECT_TRUE(shown(h, "BasePlace"));
}

TEST(EditorNotes, SavedShowsAfterASaveForAWhileAndNotAfterALoad) {
  Harness h;
  h.load(core::LevelEditor);
  h.step(2);
  EXPECT_EQ(note(h), "-");
  ASSERT_TRUE(h.click("#SaveButton"));
  ASSERT_TRUE(h.click("#SlotButton4"));
  ASSERT_TRUE(h.click("YES"));
  EXPECT_TRUE(h.store().hasKey(levels::slotKey(4)));
  EXPECT_EQ(note(h), "SAVED");
  h.step(60);
  EXPECT_EQ(note(h), "SAVED");
  h.step(80);
  EXPECT_EQ(note(h), "-") << "gone after two seconds";
  // The first note has to be gone by now, or a leftover "SAVED" would look as if the load had
  // shown it.
  ASSERT_TRUE(h.click("#LoadButton"));
  ASSERT_TRUE(h.click("#SlotButton4"));
  ASSERT_TRUE(h.click("YES"));
  EXPECT_EQ(note(h), "-") << "a load saves nothing";
}

TEST(EditorNotes, AnEmptySlotsPlaySaysItIsEmptyAndAUsedOneIsPlayed) {
  Harness h;
  // Slot 2 is the only slot given a text, and it is stored before the screen loads; 7 and 8 stay
  // empty.
  h.store().setString(levels::slotKey(2), levels::writeLevelText(levels::LevelGrid{}));
  h.load(core::CustomLevelSelect);
  h.step(2);
  EXPECT_EQ(note(h), "-");
  ASSERT_TRUE(h.click("#Slot7"));
  h.step(2);
  EXPECT_EQ(h.engine().scenes().current(), core::CustomLevelSelect) << "the screen opens again";
  EXPECT_EQ(note(h), "SLOT 7 IS EMPTY");
  h.step(200);
  EXPECT_EQ(note(h), "-");
  ASSERT_TRUE(h.click("#EditToggle"));
  ASSERT_TRUE(h.click("#Slot8"));
  h.step(2);
  EXPECT_EQ(h.engine().scenes().current(), core::LevelEditor) << "in edit mode an empty slot opens the editor";
  EXPECT_EQ(levels::Ui_Notice::carriedTo, -1) << "and carries no note";

  h.load(core::CustomLevelSelect);
  h.step(2);
  // Edit mode was chosen earlier in this test, so PLAY is picked explicitly before the used slot
  // is clicked.
  ASSERT_TRUE(h.click("#PlayToggle"));
  ASSERT_TRUE(h.click("#Slot2"));
  h.step(2);
  EXPECT_EQ(h.engine().scenes().current(), core::CustomBattle) << "a used slot's PLAY plays it";
  EXPECT_EQ(levels::Ui_Notice::carriedTo, -1);
}
