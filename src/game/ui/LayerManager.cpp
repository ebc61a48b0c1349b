/*
 * Keeps the stack of screens and popups in step with the scene that draws them. Adding goes
 * through bringIn() and removal through uncover(); both cut the stack down to a number of layers
 * kept, then pass the new top's name to analytics. A transition gets that change as a callback,
 * except in pushLayer(), which stacks the layer first and animates it after. A scene must be set
 * before layers are added.
 */
#include "game/ui/LayerManager.h"

#include <algorithm>

#include "game/services/Ads.h"
#include "game/services/Analytics.h"
#include "game/ui/BaseLayer.h"
#include "game/ui/Transition.h"

namespace {

constexpr std::string_view kBannerTimer = "updateBanner";

const SingletonInstance<LayerManager> instance;

}  // namespace

void LayerManager::setScene(Node* scene) {
  if (scene == _scene) return;
  if (_scene) _scene->unschedule(kBannerTimer);
  _scene = scene;
  // The layers are only forgotten here, not removed from the old scene.
  _stack.clear();
  if (scene) scene->schedule(kBannerTimer, 0, [this] { updateBanner(); });
}

void LayerManager::setLayer(BaseLayer* layer, Transition* transition) { bringIn(layer, 0, transition); }

void LayerManager::replaceLayer(BaseLayer* layer, Transition* transition) {
  // With three layers stacked, two lie below the top, so the cut leaves two and the new one makes
  // three again.
  bringIn(layer, countBelow(getTopLayer()), transition);
}

void LayerManager::pushLayer(BaseLayer* layer, bool freezeBelow, Transition* transition) {
  // bringIn() checks the same, but too late: the top layer would already be suspended.
  if (!layer || isLayerInStack(layer)) return;
  if (freezeBelow && !_stack.empty()) _stack.back()->setSuspended(true);
  bringIn(layer, _stack.size(), nullptr);
  if (transition) transition->action(layer, {});
}

void LayerManager::popLayer(Transition* transition) {
  if (!_stack.empty()) uncover(_stack.size() - 1, transition);
}

void LayerManager::popToLayer(BaseLayer* layer, Transition* transition) {
  if (isLayerInStack(layer)) uncover(countBelow(layer) + 1, transition);
}

BaseLayer* LayerManager::getLayerByName(std::string_view name) const {
  const auto found = std::ranges::find(_stack, name, &Node::getName);
  return found == _stack.end() ? nullptr : *found;
}

bool LayerManager::isLayerInStack(const BaseLayer* layer) const { return countBelow(layer) < _stack.size(); }

std::size_t LayerManager::countBelow(const BaseLayer* layer) const {
  // A layer that is not found gives the stack's size, which isLayerInStack() relies on.
  return static_cast<std::size_t>(std::ranges::find(_stack, layer) - _stack.begin());
}

void LayerManager::bringIn(BaseLayer* layer, std::size_t layersKept, Transition* transition) {
  if (!layer || isLayerInStack(layer)) return;
  const auto takeTop = [=, this] {
    cutDownTo(layersKept);
    _stack.push_back(layer);
    if (!layer->getParent()) _scene->addChild(layer);
    onLayerChanged();
  };
  if (!transition) return takeTop();
  _scene->addChild(layer);  // or its animation would never run
  transition->action(layer, takeTop);
}

void LayerManager::uncover(std::size_t layersKept, Transition* transition) {
  const auto reveal = [=, this] {
    cutDownTo(layersKept);
    // Undoes the freeze of pushLayer() for the uncovered layer; frozen layers further down stay
    // so.
    if (!_stack.empty()) _stack.back()->setSuspended(false);
    onLayerChanged();
  };
  // back() needs a layer on the stack, which both callers make sure of.
  transition ? transition->action(_stack.back(), reveal) : reveal();
}

void LayerManager::cutDownTo(std::size_t layersKept) {
  while (_stack.size() > layersKept) {
    BaseLayer* top = _stack.back();
    // Off the stack before it leaves the scene, so that nothing done on its way out finds it there.
    _stack.pop_back();
    top->removeFromParent();
  }
}

void LayerManager::onLayerChanged() const {
  if (const BaseLayer* top = getTopLayer()) Analytics::Property::setCurrentScene(top->getSceneName());
}

void LayerManager::updateBanner() const {
  // Asked on a timer, since the answer can change while the same layer stays on top, as when
  // CommonLayer switches screens.
  const BaseLayer* top = getTopLayer();
  if (top) top->isBannerEnabled() ? pelmora::admob::showBanner() : pelmora::admob::hideBanner();
}
