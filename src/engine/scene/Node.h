#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/Listeners.h"
#include "engine/scene/Component.h"

namespace engine {

class Agenda;
class Renderer;

/// Where, and in what colour, a node is drawn once its ancestors have had their say.
struct DrawState {
  Affine transform;  ///< from the node's space to the window
  Color tint;
};

/// A place in the scene: it has a transform, owns children and components, runs actions and timers, and hears input.
///
/// A node is *running* while it hangs from the scene and neither it nor an ancestor is suspended, and *ticking* while
/// it is running and not paused. Only ticking nodes get time and input; any visible node is drawn.
///
/// Removal is final: actions, timers, listeners and components end at once. The object lives to the end of the tick,
/// so a handler may remove its own node and carry on.
class Node : public Ref {
 public:
  struct Listeners {
    std::vector<std::shared_ptr<const TouchListener>> touches;
    std::vector<std::shared_ptr<const KeyListener>> keys;
    std::vector<std::shared_ptr<const EventListener>> events;
  };

  Node();
  ~Node() override;

  void setName(std::string name) { _name = std::move(name); }
  const std::string& getName() const { return _name; }

  /// Does nothing with null. Children are drawn by z-order, then by age; those below zero go behind their parent.
  void addChild(Node* child);
  void addChild(Node* child, int zOrder, std::string name = {});
  /// Creates a T from the arguments and adds it.
  template <typename T, typename... Args>
  T* createChild(Args&&... args) {
    T* child = create<T>(std::forward<Args>(args)...);
    addChild(child);
    return child;
  }
  void removeFromParent();
  void removeAllChildren();
  bool isRemoved() const { return _removed; }

  Node* getParent() const { return _parent; }
  /// In drawing order. Walk a copy if the walk can add, remove or reorder children.
  const std::vector<RefPtr<Node>>& getChildren() const { return _children; }
  /// The first child of that name, if it is a T.
  template <typename T = Node>
  T* getChild(std::string_view name) const {
    return dynamic_cast<T*>(findByName(name, false));
  }
  /// The first descendant of that name, children before their children, if it is a T.
  template <typename T = Node>
  T* findDescendant(std::string_view name) const {
    return dynamic_cast<T*>(findByName(name, true));
  }
  /// This node and all below it, visible or not. `visit` must leave the tree as it is.
  void forEachInDrawOrder(const std::function<void(Node&)>& visit);
  void setZOrder(int zOrder);
  int getZOrder() const { return _zOrder; }

  /// Where the anchor point lies in the parent's space. A node's own space starts at the bottom left of its content.
  void setPosition(Vec2 position) { _position = position; }
  void setPositionX(float x) { _position.x = x; }
  void setPositionY(float y) { _position.y = y; }
  Vec2 getPosition() const { return _position; }
  /// Degrees, clockwise.
  void setRotation(float degrees) { _rotation = degrees; }
  float getRotation() const { return _rotation; }
  void setScale(Vec2 scale) { _scale = scale; }
  void setScale(float scale) { _scale = {scale, scale}; }
  void setScaleX(float x) { _scale.x = x; }
  Vec2 getScale() const { return _scale; }
  /// As a fraction of the content size.
  void setAnchorPoint(Vec2 anchorPoint) { _anchorPoint = anchorPoint; }
  Vec2 getAnchorPoint() const { return _anchorPoint; }
  virtual void setContentSize(Size size) { _contentSize = size; }
  Size getContentSize() const { return _contentSize; }

  Affine getNodeToParent() const;
  Affine getNodeToWorld() const;
  Vec2 toWorldSpace(Vec2 point) const { return getNodeToWorld().apply(point); }
  Vec2 toNodeSpace(Vec2 worldPoint) const { return getNodeToWorld().inverse().apply(worldPoint); }
  Vec2 getWorldPosition() const { return _parent ? _parent->toWorldSpace(_position) : _position; }
  /// The box around the content, in the parent's space.
  virtual Rect getBoundingBox() const { return getNodeToParent().apply(Rect::at({}, _contentSize)); }

