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
  # The manual page and the Debian changelog are installed compressed, as
  # Debian wants them; -n keeps the name and time out of the archive, so the
  # same source gives the same bytes.
  set(zmt_packaging_dir ${PROJECT_BINARY_DIR}/packaging)
  configure_file(packaging/zmtcup.1.in ${zmt_packaging_dir}/zmtcup.1 @ONLY)
  configure_file(packaging/changelog ${zmt_packaging_dir}/changelog COPYONLY)
  set(zmt_compressed_docs)
  foreach(doc zmtcup.1 changelog)
    add_custom_command(OUTPUT ${zmt_packaging_dir}/${doc}.gz
      COMMAND gzip -9nkf ${zmt_packaging_dir}/${doc}
      DEPENDS ${zmt_packaging_dir}/${doc}
      VERBATIM)
    list(APPEND zmt_compressed_docs ${zmt_packaging_dir}/${doc}.gz)
  endforeach()
  add_custom_target(zmtcup_docs ALL DEPENDS ${zmt_compressed_docs})

  # zmtcup looks for its plug-in in ../lib/zmtcup when it is not beside it.
  # The plug-in is loaded, never run: it needs no execute bits.
  install(TARGETS zmtcup RUNTIME DESTINATION bin)
  install(TARGETS Stats LIBRARY DESTINATION lib/zmtcup
          PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  install(FILES include/stats_plugin.h DESTINATION include)
  install(FILES ${zmt_packaging_dir}/zmtcup.1.gz DESTINATION share/man/man1)
  install(FILES README.md packaging/copyright DESTINATION share/doc/zmtcup)
  install(FILES ${zmt_packaging_dir}/changelog.gz DESTINATION share/doc/zmtcup)
  # The examples keep the logger's layout: the call-history file in Plugins/.
  install(FILES examples/zmt-cup-demo.adi
          DESTINATION share/doc/zmtcup/examples)
  install(FILES examples/Plugins/ZMT_CallHistory.txt
          DESTINATION share/doc/zmtcup/examples/Plugins)

  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
      OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
      WORLD_READ WORLD_EXECUTE)
  # The dependencies with the versions the binaries were linked against.
  file(GENERATE OUTPUT ${zmt_packaging_dir}/deb-depends.cmake
       INPUT packaging/deb-depends.cmake.in)
  set(CPACK_PROJECT_CONFIG_FILE ${zmt_packaging_dir}/deb-depends.cmake)
  set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_PACKAGE_DESCRIPTION
      "zmtcup loads the ZMT CUP contest module (libStats.so, the Linux build
of the plug-in that Windows logging programs load as Stats.dll) and drives
it as the logger does: it scores ADIF logs and prints the module's results
table, check report and summary, checks a call while it is typed, writes
the Cabrillo log, and writes an operator's HTML page or, for a contest
committee, the ranking of all the logs received with their cross-check.")
endif()

set(CPACK_PACKAGE_NAME zmtcup)
set(CPACK_PACKAGE_VENDOR "ZMT CUP contest module authors")
set(CPACK_PACKAGE_CONTACT
    "ZMT CUP contest module authors <zmtcup@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "score ZMT CUP radio contest logs (ADIF) through the contest module")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
include(CPack)
