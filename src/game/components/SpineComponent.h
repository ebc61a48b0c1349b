#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/components/BaseComponent.h"
#include "game/components/SpineNode.h"

/// Shows its node through one or more skeletons, such as the hero's forms. They all play in step; one is visible.
class SpineComponent : public BaseComponent {
 public:
  static constexpr const char* kName = "SpineComponent";
  static constexpr int kBodyTrack = 0;
  static constexpr int kHandTrack = 1;
  static constexpr int kAppend = -1;

  using EventCallback = skeleton::TrackEntry::EventListener;
  using CompleteCallback = skeleton::TrackEntry::CompleteListener;

  /// A new node for an in-level skeleton; null if it cannot be read.
  static SpineNode* newAnim(const std::string& name);
  /// Plays an effect once where `place` is now, as its sibling. Null without the skeleton or a parent to put it in.
  static SpineNode* playEffectAt(const Node& place, const std::string& skeleton, std::string_view animation,
                                 int zOrder);

  /// Adds a hidden skeleton to the node and to the list. Null, and nothing added, if it cannot be read.
  virtual SpineNode* addSpine(const std::string& name, int index = kAppend);
  /// Makes one skeleton current and hides the others. An index outside the list changes nothing.
  virtual void selectSpine(int index);
  SpineNode* getCurrentSpine() const { return _current; }
  const std::vector<RefPtr<SpineNode>>& getSpines() const { return _spines; }

  virtual bool hasAnimation(std::string_view name) const;
  /// False, and nothing changes, if the current skeleton lacks the animation. Only the current skeleton calls back.
  virtual bool setTrackAnimation(int track, std::string_view name, bool loop, EventCallback onEvent = {},
                                 CompleteCallback onComplete = {});
  virtual bool setAnimation(std::string_view name, bool loop, EventCallback onEvent = {},
                            CompleteCallback onComplete = {});
  /// Clears the hand track even if it fails. The hands loop only while the body does.
  virtual bool setHandAnimation(std::string_view name, bool loop, EventCallback onEvent = {},
                                CompleteCallback onComplete = {});
  virtual void clearTrack(int track);
  /// Sets the playback speed wherever that track plays that animation.
  virtual void updateTrack(int track, std::string_view name, float timeScale);
  /// What the first visible skeleton plays on a track, or null.
  virtual skeleton::TrackEntry* getTrackInfo(int track) const;
  virtual void setToSetupPose();
  virtual void setPosition(const Vec2& position);

  /// The box round all that the current skeleton shows, in the owner's space.
  virtual Rect getBoudingBox() const;
  /// A box that holds `getBoudingBox()` in every pose. It needs no pose, so test it first for what may be far away.
  Rect getReach() const;
  /// The box of the slot "body_box" in the skeleton's space; empty if there is none.
  virtual Rect getBodyBox();

 protected:
  void onDetach() override;

  /// Heard only while the matching flag below is set.
  virtual void onTrackEvent(int /*track*/, const std::string& /*animation*/, const std::string& /*event*/) {}
  virtual void onTrackCompletedEvent(int /*track*/, const std::string& /*animation*/) {}

  bool _forwardTrackEvents = false;
  bool _forwardTrackCompletion = false;

 private:
  void listen(const SpineNode* spine, skeleton::TrackEntry* entry, const EventCallback& onEvent,
              const CompleteCallback& onComplete);

  std::vector<RefPtr<SpineNode>> _spines;
  SpineNode* _current = nullptr;
  const skeleton::Slot* _bodyBox = nullptr;
};
