#pragma once

#include <string_view>

#include "game/core/Prelude.h"

/// Base of every game behaviour. A class that defines a role gives it a `kName`; its subclasses share that role.
///
/// Components find their siblings once, in lazyInit(), which runs at the first of: the end of the map's batch, a call
/// of initComponent(), or just before the first update.
class BaseComponent : public engine::Component {
 public:
  BaseComponent();
  ~BaseComponent() override;

  /// Opens the batch: components constructed from now on are initialised by endMapInit(), in construction order.
  static void startMapInit();
  static void endMapInit();

  void initComponent() { initOnce(); }

  /// The owner's component in a role, or null.
  engine::Component* getComponent(std::string_view role) const;

  /// The owner's component in T's role, if it is a T.
  template <typename T>
  T* sibling() const {
    return dynamic_cast<T*>(getComponent(T::kName));
  }

  /// As sibling(), with its one-time initialisation done.
  template <typename T>
  T* readySibling() const {
    T* component = sibling<T>();
    if (component) component->initComponent();
    return component;
  }

  /// Adds a T to the owner; null without an owner or when the role is taken.
  template <typename T, typename... Args>
  T* addComponent(Args&&... args) {
    return getOwner() ? getOwner()->addComponent<T>(std::forward<Args>(args)...) : nullptr;
  }

  /// True for facing right, which is a positive horizontal scale of the owner.
  virtual bool getFaceDirection() const;
  virtual void setFaceDirection(bool right);
};

/// A new node with one of each component, added in order.
template <typename... Components>
Node* createNodeWith() {
  Node* node = create<Node>();
  (node->addComponent<Components>(), ...);
  return node;
}
