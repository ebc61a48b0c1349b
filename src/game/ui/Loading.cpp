/*
 * Each tick update() takes the pending step and leaves Waiting in its place, so the node idles
 * until advance() names the next step. Short steps call advance() themselves; long ones hand work
 * to the worker, the texture cache or the sound loader and call it from their callbacks. Those
 * callbacks hold a RefPtr to the node, which keeps it alive until they have run. The step and the
 * progress are the state they share.
 */
#include "game/ui/Loading.h"

#include "engine/audio/Audio.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/threads/Worker.h"
#include "game/components/SpineManager.h"
#include "game/core/JSONParser.h"
#include "game/core/SoundUtils.h"
#include "game/data/Milestones.h"
#include "game/stages/StageManager.h"

namespace {

// The progress at the end of each step.
constexpr float kMapLoaded = 0.3f;
constexpr float kImagesLoaded = 0.6f;
constexpr float kSoundsLoaded = 0.8f;

// Reading the map reports no progress, so the bar creeps on its own meanwhile.
constexpr std::string_view kCreepTimer = "updatePercent";
constexpr float kCreepInterval = 0.5f;
constexpr float kCreepStep = 0.05f;

constexpr int kBackgroundLayers = 2;

struct Sections {
  ResourceList menu;
  ResourceList game;
};

Sections readSections() {
  const Value file = JSONParser::valueFromFile("configs/resources.json");
  const Value& atlases = file["spines_data"];
  ResourceList common;
  common.addSection(file["common"], atlases);
  // Both lists start as copies of the common one, so an image that a section names again is
  // recognised as a duplicate.
  Sections sections{common, common};
  sections.menu.addSection(file["menu"], atlases);
  sections.game.addSection(file["game"], atlases);
  return sections;
}

// The local static is read on the first call, and the language makes concurrent first calls wait
// for that one reading.
const Sections& sections() {
  static const Sections read = readSections();
  return read;
}

// The total must not be 0; both callers deal with an empty list first.
float fraction(std::size_t done, std::size_t total) { return static_cast<float>(done) / static_cast<float>(total); }

}  // namespace

void Loading::initConfig() { sections(); }

// The list is a copy, since loadImages() adds the pictures of the tutorial and the stage to it.
Loading::Loading(LoadingType type, std::function<void()> completion)
    : _type(type),
      _completion(std::move(completion)),
      _resources(type == LoadingType::Game ? sections().game : sections().menu) {
  setUpdateEnabled(true);
}

void Loading::update(float /*dt*/) {
  // The step is exchanged before it runs, because it may call advance() at once; resetting it
  // afterwards would wipe out the step just named.
  switch (std::exchange(_step, Step::Waiting)) {
    case Step::Waiting:
      break;
    case Step::Map:
      loadMap();
      break;
    case Step::Images:
      loadImages();
      break;
    case Step::Sounds:
      loadSounds();
      break;
    case Step::Skeletons:
      loadSkeletons();
      break;
    case Step::Finish:
      if (_completion) scheduleOnce("doneCallback", 0, _completion);
  }
}

void Loading::loadMap() {
  StageManager* stages = StageManager::_singleton;
  stages->purgeTileMapCache();
  if (_type == LoadingType::Menu) return advance(Step::Images, kMapLoaded);

  // The bar climbs from 0 by 0.05 every half second and stops at 0.25, one step short of the 0.3
  // that marks a loaded map.
  schedule(kCreepTimer, kCreepInterval,
           [this] { _progress = std::min(_progress + kCreepStep, kMapLoaded - kCreepStep); });
  engine::Worker::io().enqueue([stages] { stages->getTileMap(stages->currentZone, stages->currentStage); },
                               [self = RefPtr(this)] {
                                 // The timer has to stop first: another tick after advance() would
                                 // pull the bar back from 0.3 to 0.25.
                                 self->unschedule(kCreepTimer);
                                 self->advance(Step::Images, kMapLoaded);
                               });
}

