#include "game/components/BaseComponent.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/Immortal.h"

namespace {
struct MapInitBatch {
  // Each holds a reference, so that a component removed before the batch closes cannot dangle.
  std::vector<BaseComponent*> mapInitComponents;
  bool mapInitOpen = false;
};

MapInitBatch& batch() { return engine::immortal<MapInitBatch>(); }

void letGoOfBatch() {
  // Out of the list first, so that a component freed now is not looked for in it.
  for (const BaseComponent* component : std::exchange(batch().mapInitComponents, {})) component->release();
}
}  // namespace

BaseComponent::BaseComponent() {
  if (!batch().mapInitOpen) return;
  retain();
  batch().mapInitComponents.push_back(this);
}

BaseComponent::~BaseComponent() {
  // Only a component whose own constructor threw can still be in the batch, and the batch's reference dies with it.
  std::erase(batch().mapInitComponents, this);
}

void BaseComponent::startMapInit() {
  letGoOfBatch();
  batch().mapInitOpen = true;
}

void BaseComponent::endMapInit() {
  auto& components = batch().mapInitComponents;
  for (std::size_t i = 0; i < components.size(); ++i) {  // the list grows meanwhile
    if (BaseComponent* component = components[i]; component->isAttached()) component->initComponent();
  }
  letGoOfBatch();
  batch().mapInitOpen = false;
}

engine::Component* BaseComponent::getComponent(std::string_view role) const {
  return getOwner() ? getOwner()->getComponent(role) : nullptr;
}

bool BaseComponent::getFaceDirection() const { return getOwner() && getOwner()->getScale().x > 0; }

void BaseComponent::setFaceDirection(bool right) {
  if (getOwner()) getOwner()->setScaleX(std::copysign(getOwner()->getScale().x, right ? 1.0f : -1.0f));
}
