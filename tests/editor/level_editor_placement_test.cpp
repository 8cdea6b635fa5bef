// Editor placements make only the written cell anew: after any sequence of placements (and
// loads in between) the field is what a fresh build of the edited grid gives, object for object
// and collider for collider, and nothing of the replaced copies is left behind.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/scene_numbers.h"
#include "editor/create_level_board.h"
#include "engine/world/physics_components.h"
#include "harness/harness.h"
#include "levels/field_build.h"
#include "levels/field_test_support.h"

namespace levels {
namespace {

using testing_support::Harness;

std::string rounded(float v) {
  std::ostringstream out;
  out << std::lround(v * 1000.0f);
  return out.str();
}

// One line per object under `holder`, depth first: its depth, name, tag, layer, active flag,
// world pose, component classes and, for a collider, where its fixture is in the physics world.
void describe(const engine::Object& o, int depth, std::vector<std::string>& out) {
  std::ostringstream line;
  const engine::Object::Pose pose = o.worldPose();
  line << depth << ' ' << o.name() << ' ' << o.tag() << ' ' << o.layer() << ' ' << o.activeSelf() << ' '
       << rounded(pose.position.x) << ',' << rounded(pose.position.y) << ' ' << rounded(pose.angle);
  for (const auto& c : o.components()) {
    line << ' ' << typeid(*c).name();
    if (const auto* collider = dynamic_cast<const engine::Collider*>(c.get())) {
      const b2Fixture* f = collider->fixture();
      if (!f) {
        line << "[no fixture]";
        continue;
      }
      const b2AABB box = f->GetAABB(0);
      line << '[' << f->IsSensor() << ' ' << rounded(box.lowerBound.x) << ',' << rounded(box.lowerBound.y) << ' '
           << rounded(box.upperBound.x) << ',' << rounded(box.upperBound.y) << ']';
    }
  }
  out.push_back(line.str());
  for (const engine::Object* child : o.children()) describe(*child, depth + 1, out);
}

std::vector<std::string> describeField(const engine::Object& holder) {
  std::vector<std::string> out;
  describe(holder, 0, out);
  return out;
}

int fixtureCount(engine::Engine& engine) {
  int n = 0;
  for (const b2Body* b = engine.physics().box2d().GetBodyList(); b; b = b->GetNext())
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++n;
  return n;
}

using Operation = void (CreateLevelBoard::*)();
constexpr Operation kPalette[] = {
    &CreateLevelBoard::Clear,      &CreateLevelBoard::Bush,       &CreateLevelBoard::Ice,
    &CreateLevelBoard::Water,      &CreateLevelBoard::BigBrick,   &CreateLevelBoard::BigBrick01,
    &CreateLevelBoard::BigBrick02, &CreateLevelBoard::BigBrick03, &CreateLevelBoard::BigBrick04,
    &CreateLevelBoard::BigMetal,   &CreateLevelBoard::BigMetal01, &CreateLevelBoard::BigMetal02,
    &CreateLevelBoard::BigMetal03, &CreateLevelBoard::BigMetal04,
};

class LevelEditorPlacement : public ::testing::Test {
 protected:
  void SetUp() override { testing::resetLevelState(); }
  void TearDown() override { testing::resetLevelState(); }
};

TEST_F(LevelEditorPlacement, AnySequenceOfEditsEqualsAFreshBuildOfTheGrid) {
  for (unsigned seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    testing::resetLevelState();
    Harness h;
    h.load(core::LevelEditor);
    h.step();
    auto* editor = h.find<CreateLevelBoard>();
    ASSERT_NE(editor, nullptr);
    // What the scene holds besides the field: its objects (less the empty holder) and fixtures.
    const std::size_t otherObjects = h.world().objectCount() - 1;
    const int otherFixtures = fixtureCount(h.engine());

    Harness fresh(false);  // where the reference field is built
    std::mt19937 random(seed);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 40; ++round) {
      const int placements = 1 + pick(3);  // several in one frame, too
      for (int i = 0; i < placements; ++i) {
        if (pick(25) == 0) {  // now and then a load, which builds the whole field
          LevelGrid grid;
          for (auto& row : grid.cells)
            for (auto& code : row) code = pick(14);
          CreateLevelBoard::LvlString = writeLevelText(grid);
          editor->LoadLvlFromText();
          continue;
        }
        editor->ArrayIndexY = pick(kGridRows);
        editor->ArrayIndexX = pick(kGridColumns);
        (editor->*kPalette[pick(14)])();
      }
      h.step();

      const engine::Object* board = findBoard(h.world());
      ASSERT_NE(board, nullptr);
      LongLvl wide;
      spreadLevel(CreateLevelBoard::CreateLevel, wide);
      engine::Object& reference = buildField(fresh.world(), wide, editor->tiles);
      const std::vector<std::string> want = describeField(reference);
      ASSERT_EQ(describeField(*board), want) << "round " << round;
      EXPECT_EQ(h.world().objectCount(), otherObjects + want.size()) << "replaced copies are all gone";
      EXPECT_EQ(fixtureCount(h.engine()) - otherFixtures, fixtureCount(fresh.engine()))
          << "no fixture of a replaced copy is left";
      int holders = 0;
      for (const engine::Object* o : h.world().roots()) holders += o->name() == kBoardName;
      EXPECT_EQ(holders, 1);
      reference.remove();
      fresh.step();
    }
  }
}

TEST_F(LevelEditorPlacement, TheReplacedCopyIsOffAtOnceAndGoesAtTheFrameEnd) {
  Harness h;
  h.load(core::LevelEditor);
  h.step();
  auto* editor = h.find<CreateLevelBoard>();
  editor->ArrayIndexY = 3;
  editor->ArrayIndexX = 3;
  editor->BigBrick();  // the first placement builds the whole field
  h.step();
  const engine::Object* board = findBoard(h.world());
  engine::ObjectRef old = testing::tileAt(*board, -6, 6);
  ASSERT_TRUE(old);
  ASSERT_EQ(old->name(), "Brick");

  editor->ArrayIndexY = 3;
  editor->ArrayIndexX = 3;
  editor->Water();
  EXPECT_EQ(findBoard(h.world()), board) << "the holder stays";
  ASSERT_TRUE(old);
  EXPECT_FALSE(old->activeInHierarchy()) << "its pieces are out of the physics world at once";
  EXPECT_TRUE(old->removalPending());
  EXPECT_EQ(board->children().size(), 195u);
  EXPECT_EQ(testing::tileAt(*board, -6, 6)->name(), "Water");
  EXPECT_EQ(std::make_pair(editor->ArrayIndexY, editor->ArrayIndexX), std::make_pair(3, 4));
  EXPECT_EQ(h.engine().physics().overlapCircleAll({-6.5f, 6.5f}, 0.1f, engine::kAllLayers).size(), 1u)
      << "only the water's box is there";
  h.step();
  EXPECT_FALSE(old) << "gone at the end of the frame";
}

}  // namespace
}  // namespace levels