void Loading::loadImages() {
  SpineManager::_singleton->purgeCache();  // first, since its atlases hold textures
  // Only what nothing shows: the pictures of this loading screen stay, and their textures with them.
  engine::SpriteFrameCache::get().removeUnused();
  // Here, and not in the sounds' own step, which would throw away what decodeAhead() has begun.
  SoundUtils::unloadAll();
  if (Milestones::isTutorial()) _resources.addSheet("tutorial");  // its lessons show nowhere else
  if (_type == LoadingType::Game) addStagePictures();
  decodeAhead();
  // Called once before any load starts: with no images there would be no callback to move on, and
  // this call goes straight to the sounds.
  followImages();
  for (const std::string& image : _resources.images) {
    engine::TextureCache::get().loadAsync(image, [self = RefPtr(this)](engine::Texture*) {
      // The count rises whatever texture arrives, so each request counts as done once it is
      // answered.
      ++self->_imagesLoaded;
      if (!self->isRemoved()) self->followImages();
    });
  }
}

// Without a map the backgrounds and tiles are left out, but the rating popup is still considered.
void Loading::addStagePictures() {
  StageManager& stages = *StageManager::_singleton;
  if (const TiledMapInfo* map = stages.getTileMap(stages.currentZone, stages.currentStage)) {
    for (int layer = 1; layer <= kBackgroundLayers; ++layer) {
      _resources.addImage(format("background_%d_%d_layer%d", stages.getZoneBG(map), stages.getStageBG(map), layer));
    }
    // The tiles of this stage's map, which no fixed list could name.
    for (const TilesetInfo& tileset : map->tilesets) _resources.addSheet(tileset.name);
  }
  if (Milestones::isRatePopupDue(stages.currentStage)) _resources.addSheet("rate_dialog");
}

void Loading::followImages() {
  if (const std::size_t total = _resources.images.size(); _imagesLoaded < total) {
    // With 5 of 10 images done the bar stands halfway between 0.3 and 0.6, at 0.45.
    return advance(Step::Waiting, std::lerp(kMapLoaded, kImagesLoaded, fraction(_imagesLoaded, total)));
  }
  // The sheets wait for the last image, since ResourceList::addSheet() lists each sheet's picture
  // among the images.
  for (const std::string& plist : _resources.plists) engine::SpriteFrameCache::get().addSheet(plist);
  advance(Step::Sounds, kImagesLoaded);
}

void Loading::decodeAhead() const {
  for (const std::string& sound : _resources.sounds) engine::audio::preload(sound, {});
  for (const SpineConfig& spine : _resources.spines) {
    // No completion is passed, so this work moves neither the step nor the bar.
    engine::Worker::io().enqueue([spine] { SpineManager::_singleton->preLoad(spine.skeleton, spine.atlas, 1); });
  }
}

void Loading::loadSounds() {
  const auto onProgress = [self = RefPtr(this)](float done) {
    // Only a reported progress of 1 leads on to the skeletons; a report of 0.5 just sets the bar
    // to 0.7.
    self->advance(done < 1 ? Step::Waiting : Step::Skeletons, std::lerp(kImagesLoaded, kSoundsLoaded, done));
  };
  SoundUtils::loadList(_resources.sounds, onProgress, true);
}

void Loading::loadSkeletons() {
  const std::size_t total = _resources.spines.size();
  // With no task queued nothing would ever call advance(), so an empty list finishes here.
  if (total == 0) return advance(Step::Finish, 1);
  // The worker finishes its tasks in order.
  for (std::size_t done = 1; done <= total; ++done) {
    // Of 4 skeletons the first sets the bar to 0.85 and the fourth to 1. Only the last names
    // Finish, which relies on the order of the queue. The task copies its names and so does not
    // depend on this node's list.
    engine::Worker::io().enqueue(
        [spine = _resources.spines[done - 1]] { SpineManager::_singleton->preLoad(spine.skeleton, spine.atlas, 1); },
        [self = RefPtr(this), done, total] {
          self->advance(done < total ? Step::Waiting : Step::Finish,
                        std::lerp(kSoundsLoaded, 1.0f, fraction(done, total)));
        });
  }
}

// Passing Waiting moves the bar alone; update() then does nothing until a later call names a real
// step.
void Loading::advance(Step next, float progress) {
  _step = next;
  _progress = progress;
}
