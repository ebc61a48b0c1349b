/*
 * Remembers each button's picture as it was when added, so that one pass in select() can light the
 * chosen tab and restore the others.
 */
#include "game/menus/store/Tabs.h"

#include "engine/widgets/Button.h"

void Tabs::add(std::size_t number, engine::Button* button, Node* view) {
  // A number already in use keeps its first tab, as emplace() does not overwrite.
  _tabs.emplace(number, Tab{button, view, button->getPicture()});
}

void Tabs::select(std::size_t number) const {
  const Tab& chosen = _tabs.at(number);
  for (const auto& [_, tab] : _tabs) {
    const bool lit = &tab == &chosen;
    tab.view->setVisible(lit);
    tab.button->setPicture(lit ? tab.button->getPressedPicture() : tab.unlitPicture);
  }
}
