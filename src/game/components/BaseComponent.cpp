#include "game/components/BaseComponent.h"

#include <vector>

#include "engine/base/Immortal.h"

namespace {
struct MapInitBatch {
  // Owning, so that a component removed before the batch closes cannot dangle.
  std::vector<RefPtr<BaseComponent>> mapInitComponents;
  bool mapInitOpen = false;
};

MapInitBatch& batch() { return engine::immortal<MapInitBatch>(); }
}  // namespace

BaseComponent::BaseComponent() {
  if (batch().mapInitOpen) batch().mapInitComponents.emplace_back(this);
}

void BaseComponent::startMapInit() {
  batch().mapInitComponents.clear();
  batch().mapInitOpen = true;
}

void BaseComponent::endMapInit() {
  auto& components = batch().mapInitComponents;
  for (std::size_t i = 0; i < components.size(); ++i) {  // the list grows meanwhile
    if (BaseComponent* component = components[i]; component->isAttached()) component->initComponent();
  }
  components.clear();
  batch().mapInitOpen = false;
}

engine::Component* BaseComponent::getComponent(std::string_view role) const {
  return getOwner() ? getOwner()->getComponent(role) : nullptr;
}

bool BaseComponent::getFaceDirection() const { return getOwner() && getOwner()->getScale().x > 0; }

void BaseComponent::setFaceDirection(bool right) {
  if (getOwner()) getOwner()->setScaleX(std::copysign(getOwner()->getScale().x, right ? 1.0f : -1.0f));
}
