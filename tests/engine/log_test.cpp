/*
 * Collects log calls through a sink and checks that one message at each of three levels arrives,
 * in order, with its level or text.
 */
#include <gtest/gtest.h>

#include "engine/log.h"

TEST(Log, SinkReceivesEachLevel) {
  std::vector<std::pair<engine::log::Level, std::string>> seen;
  engine::log::setSink([&](engine::log::Level l, const std::string& s) { seen.emplace_back(l, s); });
  engine::log::info("a");
  engine::log::warning("b");
  engine::log::error("c");
  // The sink captures seen by reference, so it has to be replaced before this test returns.
  engine::log::setSink({});
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].first, engine::log::Level::Info);
  EXPECT_EQ(seen[1].second, "b");
  EXPECT_EQ(seen[2].first, engine::log::Level::Error);
}
