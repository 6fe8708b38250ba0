# Every library comes from Debian's packages (scripts/packages.txt).
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Charts Test)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(LIBCURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
find_package(Qt6Keychain QUIET)

# lp_solve has no pkg-config file on Debian.
find_path(LPSOLVE_INCLUDE_DIR lp_lib.h PATH_SUFFIXES lpsolve REQUIRED)
find_library(LPSOLVE_LIBRARY lpsolve55 PATH_SUFFIXES lp_solve REQUIRED)
if(NOT TARGET nautex::lpsolve)
  add_library(nautex::lpsolve INTERFACE IMPORTED)
  target_include_directories(nautex::lpsolve INTERFACE ${LPSOLVE_INCLUDE_DIR})
  target_link_libraries(nautex::lpsolve INTERFACE ${LPSOLVE_LIBRARY} colamd dl)
endif()
