#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "game/core/Prelude.h"
#include "game/core/Singleton.h"

class BaseLayer;
class Transition;

/// The stack of screens and popups over the one scene. Without a transition every change is immediate.
///
/// A null layer is ignored, and so is one that is to be added but is stacked already.
class LayerManager : public Singleton<LayerManager> {
 public:
  /// Starts an empty stack on the scene.
  void setScene(Node* scene);

  /// The layer becomes the whole stack.
  void setLayer(BaseLayer* layer, Transition* transition = nullptr);
  void replaceLayer(BaseLayer* layer, Transition* transition = nullptr);
  /// With `freezeBelow` the former top is still drawn, but gets neither time nor input until it is the top again.
  void pushLayer(BaseLayer* layer, bool freezeBelow, Transition* transition = nullptr);
  void popLayer(Transition* transition = nullptr);
  /// Removes every layer above the given one.
  void popToLayer(BaseLayer* layer, Transition* transition = nullptr);

  /// Bottom first.
  const std::vector<BaseLayer*>& getLayers() const { return _stack; }
  BaseLayer* getTopLayer() const { return _stack.empty() ? nullptr : _stack.back(); }
  /// The lowest layer with that node name, or null.
  BaseLayer* getLayerByName(std::string_view name) const;
  bool isLayerInStack(const BaseLayer* layer) const;

 private:
  std::size_t countBelow(const BaseLayer* layer) const;
  void bringIn(BaseLayer* layer, std::size_t layersKept, Transition* transition);
  void uncover(std::size_t layersKept, Transition* transition);
  void cutDownTo(std::size_t layersKept);
  void onLayerChanged() const;
  void updateBanner() const;

  Node* _scene = nullptr;
  std::vector<BaseLayer*> _stack;  // the scene owns them
};

/// The game's layer stack.
inline LayerManager& layers() { return *LayerManager::_singleton; }
