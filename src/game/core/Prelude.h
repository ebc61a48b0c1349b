#pragma once

#include "engine/base/Format.h"
#include "engine/base/Value.h"
#include "engine/scene/Node.h"

// The engine's everyday names, which the game uses unqualified. Everything else keeps its `engine::`.

namespace engine::act {}
namespace engine::ease {}

namespace act = engine::act;
namespace anchor = engine::anchor;
namespace ease = engine::ease;

using engine::Color;
using engine::create;
using engine::format;
using engine::makeRef;
using engine::Node;
using engine::Rect;
using engine::RefPtr;
using engine::Size;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using engine::Vec2;
