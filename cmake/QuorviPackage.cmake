# The programs as a CMake package: quorvi::quorvigen, quorvi::saldringen,
# their probe companions' quorvi::quorvigen-probe and quorvi::saldringen-probe,
# the GL ES generator quorvi::quorvigen-es and its probe companion's
# quorvi::quorvigen-es-probe, the EGL and GLX generators quorvi::quorvigen-egl
# and quorvi::quorvigen-glx with quorvi::quorvigen-egl-probe and
# quorvi::quorvigen-glx-probe, quorvi::quorvi-classic and quorvi::quorvi; the
# loader functions, the manual pages and the documentation. In the build tree the names are
# aliases of the project's own targets, so that add_subdirectory or
# FetchContent of this project gives a consumer the same names as
# find_package(quorvi) does.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

add_executable(quorvi::quorvigen ALIAS quorvigen)
add_executable(quorvi::saldringen ALIAS saldringen)
add_executable(quorvi::quorvigen-probe ALIAS quorvigen-probe)
add_executable(quorvi::saldringen-probe ALIAS saldringen-probe)
add_executable(quorvi::quorvigen-es ALIAS quorvigen-es)
add_executable(quorvi::quorvigen-es-probe ALIAS quorvigen-es-probe)
add_executable(quorvi::quorvigen-egl ALIAS quorvigen-egl)
add_executable(quorvi::quorvigen-egl-probe ALIAS quorvigen-egl-probe)
add_executable(quorvi::quorvigen-glx ALIAS quorvigen-glx)
add_executable(quorvi::quorvigen-glx-probe ALIAS quorvigen-glx-probe)
add_executable(quorvi::quorvi-classic ALIAS quorvi-classic)
add_executable(quorvi::quorvi ALIAS quorvi)
include("${CMAKE_CURRENT_LIST_DIR}/QuorviLoader.cmake")

option(QUORVI_INSTALL "Install the programs, manual pages, documentation and CMake package" ${PROJECT_IS_TOP_LEVEL})
if(NOT QUORVI_INSTALL)
  return()
endif()

set(QUORVI_PACKAGE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/quorvi")
install(TARGETS quorvigen saldringen quorvigen-probe saldringen-probe quorvigen-es quorvigen-es-probe
                quorvigen-egl quorvigen-egl-probe quorvigen-glx quorvigen-glx-probe quorvi-classic quorvi
        EXPORT quorviTargets RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(EXPORT quorviTargets NAMESPACE quorvi:: DESTINATION "${QUORVI_PACKAGE_DIR}")

# The package holds build-time programs only, so a consumer of another word
# size (a 32-bit or cross build) may use it too.
write_basic_package_version_file("${PROJECT_BINARY_DIR}/quorviConfigVersion.cmake"
                                 COMPATIBILITY SameMinorVersion ARCH_INDEPENDENT)
install(FILES
          "${CMAKE_CURRENT_LIST_DIR}/quorviConfig.cmake"
          "${PROJECT_BINARY_DIR}/quorviConfigVersion.cmake"
          "${CMAKE_CURRENT_LIST_DIR}/QuorviLoader.cmake"
          "${CMAKE_CURRENT_LIST_DIR}/QuorviRunGenerator.cmake"
        DESTINATION "${QUORVI_PACKAGE_DIR}")
install(FILES "${PROJECT_SOURCE_DIR}/man/quorvigen.1" "${PROJECT_SOURCE_DIR}/man/saldringen.1"
              "${PROJECT_SOURCE_DIR}/man/quorvigen-probe.1" "${PROJECT_SOURCE_DIR}/man/saldringen-probe.1"
              "${PROJECT_SOURCE_DIR}/man/quorvigen-es.1" "${PROJECT_SOURCE_DIR}/man/quorvigen-es-probe.1"
              "${PROJECT_SOURCE_DIR}/man/quorvigen-egl.1" "${PROJECT_SOURCE_DIR}/man/quorvigen-egl-probe.1"
              "${PROJECT_SOURCE_DIR}/man/quorvigen-glx.1" "${PROJECT_SOURCE_DIR}/man/quorvigen-glx-probe.1"
              "${PROJECT_SOURCE_DIR}/man/quorvi-classic.1" "${PROJECT_SOURCE_DIR}/man/quorvi.1"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
# README and the pages it links to, in the layout those links expect.
install(FILES "${PROJECT_SOURCE_DIR}/README.md" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
file(GLOB quorvi_docs LIST_DIRECTORIES FALSE CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/docs/*.md")
install(FILES ${quorvi_docs} DESTINATION "${CMAKE_INSTALL_DOCDIR}/docs")
