/*
 * Draws skeletons into one picture file, either as strips of one skeleton's animations or as a
 * cast of many. The asset folders are registered before any model is loaded, since loading looks
 * there. Errors thrown on the way end in main, which prints the message and returns failure.
 */
#include <iostream>

#include "Model.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "game/core/SearchPaths.h"

namespace {
void addStrips(Sheet& sheet, const Options& options) {
  const Model model(options.names.front(), options);
  // The first name is the skeleton and the rest are patterns; parse has made sure that there is a
  // first.
  std::vector<std::string> patterns(options.names.begin() + 1, options.names.end());
  if (patterns.empty()) patterns = {"*"};
  for (const std::string& pattern : patterns) {
    for (const std::string& mix : model.expand(pattern)) sheet.addRow(mix, model.strip(mix));
  }
}

void addCast(Sheet& sheet, const Options& options) {
  std::vector<Sheet::Figure> figures;
  for (const std::string& name : options.names) {
    const size_t colon = name.find(':');
    // "a:b" gives skeleton a with mix b. Without a colon the mix is empty, which means the setup
    // pose.
    const std::string mix = colon == std::string::npos ? "" : name.substr(colon + 1);
    figures.push_back(Model(name.substr(0, colon), options).portrait(mix));
  }
  sheet.addRow({}, figures);
}
}  // namespace

int main(int argc, char** argv) try {
  const Options options = Options::parse({argv + 1, argv + argc});
  engine::files::addRoot(options.assets);
  addAssetSearchPaths(engine::Director::get().getView());
  Sheet sheet;
  (options.cast ? addCast : addStrips)(sheet, options);
  if (!sheet.save(options.output, options.background)) throw std::runtime_error("cannot write " + options.output);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
