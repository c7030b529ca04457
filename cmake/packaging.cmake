# What `cmake --install` puts under a prefix, and the packages CPack makes
# from it: a Debian package for Linux, a zip for Windows operators.

if(WIN32)
  # Everything side by side, as it goes into the logger's Plugins folder
  # (zmtcup.exe finds Stats.dll beside it).
  install(TARGETS Stats RUNTIME DESTINATION . LIBRARY DESTINATION .)
  install(TARGETS zmtcup RUNTIME DESTINATION .)
  if(TARGET Trelk)
    install(TARGETS Trelk RUNTIME DESTINATION .)
  endif()
  install(FILES include/stats_plugin.h DESTINATION .)
  install(FILES packaging/INSTALL-windows.txt DESTINATION . RENAME INSTALL.txt)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME "zmtcup-${PROJECT_VERSION}-windows-x86")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
else()
  # zmtcup looks for its plug-in in ../lib/zmtcup when it is not beside it.
  install(TARGETS zmtcup RUNTIME DESTINATION bin)
  install(TARGETS Stats LIBRARY DESTINATION lib/zmtcup)
  install(FILES include/stats_plugin.h DESTINATION include)
  install(FILES README.md DESTINATION share/doc/zmtcup)
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1")
  set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
endif()

set(CPACK_PACKAGE_NAME zmtcup)
set(CPACK_PACKAGE_VENDOR "ZMT CUP contest module")
set(CPACK_PACKAGE_CONTACT "ZMT CUP contest module <zmtcup@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Scores ZMT CUP contest logs (ADIF) through the contest module")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
include(CPack)
