/*
 * Turns between zone maps and keeps the title, star count and arrows in step with the page on
 * show. Page changes go through gotoPage, which puts the old map to rest, moves the view,
 * activates the new map and then refreshes the title. _page is the active zone, while the page
 * view has its own current page, which drives the arrows. If the records cannot be read at first,
 * a timer retries and refreshes the active page once they can.
 */
#include "game/menus/map/SelectStageLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/text/TextNode.h"
#include "game/data/Milestones.h"
#include "game/data/Texts.h"
#include "game/menus/FreeGemVideo.h"
#include "game/menus/map/StagePageView.h"
#include "game/menus/map/UIZoneMap.h"
#include "game/stages/StageManager.h"
#include "game/ui/BaseButton.h"
#include "game/ui/Navigation.h"
#include "game/ui/Style.h"
#include "game/ui/UIElement.h"

namespace {

constexpr float kPageScale = 0.95f;
constexpr float kSlideSeconds = 0.7f;
constexpr float kArrowBob = 15;
constexpr float kArrowBobSeconds = 0.2f;
constexpr Size kVideoButtonSize{136, 105};
constexpr Vec2 kVideoButtonPosition{1200, -80};
constexpr int kStarsPerZone = StageManager::kStagesPerZone * StageData::kStarCount;
constexpr const char* kRereadKey = "reread";
constexpr float kRereadSeconds = 1;  // a read of a save that another program holds gives up at once: a try costs little

}  // namespace

bool SelectStageLayer::init(bool fromHome) {
  if (!BaseLayer::init()) return false;
  // The arrows must exist before initStageUI, whose first gotoPage sets their visibility.
  _leftArrow = setUpArrow("btnLeft", -1);
  _rightArrow = setUpArrow("btnRight", 1);

  const Size window = engine::winSize();
  _pageView = createChild<StagePageView>(UIElement::kCanvas);
  _pageView->setScale(kPageScale);
  // Centred on the window's right edge, the pages start half outside and slide in to the middle.
  _pageView->setPosition({window.width, window.height / 2});
  _pageView->setOnScroll([this] { setButtonArrowState(); });
  _pageView->runAction(act::moveTo(kSlideSeconds, window.center(), ease::sineOut));
  initStageUI(fromHome);
  addVideoButton();
  // The page is already built from whatever records there are; only a failed read starts the
  // retries.
  if (!StageManager::_singleton->readRecordsAgain()) followRecords();
  return true;
}

engine::Button* SelectStageLayer::setUpArrow(std::string_view name, int direction) {
  engine::Button* arrow = onClick(name, [this, direction] { gotoPage(_page + direction, true, true); });
  auto* face = arrow->createChild<engine::ImageView>("selectstage_btn_arrow");
  face->setPosition(arrow->getContentSize().center());
  // The picture is used as it is for the left arrow and mirrored for the right: direction 1 gives
  // a scale of -1.
  face->setScaleX(static_cast<float>(-direction));

  const Vec2 outwards{kArrowBob * static_cast<float>(direction), 0};
  // The way back undoes the way out, so the arrow does not drift however long it loops.
  arrow->runAction(
      act::forever(act::sequence(act::moveBy(kArrowBobSeconds, outwards, ease::sineOut), act::delay(kArrowBobSeconds),
                                 act::moveBy(kArrowBobSeconds, -outwards, ease::sineIn))));
  return arrow;
}

void SelectStageLayer::initStageUI(bool fromHome) {
  for (int zone = 0; zone < StageManager::kZoneCount; ++zone) {
    _pageView->addPage(_maps.emplace_back(create<UIZoneMap>(zone)));
  }
  StageManager& stages = *StageManager::_singleton;
  // Pages are all added by now; gotoPage would ignore a zone whose page does not exist yet.
  gotoPage(fromHome ? stages.getMaxZoneUnlocked() : stages.currentZone, false, fromHome);
}

void SelectStageLayer::addVideoButton() {
  auto* button = require("parentNode")->createChild<BaseButton>();
  button->setName("btnWatch");
  button->stretchTo(kVideoButtonSize, false);
  button->setPosition(kVideoButtonPosition);
  // The name is for finding it: a video watched is reported as such, not as a click.
  button->setClickAnalytics(false);
  button->setOnClick([offer = FreeGemVideo::addOver(*button, getSceneName())] {
    ui::playClickSound();
    offer->propose();
  });
}

BaseLayer* SelectStageLayer::getBackLayer() { return navigation::newHomeScreen(); }

bool SelectStageLayer::canBackButton() const { return !Milestones::isTutorial(); }

void SelectStageLayer::onEnter() {
  BaseLayer::onEnter();
  // Brings the view back to the active page whenever the screen is entered.
  if (_page != kNoPage) _pageView->scrollToPage(_page);
}

void SelectStageLayer::gotoPage(int zone, bool scroll, bool fromHome) {
  if (zone < 0 || zone >= _pageView->getPageCount()) return;
  // A hero left walking would open the stage popup on arrival, over a page that is no longer
  // active.
  if (_page != kNoPage) _maps[_page]->deactiveMap();
  _page = zone;
  if (scroll) {
    _pageView->scrollToPage(zone);
  } else {
    _pageView->jumpToPage(zone);
    // Without a scroll, fading and arrows are set at once instead of waiting for the next update
    // or scroll callback.
    _pageView->showPagesInView();
    setButtonArrowState();
  }
  // Activation recounts the stars that showTitle prints, so it has to come first.
  _maps[zone]->activeMap(fromHome);
  showTitle(zone);
}

void SelectStageLayer::gotoStage(int zone, int stage, bool scroll) {
  // Activating a page twice would light the stars that are just about to fly in.
  if (zone != _page) gotoPage(zone, scroll, false);
  // gotoPage leaves _page alone for a zone that does not exist, so this test also keeps a bad zone
  // from indexing _maps.
  if (zone == _page) _maps[zone]->gotoStage(stage);
}

void SelectStageLayer::followRecords() {
  scheduleOnce(kRereadKey, kRereadSeconds, [this] {
    // Each failure schedules one more try, a second later.
    if (!StageManager::_singleton->readRecordsAgain()) return followRecords();
    if (_page == kNoPage) return;
    // Only the active page needs this; the others read their records when they are turned to.
    _maps[_page]->activeMap(false);
    showStarCount(_page);
  });
}

void SelectStageLayer::showStarCount(int zone) {
  require<engine::TextNode>("textStar")->setText(format("%d/%d", _maps[zone]->getStarCount(), kStarsPerZone));
}

void SelectStageLayer::showTitle(int zone) {
  require<engine::TextNode>("textName")->setText(localized(format("zone_%d_name", zone + 1)));
  showStarCount(zone);

  const float width = engine::winSize().width;
  Node* title = require("titleNode");
  // Half the extra width is added on the left: a window 200 wider than the canvas puts the title
  // at x 100.
  const Vec2 place{(width - UIElement::kCanvas.width) / 2, title->getPosition().y};
  // Turning pages quickly would otherwise leave two slides moving the title at once.
  title->stopAllActions();
  title->setPositionX(-width / 2);
  title->runAction(act::moveTo(kSlideSeconds, place, ease::sineOut));
}

void SelectStageLayer::setButtonArrowState() {
  // The view's page is read rather than _page, which is already the target while a scroll is under
  // way.
  const int page = _pageView->getCurrentPage();
  _leftArrow->setVisible(page > 0);
  _rightArrow->setVisible(page < _pageView->getPageCount() - 1);
}
