/*
 * Each callback of a Probe appends one line to a Journal, built from the label, a dot and the
 * callback's name, so a test can check afterwards what ran, in which order and how often. Frame,
 * step and trigger callbacks write their line first and then call an optional hook, so whatever
 * the hook records comes later in the journal.
 */
#pragma once
// A component that writes every callback it gets into a shared journal, for engine tests.

#include <functional>
#include <string>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/object.h"
#include "engine/world/physics_components.h"

struct Journal {
  std::vector<std::string> lines;
  void add(std::string line) { lines.push_back(std::move(line)); }
  int count(const std::string& line) const {
    int n = 0;
    for (auto& l : lines) n += l == line;
    return n;
  }
};

class Probe : public engine::Component {
 public:
  Probe(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  std::function<void()> whenFrame;
  std::function<void()> whenStep;
  std::function<void(engine::Collider&)> whenTrigger;

  void onCreate() override { journal_.add(label_ + ".create"); }
  void onStart() override { journal_.add(label_ + ".start"); }
  void onFrame() override {
    journal_.add(label_ + ".frame");
    if (whenFrame) whenFrame();
  }
  void onPhysicsStep() override {
    journal_.add(label_ + ".step");
    if (whenStep) whenStep();
  }
  void onTriggerContact(engine::Collider& other) override {
    journal_.add(label_ + ".trigger:" + other.object().name() + ":" + other.tag());
    if (whenTrigger) whenTrigger(other);
  }

 private:
  // Held by reference so that several probes can share one journal, which has to outlive them.
  Journal& journal_;
  std::string label_;
};
