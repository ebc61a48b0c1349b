#pragma once

#include <box2d/b2_draw.h>

#include "engine/nodes/DrawNode.h"
#include "game/core/Prelude.h"

class b2World;

/// A development aid: added to the map root, it draws the world's shapes over the game. It must not outlive the world.
class PhysicsDebugLayer : public Node, public b2Draw {
 public:
  bool init(b2World* world);
  void visit(engine::Renderer& renderer, const engine::DrawState& parent) override;

  void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
  void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
  void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
  void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
  void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override;
  void DrawTransform(const b2Transform& transform) override;
  void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override;
  void DrawAABB(const struct b2AABB& box, const b2Color& color);
  /// Text would hide the shapes: this draws nothing.
  [[gnu::format(printf, 4, 5)]] void DrawString(int x, int y, const char* text, ...);

 private:
  engine::DrawNode* _drawNode = nullptr;
  b2World* _world = nullptr;
};
