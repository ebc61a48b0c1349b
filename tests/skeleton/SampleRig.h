/*
 * Loads the built test rig from the source tree, giving tests both the raw texts to damage and the
 * parsed data to play. Members initialise in the order they are declared, so the atlas must stay
 * below its text, and the data below both the binary and the atlas.
 */
#pragma once

#include <string>

#include "engine/files/Files.h"
#include "skeleton/data/Atlas.h"
#include "skeleton/read/SkeletonReader.h"
#include "support/Paths.h"

/// The files that the asset build makes of sample_rig.py.
struct SampleRig {
  static std::string read(const std::string& extension) {
    return engine::files::read(projectPath("assets/anims/ingame/test_rig" + extension)).value_or("");
  }

  std::string atlasText = read(".atlas");
  std::string binary = read(".skel");
  std::string json = read(".json");
  std::shared_ptr<const skeleton::Atlas> atlas = skeleton::Atlas::parse(atlasText, projectPath("assets/anims/ingame/"));
  std::shared_ptr<const skeleton::SkeletonData> data = skeleton::readBinary(binary, atlas).data;
};