  void setVisible(bool visible) { _visible = visible; }
  bool isVisible() const { return _visible; }
  /// Whether this node and all its ancestors are visible.
  bool isShown() const { return _visible && (!_parent || _parent->isShown()); }
  /// Sets red, green and blue, and leaves the opacity.
  void setColor(Color color) { _tint = color.withAlpha(_tint.a); }
  Color getColor() const { return _tint.withAlpha(kWhite.a); }
  void setOpacity(std::uint8_t opacity) { _tint.a = opacity; }
  std::uint8_t getOpacity() const { return _tint.a; }
  /// Whether the children take on this node's colour and opacity, as they do by default.
  void setTintsChildren(bool tints) { _tintsChildren = tints; }
  /// Draws the node and its children. `parent` is the state of the node's parent.
  virtual void visit(Renderer& renderer, const DrawState& parent);

  /// Takes this node and all below it out of the running state, or lets them back in. A flag, not a count; the node
  /// stays suspended when an ancestor leaves and returns.
  void setSuspended(bool suspended);
  bool isSuspended() const { return _suspended; }
  bool isRunning() const { return _running; }
  /// Stops time and input for this node alone, without telling it. A flag, not a count.
  void setPaused(bool paused);
  bool isPaused() const { return _paused; }
  bool isTicking() const { return _running && !_paused; }

  /// Whether update() is called every tick. Components are updated regardless, and first.
  void setUpdateEnabled(bool enabled);
  virtual void update(float /*dt*/) {}

  /// The key is only needed to stop the action or to ask for it.
  void runAction(ActionPtr action, std::string_view key = {});
  void stopAction(std::string_view key);
  void stopAllActions();
  /// Without a key: whether any action is pending.
  bool hasAction(std::string_view key = {}) const;

  /// Timers never fire in the tick that set them. Setting a key that is pending on this node does nothing.
  void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
  /// An interval of 0 means every tick.
  void schedule(std::string_view key, float interval, std::function<void()> callback);
  void unschedule(std::string_view key);

  /// Creates a T from the arguments and adds it under `T::kName`; null when that role is taken.
  template <typename T, typename... Args>
  T* addComponent(Args&&... args) {
    if (getComponent(T::kName)) return nullptr;
    const RefPtr<T> component = makeRef<T>(std::forward<Args>(args)...);
    return attachComponent(component, T::kName) ? component.get() : nullptr;
  }
  /// False for null or when the role is taken.
  bool attachComponent(Component* component, std::string_view role);
  Component* getComponent(std::string_view role) const;
  /// The component in the role `T::kName`, if it is a T.
  template <typename T>
  T* getComponent() const {
    return dynamic_cast<T*>(getComponent(T::kName));
  }
  void removeComponent(std::string_view role);
  void removeAllComponents();

  /// Listeners last as long as the node. Among one node's, the latest hears first.
  void addTouchListener(TouchListener listener);
  void addKeyListener(KeyListener listener);
  void addEventListener(EventListener listener);
  /// Null when there are none.
  const Listeners* getListeners() const { return _listeners.get(); }

 protected:
  /// The node has entered or left the running state, after its children and components. They strictly alternate.
  virtual void onEnter() {}
  virtual void onExit() {}
  /// Once, the moment the node or an ancestor is removed. Stop listening here, not in the destructor.
  virtual void onRemoved() {}
  /// Draws the node's own picture.
  virtual void draw(Renderer&, const DrawState&) {}

  /// Makes a node without a parent run, or stop running.
  void setRoot(bool root);

 private:
  friend class Scheduler;
  static constexpr int kUnscheduled = -1;

  Node* findByName(std::string_view name, bool deep) const;
  /// Takes the node out of its parent, keeping it alive to the end of the tick.
  void detachFromParent();
  void insertChild(RefPtr<Node> child);
  void refreshRunning();
  void cleanUp();
  void runUpdates(float dt);
  Agenda& agenda();
  Listeners& listeners();

  bool _running = false;
  bool _paused = false;
  bool _suspended = false;
  bool _removed = false;
  bool _root = false;
  bool _updateEnabled = false;
  bool _visible = true;
  bool _tintsChildren = true;
  int _schedulerSlot = kUnscheduled;
  int _zOrder = 0;
  std::unique_ptr<Agenda> _agenda;
  std::vector<RefPtr<Component>> _components;  // a removed component leaves a null, so that walks by index are safe
  Vec2 _position;
  Vec2 _scale{1, 1};
  Vec2 _anchorPoint;
  Size _contentSize;
  float _rotation = 0;
  Color _tint;
  Node* _parent = nullptr;
  std::vector<RefPtr<Node>> _children;
  std::unique_ptr<Listeners> _listeners;
  std::string _name;
};

}  // namespace engine
