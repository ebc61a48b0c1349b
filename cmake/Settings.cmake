# Everything that a publisher sets for a build. Override with -D; the game reads them from "BuildSettings.h".
set(FENDREL_SAVE_PASSWORD "b1gEars&acorn" CACHE STRING "Key of the save, 13 characters. Another key cannot read old saves")
set(FENDREL_ATTRIBUTION_KEY "fendrelDesktopBuild001" CACHE STRING "Developer key of the attribution service")

set(FENDREL_APPLICATION_ID "com.pelmora.superfendrel" CACHE STRING "This game's id in the store")
set(FENDREL_PROMOTED_APPLICATION_ID "com.game.harp.chime.cards" CACHE STRING "The game to promote until the service names one")
set(FENDREL_PROMOTION_SERVICE "" CACHE STRING "Base address of the cross-promotion service; empty for no request")
set(FENDREL_STORE_APP_LINK "store://details?id=" CACHE STRING "A page in the store application, less the id")
set(FENDREL_STORE_WEB_LINK "https://store.example/details?id=" CACHE STRING "The same page on the web, less the id")

set(FENDREL_AD_BRIDGE_CLASS "com.pelmora.AdmobHelper" CACHE STRING "The Java class that shows the ads")
set(FENDREL_BANNER_UNIT "banner" CACHE STRING "Ad unit id of the banner")
set(FENDREL_INTERSTITIAL_UNITS "interstitial-0;interstitial-1" CACHE STRING "Ad unit id of each interstitial slot")
set(FENDREL_REWARDED_UNITS "rewarded-0;rewarded-1" CACHE STRING "Ad unit id of each rewarded slot")

list(JOIN FENDREL_INTERSTITIAL_UNITS "\", \"" interstitial_units)
list(JOIN FENDREL_REWARDED_UNITS "\", \"" rewarded_units)
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${CMAKE_BINARY_DIR}/include/settings/BuildSettings.h @ONLY)
add_library(build_settings INTERFACE)
target_include_directories(build_settings INTERFACE ${CMAKE_BINARY_DIR}/include/settings)
