#pragma once

/// The kinds of level object, as numbered in the maps and in "configs/objects.json".
enum class ObjectType {
  Ground = 0,
  BrickGround = 1,
  ItemBox = 2,
  ItemBoxInvisible = 3,
  ItemBoxBrick = 4,
  MovingGround = 6,
  DropGround = 7,
  PulleyGround = 8,
  Spring = 9,
  Cloud = 10,
  FireCircle = 11,
  TransformButton = 12,
  ConveyorGround = 13,
  CheckPoint = 14,
  EndPoint = 15,
  Vine = 16,
  StoneGround = 17,
  DropBridge = 18,
  MushroomTransform = 19,
  Star = 20,
  MushroomLifeUp = 21,
  Flower = 22,
  Spike = 23,
  Coin = 24,
};
