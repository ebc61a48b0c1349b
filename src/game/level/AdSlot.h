#pragma once

/// The slots that a stage fills as it starts, and that its popups show.
inline constexpr int kStageInterstitialSlot = 1;
inline constexpr int kContinueVideoSlot = 0;
